// The class editor's switched parts: the spell chart's arrows and buttons at the ends of its halves,
// the spells switch keeping values out of the file, the spell level and speed adjustments with the
// class menu, the psionic progressions and the monk table.
#include "ClassEditorTestEnv.h"

#include "common/FieldsByHand.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// Drives the switched groups of one editor window through their buttons, arrows and switches, and
// reads the results from the list cells and the saved file. Most steps need a row selected first,
// because arrows and copy buttons act on the selected row. Answers to dialogs are queued before
// the click that opens the dialog. The spell chart has 42 rows: titles in rows 0 and 21, levels 1
// to 20 in rows 1 to 20, and again in rows 22 to 41. The last test compares the section Load
// buttons with loading a whole file, class by class.
class ClassEditorTabsTest : public ClassEditorTest {
protected:
    // A new editor starts with spells off, so one click turns them on. A null window is handed on
    // for the caller to assert, since a fatal assertion cannot be used in a function that returns
    // a value.
    W* OpenWithSpells()
    {
        W* w = Open();
        if (w)
            Check(w, "EnableSpells")->click();
        return w;
    }
    // The index of an arrow pair is also the chart column it steps, so index 3 changes column 3 of
    // the selected row.
    static void Arrow(W* w, int index, bool up)
    {
        auto* arrows = Control<LittleArrows>(w, QStringLiteral("SpellArrows"), index);
        up ? arrows->ClickUp() : arrows->ClickDown();
    }
};

TEST_F(ClassEditorTabsTest, SpellArrowsStepFromDashThroughZeroAndKeepToTheirColumn)
{
    W* w = OpenWithSpells();
    ASSERT_TRUE(w);
    ListBox* chart = List(w, "SpellListbox");
    chart->SetListIndex(5);
    chart->SetCell(5, 3, QStringLiteral("1"));
    // From 1 the steps down give 0, then the dash, and the dash is the floor: a third step leaves
    // it. Two steps up then go through 0 back to 1.
    const QStringList steps = {"0", "-", "-"};
    for (const QString& expected : steps) {
        Arrow(w, 3, false);
        EXPECT_EQ(chart->Cell(5, 3), expected);
    }
    Arrow(w, 3, true);
    Arrow(w, 3, true);
    EXPECT_EQ(chart->Cell(5, 3), QStringLiteral("1"));
    // Column 10 goes from 20 to 21, so the number of levels is no upper limit for a cell.
    chart->SetCell(5, 10, QStringLiteral("20"));
    Arrow(w, 10, true);
    EXPECT_EQ(chart->Cell(5, 10), QStringLiteral("21"));
    Arrow(w, 1, true);
    EXPECT_EQ(chart->Cell(5, 1), QStringLiteral("0"));
    // The neighbouring column and the row above still show the dash, so the step touched one cell.
    EXPECT_EQ(chart->Cell(5, 2), QStringLiteral("-"));
    EXPECT_EQ(chart->Cell(4, 1), QStringLiteral("-"));
    // "< Edit List Fields" opens the value columns for typing while it is down, never the levels.
    Button(w, "EditSpells")->click();
    EXPECT_EQ(chart->ColumnType(10), ListBox::CellType::Editable);
    EXPECT_EQ(chart->ColumnType(0), ListBox::CellType::Normal);
    // The button is a toggle: the second click releases it and locks the columns again.
    Button(w, "EditSpells")->click();
    EXPECT_EQ(chart->ColumnType(10), ListBox::CellType::Normal);
    // The title rows take no step and no clearing.
    for (int title : {0, 21}) {
        chart->SetListIndex(title);
        Arrow(w, 1, true);
        Button(w, "ClearRowSpells")->click();
        Button(w, "CopySpells")->click();
        EXPECT_EQ(chart->Cell(title, 1), QString());
        // The row under each title keeps its dash. Had the title row been copied down, that level
        // would have taken over the title's empty cells.
        EXPECT_EQ(chart->Cell(title + 1, 1), QStringLiteral("-"));
    }
}

// With "< Edit List Fields" down, a value typed into the chart and not yet ended by Return is what
// its column's arrow steps, and is kept.
TEST_F(ClassEditorTabsTest, SpellArrowsStepTheValueBeingTyped)
{
    W* w = OpenWithSpells();
    ASSERT_TRUE(w);
    // The cell editor can only take the keyboard focus in a shown, active window with the chart's
    // tab in front.
    w->show();
    QApplication::setActiveWindow(w);
    Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(2);
    QApplication::processEvents();
    ListBox* chart = List(w, "SpellListbox");
    Button(w, "EditSpells")->click();
    chart->SetListIndex(5);
    chart->editItem(chart->topLevelItem(5), 3);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Selecting the old text makes the typed 4 replace it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4"));
    Arrow(w, 3, true);
    // Pending events are run before the check, so a late write of the typed 4 over the stepped 5
    // would be seen.
    QApplication::processEvents();
    EXPECT_EQ(chart->Cell(5, 3), QStringLiteral("5"));
}

// A count of spells and the level of a special ability are whole numbers: a fraction typed into
// either is stepped from its whole number, by the column's arrow and by the next row "New" adds.
// The switches, the cells and the buttons are worked by hand.
TEST_F(ClassEditorTabsTest, ATypedFractionStepsFromItsWholeNumber)
{
    using ListKeys::Key;
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* chart = List(w, "SpellListbox");
    ASSERT_TRUE(ListTicks::ShowForHand(chart));
    ASSERT_TRUE(ListKeys::Activate(w));
    QTest::mouseClick(Check(w, "EnableSpells"), Qt::LeftButton);
    QTest::mouseClick(Button(w, "EditSpells"), Qt::LeftButton);
    ASSERT_TRUE(ListKeys::TabTo(chart));
    // Fetched as a plain widget because the arrow is pressed with the mouse here, not through
    // ClickUp or ClickDown.
    QWidget* arrows = Control<QWidget>(w, QStringLiteral("SpellArrows"), 3);
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        // Each direction starts from a freshly typed value, as the first pass leaves 3 in the
        // cell. The whole number of 2½ is 2, so up gives 3 and down gives 1; stepping the fraction
        // itself would give 3½ or 1½.
        FieldsByHand::RetypeCell(chart, 5, 3, QString::fromUtf8("2\u00BD"));
        ASSERT_EQ(chart->Cell(5, 3), QString::fromUtf8("2\u00BD"));
        // The arrow steps the selected row, so typing must not have moved the selection.
        ASSERT_EQ(chart->ListIndex(), 5);
        FieldsByHand::ClickArrow(arrows, up);
        EXPECT_EQ(chart->Cell(5, 3), up ? QStringLiteral("3") : QStringLiteral("1"));
        ASSERT_EQ(QApplication::focusWidget(), chart) << "an arrow takes no focus from the list";
    }

    ListBox* abilities = List(w, "SpecialAbilityListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(abilities));
    QTest::mouseClick(Button(w, "NewAbility"), Qt::LeftButton);
    ASSERT_EQ(abilities->ListCount(), 1);
    // The item's rectangle is in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list itself.
    const QPoint level = abilities->visualRect(abilities->model()->index(0, 0)).center();
    QTest::mouseClick(abilities->viewport(), Qt::LeftButton, {}, level);
    // The double click opens the editor in the level cell, and the focus widget is then that line
    // edit.
    QTest::mouseDClick(abilities->viewport(), Qt::LeftButton, {}, level);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects the level that is already there, so that the typed text replaces it.
    Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QString::fromUtf8("2\u00BD"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(abilities->Cell(0, 0), QString::fromUtf8("2\u00BD"));
    QTest::mouseClick(Button(w, "NewAbility"), Qt::LeftButton);
    ASSERT_EQ(abilities->ListCount(), 2);
    // The new row takes the level after the last one: 2½ counts as 2, and 2 + 1 gives 3.
    EXPECT_EQ(abilities->Cell(1, 0), QStringLiteral("3"));
}

TEST_F(ClassEditorTabsTest, CopyRowDownStopsAtTheEndOfEachHalf)
{
    W* w = OpenWithSpells();
    ASSERT_TRUE(w);
    ListBox* chart = List(w, "SpellListbox");
    struct Case {
        int from;
        int to; // -1: nothing copied
    };
    // Rows 19 and 40 have one more level below them in their half. Rows 20 and 41 are the last of
    // their halves, and row 21 is a title, so these three copy nothing.
    for (const Case c : {Case{19, 20}, Case{20, -1}, Case{40, 41}, Case{41, -1}, Case{21, -1}}) {
        SCOPED_TRACE(c.from);
        // Every case starts from a cleared chart, so a value left by the case before cannot pass
        // for a copy.
        Button(w, "ClearAllSpellsButton")->click();
        // The title row gets no value, because its cell is checked below to be still empty.
        if (c.from != 21)
            chart->SetCell(c.from, 4, QStringLiteral("2"));
        chart->SetListIndex(c.from);
        Button(w, "CopySpells")->click();
        if (c.to >= 0) {
            EXPECT_EQ(chart->Cell(c.to, 4), QStringLiteral("2"));
            // The selection moves on to the filled row, so pressing the button again carries the
            // value one level further down.
            EXPECT_EQ(chart->ListIndex(), c.to);
            // The level is not copied along with the row: row 20 still shows 20, and row 41 shows
            // 41 - 21 = 20.
            EXPECT_EQ(chart->Cell(c.to, 0), QString::number(c.to > 21 ? c.to - 21 : c.to));
        } else {
            EXPECT_EQ(chart->ListIndex(), c.from);
        }
        // Nothing crosses into the other half or a title row.
        EXPECT_EQ(chart->Cell(21, 4), QString());
        EXPECT_EQ(chart->Cell(22, 4), c.from == 22 ? QStringLiteral("2") : QStringLiteral("-"));
        // Copying from the last row must not add a row either.
        EXPECT_EQ(chart->ListCount(), 42);
    }
    // "Clear Row" resets the last row; "Clear All" keeps the titles and levels.
    chart->SetListIndex(41);
    Button(w, "ClearRowSpells")->click();
    EXPECT_EQ(chart->Cell(41, 4), QStringLiteral("-"));
    EXPECT_EQ(chart->Cell(41, 0), QStringLiteral("20"));
    EXPECT_EQ(chart->Cell(0, 0), QStringLiteral("Per Day"));
}

TEST_F(ClassEditorTabsTest, SwitchingSpellsOffKeepsTheValuesAndLeavesThemOutOfTheFile)
{
    W* w = OpenWithSpells();
    ASSERT_TRUE(w);
    ListBox* chart = List(w, "SpellListbox");
    EXPECT_TRUE(chart->isEnabled());
    chart->SetCell(1, 1, QStringLiteral("3"));
    Radio(w, "KeySpellAbilityRadio", 3)->click();
    Radio(w, "SpellTypeRadio", 0)->click();
    Check(w, "EnableSpells")->click();
    EXPECT_FALSE(chart->isEnabled());
    EXPECT_FALSE(Radio(w, "SpellTypeRadio", 0)->isEnabled());
    EXPECT_FALSE(Control<QWidget>(w, QStringLiteral("SpellArrows"), 10)->isEnabled());
    // A disabled chart still holds its cells, and the ability radio stays chosen. The second save
    // below depends on both.
    EXPECT_EQ(chart->Cell(1, 1), QStringLiteral("3"));
    EXPECT_TRUE(Radio(w, "KeySpellAbilityRadio", 3)->isChecked());

    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    // No file of this name exists yet, so this save asks nothing; the later one needs a prepared
    // answer.
    Button(w, "SaveClassFileButton")->click();
    const QByteArray off = TestEnv::ReadFile(UserFile(QStringLiteral("Mystic")));
    EXPECT_FALSE(off.contains("SpellsChartStart"));
    EXPECT_FALSE(off.contains("AbilityForSpellsStart"));
    EXPECT_FALSE(off.contains("SpellTypeStart"));

    // Nothing is entered again between the two saves. The values in the second file can only be
    // those the editor kept while spells were off.
    Check(w, "EnableSpells")->click();
    AnswerPrompt(QStringLiteral("A Class File named Mystic already exists. Do you wish to overwrite this file?"), "Save");
    Button(w, "SaveClassFileButton")->click();
    const QByteArray on = TestEnv::ReadFile(UserFile(QStringLiteral("Mystic")));
    // Ability radio 3 is written as INT, and the chart's first line starts with the 3 typed for
    // level 1 and the dash of the column beside it.
    EXPECT_TRUE(on.contains("AbilityForSpellsStart\rINT\rAbilityForSpellsEnd\rSpellsChartStart\r3,-,"));
    EXPECT_TRUE(on.contains("SpellTypeStart\rArcane\rSpellTypeEnd\r"));

    // The spell type switches the psionic controls, which keep their values.
    Radio(w, "SpellTypeRadio", 2)->click();
    EXPECT_TRUE(List(w, "PsionicPointsListBox")->isEnabled());
    EXPECT_TRUE(Radio(w, "PsionicPointsRadio", 0)->isEnabled());
    Radio(w, "AllowBonusPsionicPoints")->click();
    // Another spell type disables the psionic points, but the bonus choice made a moment ago
    // stays.
    Radio(w, "SpellTypeRadio", 3)->click();
    EXPECT_FALSE(List(w, "PsionicPointsListBox")->isEnabled());
    EXPECT_TRUE(Radio(w, "AllowBonusPsionicPoints")->isChecked());
    // Spells off with "Psionics" chosen: the psionic controls stay as they are.
    Radio(w, "SpellTypeRadio", 2)->click();
    Check(w, "EnableSpells")->click();
    EXPECT_TRUE(List(w, "PsionicPointsListBox")->isEnabled());
}

TEST_F(ClassEditorTabsTest, PsionicProgressionsCopyFromTheShippedClassesOrAreTyped)
{
    W* w = OpenWithSpells();
    ASSERT_TRUE(w);
    Radio(w, "SpellTypeRadio", 2)->click();
    ListBox* points = List(w, "PsionicPointsListBox");
    Radio(w, "PsionicPointsRadio", 1)->click();
    // The copied progression ends with 12 at level 20. Copying also chooses the bonus button and
    // keeps the points column locked, as the values belong to the shipped class.
    EXPECT_EQ(points->Cell(19, 1), QStringLiteral("12"));
    EXPECT_TRUE(Radio(w, "AllowBonusPsionicPoints")->isChecked());
    EXPECT_EQ(points->ColumnType(1), ListBox::CellType::Normal);
    Radio(w, "PsionicPointsRadio", 2)->click();
    // The clear box starts ticked, so choosing the custom progression empties the 20 point cells
    // and opens the column for typing. The level column keeps its numbers.
    EXPECT_EQ(Column(points, 1), QStringList(20, QString()));
    EXPECT_EQ(points->ColumnType(1), ListBox::CellType::Editable);
    EXPECT_EQ(points->Cell(19, 0), QStringLiteral("20"));
    Radio(w, "PsionicPointsRadio", 0)->click();
    EXPECT_EQ(points->ColumnType(1), ListBox::CellType::Normal);
    EXPECT_FALSE(points->Cell(19, 1).isEmpty());
    // "Custom" without "Clear" keeps the values.
    const QString kept = points->Cell(19, 1);
    // This click unticks the clear box. The custom progression chosen next then starts from the
    // values copied just before.
    Check(w, "ClearPsionicCheck")->click();
    Radio(w, "PsionicPointsRadio", 2)->click();
    EXPECT_EQ(points->Cell(19, 1), kept);
    // Only the shipped folder counts.
    QFile::rename(StandardFile(QStringLiteral("Psychic Warrior")), UserFile(QStringLiteral("Psychic Warrior")));
    dialogs->AnswerMessage(QStringLiteral("The Psychic Warrior file is missing from the DataFolder! Please replace it!"));
    Radio(w, "PsionicPointsRadio", 1)->click();
    EXPECT_EQ(points->ColumnType(1), ListBox::CellType::Normal);
    // A failed copy locks the column, as a successful one does, but leaves the points as they
    // were.
    EXPECT_EQ(points->Cell(19, 1), kept);

    // The pointer arrow follows the mouse over the progression group.
    w->show();
    QApplication::processEvents();
    Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(4);
    QTest::mouseMove(Control<QWidget>(w, QStringLiteral("GroupBox6")), QPoint(5, 5));
    EXPECT_TRUE(Control<QWidget>(w, QStringLiteral("PsiPopupArrow1"))->isVisible());
    // Moving on to a control outside the group hides the arrow again.
    QTest::mouseMove(Control<QWidget>(w, QStringLiteral("StartingGoldEdit")), QPoint(5, 5));
    EXPECT_FALSE(Control<QWidget>(w, QStringLiteral("PsiPopupArrow1"))->isVisible());
}

TEST_F(ClassEditorTabsTest, TheClassMenuAddsEachChoiceOnceAndTheArrowsStepTheSelectedRow)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"),
                       "X,X,Fighter\rX,0,Rogue\r0,X,<<Separator >>\r0,X,Wizard\r");
    W* w = Open();
    ASSERT_TRUE(w);
    auto* menu = Control<QComboBox>(w, QStringLiteral("SLAClassMenu"));
    QStringList items;
    for (int i = 0; i < menu->count(); ++i)
        items << menu->itemText(i);
    EXPECT_EQ(items, (QStringList{"Choose a Class", "Fighter", "", "Wizard"}));
    EXPECT_FALSE(menu->isEnabled());
    Check(w, "EnableSLA")->click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(List(w, "SpeedAdjustmentList")->isEnabled());
    // A choice adds its class and sends the menu back to the prompt at index 0. That is why
    // setting index 3 a second time is a new change and adds Wizard again; from an unchanged index
    // the combo box would signal nothing.
    menu->setCurrentIndex(3);
    menu->setCurrentIndex(3);
    EXPECT_EQ(Column(List(w, "SLAclassList"), 0), (QStringList{"Wizard", "Wizard"}));
    EXPECT_EQ(menu->currentIndex(), 0);
    // The delete button removes the selected row and not every row with the same name, so one
    // Wizard remains.
    List(w, "SLAclassList")->SetListIndex(0);
    Button(w, "DeleteSLAclassButton")->click();
    EXPECT_EQ(Column(List(w, "SLAclassList"), 0), (QStringList{"Wizard"}));

    ListBox* sla = List(w, "SpellLevelAdjustmentList");
    sla->SetListIndex(4);
    auto* arrows = Control<LittleArrows>(w, QStringLiteral("SLAarrows"));
    arrows->ClickUp();
    arrows->ClickUp();
    EXPECT_EQ(sla->Cell(4, 1), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        arrows->ClickDown();
    // Unlike the spell chart, this table has no dash and no floor at zero: 2 with three steps down
    // gives -1.
    EXPECT_EQ(sla->Cell(4, 1), QStringLiteral("-1"));
    Button(w, "SLAcopyButton")->click();
    EXPECT_EQ(Column(sla, 1), QStringList(20, QStringLiteral("-1")));
    Button(w, "ClearSLAButton")->click();
    EXPECT_EQ(Column(sla, 1), QStringList(20, QStringLiteral("0")));

    Check(w, "EnableSpeedAdj")->click();
    ListBox* speed = List(w, "SpeedAdjustmentList");
    speed->SetListIndex(0);
    Control<LittleArrows>(w, QStringLiteral("SpeedAdjArrows"))->ClickUp();
    // One step of the speed arrows is 5, where the spell level arrows step by 1.
    EXPECT_EQ(speed->Cell(0, 1), QStringLiteral("5"));
    // Switched off: kept, and out of the file.
    Check(w, "EnableSLA")->click();
    EXPECT_FALSE(sla->isEnabled());
    EXPECT_EQ(Column(List(w, "SLAclassList"), 0), (QStringList{"Wizard"}));
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
    // The menu was filled when the window opened, so the list can be replaced now. It has to name
    // Mystic, or the save would open the menu-list editor.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    Button(w, "SaveClassFileButton")->click();
    const QByteArray file = TestEnv::ReadFile(UserFile(QStringLiteral("Mystic")));
    EXPECT_FALSE(file.contains("SLAclassListStart"));
    // Each table follows its own switch: the speed table is still on and is written as level and
    // value, with the stepped 5 at level 1, while the spell level part is left out.
    EXPECT_TRUE(file.contains("SpeedAdjustmentListStart\r1;5\r2;0\r"));
}

TEST_F(ClassEditorTabsTest, TheMonkTableIsSwitchedEditedClearedAndLoaded)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* monk = List(w, "MonkSpecialListBox");
    Check(w, "EnableMonkSpecial")->click();
    EXPECT_TRUE(monk->isEnabled());
    EXPECT_TRUE(Check(w, "MonkWISmodACcheck")->isEnabled());
    Button(w, "CustomizeMonkSpecial")->click();
    EXPECT_EQ(monk->ColumnType(5), ListBox::CellType::Editable);
    // The level column stays locked while the button is down; the columns beside it are the ones
    // to type in.
    EXPECT_EQ(monk->ColumnType(0), ListBox::CellType::Normal);
    Button(w, "ClearMonkSpecial")->click();
    // Clearing is a reset and does not blank the row: in row 2 the level 3 stays, columns 1 and 3
    // are emptied, and columns 4 and 5 go to 5 and 10.
    EXPECT_EQ(QStringList({monk->Cell(2, 0), monk->Cell(2, 1), monk->Cell(2, 3), monk->Cell(2, 4), monk->Cell(2, 5)}),
              QStringList({"3", "", "", "5", "10"}));
    // Unticked, the button stays down and the table keeps its values.
    Check(w, "EnableMonkSpecial")->click();
    EXPECT_FALSE(monk->isEnabled());
    EXPECT_TRUE(Button(w, "CustomizeMonkSpecial")->isChecked());
    EXPECT_EQ(monk->Cell(2, 4), QStringLiteral("5"));

    // "Load" takes the rows the file holds and ticks the switch.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Monkish"), "MonkSpecialStart\r1d3;1d4\rMonkSpecialEnd\rNoMonkWISmodACcheck\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Monkish"));
    // The table was switched off above, so it is switched on here for the Load button to take the
    // click.
    Check(w, "EnableMonkSpecial")->click();
    Button(w, "LoadMonkSpecial")->click();
    EXPECT_EQ(monk->Cell(0, 1), QStringLiteral("1d3"));
    EXPECT_EQ(monk->Cell(0, 3), QString());
    // The file has no third row, so row 2 keeps the 5 that clearing put there. Loading overwrites
    // only as many rows as the section has.
    EXPECT_EQ(monk->Cell(2, 4), QStringLiteral("5"));
    EXPECT_FALSE(Check(w, "MonkWISmodACcheck")->isChecked());
}

TEST_F(ClassEditorTabsTest, CopyToAllAndClearWriteTheAdjustmentOfEveryRowOfTheirTable)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // The names of one table's controls, and of its section in a class file, so that both tables
    // go through the same steps.
    struct Case {
        const char* enable;
        const char* list;
        const char* copy;
        const char* clear;
        const char* load;
        const char* section;
    };
    const Case cases[] = {
        {"EnableSLA", "SpellLevelAdjustmentList", "SLAcopyButton", "ClearSLAButton", "LoadSLAButton",
         "SpellLevelAdjustmentList"},
        {"EnableSpeedAdj", "SpeedAdjustmentList", "SpeedAdjCopyButton", "ClearSpeedAdjButton", "LoadSpeedAdjButton",
         "SpeedAdjustmentList"},
    };
    QStringList levels;
    for (int level = 1; level <= 20; ++level)
        levels << QString::number(level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Check(w, c.enable)->click();
        ListBox* list = List(w, c.list);
        // One cell differs from the zeros around it, so a copy made without a selection would show
        // in the row above.
        list->SetCell(3, 1, QStringLiteral("15"));
        // Nothing selected: "Copy to All" copies nothing.
        ASSERT_EQ(list->ListIndex(), -1);
        Button(w, c.copy)->click();
        EXPECT_EQ(list->Cell(2, 1), QStringLiteral("0"));
        // The selected row's text goes into every row, its own included; the levels stay.
        list->SetListIndex(3);
        Button(w, c.copy)->click();
        EXPECT_EQ(Column(list, 1), QStringList(20, QStringLiteral("15")));
        EXPECT_EQ(Column(list, 0), levels);
        // "Clear" needs no selection.
        list->SetListIndex(-1);
        Button(w, c.clear)->click();
        EXPECT_EQ(Column(list, 1), QStringList(20, QStringLiteral("0")));
        EXPECT_EQ(Column(list, 0), levels);

        // A loaded table of three rows: both act on those rows, a text that is no number copied as it is.
        const QString file = DataDir() + QStringLiteral("/Adjusted");
        // One arg() call fills both %1 marks, giving the start and the end line of the section.
        // The rows hold a number, a text that is no number, and nothing.
        TestEnv::WriteFile(file, QStringLiteral("%1Start\r1;5\r5;x\r9;\r%1End\r").arg(QString::fromLatin1(c.section)).toLatin1());
        dialogs->AnswerOpenFile(file);
        Button(w, c.load)->click();
        // Loading replaces the 20 rows with the three from the file, so the buttons must go by the
        // rows present and not by a fixed 20.
        ASSERT_EQ(list->ListCount(), 3);
        list->SetListIndex(1);
        Button(w, c.copy)->click();
        EXPECT_EQ(Column(list, 1), QStringList(3, QStringLiteral("x")));
        Button(w, c.clear)->click();
        EXPECT_EQ(Column(list, 1), QStringList(3, QStringLiteral("0")));
        // The levels come from the file with gaps between them, and neither button renumbers them.
        EXPECT_EQ(Column(list, 0), (QStringList{"1", "5", "9"}));
    }
}

// What a control shows: a list's cells and check marks, row by row, or a field's text.
QStringList Shown(QWidget* w, const char* name)
{
    QObject* control = Controls::FindControl(w, QString::fromLatin1(name));
    auto* list = qobject_cast<ListBox*>(control);
    if (!list)
        return {ControlText(w, QString::fromLatin1(name))};
    QStringList rows;
    for (int r = 0; r < list->ListCount(); ++r) {
        QString row;
        for (int c = 0; c < list->ColumnCount(); ++c)
            row += list->Cell(r, c) + QLatin1String(list->CellCheck(r, c) ? "[x]|" : "|");
        rows << row;
    }
    return rows;
}

// Closes an editor without saving and makes sure it is really gone, so that windows do not pile up
// over the many classes. The deferred delete is sent by hand because it otherwise waits for
// control to return to the event loop. The pointer passed in must not be used afterwards.
void Discard(CustomChClassWindow* w)
{
    const QPointer<CustomChClassWindow> closed = w;
    w->DontSave = true;
    EXPECT_TRUE(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

// For each class file, one editor loads the whole file and its groups are recorded. A second
// editor loads the same file section by section, and each group must match its record straight
// after its own button.
TEST_F(ClassEditorTabsTest, EachSectionLoadButtonFillsItsGroupAsTheWholeFileDoes)
{
    struct Load {
        const char* button;
        const char* fills;
        // Guards against a comparison that proves nothing: where a class holds just what a new
        // editor shows, a button that did nothing would match as well.
        bool changedSomeClass = false; // the group a new editor shows was changed by some file
    };
    Load loads[] = {
        {"LoadPsionicPoints", "PsionicPointsListBox"},
        {"LoadSkills", "SkillListBox"},
        {"LoadAbilities", "SpecialAbilityListBox"},
        {"LoadSpellsButton", "SpellListbox"},
        {"LoadSLAButton", "SpellLevelAdjustmentList"},
        {"LoadSpeedAdjButton", "SpeedAdjustmentList"},
        {"LoadMonkSpecial", "MonkSpecialListBox"},
        {"LoadStartingGold", "StartingGoldEdit"},
        {"LoadPrefWeapons", "PreferredWeaponsEdit"},
        {"LoadPrefArmor", "PreferredArmorEdit"},
    };
    QStringList paths;
    for (const QString& name : QDir(StandardFile(QString())).entryList(QDir::Files, QDir::Name))
        paths << StandardFile(name);
    // With an empty folder the loop below would hardly test anything, so a minimum of files is
    // required.
    ASSERT_GE(paths.size(), 10);
    // No shipped class adjusts the spell level: a user's class does.
    paths << UserFile(QStringLiteral("Theurge"));
    // The added sections follow the complete Wizard file. Their three rows, with 1, 0 and 1,
    // differ from the 20 zeros of a new editor, so this button has a change to show.
    TestEnv::WriteFile(paths.last(), TestEnv::ReadFile(StandardFile(QStringLiteral("Wizard"))) +
                                         "SLAclassListStart\rWizard\rSLAclassListEnd\r"
                                         "SpellLevelAdjustmentListStart\r1;1\r2;0\r3;1\rSpellLevelAdjustmentListEnd\r");
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString name = QFileInfo(path).fileName();
        W* whole = Open();
        LoadFile(whole, path);
        // Theurge has Wizard's contents, so the name field has to come from the file's name.
        ASSERT_EQ(Edit(whole, "ClassNameEdit")->text(), name);
        std::vector<QStringList> expected;
        for (const Load& load : loads)
            expected.push_back(Shown(whole, load.fills));
        // The expected texts are copies and outlive the window, which can therefore go before the
        // second editor opens.
        Discard(whole);

        // A new editor with every switched part on, so that each Load button can be pressed.
        W* w = Open();
        // setChecked() turns a part on whatever its state, where a click would flip it.
        for (const char* box : {"EnableSpells", "EnableSLA", "EnableSpeedAdj", "EnableMonkSpecial"})
            Check(w, box)->setChecked(true);
        // The psionic Load button needs psionics as the spell type, because the other types
        // disable those controls.
        Radio(w, "SpellTypeRadio", 2)->click(); // psionics
        for (std::size_t i = 0; i < std::size(loads); ++i) {
            Load& load = loads[i];
            SCOPED_TRACE(load.button);
            ASSERT_TRUE(Button(w, load.button)->isEnabled());
            // Taken just before the click, so that a change is credited to this button and not to
            // one pressed earlier in the same editor.
            const QStringList before = Shown(w, load.fills);
            dialogs->AnswerOpenFile(path);
            Button(w, load.button)->click();
            EXPECT_EQ(Shown(w, load.fills), expected[i]);
            // The flag gathers over the classes: one file that changes the group is enough, since
            // many classes lack some of the sections.
            load.changedSomeClass = load.changedSomeClass || Shown(w, load.fills) != before;
        }
        Discard(w);
    }
    // Can only be judged after the last class, when each button has had its chance to change
    // something.
    for (const Load& load : loads)
        EXPECT_TRUE(load.changedSomeClass) << load.button;
}

} // namespace
