#include "tools/ExperienceAward.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <cstdint>

namespace ExperienceAward {

QString TablePath()
{
    return QStringLiteral(":OakenmirrorData:Tables:Experience Award Table");
}

QString MissingMessage()
{
    return QStringLiteral("The file 'Experience Award Table' is missing from the Tables Folder in the Data folder!");
}

std::int32_t AwardFor(const QByteArray& table, const QString& partyLevel, const QString& challengeRating,
                      const QString& creatures)
{
    // Field numbers count from 1: challenge rating 1 reads field 2, 20 reads field 21.
    const std::int32_t column = ToInt32(Val(challengeRating) + 1);
    // The party level and the number of creatures are whole numbers, each the whole number its
    // field reads ("１２" is 12, "2½" 2); the level's line is the one whose level field reads as the
    // same number.
    const std::int32_t level = IntVal(partyLevel);
    const std::int32_t count = IntVal(creatures);
    std::int32_t award = 0;
    TextInputStream_QZ in(table);
    QString line;
    while (in.NextLine(line)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (!BeginsWithNumber(fields.first()) || Val(fields.first()) != level)
            continue;
        if (column < 2 || column > fields.size()) {
            award = 0;
            continue;
        }
        const std::int32_t perCreature = IntVal(fields[column - 1]);
        award = ToInt32(double(perCreature) * double(count));
    }
    return award;
}

Award Calculate(const QString& partyLevel, const QString& challengeRating, const QString& creatures)
{
    bool ok = false;
    const QByteArray table =
        InputOutput_Module::ReadBytes(Paths::Native(TablePath()), OutsideFiles::Kind::RulesData, &ok);
    if (!ok)
        return Award{0, true};
    return Award{AwardFor(table, partyLevel, challengeRating, creatures), false};
}

QString AppendAward(const QString& awardList, std::int32_t award)
{
    return awardList + QString::number(award) + kCR;
}

Totals TotalAndShare(const QString& awardList, const QString& partySize)
{
    std::int32_t total = 0;
    for (QStringView line : QStringView(awardList).split(kCR))
        total = ToInt32(double(total) + Val(line));
    const std::int32_t divisor = IntVal(partySize);
    // In 64 bits, so the lowest total over -1 saturates instead of overflowing.
    const std::int32_t share = divisor == 0 ? 0 : ToInt32(double(std::int64_t(total) / divisor));
    return Totals{QString::number(total), QString::number(share)};
}

QString SettleClampedField(const QString& text, bool atMost20)
{
    QString settled = text;
    for (;;) {
        if (Val(settled) < 1)
            settled = QStringLiteral("1");
        else if (atMost20 && Val(settled) > 20)
            settled = QStringLiteral("20");
        else if (const qsizetype dot = settled.indexOf(QLatin1Char('.')); dot >= 0)
            settled.remove(dot, 1);
        else
            return settled;
    }
}

} // namespace ExperienceAward
