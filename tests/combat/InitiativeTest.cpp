// The initiative list: adding without duplicates, score padding, sorting by number, editing,
// Roll, Add (New), Remove, Remove All, rolling for everyone, and the score arrows.
#include "CombatTestSupport.h"

#include <QSignalSpy>

namespace {

// Drives the roster's initiative calls without a window and compares the resulting rows as "score
// name" texts. Dice come from Random::Script, and the answers to questions from asker.answers,
// while asker.asked logs what was asked; a test therefore has to set these before the call that
// uses them. Loops that need a fresh list call InitializeData at the start of each case, while the
// others deliberately carry the list from one case to the next. Rows goes through AddNewInit, so
// the starting rows obey the same padding and no-duplicates rules as the calls under test.
class InitiativeTest : public CombatTest {
protected:
    // Rows from "score name" texts separated by "|" ("15 a|12 b"); a leading "*" ticks the mark.
    void Rows(const char* rows)
    {
        // Each row is taken as a copy because the leading "*" is cut off it below.
        for (QString row : Split(rows)) {
            const bool mark = row.startsWith(QLatin1Char('*'));
            if (mark)
                row.remove(0, 1);
            // Only the first blank separates, so " e" gives an empty score and the name "e", and a
            // name may itself contain blanks.
            const qsizetype blank = row.indexOf(QLatin1Char(' '));
            // The score is padded on the way in: "9 g" is listed as "09 g". The names in one text
            // must differ, since a refused row would leave the tick below to fall on the row
            // before it.
            roster.AddNewInit(row.mid(blank + 1), row.left(blank));
            if (mark)
                roster.SetTurnMark(roster.Initiative().Count() - 1, true);
        }
    }
};

TEST_F(InitiativeTest, AddNewInitPadsOneCharacterAndRefusesListedNames)
{
    // The names all differ, so case i ends up in row i. Padding goes by length and not by value:
    // "-3" already has two characters and stays, and an empty score stays empty.
    struct Case { const char* name; const char* score; const char* stored; };
    const Case cases[] = {{"A", "5", "05"}, {"B", "12", "12"}, {"C", "-3", "-3"}, {"D", "", ""},
                          {"E", "0", "00"}, {"F", "100", "100"}};
    for (const Case& c : cases)
        roster.AddNewInit(QString::fromUtf8(c.name), QString::fromUtf8(c.score));
    ASSERT_EQ(roster.Initiative().Count(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(roster.Initiative().Row(i).Score, QString::fromUtf8(cases[i].stored)) << cases[i].name;

    // A listed name changes nothing, not its score nor its mark.
    roster.SetTurnMark(0, true);
    // The whole call is dropped for a listed name; 19 does not replace 05.
    roster.AddNewInit(QStringLiteral("A"), QStringLiteral("19"));
    EXPECT_EQ(roster.Initiative().Count(), int(std::size(cases)));
    EXPECT_EQ(roster.Initiative().Row(0).Score, QStringLiteral("05"));
    EXPECT_TRUE(roster.Initiative().Row(0).Mark);
}

TEST_F(InitiativeTest, APartyIsAddedAtOnceWithOneRedraw)
{
    Rows("12 Anna");
    // The spy is made after Rows, so the signal from setting up Anna is not counted.
    QSignalSpy changed(&roster, &CombatRoster::InitiativeChanged);
    roster.AddNewInits(Split("Bob|Anna|Cid|Bob|anna"));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(roster.Initiative().Count(), 4);
    QStringList names;
    for (int i = 0; i < roster.Initiative().Count(); ++i)
        names << roster.Initiative().Row(i).Name;
    // Bob is given twice but listed once, while "anna" goes in beside "Anna": names are compared
    // with regard to case.
    EXPECT_EQ(names, Split("Anna|Bob|Cid|anna"));
    EXPECT_EQ(roster.Initiative().Row(0).Score, QStringLiteral("12"));
    // Names added as a party get no score, which leaves them to be filled by RollEmptyScores.
    EXPECT_TRUE(roster.Initiative().Row(1).Score.isEmpty());

    // Nothing new: no redraw.
    roster.AddNewInits(Split("Bob|Cid"));
    // The count is cumulative: still the one signal from the first party.
    EXPECT_EQ(changed.count(), 1);
}

// The list holds at most kMostRows: a party fills it up to that and tells how many names were
// added and how many left out; listed names are never counted as left out, nor twice.
TEST_F(InitiativeTest, TheListHoldsAtMostItsBound)
{
    Rows("12 Anna");
    QStringList party;
    // Starting at 1 makes kMostRows - 1 names, which together with Anna fill the list exactly.
    for (int i = 1; i < InitiativeList::kMostRows; ++i)
        party << QStringLiteral("Hero%1").arg(i);
    // The two extra names come when the list is already full, but both are listed by then, so they
    // do not count as left out.
    const InitiativeList::Added filled = roster.AddNewInits(party + Split("Anna|Hero1"));
    EXPECT_EQ(filled.rows, InitiativeList::kMostRows - 1);
    EXPECT_EQ(filled.leftOut, 0);
    EXPECT_EQ(roster.Initiative().Count(), InitiativeList::kMostRows);

    QSignalSpy changed(&roster, &CombatRoster::InitiativeChanged);
    EXPECT_EQ(roster.AddNewInits(Split("Anna|Hero7")).leftOut, 0);
    // Of the five names Anna and Hero7 are listed and Zed comes twice, which leaves two different
    // names without room: Zed and Yan.
    const InitiativeList::Added full = roster.AddNewInits(Split("Anna|Zed|Hero7|Yan|Zed"));
    EXPECT_EQ(full.rows, 0);
    EXPECT_EQ(full.leftOut, 2);
    EXPECT_EQ(changed.count(), 0);
    // A single add keeps the same bound, and returns without adding a row.
    roster.AddNewInit(QStringLiteral("Zed"), QStringLiteral("5"));
    EXPECT_EQ(roster.Initiative().Count(), InitiativeList::kMostRows);
    EXPECT_EQ(roster.Initiative().FindName(QStringLiteral("Zed")), -1);
    // With equal bounds, a full roster of differently named combatants fits into an empty list.
    EXPECT_EQ(InitiativeList::kMostRows, CombatRoster::kMostCombatants);

    // Room again: the first names not yet listed go in, in order.
    roster.RemoveInitChar(0);
    // Removing row 0 (Anna) freed one place. Hero3 is still listed and uses none, Zed takes it,
    // and Yan is left out.
    const InitiativeList::Added room = roster.AddNewInits(Split("Hero3|Zed|Yan"));
    EXPECT_EQ(room.rows, 1);
    EXPECT_EQ(room.leftOut, 1);
    EXPECT_EQ(roster.Initiative().Rows().back().Name, QStringLiteral("Zed"));
}

TEST_F(InitiativeTest, ScoresSortByNumberHighestFirst)
{
    // By text, "100" would stand below "20", "-2" above "15" and "9" above "10".
    Rows("09 a|100 b|-2 c|20 d| e|10 f|9 g|-10 h|00 i|15 j|20 k");
    // Column 1 is the score. The row without a score goes last, below -10, rather than counting as
    // 0 between "00 i" and "-2 c".
    roster.SortInitiativeColumn(1, false);
    EXPECT_EQ(InitRows(), Split("100 b|20 d|20 k|15 j|10 f|09 a|09 g|00 i|-2 c|-10 h| e"));
    // Sorting again keeps the order: equal scores keep theirs, and the score heading always sorts
    // highest first.
    roster.SortInitiativeColumn(1, true);
    EXPECT_EQ(InitRows(), Split("100 b|20 d|20 k|15 j|10 f|09 a|09 g|00 i|-2 c|-10 h| e"));
    // Column 2 is the name; here false puts the last name, k, first.
    roster.SortInitiativeColumn(2, false);
    EXPECT_EQ(InitRows().first(), QStringLiteral("20 k"));
}

TEST_F(InitiativeTest, RollFillsOnlyEmptyScoresAndEditsArePadded)
{
    // "0 b" is stored as "00", which is a score and not an empty one, so only a and c are due a
    // roll.
    Rows(" a|0 b| c|17 d");
    Random::Script({7, 12});
    roster.RollEmptyScores(); // bare d20s, in row order
    // Two dice for four rows: a row that has a score must not use one up, or c would get the wrong
    // number.
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(InitRows(), Split("07 a|00 b|12 c|17 d"));

    // No selected row: a double click opens nothing.
    EXPECT_FALSE(roster.InitiativeDoubleClick(false, 0, 1));

    struct Case { int row; int column; const char* typed; const char* shown; };
    // The cases run on one list, each building on those before: the last expects "Dragon(9)"
    // because the fourth renamed that row. An emptied score becomes "0" here, whereas AddNewInit
    // keeps an empty score empty.
    const Case cases[] = {{0, 1, "7", "07 a"}, {1, 1, "", "0 b"}, {2, 1, "123", "123 c"},
                          {3, 2, "Dragon(9)", "17 Dragon(9)"}, {3, 1, "-4", "-4 Dragon(9)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        roster.SelectInitiativeRow(c.row);
        ASSERT_TRUE(roster.InitiativeDoubleClick(false, c.row, c.column));
        const InitiativeRow& open = roster.Initiative().Row(c.row);
        EXPECT_TRUE(c.column == 1 ? open.ScoreEditable : open.NameEditable);
        roster.FinishInitiativeEdit(c.row, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(InitRows()[c.row], QString::fromUtf8(c.shown));
        // Finishing an edit closes the cell again, so the next edit needs another double click.
        EXPECT_FALSE(roster.Initiative().Row(c.row).ScoreEditable || roster.Initiative().Row(c.row).NameEditable);
    }
    // The mark column, and a row remembered from an earlier click that is gone, open nothing.
    EXPECT_FALSE(roster.InitiativeDoubleClick(false, 0, 0));
    EXPECT_FALSE(roster.InitiativeDoubleClick(false, 9, 1));
    // An edit that arrives for a missing row is ignored; it neither changes nor adds a row.
    roster.FinishInitiativeEdit(9, 1, QStringLiteral("5"));
    EXPECT_EQ(roster.Initiative().Count(), 4);
}

TEST_F(InitiativeTest, AddNewOpensOnlyTheUnnamedRow)
{
    Rows("15 a|12 b");
    // The result is the index of the row that was opened, here the one added after the two listed.
    EXPECT_EQ(roster.AddRowInit(), 2);
    EXPECT_EQ(roster.AddRowInit(), 2) << "a second unnamed row was added";
    EXPECT_EQ(roster.Initiative().Count(), 3);
    EXPECT_TRUE(roster.Initiative().Row(2).ScoreEditable && roster.Initiative().Row(2).NameEditable);

    // The rows above it go: the unnamed row is now the first, and that row opens, not the row
    // where it was added (which no longer exists).
    roster.RemoveInitChar(0);
    roster.RemoveInitChar(0);
    // This closes the score cell and stores "0", but the name is still empty, so the next
    // AddRowInit reopens this row instead of adding another.
    roster.FinishInitiativeEdit(0, 1, QString()); // score typed and left: the name cell stays open
    EXPECT_EQ(roster.AddRowInit(), 0);
    EXPECT_EQ(InitRows(), Split("0 "));
    EXPECT_TRUE(roster.Initiative().Row(0).ScoreEditable && roster.Initiative().Row(0).NameEditable);

    roster.FinishInitiativeEdit(0, 2, QStringLiteral("Bob"));
    // Once the row has a name it no longer counts as unnamed, so a new one is added at index 1 and
    // Bob's cells stay closed.
    EXPECT_EQ(roster.AddRowInit(), 1);
    EXPECT_FALSE(roster.Initiative().Row(0).NameEditable);
}

TEST_F(InitiativeTest, RollInitiativeForAllAddsEachCombatantOnce)
{
    roster.RollInitiativeForAll(); // empty roster: nothing drawn, nothing added
    EXPECT_EQ(roster.Initiative().Count(), 0);
    Add(QStringLiteral("Orc"), QStringLiteral("+2"));
    Add(QStringLiteral("Kobold"), QStringLiteral("-1"));
    Add(QStringLiteral("Elf"), QStringLiteral("1.5"));
    Add(QStringLiteral("Ogre"), QStringLiteral("Dex -1")); // no number: modifier 0
    // The modifier is added before padding: 10 + 2 = 12, 1 - 1 = 0 shown as "00", 4 + 1.5 = 5.5,
    // and 3 + 0 = 3 shown as "03".
    Random::Script({10, 1, 4, 3});
    roster.RollInitiativeForAll();
    EXPECT_EQ(InitRows(), Split("12 Orc(1)|00 Kobold(2)|5.5 Elf(3)|03 Ogre(4)"));
    Random::Script({20, 20, 20, 20});
    roster.RollInitiativeForAll(); // a die per combatant, but listed names keep their rows
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(InitRows(), Split("12 Orc(1)|00 Kobold(2)|5.5 Elf(3)|03 Ogre(4)"));
}

TEST_F(InitiativeTest, RemoveAsksBeforeDeletingCombatants)
{
    struct Case {
        const char* what;
        bool managerOption;
        int selected;
        std::deque<bool> answers;
        const char* rowsAfter;
        const char* rosterAfter;
    };
    // OK deletes every record of that name, not just the first, and the two side by side catch a
    // loop that skips a record after deleting one. Cancel keeps the initiative row too. Nix has no
    // record and so goes without a question.
    const Case cases[] = {
        {"combatant, OK", true, 0, {true}, "12 Orc(2)|10 Nix", "Orc(2)"},
        {"combatant, Cancel", true, 0, {false}, "15 Orc(1)|12 Orc(2)|10 Nix", "Orc(1)|Orc(2)|Orc(1)|Orc(1)"},
        {"name not in the roster", true, 2, {}, "15 Orc(1)|12 Orc(2)", "Orc(1)|Orc(2)|Orc(1)|Orc(1)"},
        {"option off", false, 1, {}, "15 Orc(1)|10 Nix", "Orc(1)|Orc(2)|Orc(1)|Orc(1)"},
        {"nothing selected", true, -1, {}, "15 Orc(1)|12 Orc(2)|10 Nix", "Orc(1)|Orc(2)|Orc(1)|Orc(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster.InitializeData();
        // Three records named Orc(1) (two side by side), one Orc(2).
        CombatCharRecord r;
        for (const char* name : {"Orc(1)", "Orc(2)", "Orc(1)", "Orc(1)"}) {
            r.Name = QString::fromUtf8(name);
            // With false the names stay as given, which lets Orc(1) stand in the roster three
            // times.
            roster.AppendCombatant(r, false);
        }
        roster.AddNewInit(QStringLiteral("Orc(1)"), QStringLiteral("15"));
        roster.AddNewInit(QStringLiteral("Orc(2)"), QStringLiteral("12"));
        roster.AddNewInit(QStringLiteral("Nix"), QStringLiteral("10"));
        roster.SetOption(CombatOption::ManagerRemoveCheck, c.managerOption);
        roster.SelectInitiativeRow(c.selected);
        asker.answers = c.answers;
        asker.asked.clear();
        roster.ClearRowInit();
        EXPECT_EQ(InitRows(), Split(c.rowsAfter));
        EXPECT_EQ(RosterNames(), Split(c.rosterAfter));
        // The number of scripted answers doubles as the number of questions expected.
        EXPECT_EQ(asker.asked.size(), c.answers.size());
        if (!asker.asked.empty())
            EXPECT_EQ(asker.asked[0].message, QStringLiteral("Remove this Character from Initiative as well as the Manager?"));
    }
}

TEST_F(InitiativeTest, RemoveAllAsksEvenForAnEmptyList)
{
    struct Case { bool managerOption; bool answer; int rows; const char* rosterAfter; const char* question; };
    const Case cases[] = {
        {false, true, 0, "Orc(1)|Elf(2)|Orc(3)",
         "Remove ALL Characters from Initiative? (This cannot be undone!)"},
        {true, true, 0, "Elf(2)",
         "Remove ALL Characters from Initiative as well as the Manager? (This cannot be undone!)"},
        {true, false, 3, "Orc(1)|Elf(2)|Orc(3)",
         "Remove ALL Characters from Initiative as well as the Manager? (This cannot be undone!)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        roster.InitializeData();
        for (const char* name : {"Orc", "Elf", "Orc"})
            Add(QString::fromUtf8(name));
        // Nix is listed without being in the roster, and Elf(2) is in the roster without being
        // listed. With the option on, only combatants that are listed are deleted, so Elf(2)
        // remains.
        Rows("15 Orc(1)|14 Orc(3)|13 Nix");
        roster.SetOption(CombatOption::ManagerRemoveCheck, c.managerOption);
        asker.asked.clear();
        asker.answers = {c.answer};
        roster.ClearAllinit();
        EXPECT_EQ(roster.Initiative().Count(), c.rows);
        EXPECT_EQ(RosterNames(), Split(c.rosterAfter));
        // One question covers the whole list, however many combatants go with it.
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].message, QString::fromUtf8(c.question));
        EXPECT_EQ(asker.asked[0].okCaption, QStringLiteral("OK"));
    }
    roster.InitializeData();
    asker.answers = {true};
    roster.ClearAllinit(); // an empty list still asks
    // The scripted answer was used up, which shows that the question was asked.
    EXPECT_TRUE(asker.answers.empty());
}

TEST_F(InitiativeTest, ArrowsCloseTheScoreUpToTheNeighbour)
{
    struct Case {
        const char* what;
        const char* rows; // as listed; "*" marks a ticked row
        int selected;
        bool up;
        const char* after;
        const char* selectedName;
    };
    // Up sets the score to one below the row above, down to one above the row below: 12 - 1 = 11,
    // 12 + 1 = 13. The list is sorted first and again afterwards, so b among three 10s gets 09 and
    // drops beneath c. A neighbour without a number counts as 0, giving "01". The first case
    // expects the raised row to lose its tick, the second expects the lowered row to keep it. With
    // nothing selected not even the sort happens.
    const Case cases[] = {
        {"up below 12", "15 a|12 b|*08 c", 2, true, "15 a|12 b|11 c", "c"},
        {"down above 12", "*15 a|12 b|08 c", 0, false, "*13 a|12 b|08 c", "a"},
        {"up below 10 pads", "10 a|05 b", 1, true, "10 a|09 b", "b"},
        {"down above 08 pads", "12 a|08 b", 0, false, "09 a|08 b", "a"},
        {"up below 0", "0 a|-5 b", 1, true, "00 a|-1 b", "b"},
        {"up below 00", "00 a|-5 b", 1, true, "00 a|-1 b", "b"},
        {"up on the top row sorts only", "05 a|*15 b", 1, true, "*15 b|05 a", "b"},
        {"down on the bottom row", "15 a|05 b", 1, false, "15 a|05 b", "b"},
        {"unsorted list sorted first", "05 a|15 b|10 c", 0, true, "15 b|10 c|09 a", "a"},
        {"below a three-digit score", "100 a|05 b", 1, true, "100 a|99 b", "b"},
        {"above a negative score", "12 a|-3 b", 0, false, "-2 a|-3 b", "a"},
        {"equal scores move past", "10 a|10 b|10 c|08 d", 1, true, "10 a|10 c|09 b|08 d", "b"},
        {"neighbour without a number", "12 a| b", 0, false, "01 a| b", "a"},
        {"nothing selected", "05 a|15 b", -1, true, "05 a|15 b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster.InitializeData();
        Rows(c.rows);
        // The index refers to the rows as listed, before the arrow sorts them.
        roster.SelectInitiativeRow(c.selected);
        c.up ? roster.InitArrowUp() : roster.InitArrowDown();
        EXPECT_EQ(InitRows(), Split(c.after));
        // The selection follows the combatant to its new row; it does not stay on the old index.
        EXPECT_EQ(SelectedName(), QString::fromUtf8(c.selectedName));
    }
}

TEST_F(InitiativeTest, ArrowsSelectTheLowerOfTwoNamesakes)
{
    Rows("15 x|12 z|08 y");
    roster.FinishInitiativeEdit(1, 2, QStringLiteral("x")); // only an edit can list a name twice
    roster.SelectInitiativeRow(0);
    // The selected row is found again by name after the sort, and the lower x is taken. So the x
    // at 12 moves, to 08 + 1 = 09, and the x at 15 stays although it was the one selected.
    roster.InitArrowDown();
    EXPECT_EQ(roster.Initiative().Selected(), 1);
    EXPECT_EQ(InitRows(), Split("15 x|09 x|08 y"));
}

} // namespace
