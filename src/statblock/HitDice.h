#pragma once
// The hit die of each class a stat block meets, read once from the head of the class's file and
// kept for the stat block window's life, and the hit dice piece built from it
// ("HD 3d10+3 (Ftr) plus 2d4+2 (Wiz)").
//
// An entry is the class name, ";" and the hit die line of the class file: "Fighter;10". The line may
// carry a size letter after a second ";" ("8;L"): the entry then serves only sheets whose size
// begins with that letter. A class whose file cannot be found gets no entry (its die prints empty),
// and is looked for again the next time a block of it is made.
//
// No widgets and no messages: the caller is told which class files were missing and tells the user.
#include "statblock/Builders.h"

#include <QString>
#include <QStringList>

class ControlRecord;

class HitDieTable {
public:
    // The entries, in the order the classes were first met.
    const QStringList& Entries() const { return HDbyClass; }

    // Reads the hit die of every class of the sheet that has no entry yet. Returns the names of
    // the classes whose file could not be found, in row order.
    QStringList PopulateHDList(const ControlRecord& sheet);
    // Sets `entry` to the last entry of `className` that serves a size beginning with `size`'s
    // first character; leaves it as it was when none does.
    void GetHDfromClass(const QString& className, const QString& size, QString& entry) const;
    // The hit dice piece, "HD " and one part per class. The two flags are the title's; the piece
    // does not depend on them.
    QString BuildHDString(const ControlRecord& sheet, bool nonHumanoid, bool multiClass,
                          StatBlock::StyleWord style) const;

    // The hit die line of a class file's text: the line after the type line (itself after an
    // optional "#" line) and the "HitDieStart" line, taken by position.
    static QString HitDieLine(const QByteArray& classFile);
    // What the user is told about a class whose file is missing.
    static QString MissingClassMessage(const QString& className);

private:
    QStringList HDbyClass;
};
