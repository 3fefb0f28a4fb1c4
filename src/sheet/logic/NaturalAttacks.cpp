// The damage of a natural attack (claw, bite, slam, gore) for the sheet's size, read from the
// creature class file of the sheet's race type.
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/TextUtil.h"
#include "platform/Paths.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>

QString CharacterW::FindNaturalAttackDamage(const QString& attackKind)
{
    const QString error = QStringLiteral("Error");
    // The race type names a file: only a bare name is looked up, so the field cannot lead the
    // lookup out of the creature class folders.
    const QString creatureClass = RaceTypeEdit->text();
    if (!Paths::IsBareFileName(creatureClass))
        return error;
    QString file = Orlek::FindFolderItem(creatureClass, QStringLiteral(":OakenmirrorData:CreatureClassFiles"));
    if (file.isEmpty())
        file = Orlek::FindFolderItem(creatureClass, QStringLiteral(":OakenmirrorData:UserData:CreatureClassFiles"));
    if (file.isEmpty())
        return error;

    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(file);
    const QString start = attackKind + QStringLiteral("AttackStart");
    const QString end = attackKind + QStringLiteral("AttackEnd");
    bool inSection = false;
    while (!in.AtEOF() && !inSection)
        inSection = TextEquals(in.ReadLine(), start);
    if (!inSection)
        return error;

    // Rows "X;size;damage": the last row of the sheet's size wins; no such row gives "".
    QString damage;
    while (!in.AtEOF()) {
        const QString line = in.ReadLine();
        if (TextEquals(line, end))
            break;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() > 1 && TextEquals(fields[1], SizeEdit->text()))
            damage = fields.value(2);
    }
    return damage;
}
