/*
 * Turns the class rows of a character record into the hit dice piece of a stat block.
 * PopulateHDList has to run first for a sheet: it finds each class's file, takes the die line from
 * its head and stores it in HDbyClass. BuildHDString then only reads that list, through
 * GetHDfromClass, and touches no files itself. Entries pile up across sheets, so a class met
 * earlier costs no second file read.
 */
#include "statblock/HitDice.h"

#include "core/ControlRecord.h"
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/TextUtil.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {
bool Listed(const QStringList& entries, const QString& className)
{
    for (const QString& e : entries)
        if (TextEquals(e.section(u';', 0, 0), className))
            return true;
    return false;
}
} // namespace

QString HitDieTable::HitDieLine(const QByteArray& classFile)
{
    TextInputStream_QZ in(classFile);
    QString line = in.ReadLine();
    // With a "#" line first, the type line is still to come and is skipped here; without one, the
    // read above already consumed it.
    if (line.startsWith(u'#'))
        in.ReadLine(); // the type line
    in.ReadLine();     // "HitDieStart"
    return in.ReadLine();
}

QString HitDieTable::MissingClassMessage(const QString& className)
{
    return u"The class file "_s + className
           + u" could not be located. Please move the class file to the OakenmirrorData:UserData:ClassFiles "
             u"or OakenmirrorData:UserData:CreatureClassFiles folder"_s;
}

QStringList HitDieTable::PopulateHDList(const ControlRecord& sheet)
{
    QStringList missing;
    QSet<QString> lookedFor; // each class once, however many rows name it
    const int rows = sheet.RowCount(u"ClassListBox"_s);
    for (int r = 0; r < rows; ++r) {
        const QString className = sheet.Cell(u"ClassListBox"_s, r, 0);
        // A row without a class has no file to look for.
        if (className.isEmpty() || lookedFor.contains(className) || Listed(HDbyClass, className))
            continue;
        // Marked before the file search, so a class on several rows is reported missing only once
        // per call.
        lookedFor.insert(className);
        const QString path = Orlek::FindClassFile(className);
        if (path.isEmpty()) {
            missing << className;
            continue;
        }
        // A file that cannot be read reads as empty: the class keeps an empty die.
        HDbyClass << className + u';' + HitDieLine(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::RulesData));
    }
    return missing;
}

void HitDieTable::GetHDfromClass(const QString& className, const QString& size, QString& entry) const
{
    const QString letter = size.left(1);
    for (const QString& e : HDbyClass) {
        if (!TextEquals(e.section(u';', 0, 0), className))
            continue;
        // "8;L" stored under a class makes the size letter the third field; an entry without one
        // serves every size.
        const QString sizeLetter = e.section(u';', 2, 2);
        if (sizeLetter.isEmpty() || TextEquals(sizeLetter, letter))
            entry = e;
    }
}

QString HitDieTable::BuildHDString(const ControlRecord& sheet, bool, bool, StatBlock::StyleWord style) const
{
    const qint64 conModifier = StatBlock::WholeNumber(sheet.Text(u"CONmodEdit"_s));
    const QString size = sheet.Text(u"SizeEdit"_s).left(1);
    const int rows = sheet.RowCount(u"ClassListBox"_s);
    const bool magazine = style == StatBlock::StyleWord::Magazine;
    QString out = u"HD "_s;
    for (int r = 0; r < rows; ++r) {
        const QString className = sheet.Cell(u"ClassListBox"_s, r, 0);
        const qint64 level = StatBlock::WholeNumber(sheet.Cell(u"ClassListBox"_s, r, 1));
        // Declared afresh for each row, because a lookup without a match leaves it untouched and
        // would otherwise repeat the previous class's die.
        QString entry;
        GetHDfromClass(className, size, entry);
        if (r > 0)
            out += magazine ? u" plus "_s : u" + "_s;
        out += QString::number(level) + u'd' + entry.section(u';', 1, 1);
        // The modifier counts once per level: level 3 with +2 and a d10 gives "3d10+6". The 64-bit
        // operands keep the product from overflowing.
        if (conModifier > 0)
            out += u'+' + QString::number(level * conModifier);
        if (magazine && rows > 1)
            out += u" ("_s + StatBlock::CapitalizeWords(StatBlock::AbbreviateClass(className)) + u')';
    }
    return out;
}
