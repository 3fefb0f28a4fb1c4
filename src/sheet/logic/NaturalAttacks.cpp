// The damage of a natural attack (claw, bite, slam, gore) for the sheet's size, read from the
// creature class file of the sheet's race type.
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>

#include <optional>

QString CharacterW::FindNaturalAttackDamage(const QString& attackKind)
{
    const QString error = QStringLiteral("Error");
    // The race type names a file: only a bare name is looked up, so the field cannot lead the
    // lookup out of the creature class folders.
    const QString creatureClass = RaceTypeEdit->text();
    if (!Paths::IsBareFileName(creatureClass))
        return error;
    const QString file = RulesFile::FindRulesFile(RulesFile::Kind::CreatureClass, creatureClass).path;
    if (file.isEmpty())
        return error;

    // The section "<kind>AttackStart" ... "<kind>AttackEnd" (to the end of the file without its
    // end line) holds rows "X;size;damage": the last row of the sheet's size wins; no such row
    // gives "".
    const std::optional<QStringList> rows =
        Sections::FindSection(RulesFile::ReadLines(file), attackKind + QStringLiteral("AttackStart"),
                              attackKind + QStringLiteral("AttackEnd"));
    if (!rows)
        return error;
    QString damage;
    for (const QString& line : *rows) {
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() > 1 && TextEquals(fields[1], SizeEdit->text()))
            damage = fields.value(2);
    }
    return damage;
}
