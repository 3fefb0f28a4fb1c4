// The list view's rows over a roster of six, without a window: what the columns show, damage,
// healing and the hit-point arrows on a selection, saving throws with AutoSelect, selecting by
// result, reordering and removing rows, and the in-place rewrite after the roster grew.
#include "CombatViewsTestSupport.h"
#include "combat/views/ListViewRows.h"

namespace {

class ListViewRowsTest : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        const char* totals[] = {"10", "20", "30", "40", "50", "60"};
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i)
            roster.AppendCombatant(Fighter(QString::fromLatin1(names[i]), totals[i], totals[i]), true);
        rows.Rebuild(roster);
    }
    void Select(std::initializer_list<int> selected)
    {
        rows.SelectAll(false);
        for (int r : selected)
            rows.SetSelected(r, true);
    }
    QStringList Column(int column) const
    {
        QStringList out;
        for (int r = 0; r < rows.Count(); ++r)
            out << rows.Cell(r, column);
        return out;
    }

    ListViewRows rows;
};

TEST_F(ListViewRowsTest, ColumnsFollowTheDisplayChoices)
{
    EXPECT_EQ(Column(ListViewRows::NameColumn), Split("A(1)|B(2)|C(3)|D(4)|E(5)|F(6)"));
    EXPECT_EQ(rows.Cell(0, ListViewRows::InfoColumn), QStringLiteral("TH:   Dmg: ")) << "named, never rolled";
    rows.ShownAttack = 1;
    rows.ShowAttacks = true;
    rows.Rewrite(roster);
    EXPECT_EQ(rows.Cell(0, ListViewRows::InfoColumn), QString()) << "the second slot holds no attack";
    rows.ShowAttacks = false;
    rows.ACtype = 2;
    roster.StoreField(2, RecordField::HPDamage, QStringLiteral("15"));
    roster.StoreField(3, RecordField::HPtotal, QString());
    roster.SetOption(CombatOption::DisplayHPpercentCB, true);
    rows.Rewrite(roster);
    EXPECT_EQ(rows.Cell(0, ListViewRows::InfoColumn), QStringLiteral("Fighter"));
    EXPECT_EQ(rows.Cell(0, ListViewRows::ACColumn), QStringLiteral("12"));
    EXPECT_EQ(Column(ListViewRows::HPColumn), Split("100%|100%|50%|--%|100%|100%"));
}

TEST_F(ListViewRowsTest, DamageHealingAndArrowsActOnTheSelectionOnly)
{
    EXPECT_TRUE(rows.AddToCurrent(roster, -5).empty()) << "nothing selected, nothing changes";
    Select({0, 2});
    rows.AddToCurrent(roster, -15); // a fireball
    EXPECT_EQ(Column(ListViewRows::DmgColumn), Split("-5|20|15|40|50|60"));
    EXPECT_EQ(roster.Record(0)->HPDamage, QStringLiteral("-5"));
    EXPECT_EQ(roster.Record(2)->HPDamage, QStringLiteral("15"));
    rows.AddToCurrent(roster, 30); // healing is not capped at the total
    EXPECT_EQ(roster.Record(2)->HPDamage, QStringLiteral("45"));

    // Lowering the total drags the current hit points down with it only when they were above it.
    roster.StoreField(0, RecordField::HPDamage, QStringLiteral("10"));
    roster.StoreField(2, RecordField::HPDamage, QStringLiteral("5"));
    rows.Rebuild(roster);
    Select({0, 2});
    rows.StepTotal(roster, -1);
    EXPECT_EQ(roster.Record(0)->HPtotal + "/" + roster.Record(0)->HPDamage, QStringLiteral("9/9"));
    EXPECT_EQ(roster.Record(2)->HPtotal + "/" + roster.Record(2)->HPDamage, QStringLiteral("29/5"));
    rows.StepTotal(roster, 1);
    EXPECT_EQ(roster.Record(0)->HPtotal + "/" + roster.Record(0)->HPDamage, QStringLiteral("10/9"));

    // With percentages shown, the "HP" column follows the current hit points.
    roster.SetOption(CombatOption::DisplayHPpercentCB, true);
    rows.Rebuild(roster);
    Select({1});
    rows.AddToCurrent(roster, -5);
    EXPECT_EQ(rows.Cell(1, ListViewRows::HPColumn), QStringLiteral("75%"));
    EXPECT_TRUE(rows.StepTotal(roster, -1).empty()) << "the total's arrows never act on percentages";
}

TEST_F(ListViewRowsTest, SavesMarkMadeAndMissedAndAutoSelectKeepsTheMissed)
{
    // Fortitude +2 each, DC 15: rolls 13 (15, made), 6 (8, missed), 20 (22, made).
    Select({0, 2, 4});
    Random::Script({13, 6, 20});
    rows.RollSave(roster, CombatViewText::Save::Fortitude, QStringLiteral("15"), true);
    EXPECT_EQ(Column(ListViewRows::InfoColumn),
              Split("Made (15)|TH:   Dmg: |Missed (8)|TH:   Dmg: |Made (22)|TH:   Dmg: "));
    EXPECT_EQ(rows.SelectedRows(), std::vector<int>({2}));
    EXPECT_EQ(roster.Record(2)->HPDamage, QStringLiteral("30")) << "a save changes no record";

    // Without AutoSelect the selection stays; Select "Made" then picks the made rows.
    Select({0, 2});
    Random::Script({1, 1});
    rows.RollSave(roster, CombatViewText::Save::Will, QStringLiteral("1"), false);
    EXPECT_EQ(rows.SelectedRows(), std::vector<int>({0, 2}));
    EXPECT_EQ(rows.Cell(0, ListViewRows::InfoColumn), QStringLiteral("Made (1)"));
    rows.SelectItems(QStringLiteral("Made"));
    EXPECT_EQ(rows.SelectedRows(), std::vector<int>({0, 2, 4}));
    rows.SelectItems(QStringLiteral("Missed"));
    EXPECT_TRUE(rows.SelectedRows().empty());
    EXPECT_EQ(Random::ScriptLeft(), 0);
}

TEST_F(ListViewRowsTest, ReorderingAndRemovingKeepRowIOnRecordI)
{
    Select({3});
    EXPECT_EQ(rows.Move(roster, -1), ListViewRows::MoveResult::Moved);
    EXPECT_EQ(RosterNames(), Split("A(1)|B(2)|D(4)|C(3)|E(5)|F(6)"));
    EXPECT_EQ(Column(ListViewRows::NameColumn), RosterNames());
    EXPECT_EQ(rows.SelectedRows(), std::vector<int>({2}));
    Select({5});
    EXPECT_EQ(rows.Move(roster, 1), ListViewRows::MoveResult::Nothing) << "the last row moves no further";
    Select({1, 2});
    EXPECT_EQ(rows.Move(roster, 1), ListViewRows::MoveResult::Refused);
    EXPECT_EQ(RosterNames(), Split("A(1)|B(2)|D(4)|C(3)|E(5)|F(6)"));

    Select({1, 3});
    EXPECT_EQ(rows.RemoveSelected(roster), 2);
    EXPECT_EQ(RosterNames(), Split("A(1)|D(4)|E(5)|F(6)"));
    EXPECT_EQ(Column(ListViewRows::NameColumn), RosterNames());
    EXPECT_EQ(rows.SelectedCount(), 0);
}

TEST_F(ListViewRowsTest, RewriteRebuildsWhenTheRosterGrewUnseen)
{
    // A combatant arrives from a sheet while the list is shown: the in-place rewrite must not
    // write rows that do not exist, and must show the newcomer.
    Select({1});
    roster.AppendCombatant(Fighter(QStringLiteral("G"), "7", "7"), true);
    EXPECT_TRUE(rows.Rewrite(roster));
    EXPECT_EQ(rows.Count(), 7);
    EXPECT_EQ(rows.Cell(6, ListViewRows::NameColumn), QStringLiteral("G(7)"));
    EXPECT_FALSE(rows.Rewrite(roster));

    // Attack Again rolls only the selected combatants.
    Random::Script({15, 4});
    Select({1});
    rows.AttackAgain(roster);
    EXPECT_EQ(rows.Cell(1, ListViewRows::InfoColumn), QStringLiteral("TH: 20 (15)  Dmg: 7"));
    EXPECT_EQ(rows.Cell(0, ListViewRows::InfoColumn), QStringLiteral("TH:   Dmg: "));

    // A roster that shrank unseen: commands skip the rows without a record.
    roster.DeleteCHrecord(6, false);
    Select({6});
    EXPECT_TRUE(rows.AddToCurrent(roster, -3).empty());
    Random::Script({10});
    EXPECT_TRUE(rows.RollSave(roster, CombatViewText::Save::Reflex, QStringLiteral("10"), true).empty());
    EXPECT_EQ(Random::ScriptLeft(), 1);
    Random::ClearScript();
}

} // namespace
