#include "generators/character/CharGenFiles.h"

#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/TextUtil.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RulesFile.h"

namespace CharGenFiles {

namespace {
QString Field(const QString& line, char separator, int n)
{
    return RulesFile::Field(line, QLatin1Char(separator), n);
}
} // namespace

QList<MenuRow> ClassMenuRows(TextInputStream_QZ& in)
{
    const QString separator = MenuList::Separator();
    QList<MenuRow> rows;
    QString line;
    while (in.NextLine(line)) {
        if (TextEquals(Field(line, ',', 1), u"0"))
            continue;
        if (TextContains(line, separator))
            rows << MenuRow{true, QString()};
        else if (!line.isEmpty())
            rows << MenuRow{false, Field(line, ',', 3)};
    }
    in.Close();
    return rows;
}

QList<MenuRow> RaceMenuRows(TextInputStream_QZ& in)
{
    const QString separator = MenuList::Separator();
    QList<MenuRow> rows;
    QString line;
    while (in.NextLine(line)) {
        if (!TextEquals(Field(line, ',', 2), u"X"))
            continue;
        const QString name = Field(line, ',', 3);
        if (TextEquals(name, separator))
            rows << MenuRow{true, QString()};
        else
            rows << MenuRow{false, name};
    }
    in.Close();
    return rows;
}

QString ReadHitDie(TextInputStream_QZ& in)
{
    QString line;
    while (in.NextLine(line)) {
        if (TextEquals(line, u"HitDieStart")) {
            const QString die = in.ReadLine();
            in.Close();
            return die;
        }
    }
    in.Close();
    return QString();
}

QString ReadClassKind(TextInputStream_QZ& in)
{
    QString line;
    while (in.NextLine(line)) {
        if (!TextBeginsWith(line, u"#")) {
            in.Close();
            return line;
        }
    }
    in.Close();
    return QString();
}

std::optional<std::array<QString, 6>> ReadAbilityAdjustments(TextInputStream_QZ& in)
{
    QString line;
    while (in.NextLine(line)) {
        if (TextEquals(line, u"AbilityAdjustmentListStart")) {
            std::array<QString, 6> adjustments;
            for (QString& a : adjustments)
                a = Field(in.ReadLine(), ';', 2);
            in.Close();
            return adjustments;
        }
    }
    in.Close();
    return std::nullopt;
}

QString FindRaceFile(const QString& race)
{
    const QString found = Orlek::FindFolderItem(race, QStringLiteral(":OakenmirrorData:RaceFiles"));
    if (!found.isEmpty())
        return found;
    return Orlek::FindFolderItem(race, QStringLiteral(":OakenmirrorData:UserData:RaceFiles"));
}

} // namespace CharGenFiles
