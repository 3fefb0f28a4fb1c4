// Typed hit dice, group sizes and counts as the monster generator reads them (the group size as
// both generators read it): the arrows (the hit dice rule and the rules the windows share), the
// fraction's divisor, the level written into the sheet and the hit points of a creature. Whatever
// the text, the arrows of a whole-number field write a whole number, the divisor is at least 1,
// the level at most the bound, the group a whole number, and the hit points come out at least 1
// without rolling past the bound of hit dice.
#include "core/Random.h"
#include "core/Steps.h"
#include "generators/GroupRun.h"
#include "generators/monster/MonsterRules.h"

#include "core/TextUtil.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Random::Seed(1);
    for (const StepRule* rule : {&MonsterRules::kHitDiceSteps, &Steps::kWhole, &Steps::kAtLeastOne,
                                 &Steps::kDownWhileAboveOne, &Steps::kDownWhileAboveZero, &Steps::kSpeed,
                                 &Steps::kDecimal})
        for (bool up : {true, false}) {
            const std::optional<QString> next = Step(text, *rule, up);
            // A field of whole numbers is never given a fraction by its arrows.
            if (next && rule->holds == Holds::WholeNumber && Val(*next) != double(IntVal(*next)))
                std::abort();
        }
    if (MonsterRules::FractionDivisor(text) < 1)
        std::abort();
    if (Val(MonsterRules::SheetLevelText(text)) > MonsterRules::kMostHitDice)
        std::abort();
    // A group has no upper limit, but it is a whole number of members, none below 1.
    const double members = GroupRun::Members(text);
    if (!(members == 0 || (members >= 1 && std::isfinite(members) && std::floor(members) == members)))
        std::abort();
    MonsterRules::HitPointRoll roll;
    roll.hitDie = 8;
    roll.hitDiceText = text;
    roll.hitDice = IntVal(MonsterRules::SheetLevelText(text));
    if (MonsterRules::RollHitPoints(roll) < 1)
        std::abort();
    const MonsterRules::RollMethod method = MonsterRules::MethodOf(7, text, text);
    const int score = MonsterRules::RollAttribute(method.dice, method.keep);
    if (score < 0 || score > 6 * MonsterRules::kMostDice)
        std::abort();
    return 0;
}
