// The pieces the rules file formats share, on a memory record and on a real window's record: radio
// groups (cleared in a window too), list boxes that are members of an array, level tables that a
// file never writes past, the attack and save chart, the notes.
#include "rulesdata/RecordSections.h"

#include "common/TestEnv.h"
#include "core/MemoryRecord.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/WindowRecord.h"

#include <QRadioButton>

namespace {

using namespace RecordSections;

TEST(RecordSections, LevelTablesTakeOneLinePerRowAndNothingPastTheLastRow)
{
    // The "-" cells show what a fill touches: a cell still holding "-" afterwards was never
    // written.
    MemoryRecord r;
    for (int level = 1; level <= 3; ++level)
        r.AddRow(QStringLiteral("Chart"), {QString::number(level), QStringLiteral("-"), QStringLiteral("-")});
    // Fields go into two columns from column 1. The line "d" has one field, so column 2 of its row
    // becomes empty instead of keeping "-", and the fourth line, "g;h", has no row and is dropped.
    FillRows(r, QStringLiteral("Chart"), {"a;b;c", "d", "e;f", "g;h"}, u';', 1, 2);
    EXPECT_EQ(r.lists.value(QStringLiteral("Chart")),
              (MemoryRecord::Rows{{"1", "a", "b"}, {"2", "d", ""}, {"3", "e", "f"}}));
    // Fewer lines than rows: the rows below keep their cells; whole lines into one column.
    FillRows(r, QStringLiteral("Chart"), {"x"}, QChar(), 2, 1, 1);
    EXPECT_EQ(r.lists.value(QStringLiteral("Chart")),
              (MemoryRecord::Rows{{"1", "a", "b"}, {"2", "d", "x"}, {"3", "e", "f"}}));
    // Filling starts at row 2, the last one: "y" lands there and "z" would need a row 3, so it is
    // dropped and no row is added.
    FillRows(r, QStringLiteral("Chart"), {"y", "z"}, QChar(), 2, 1, 2);
    EXPECT_EQ(r.RowCount(QStringLiteral("Chart")), 3);
    EXPECT_EQ(r.Cell(QStringLiteral("Chart"), 2, 2), QStringLiteral("y"));
}

TEST(RecordSections, TheChartCountsAttacksAndTakesSavesFromTheTable)
{
    struct Case {
        const char* bonus;
        const char* attacks;
    };
    // One attack up to a bonus of 5, then one more for each further 5: 6 gives 2, 11 gives 3, 16
    // gives 4. Empty, non-numeric and negative text still gives 1.
    for (const Case& c : {Case{"0", "1"}, Case{"1", "1"}, Case{"5", "1"}, Case{"6", "2"}, Case{"15", "3"},
                          Case{"16", "4"}, Case{"20", "4"}, Case{"", "1"}, Case{"x", "1"},
                          Case{"-1", "1"}, Case{"-6", "1"}, Case{"-20", "1"}, Case{"+11", "3"}}) {
        SCOPED_TRACE(c.bonus);
        EXPECT_EQ(NumberOfAttacks(QString::fromLatin1(c.bonus)), QString::fromLatin1(c.attacks));
    }
    // Each row is the number of attacks, the bonus, then three saves. The flags pick from a table
    // line "high,low": true, false, true on "2,0" gives 2, 0, 2. The third bonus has no table
    // line, so its saves stay empty.
    const QList<QStringList> rows = ChartRows({"1", "2", "3"}, {true, false, true}, {"2,0", "3,0"});
    EXPECT_EQ(rows, (QList<QStringList>{{"1", "1", "2", "0", "2"}, {"1", "2", "3", "0", "3"}, {"1", "3", "", "", ""}}));
    // The saves are the last three of five fields, 2 being high and 0 not; fields absent from a
    // short line count as not high.
    EXPECT_EQ(HighSaves(QStringLiteral("1,0,2,0,2")), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(HighSaves(QStringLiteral("1,0,2")), (std::array<bool, 3>{true, false, false}));
    // Empty notes at either end are dropped, while one between two others stays as a blank line.
    EXPECT_EQ(JoinNotes({"", "", "a", "", "b", ""}), QStringLiteral("a\r\rb\r"));
}

TEST_F(OakTest, AWindowsRecordClearsARadioGroupAndReachesListsOfAnArray)
{
    using namespace ControlTable;
    static constexpr Row kRows[] = {
        {"Box", Kind::GroupBox, 0, 0, 0, 200, 100, "Group"},
        {"Pick", Kind::RadioButton, 0, 10, 20, 80, 20, "a", 0, 0, 0, 0, "Box"},
        {"Pick", Kind::RadioButton, 0, 10, 40, 80, 20, "b", 0, 0, 0, 1, "Box"},
        {"Pick", Kind::RadioButton, 0, 10, 60, 80, 20, "c", 0, 0, 0, 2, "Box"},
        {"Lists", Kind::ListBox, 0, 0, 110, 100, 80, "", 0, 0, 0, 0},
        {"Lists", Kind::ListBox, 0, 100, 110, 100, 80, "", 0, 0, 0, 1},
    };
    QWidget window;
    auto* table = new Table(&window, {200, 200});
    table->Build(kRows);
    WindowRecord record(&window);
    // The group runs from index 0 to 2, both included, so choosing 3 fails and leaves button 1
    // chosen.
    const RadioGroup group{"Pick", 0, 2};
    EXPECT_TRUE(Choose(record, group, 1));
    EXPECT_EQ(Chosen(record, group), 1);
    EXPECT_FALSE(Choose(record, group, 3));
    EXPECT_EQ(Chosen(record, group), 1);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so clearing takes
    // more than unchecking it.
    ClearChoice(record, group);
    EXPECT_EQ(Chosen(record, group), -1);
    EXPECT_FALSE(table->Find<QRadioButton>("Pick", 1)->isChecked());
    // The group is still exclusive afterwards.
    table->Find<QRadioButton>("Pick", 0)->click();
    // Were the group no longer exclusive, button 0 would stay checked beside this one.
    table->Find<QRadioButton>("Pick", 2)->click();
    EXPECT_EQ(Chosen(record, group), 2);

    record.AddRow(ControlRecord::ListMember(QStringLiteral("Lists"), 1), {QStringLiteral("second")});
    EXPECT_EQ(table->Find<ListBox>("Lists", 1)->ListCount(), 1);
    EXPECT_EQ(table->Find<ListBox>("Lists", 0)->ListCount(), 0);
}

} // namespace
