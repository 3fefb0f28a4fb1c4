// The roster as the views see it: deleting with the view pointers kept in range (never -1),
// pending edits stored before a deletion, locating a combatant on each page, ordering the roster,
// and the options kept in the preferences.
#include "CombatTestSupport.h"

#include <QSignalSpy>

namespace {

// Sets up the fixture's roster, makes one call on it and compares names, initiative rows, view
// pointers and signals with tables of expected results. Combatants come from bar-separated name
// lists and are read back through RosterNames and InitRows. The roster keeps its state between the
// rows of a table, so a looping test either starts each case with InitializeData or sets back the
// page and pointers it depends on. Signal spies are created after the setup, so that only the
// calls under test are counted.
class RosterTest : public CombatTest {
protected:
    void Named(const char* barSeparatedNames)
    {
        for (const QString& name : Split(barSeparatedNames)) {
            CombatCharRecord r;
            r.Name = name;
            // With false the name is kept exactly as written, so a test can enter namesakes and
            // gaps in the numbering; with true a running number is added, as in "Goblin(2)".
            roster.AppendCombatant(r, false);
        }
    }
};

// A pointer is pulled back only when the shorter roster no longer reaches it. One still in range
// keeps its number, even if another combatant now stands there.
TEST_F(RosterTest, DeletingKeepsThePointersInRange)
{
    struct Case {
        const char* what;
        int count;
        int group;
        int detail;
        int deleted;
        int groupAfter;
        int detailAfter;
        int groupMaxAfter;
        int detailMaxAfter;
    };
    // The group maximum is the count less four, but not below 0; the detail maximum is the last
    // index, so -1 for an empty roster. Six combatants allow a group pointer of 2; with one gone,
    // 5 - 4 = 1 and the pointer drops to 1. An index outside the roster deletes nothing.
    const Case cases[] = {
        {"the only combatant", 1, 0, 0, 0, 0, 0, 0, -1},
        {"six, group at 2, first deleted", 6, 2, 0, 0, 1, 0, 1, 4},
        {"five, detail on the last, last deleted", 5, 0, 4, 4, 0, 3, 0, 3},
        {"five, detail on 3, 1 deleted", 5, 1, 3, 1, 0, 3, 0, 3},
        {"an index beyond the roster", 3, 0, 2, 3, 0, 2, 0, 2},
        {"a negative index", 3, 0, 2, -1, 0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster.InitializeData();
        for (int i = 0; i < c.count; ++i)
            Add(QStringLiteral("C"));
        roster.SetGroupViewPointer(c.group);
        roster.SetDetailViewPointer(c.detail);
        ASSERT_EQ(roster.GroupViewPointer(), c.group);
        ASSERT_EQ(roster.DetailViewPointer(), c.detail);
        roster.DeleteCHrecord(c.deleted, true);
        EXPECT_EQ(roster.GroupViewPointer(), c.groupAfter);
        EXPECT_EQ(roster.DetailViewPointer(), c.detailAfter);
        EXPECT_EQ(roster.GroupViewMaximum(), c.groupMaxAfter);
        EXPECT_EQ(roster.DetailViewMaximum(), c.detailMaxAfter);
        EXPECT_GE(CombatRoster::ScrollMaximum(roster.DetailViewMaximum()), 0);
    }
    // Pointers are never moved outside the roster, by any caller.
    roster.InitializeData();
    roster.SetDetailViewPointer(-1);
    roster.SetGroupViewPointer(5);
    roster.StepShownView(-1);
    EXPECT_EQ(roster.DetailViewPointer(), 0);
    EXPECT_EQ(roster.GroupViewPointer(), 0);
}

TEST_F(RosterTest, AFieldBeingEditedIsStoredBeforeTheRecordGoes)
{
    // A view stands on record 2 with an edit in progress; record 0 is deleted. The edit is stored at
    // BeforeRemoval, while 2 is still the record it was typed for.
    Named("A(1)|B(2)|C(3)|D(4)");
    int editedIndex = 2;
    // The signal has to arrive while the old indices still hold. Stored after record 0 had gone,
    // index 2 would mean D(4) and the 7 would land on the wrong combatant.
    QObject::connect(&roster, &CombatRoster::BeforeRemoval, &roster, [&] {
        EXPECT_TRUE(roster.StoreField(editedIndex, RecordField::HPDamage, QStringLiteral("7")));
        editedIndex = -1; // the edit is over
    });
    roster.DeleteCHrecord(0, true);
    EXPECT_EQ(RosterNames(), Split("B(2)|C(3)|D(4)"));
    EXPECT_EQ(roster.Record(1)->HPDamage, QStringLiteral("7"));
    EXPECT_TRUE(roster.Record(0)->HPDamage.isEmpty());
    EXPECT_TRUE(roster.Record(2)->HPDamage.isEmpty());

    // The last record goes while its field is edited: the store still finds it, and a store that
    // comes later is refused instead of writing past the roster.
    editedIndex = 2;
    roster.DeleteCHrecord(2, true);
    EXPECT_FALSE(roster.StoreField(2, RecordField::HPDamage, QStringLiteral("9")));
    EXPECT_EQ(roster.Count(), 2);
}

// An initiative row goes only if both the caller's flag and the InitRemoveCheck option are set,
// and only if the whole name matches: deleting Orc(3) must leave Orc(31) and Orc alone.
TEST_F(RosterTest, DeletingRemovesInitiativeRowsOnlyWhenAsked)
{
    struct Case { bool flag; bool option; const char* rowsAfter; };
    const Case cases[] = {
        {true, true, "13 Orc(31)|12 Orc"},
        {true, false, "15 Orc(3)|14 Orc(3)|13 Orc(31)|12 Orc"},
        {false, true, "15 Orc(3)|14 Orc(3)|13 Orc(31)|12 Orc"},
    };
    for (const Case& c : cases) {
        roster.InitializeData();
        Named("Orc(3)|Orc(31)");
        roster.AddNewInit(QStringLiteral("Orc(3)"), QStringLiteral("15"));
        roster.AddNewInit(QStringLiteral("Orc(3)x"), QStringLiteral("14"));
        // Row 1, column 2 is the name cell of the row with score 14. The deletion has to remove
        // both rows of the name, not stop at the first.
        roster.FinishInitiativeEdit(1, 2, QStringLiteral("Orc(3)")); // two rows of one name, by editing
        roster.AddNewInit(QStringLiteral("Orc(31)"), QStringLiteral("13"));
        roster.AddNewInit(QStringLiteral("Orc"), QStringLiteral("12"));
        roster.SetOption(CombatOption::InitRemoveCheck, c.option);
        roster.DeleteCHrecord(0, c.flag);
        EXPECT_EQ(InitRows(), Split(c.rowsAfter)) << c.flag << c.option;
        EXPECT_EQ(RosterNames(), Split("Orc(31)"));
    }
}

// Two of the three namesakes are adjacent, so a loop that moved on after a deletion without
// looking at the same index again would leave one behind.
TEST_F(RosterTest, FindNremoveDeletesEveryNamesakeAndRedraws)
{
    Named("Orc(1)|Orc(1)|Elf(2)|Orc(1)");
    roster.AddNewInit(QStringLiteral("Orc(1)"), QStringLiteral("10"));
    roster.SetShownPage(CombatRoster::Page::List);
    QSignalSpy refresh(&roster, &CombatRoster::Refresh);
    roster.FindNremoveCharRec(QStringLiteral("Orc(1)"));
    EXPECT_EQ(RosterNames(), Split("Elf(2)"));
    EXPECT_EQ(InitRows(), Split("10 Orc(1)"));
    roster.FindNremoveCharRec(QStringLiteral("nobody")); // redraws all the same
    // One redraw for each call, not for each deleted record: three deletions and no deletion both
    // count as one.
    EXPECT_EQ(refresh.count(), 2);
    EXPECT_TRUE(roster.CharInManager(QStringLiteral("Elf(2)")));
    EXPECT_FALSE(roster.CharInManager(QStringLiteral("Elf")));
}

// Only the pointer of the shown page moves. The list page moves neither pointer and just reports
// the index, and from the add page the roster switches to the detail page.
TEST_F(RosterTest, ShowCharacterBringsTheCombatantIntoTheShownView)
{
    Named("A(1)|B(2)|C(3)|D(4)|E(5)|F(6)|G(7)|H(8)|I(9)|J(10)");
    struct Case { CombatRoster::Page page; const char* name; int group; int detail; CombatRoster::Page pageAfter; int located; };
    // I(9) has index 8, but ten combatants allow a group pointer of at most 10 - 4 = 6. Located
    // still reports 8, the place in the roster.
    const Case cases[] = {
        {CombatRoster::Page::Group, "I(9)", 6, 0, CombatRoster::Page::Group, 8}, // held at the maximum
        {CombatRoster::Page::Group, "C(3)", 2, 0, CombatRoster::Page::Group, 2},
        {CombatRoster::Page::List, "E(5)", 0, 0, CombatRoster::Page::List, 4},
        {CombatRoster::Page::Detail, "E(5)", 0, 4, CombatRoster::Page::Detail, 4},
        {CombatRoster::Page::Add, "G(7)", 0, 6, CombatRoster::Page::Detail, 6},
        {CombatRoster::Page::Group, "nobody", 0, 0, CombatRoster::Page::Group, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roster.SetShownPage(c.page);
        roster.SetGroupViewPointer(0);
        roster.SetDetailViewPointer(0);
        QSignalSpy located(&roster, &CombatRoster::Located);
        roster.ShowCharacter(QString::fromUtf8(c.name));
        EXPECT_EQ(roster.GroupViewPointer(), c.group);
        EXPECT_EQ(roster.DetailViewPointer(), c.detail);
        EXPECT_EQ(roster.ShownPage(), c.pageAfter);
        if (c.located < 0) {
            EXPECT_EQ(located.count(), 0);
        } else {
            ASSERT_EQ(located.count(), 1);
            EXPECT_EQ(located[0][0].value<CombatRoster::Page>(), c.pageAfter);
            EXPECT_EQ(located[0][1].toInt(), c.located);
        }
    }
    // With namesakes the later one decides.
    roster.StoreField(1, RecordField::Name, QStringLiteral("E(5)"));
    roster.SetShownPage(CombatRoster::Page::Detail);
    roster.ShowCharacter(QStringLiteral("E(5)"));
    EXPECT_EQ(roster.DetailViewPointer(), 4);
}

// The rows are taken by falling score, and each named combatant changes places with whoever holds
// the next place from the front. The others therefore need not keep their order.
TEST_F(RosterTest, SortingByInitiativeFollowsTheRowsByName)
{
    struct Case { const char* what; const char* roster; const char* rows; const char* after; };
    // In the first case C changes places with A, giving C, B, A, D; then A changes places with B,
    // giving C, A, B, D. With a single row for C, A ends up last. Of two namesakes the first in
    // the roster is moved, whereas ShowCharacter picks the later one.
    const Case cases[] = {
        {"two rows", "A(1)|B(2)|C(3)|D(4)", "10 A(1)|15 C(3)", "C(3)|A(1)|B(2)|D(4)"},
        {"one row", "A(1)|B(2)|C(3)", "10 C(3)", "C(3)|B(2)|A(1)"},
        {"namesakes, one row", "A(1)|X(2)|B(3)|X(2)", "10 X(2)", "X(2)|A(1)|B(3)|X(2)"},
        {"unknown names move nothing", "A(1)|B(2)", "19 Goblin|12 B", "A(1)|B(2)"},
        {"by number, not by text", "A(1)|B(2)|C(3)", "9 A(1)|100 B(2)|20 C(3)", "B(2)|C(3)|A(1)"},
        {"empty list", "A(1)|B(2)", "", "A(1)|B(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster.InitializeData();
        Named(c.roster);
        for (const QString& row : Split(c.rows))
            roster.AddNewInit(row.section(QLatin1Char(' '), 1), row.section(QLatin1Char(' '), 0, 0));
        roster.SetShownPage(CombatRoster::Page::Group);
        roster.SetGroupViewPointer(9);
        roster.SetDetailViewPointer(9);
        roster.SortbyInit();
        EXPECT_EQ(RosterNames(), Split(c.after));
        EXPECT_EQ(roster.GroupViewPointer(), 0);
        EXPECT_EQ(roster.DetailViewPointer(), 0);
    }
}

TEST_F(RosterTest, SortingByNumberUsesTheRunningNumbers)
{
    struct Case { const char* roster; const char* after; };
    // A name without a number sorts ahead of 1. Equal numbers may lose their order: R(1) and P(2)
    // end in each other's places, which puts Q(2) before P(2).
    const Case cases[] = {
        {"A(10)|B(9)|C(2)", "C(2)|B(9)|A(10)"},
        {"P(2)|Q(2)|R(1)", "R(1)|Q(2)|P(2)"},
        {"A(3)|Blank|B(1)|Blank", "Blank|Blank|B(1)|A(3)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roster);
        roster.InitializeData();
        Named(c.roster);
        roster.SetShownPage(CombatRoster::Page::Detail);
        roster.SetDetailViewPointer(2);
        QSignalSpy refresh(&roster, &CombatRoster::Refresh);
        roster.SortByNum();
        EXPECT_EQ(RosterNames(), Split(c.after));
        EXPECT_EQ(roster.DetailViewPointer(), 0);
        ASSERT_GE(refresh.count(), 1);
        EXPECT_EQ(refresh.last()[0].value<CombatRoster::Page>(), CombatRoster::Page::Detail);
    }
}

TEST_F(RosterTest, OptionsComeFromAndGoToThePreferences)
{
    // First run: four ticked, the percentage clear.
    roster.LoadOptions();
    EXPECT_EQ(roster.Options(), CombatOptions());
    for (const auto& [option, ticked] :
         {std::pair{CombatOption::InitRemoveCheck, true}, {CombatOption::ManagerRemoveCheck, true},
          {CombatOption::ShowCharCheck, true}, {CombatOption::AutoInitCheck, true},
          {CombatOption::DisplayHPpercentCB, false}})
        EXPECT_EQ(roster.Option(option), ticked) << int(option);

    struct Case { const char* key; const char* stored; CombatOption option; bool expected; };
    // All keys are stored before a single LoadOptions, so the last two rows act together: the
    // percentage is read from HPasPercentage, and the false under the option's own name changes
    // nothing.
    const Case cases[] = {
        {"ShowCharCheck", "false", CombatOption::ShowCharCheck, false},
        {"InitRemoveCheck", "", CombatOption::InitRemoveCheck, false}, // anything but "true" is clear
        {"ManagerRemoveCheck", "True", CombatOption::ManagerRemoveCheck, false},
        {"AutoInitCheck", "true", CombatOption::AutoInitCheck, true},
        {"HPasPercentage", "true", CombatOption::DisplayHPpercentCB, true},
        {"DisplayHPpercentCB", "false", CombatOption::DisplayHPpercentCB, true}, // not its key
    };
    for (const Case& c : cases)
        EasyPrefs::SetPrefString(QString::fromUtf8(c.key), QString::fromUtf8(c.stored));
    Add(QStringLiteral("Orc"));
    roster.SetShownPage(CombatRoster::Page::List);
    QSignalSpy refresh(&roster, &CombatRoster::Refresh);
    roster.LoadOptions();
    for (const Case& c : cases)
        EXPECT_EQ(roster.Option(c.option), c.expected) << c.key << "=" << c.stored;
    EXPECT_TRUE(roster.ShowPercentHP());
    EXPECT_EQ(refresh.count(), 1) << "the restored percentage redraws the shown view";

    // Closing stores every box under its key; the next opening reads them back.
    EasyPrefs::Clear();
    roster.SetOption(CombatOption::ShowCharCheck, true);
    roster.SetOption(CombatOption::DisplayHPpercentCB, false);
    roster.SaveOptions();
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("HPasPercentage"), QString()), QStringLiteral("false"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("InitRemoveCheck"), QString()), QStringLiteral("false"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("DisplayHPpercentCB"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(EasyPrefs::Count(), 5);
    // The default options have InitRemoveCheck ticked and the saved ones do not, so equal options
    // mean that the stored values were read.
    CombatRoster reopened;
    reopened.LoadOptions();
    EXPECT_EQ(reopened.Options(), roster.Options());
    EXPECT_FALSE(reopened.ShowPercentHP());
}

} // namespace
