// Combatant records: numbered names, running numbers read back, the ability summary, and the
// field tables the views store through.
#include "combat/roster/CombatRecords.h"
#include "CombatTestSupport.h"
#include "core/Exceptions.h"

namespace {

// Checks the rules that keep a combatant's text fields consistent: numbers are appended to names
// from a counter in the roster, and scores and names are parsed leniently back into numbers. The
// field tables turn an enumerator, plus a slot for attacks, into a reference to one member, and
// the roster's store methods take the same enumerators with an index. Bad indexes are handled
// differently by layer: the roster's stores return false, while AttackSlot throws.
class RecordsTest : public CombatTest {};

TEST_F(RecordsTest, CombatantsAreNumberedInTheOrderOfAdding)
{
    struct Case { const char* name; bool numbered; const char* expected; int counterAfter; };
    // The rows share one roster, so their order matters: the unnumbered Blank leaves the counter
    // at 4, and the next numbered combatant therefore gets (4).
    const Case cases[] = {
        {"Goblin", true, "Goblin(1)", 2},
        {"Goblin", true, "Goblin(2)", 3},
        {"", true, "(3)", 4},
        {"Blank", false, "Blank", 4}, // a blank combatant takes no number
        {"Orc (chief)", true, "Orc (chief)(4)", 5},
    };
    EXPECT_EQ(roster.CharacterCounter(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CombatCharRecord r;
        r.Name = QString::fromUtf8(c.name);
        const int index = roster.AppendCombatant(r, c.numbered);
        EXPECT_EQ(index, roster.LastIndex());
        EXPECT_EQ(roster.Record(index)->Name, QString::fromUtf8(c.expected));
        EXPECT_EQ(roster.CharacterCounter(), c.counterAfter);
    }
    // Deleting never hands a number out again; the reset starts again at 1.
    roster.DeleteCHrecord(roster.LastIndex(), true);
    // Numbers 1 to 4 are used up, so although the holder of (4) was just deleted, the counter
    // stands at 5. An empty name leaves only the parentheses.
    EXPECT_EQ(roster.Record(roster.AppendCombatant({}, true))->Name, QStringLiteral("(5)"));
    roster.InitializeData();
    EXPECT_EQ(roster.Count(), 0);
    EXPECT_EQ(roster.Record(roster.AppendCombatant({}, true))->Name, QStringLiteral("(1)"));
}

TEST_F(RecordsTest, RunningNumberIsReadFromTheLastParentheses)
{
    struct Case { const char* name; double number; };
    // Damaged names still give a number: "(5" lacks its closing half, "9)" its opening one, and
    // "7)(8" yields 8 from the last opening parenthesis. Without parentheses a leading number
    // counts, as in "12 Rats", while empty or non-numeric ones give 0.
    const Case cases[] = {
        {"Goblin(3)", 3},   {"Orc(12)", 12},  {"Orc (2)(7)", 7}, {"Blank", 0},
        {"12 Rats", 12},    {"(5", 5},        {"Ogre()", 0},     {"Wolf(x)", 0},
        {"Wolf(2.5)", 2.5}, {"7)(8", 8},      {"9)", 9},         {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombatNames::RunningNumber(QString::fromUtf8(c.name)), c.number) << c.name;
}

TEST_F(RecordsTest, AbilitySummaryWritesEachScoreWithItsModifier)
{
    EXPECT_EQ(AbilitySummary({"16", "9", "14", "10", "8", "13"}),
              QStringLiteral("STR: 16 (3) DEX: 9 (-1) CON: 14 (2) INT: 10 (0) WIS: 8 (-1) CHA: 13 (1) "));
    // An empty score stays empty in the text but counts as 0, hence (-5). The trailing space is
    // part of the expected summary.
    EXPECT_EQ(AbilitySummary({"", "1", "18", "19", "7", "11"}),
              QStringLiteral("STR:  (-5) DEX: 1 (-5) CON: 18 (4) INT: 19 (4) WIS: 7 (-2) CHA: 11 (0) "));

    struct Case { const char* score; int modifier; };
    // The modifier is half of score minus 10, rounded down and not toward zero: 9 gives -0.5 and
    // so -1, 7 gives -1.5 and so -2. Text without a number counts as 0; a plus sign or trailing
    // words do not disturb the reading.
    const Case cases[] = {{"10", 0}, {"11", 0}, {"9", -1}, {"8", -1}, {"7", -2}, {"1", -5}, {"0", -5},
                          {"18", 4}, {"19", 4}, {"", -5},  {"-", -5}, {"+12", 1}, {"13 (enh.)", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AbilityModifier(QString::fromUtf8(c.score)), c.modifier) << c.score;
}

TEST_F(RecordsTest, EveryFieldNameReachesItsOwnMember)
{
    // Each field gets its own text through the table; then the members must hold exactly those
    // texts, so no two names share a member and none is missing.
    const RecordField fields[] = {
        RecordField::Name,     RecordField::CharClass, RecordField::HPtotal,    RecordField::HPDamage,
        RecordField::HPSubd,   RecordField::SAVEfort,  RecordField::SAVEref,    RecordField::SAVEwill,
        RecordField::Nattacks, RecordField::ArmorClass, RecordField::Initiative, RecordField::Speed,
        RecordField::DamageReduction, RecordField::Abilities, RecordField::FlatAC, RecordField::TouchAC,
    };
    // The order here must match weaponMembers below, because the two lists are compared by
    // position.
    const WeaponField weaponFields[] = {
        WeaponField::Name,     WeaponField::ToHit,    WeaponField::Damage,           WeaponField::DamageBonus,
        WeaponField::Range,    WeaponField::Critical, WeaponField::CurrentToHitRoll, WeaponField::CurrentDamageRoll,
        WeaponField::SpecialProperties,
    };
    CombatCharRecord r;
    // Each text carries its enumerator's value. If two names led to the same member, the later
    // write would replace the earlier text and the comparison below would fail.
    for (const RecordField f : fields)
        FieldOf(r, f) = QStringLiteral("f%1").arg(int(f));
    for (int slot = 0; slot < kAttackSlots; ++slot)
        for (const WeaponField f : weaponFields)
            FieldOf(AttackSlot(r, slot), f) = QStringLiteral("w%1.%2").arg(slot).arg(int(f));

    // Listed in the same order as fields; a new field has to be added to both at the same
    // position.
    const QStringList members = {r.Name,     r.CharClass,  r.HPtotal,    r.HPDamage, r.HPSubd,    r.SAVEfort,
                                 r.SAVEref,  r.SAVEwill,   r.Nattacks,   r.ArmorClass, r.Initiative, r.Speed,
                                 r.DamageReduction, r.Abilities, r.FlatAC, r.TouchAC};
    for (int i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i], QStringLiteral("f%1").arg(int(fields[i])));
    // No enumerator in the list leads to CharFile, so the writes above must leave it empty.
    EXPECT_TRUE(r.CharFile.isEmpty());
    // Slots 0 to 2 are the weapons and slot 3 is the special attack; the loop relies on
    // kAttackSlots not exceeding these four entries.
    const WeaponRecord* attacks[] = {&r.Weapon1, &r.Weapon2, &r.Weapon3, &r.SpecialAttack};
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const WeaponRecord& w = *attacks[slot];
        const QStringList weaponMembers = {w.Name,  w.ToHit,    w.Damage,           w.DamageBonus,       w.Range,
                                           w.Critical, w.CurrentToHitRoll, w.CurrentDamageRoll, w.SpecialProperties};
        for (int i = 0; i < weaponMembers.size(); ++i)
            EXPECT_EQ(weaponMembers[i], QStringLiteral("w%1.%2").arg(slot).arg(int(weaponFields[i])));
    }
    EXPECT_THROW(AttackSlot(r, 4), OutOfBoundsException);
}

TEST_F(RecordsTest, StoresWriteOnlyIntoRecordsThatExist)
{
    Add(QStringLiteral("Orc"));
    Add(QStringLiteral("Wolf"));
    struct Case { int index; int slot; bool stored; };
    // Two records make indexes 0 and 1 valid, and slots run from 0 to 3. The refused rows step
    // just past each end, one argument at a time.
    const Case cases[] = {{0, 0, true}, {1, 3, true}, {2, 0, false}, {-1, 0, false}, {1, 4, false}, {1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", slot " << c.slot);
        // A full copy lets a refused store be checked against every record, not just the one
        // addressed.
        const std::vector<CombatCharRecord> before = roster.Records();
        const QString text = QStringLiteral("+%1").arg(c.index * 10 + c.slot);
        EXPECT_EQ(roster.StoreWeaponField(c.index, c.slot, WeaponField::ToHit, text), c.stored);
        if (c.stored)
            EXPECT_EQ(AttackSlot(*roster.Record(c.index), c.slot).ToHit, text);
        else
            EXPECT_EQ(roster.Records(), before) << "a refused store changed the roster";
    }
    for (const int index : {0, 1, 2, -1}) {
        const std::vector<CombatCharRecord> before = roster.Records();
        EXPECT_EQ(roster.StoreField(index, RecordField::HPDamage, QStringLiteral("3")), index <= 1 && index >= 0);
        if (roster.IsIndex(index))
            EXPECT_EQ(roster.Record(index)->HPDamage, QStringLiteral("3"));
        else
            EXPECT_EQ(roster.Records(), before);
    }
    EXPECT_EQ(roster.Record(2), nullptr);
}

} // namespace
