// The attack roll with a scripted die: to-hit texts with the threat mark, damage from the dice
// expression plus the bonus, the draw order, unnamed attacks.
#include "combat/roster/CombatAttack.h"
#include "CombatTestSupport.h"

namespace {

// Rolls attacks with a scripted die and compares the to-hit and damage texts that end up in the
// weapon records. The table tests hand their cases to ExpectAttack, which fills one record, rolls
// it through CombatAttack::Roll and checks that the script was used up. ThreatNumber is tested
// directly on critical texts, and the last test goes through roster.Attack to cover a combatant
// with several weapon slots. The script is shared by everything that draws from Random, so it has
// to be set before the roll it is meant for.
class AttackTest : public CombatTest {};

struct AttackCase {
    const char* toHit;
    const char* damage;
    const char* bonus;
    const char* critical;
    std::deque<int> dice; // the d20 first, then the damage dice
    const char* toHitText;
    const char* damageText;
};

void ExpectAttack(const AttackCase& c)
{
    SCOPED_TRACE(testing::Message() << c.toHit << " " << c.damage << " " << c.bonus << " " << c.critical);
    WeaponRecord w;
    w.Name = QStringLiteral("Longsword");
    w.ToHit = QString::fromUtf8(c.toHit);
    w.Damage = QString::fromUtf8(c.damage);
    w.DamageBonus = QString::fromUtf8(c.bonus);
    w.Critical = QString::fromUtf8(c.critical);
    Random::Script(c.dice);
    EXPECT_TRUE(CombatAttack::Roll(w));
    EXPECT_EQ(w.CurrentToHitRoll, QString::fromUtf8(c.toHitText));
    EXPECT_EQ(w.CurrentDamageRoll, QString::fromUtf8(c.damageText));
    // Matching texts alone would not show that a scripted die was left undrawn, so the count is
    // checked as well.
    EXPECT_EQ(Random::ScriptLeft(), 0) << "dice drawn differ from the dice scripted";
    Random::ClearScript();
}

TEST_F(AttackTest, ToHitThreatAndDamageTexts)
{
    // First row: 12 + 7 gives "19 (12)", with the bare d20 in brackets, and 5 + 3 gives "8". The
    // mark compares the bare d20, not the total, with the threat number. Of "+6/+1" only the 6
    // counts: 20 + 6 = 26. Damage drops its fraction towards zero, so 3 + 1.5 shows "4" and 1 -
    // 1.5 shows "0", while to-hit keeps it: 2 + 7.5 shows "9.5".
    const AttackCase cases[] = {
        {"+7", "1d8", "+3", "19-20/X2", {12, 5}, "19 (12)", "8"},
        {"+7", "1d8", "+3", "19-20/X2", {19, 2}, "26 (19)!", "5"},
        {"+7", "1d8", "+3", "19-20/X2", {18, 2}, "25 (18)", "5"},
        {"+6/+1", "2d6", "+4", "X3", {20, 3, 6}, "26 (20)!", "13"},
        {"+6/+1", "2d6", "+4", "X3", {19, 1, 1}, "25 (19)", "6"},
        {"-1", "1d4", "-3", "X2", {1, 1}, "0 (1)", "-2"}, // damage below 1 stays as it is
        {"", "", "", "", {20}, "20 (20)!", "0"},
        {"", "", "+2", "", {3}, "3 (3)", "2"},
        {"+5", "1d6+1d4", "+2", "18-20/x2", {18, 4, 3}, "23 (18)!", "9"},
        {"+30", "1D10", "0", "21", {20, 10}, "50 (20)", "10"}, // a threat of 21 never marks
        {"+30", "1d6", "", "", {5, 1}, "35 (5)", "1"},          // a high total marks nothing by itself
        {"+2", "3", "+1.5", "1", {2}, "4 (2)!", "4"},
        {"+0", "1d6", "+1.5", "", {1, 5}, "1 (1)", "6"},
        {"+0", "1d6", "-1.5", "", {1, 1}, "1 (1)", "0"},
        {"+0", "1d6", "", "19.5/X2", {19, 1}, "19 (19)!", "1"},
        {"+7.5", "1d6", "", "", {2, 1}, "9.5 (2)", "1"},
    };
    for (const AttackCase& c : cases)
        ExpectAttack(c);
}

TEST_F(AttackTest, DamageExpressionsSubtract)
{
    // Dice are drawn from left to right, the subtracted ones too: for "2d4-1d4" the d20 takes 3,
    // then 3 + 4 - 2 = 5.
    const AttackCase cases[] = {
        {"+3", "1d6-1", "", "20/X3", {7, 1}, "10 (7)", "0"},
        {"+3", "1d6-1", "+2", "20/X3", {20, 4}, "23 (20)!", "5"},
        {"+3", "2d4-1d4", "", "", {3, 3, 4, 2}, "6 (3)", "5"},
        {"+0", "1d4-3", "", "", {1, 1}, "1 (1)", "-2"},
    };
    for (const AttackCase& c : cases)
        ExpectAttack(c);
}

TEST_F(AttackTest, ThreatNumberComesFromTheCriticalText)
{
    struct Case { const char* critical; int threat; };
    // The number at the start of the text counts, cut to a whole one: "19-20/X2" gives 19 and
    // "19.5" gives 19. Without a leading number, or with one below 1, the threat is 20.
    const Case cases[] = {{"19-20/X2", 19}, {"18-20/x2", 18}, {"20/X3", 20}, {"X2", 20}, {"x3", 20}, {"", 20},
                          {"0", 20},       {"-3", 20},       {"21", 21},    {"1", 1},   {"19.5", 19}, {"15X", 15}};
    for (const Case& c : cases)
        EXPECT_EQ(CombatAttack::ThreatNumber(QString::fromUtf8(c.critical)), c.threat) << c.critical;
}

TEST_F(AttackTest, UnnamedAttacksDrawNothingAndKeepTheirTexts)
{
    CombatCharRecord r;
    r.Weapon1 = {QStringLiteral("Bite"), QStringLiteral("+4"), QStringLiteral("1d6"), QStringLiteral("+1"), {}, {}, {}, {}, {}};
    // This slot has damage dice but no name, so the missing name alone must keep it from rolling.
    r.Weapon2.CurrentToHitRoll = QStringLiteral("old to hit");
    r.Weapon2.CurrentDamageRoll = QStringLiteral("old damage");
    r.Weapon2.Damage = QStringLiteral("1d8");
    r.Weapon3 = {QStringLiteral("Claw"), QStringLiteral("+2"), QStringLiteral("1d4"), {}, {}, {}, {}, {}, {}};
    roster.AppendCombatant(r, true);

    // Two draws for each named attack, in slot order: Bite takes 10 and 3 (10 + 4 = 14, 3 + 1 =
    // 4), Claw takes 20 and 4 (20 + 2 = 22, 4 with no bonus).
    Random::Script({10, 3, 20, 4});
    EXPECT_TRUE(roster.Attack(0));
    EXPECT_EQ(Random::ScriptLeft(), 0);
    const CombatCharRecord& a = *roster.Record(0);
    EXPECT_EQ(a.Weapon1.CurrentToHitRoll, QStringLiteral("14 (10)"));
    EXPECT_EQ(a.Weapon1.CurrentDamageRoll, QStringLiteral("4"));
    EXPECT_EQ(a.Weapon2.CurrentToHitRoll, QStringLiteral("old to hit"));
    EXPECT_EQ(a.Weapon2.CurrentDamageRoll, QStringLiteral("old damage"));
    EXPECT_EQ(a.Weapon3.CurrentToHitRoll, QStringLiteral("22 (20)!"));
    EXPECT_EQ(a.Weapon3.CurrentDamageRoll, QStringLiteral("4"));
    EXPECT_TRUE(a.SpecialAttack.CurrentToHitRoll.isEmpty());

    // A second roll replaces the texts; an index outside the roster draws nothing.
    Random::Script({1, 1, 2, 2});
    roster.Attack(0);
    EXPECT_EQ(roster.Record(0)->Weapon1.CurrentToHitRoll, QStringLiteral("5 (1)"));
    EXPECT_EQ(roster.Record(0)->Weapon3.CurrentDamageRoll, QStringLiteral("2"));
    Random::Script({20});
    EXPECT_FALSE(roster.Attack(1));
    EXPECT_FALSE(roster.Attack(-1));
    EXPECT_EQ(Random::ScriptLeft(), 1);
}

} // namespace
