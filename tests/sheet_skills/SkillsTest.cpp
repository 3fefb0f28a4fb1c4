// The skills tab: the list filled from the skill list file, lost skills added back, totals and
// skill points used, and the rank buttons.
#include "SheetSkillsSupport.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "rulesdata/SkillList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fills the skills list from small skill files, changes cells or modifiers, and checks the totals
// and the skill points used. The file is written before the sheet opens because opening fills the
// list. A row holds class mark, name, ability code, total, ability modifier, ranks and misc
// modifier; the total adds the last three, while the points used depend only on mark and ranks.
// Some tests call the update methods directly, and others go through buttons, typed keys or the
// event loop, which is where a delayed recount shows.
class SheetSkills : public OakTest {
protected:
    void WriteSkills(const QStringList& lines)
    {
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/SkillsList"), SkillFile(lines));
    }
    static QStringList Row(const ListBox* list, int row)
    {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << list->Cell(row, c);
        return cells;
    }
};

TEST_F(SheetSkills, NewSheetListsTheShippedSrdSkills)
{
    UseShippedDataReadOnly();
    const QList<SkillRecord> active = SkillList::ReadActive();
    // A lower bound only, since the exact number is taken from the file that was read.
    ASSERT_GE(active.size(), 35);

    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    ASSERT_EQ(list->ListCount(), active.size());
    EXPECT_EQ(Row(list, 0), (QStringList{"", "Appraise", "INT", "0", "0", "0", "0"}));
    QStringList names;
    // Name and ability code are joined so that one lookup checks the two together.
    for (int r = 0; r < list->ListCount(); ++r)
        names << list->Cell(r, 1) + QLatin1Char('/') + list->Cell(r, 2);
    for (const char* skill : {"Balance/DEX", "Climb/STR", "Concentration/CON", "Heal/WIS", "Use Rope/DEX"})
        EXPECT_TRUE(names.contains(QLatin1String(skill))) << skill;
}

TEST_F(SheetSkills, FillTakesActiveLinesInFileOrderAndSkipsComments)
{
    // Five lines become rows. The line starting with 0 is inactive, and the comment, the empty
    // line and the stray text are skipped. "X,," still counts as active and gives a row without
    // name or code, and the field after "Odd One" is dropped.
    WriteSkills({"X,DEX,Balance", "0,INT,Forgery", "# a comment between skills", "X,STR,Climb", "X,STR,Climb",
                 "", "stray text", "X,,", "X,XYZ,Odd One,extra"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    ASSERT_EQ(list->ListCount(), 5);
    EXPECT_EQ(Row(list, 0), (QStringList{"", "Balance", "DEX", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(list, 1), (QStringList{"", "Climb", "STR", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(list, 2), Row(list, 1)) << "a name listed twice fills two rows";
    EXPECT_EQ(Row(list, 3), (QStringList{"", "", "", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(list, 4), (QStringList{"", "Odd One", "XYZ", "0", "0", "0", "0"}));
}

TEST_F(SheetSkills, AddLostSkillsAppendsMissingActiveSkillsOnceAndRefreshesTotals)
{
    WriteSkills({"X,DEX,Balance", "X,STR,Climb"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    // The file changes while the sheet is open: a skill is made inactive, two are added (one twice).
    WriteSkills({"0,DEX,Balance", "X,STR,Climb", "X,WIS,Heal", "X,XYZ,Odd", "X,WIS,Heal"});
    // The modifier is set directly instead of through the score, so Heal should arrive with
    // modifier 2 and total 2.
    sheet->WISmodEdit->setText(QStringLiteral("2"));
    // Climb gets its ranks before the rescan, which must keep them and bring the total from 0 to
    // 3.
    list->SetCell(1, 5, QStringLiteral("3"));

    sheet->RescanSkillsButton->click();
    // Two rows were there, and Heal and Odd are added. The second Heal line is ignored, unlike
    // when a new sheet is filled, where repeated names make repeated rows.
    ASSERT_EQ(list->ListCount(), 4);
    EXPECT_EQ(Row(list, 0), (QStringList{"", "Balance", "DEX", "0", "0", "0", "0"})) << "kept though inactive";
    EXPECT_EQ(Row(list, 1), (QStringList{"", "Climb", "STR", "3", "0", "3", "0"}));
    EXPECT_EQ(Row(list, 2), (QStringList{"", "Heal", "WIS", "2", "2", "0", "0"}));
    EXPECT_EQ(Row(list, 3), (QStringList{"", "Odd", "XYZ", "0", "", "0", "0"})) << "unknown code: Ability Mod left empty";

    sheet->RescanSkillsButton->click();
    EXPECT_EQ(list->ListCount(), 4) << "a second rescan adds nothing";
}

TEST_F(SheetSkills, WithoutASkillListFileTheListStaysEmpty)
{
    SheetGuard sheet;
    EXPECT_EQ(sheet->SkillsListBox->ListCount(), 0);
    sheet->RescanSkillsButton->click();
    EXPECT_EQ(sheet->SkillsListBox->ListCount(), 0);
    // Called directly to show that an empty list gives 0 points and not an empty field.
    sheet->UpdateSkillListbox();
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("0"));
}

TEST_F(SheetSkills, SkillUpdateCopiesEachKeyModifierAndTotalsEveryRow)
{
    // The last code is in lower case on purpose, so it must match no ability.
    WriteSkills({"X,DEX,Hide", "X,STR,Climb", "X,CHA,Bluff", "X,dex,Lowercase"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    sheet->DEXmodEdit->setText(QStringLiteral("3"));
    sheet->STRmodEdit->setText(QStringLiteral("-1"));
    list->SetCell(0, 5, QStringLiteral("2"));
    list->SetCell(0, 6, QStringLiteral("1"));
    list->SetCell(1, 5, QStringLiteral("abc"));
    list->SetCell(1, 6, QStringLiteral("2"));
    // Put in by hand so that it shows whether the update overwrites the modifier of a row whose
    // code it does not know.
    list->SetCell(3, 4, QStringLiteral("7"));

    sheet->SkillUpdate();
    EXPECT_EQ(list->Cell(0, 4), QStringLiteral("3"));
    // Modifier 3, ranks 2 and misc 1 make 6. In the next row it is -1 + 0 + 2 = 1.
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("6"));
    EXPECT_EQ(list->Cell(1, 4), QStringLiteral("-1"));
    EXPECT_EQ(list->Cell(1, 3), QStringLiteral("1")) << "letters in Ranks count 0";
    EXPECT_EQ(list->Cell(2, 3), QStringLiteral("0"));
    EXPECT_EQ(list->Cell(3, 4), QStringLiteral("7")) << "codes respect letter case: \"dex\" is no code";
    EXPECT_EQ(list->Cell(3, 3), QStringLiteral("7"));
}

TEST_F(SheetSkills, SkillPointsUsedCountCrossClassRanksTwice)
{
    struct Case {
        QStringList marks, ranks;
        const char* used;
    };
    // Marked ranks count double: 2.5 x 2 + 4 + 1 = 10 in the first case. Negative ranks are
    // doubled as well, so 1 x 2 - 1 x 2 = 0 in the second.
    const Case cases[] = {
        {{"X", "C", ""}, {"2.5", "4", "1"}, "10"},
        {{"X", "X"}, {"1", "-1"}, "0"},
        {{"x", "Z"}, {"3", "2"}, "5"}, // only "X" doubles
        {{"C"}, {"abc"}, "0"},
        {{}, {}, "0"},
    };
    for (const Case& c : cases) {
        QStringList lines;
        // The X in the file only makes the skill active. The X that doubles the ranks is the mark
        // put into column 0 further down.
        for (int i = 0; i < c.marks.size(); ++i)
            lines << QStringLiteral("X,INT,Skill %1").arg(i);
        WriteSkills(lines);
        SheetGuard sheet;
        for (int i = 0; i < c.marks.size(); ++i) {
            sheet->SkillsListBox->SetCell(i, 0, c.marks[i]);
            sheet->SkillsListBox->SetCell(i, 5, c.ranks[i]);
        }
        sheet->UpdateSkillListbox();
        EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QLatin1String(c.used)) << c.marks.join(',').toStdString();
    }
}

TEST_F(SheetSkills, RankButtonsChangeTheSelectedRowAndThePointsUsed)
{
    enum class Button { Up, Down, Max };
    struct Case {
        const char* mark;
        const char* ranks;
        Button button;
        const char* ranksAfter;
        const char* usedAfter;
    };
    // An empty Ranks cell counts as 0, and Down goes below zero. Max takes the cross-class limit
    // of 4.5 for a row marked X, which costs 4.5 x 2 = 9, and the main limit of 9 for other marks.
    // The points shown drop a fraction, so 3.5 ranks give 3.
    const Case cases[] = {
        {"", "0", Button::Up, "1", "1"},
        {"", "", Button::Up, "1", "1"},
        {"C", "2.5", Button::Up, "3.5", "3"},
        {"", "0", Button::Down, "-1", "-1"},
        {"X", "0", Button::Down, "-1", "-2"},
        {"X", "1", Button::Max, "4.5", "9"},
        {"C", "1", Button::Max, "9", "9"},
        {"", "1", Button::Max, "9", "9"},
    };
    WriteSkills({"X,INT,Appraise", "X,DEX,Hide"});
    for (const Case& c : cases) {
        SheetGuard sheet;
        ListBox* list = sheet->SkillsListBox;
        sheet->MaxRanksMainEdit->setText(QStringLiteral("9"));
        sheet->MaxRanksCSEdit->setText(QStringLiteral("4.5"));
        sheet->DEXmodEdit->setText(QStringLiteral("2"));
        list->SetCell(1, 0, QLatin1String(c.mark));
        // Cell and Dexterity modifier field agree on 2, so the expected total is the same whether
        // or not the button copies the modifier again.
        list->SetCell(1, 4, QStringLiteral("2"));
        list->SetCell(1, 5, QLatin1String(c.ranks));
        // The buttons act on the selected row, so the row is selected before the click.
        list->SetListIndex(1);
        QPushButton* button = c.button == Button::Up ? sheet->RanksUpButton
                              : c.button == Button::Down ? sheet->RanksDownButton
                                                          : sheet->MaxRanksButton;
        button->click();
        EXPECT_EQ(list->Cell(1, 5), QLatin1String(c.ranksAfter)) << c.mark << " " << c.ranks;
        EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QLatin1String(c.usedAfter)) << c.mark << " " << c.ranks;
        // The total is worked out from the ranks just checked, so 3.5 ranks must show 5.5.
        EXPECT_EQ(list->Cell(1, 3), NumText(2 + Val(list->Cell(1, 5))));
    }
}

TEST_F(SheetSkills, RankButtonsWithoutSelectionChangeNothing)
{
    WriteSkills({"X,INT,Appraise"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    sheet->MaxRanksMainEdit->setText(QStringLiteral("9"));
    list->SetCell(0, 5, QStringLiteral("4"));
    QCoreApplication::sendPostedEvents(); // the ranks written are counted: that change is over
    // Not a number, so any recount would replace it. It is set only after the pending recount has
    // run, which would otherwise overwrite it too.
    sheet->SkillPointsUsedEdit->setText(QStringLiteral("untouched"));
    // No row is selected now, and Max would have raised the 4 ranks to 9 if it had picked a row
    // itself.
    list->SetListIndex(-1);
    for (QPushButton* b : {sheet->RanksUpButton, sheet->RanksDownButton, sheet->MaxRanksButton})
        b->click();
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("4"));
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("untouched"));
}

// Ranks the program writes into cells (as a reader, a level or an importer does) count once the
// change that wrote them is over, with no other row chosen: outside any action of the user (here, a
// test's own writes) as soon as the event loop runs, once for all the rows written.
TEST_F(SheetSkills, RanksWrittenByTheProgramCountOnceTheirChangeIsOver)
{
    WriteSkills({"X,INT,Appraise", "X,DEX,Hide"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    // Lets whatever opening the sheet has posted run first, so the recount seen later belongs to
    // the two writes below.
    QCoreApplication::sendPostedEvents();
    list->SetListIndex(-1);
    list->SetCell(0, 5, QStringLiteral("3"));
    list->SetCell(1, 5, QStringLiteral("1"));
    // Still the old total: writing a cell only arranges for the recount and does not do it on the
    // spot.
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("0")) << "worked out before the change was over";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list->Cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(list->Cell(1, 3), QStringLiteral("1"));
    // Both rows are unmarked, so 3 + 1 = 4 points, counted in one pass after both writes.
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("4"));
    // The recount must not select a row as a side effect.
    EXPECT_EQ(list->ListIndex(), -1);
}

// A mark, Ranks or Misc mod typed and stored by the keys (Tab on to the next cell, Return) is in the
// row's total and the skill points used at once, with no other row chosen.
TEST_F(SheetSkills, MarkRanksAndMiscModAreTypedByTheKeyboardAloneAndCountAtOnce)
{
    using ListKeys::Key;
    WriteSkills({"X,INT,Appraise", "X,DEX,Balance", "X,INT,Craft", "X,DEX,Hide"});
    SheetGuard sheet;
    ListBox* list = sheet->SkillsListBox;
    ASSERT_TRUE(ListTicks::ShowForHand(list));
    ASSERT_TRUE(ListKeys::Activate(sheet.get()));
    ASSERT_TRUE(ListKeys::TabTo(list));

    // Down to Craft, Right to its Ranks, F2, typed, Tab on to Misc mod: the ranks count already.
    ASSERT_TRUE(ListKeys::ToCell(list, 2, 5));
    Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("4"));
    // Tab does two things: it stores the 4 and opens the editor on Misc mod. That is why the next
    // value is typed without F2.
    Key(Qt::Key_Tab);
    EXPECT_EQ(list->currentIndex().column(), 6);
    EXPECT_TRUE(ListTicks::EditorOpen(list));
    // Read without running the event loop first, so the typed ranks must already be in the total.
    EXPECT_EQ(Row(list, 2), (QStringList{"", "Craft", "INT", "4", "0", "4", "0"}));
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("4"));
    ListKeys::Type(QStringLiteral("1"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(Row(list, 2), (QStringList{"", "Craft", "INT", "5", "0", "4", "1"}));
    // Misc mod raises the total to 5 but costs no skill points.
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("4"));

    // Hide: Down, Left to its class mark, typed "X", then Tab past the plain cells to its Ranks.
    Key(Qt::Key_Down);
    // The current cell is in column 6, so six steps to the left end in column 0.
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_Left);
    ASSERT_EQ(list->currentIndex().row(), 3);
    ASSERT_EQ(list->currentIndex().column(), 0);
    Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("X"));
    Key(Qt::Key_Tab);
    // Columns 1 to 4 cannot be edited, so Tab goes from the mark straight to the ranks.
    EXPECT_EQ(list->currentIndex().column(), 5);
    ListKeys::Type(QStringLiteral("2"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(list->ListIndex(), 3);
    // The total shows the 2 ranks once, since the cross-class mark affects only the cost.
    EXPECT_EQ(Row(list, 3), (QStringList{"X", "Hide", "DEX", "2", "0", "2", "0"}));
    // Craft's 4 plus Hide's 2 x 2 make 8.
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("8")) << "cross-class ranks count twice";
    // The mark taken off again: the ranks count once.
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_Left);
    // The ranks are one column nearer than Misc mod was, so the sixth step left has nowhere to go
    // and the cell stays in column 0.
    Key(Qt::Key_F2);
    // The editor opens with the X in it, and Delete followed by Return stores an empty mark.
    Key(Qt::Key_Delete);
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(list->Cell(3, 0), QString());
    // Only the mark was changed, yet the points follow: 4 + 2 = 6.
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("6"));
}

} // namespace
