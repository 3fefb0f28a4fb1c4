// The creature class editor by its controls: the window as it opens, the base attack column, the
// natural attacks by size and the size tables.
#include "CreatureEditorTestEnv.h"

#include "common/FieldsByHand.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "core/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Smallest to largest, and the order matters: the tests compare it row by row with the size tables
// and join it into the text of the SizeColumn label, so row 0 is Fine, row 4 Medium and row 8
// Colossal.
const QStringList kSizes{"Fine", "Diminutive", "Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan", "Colossal"};

// Reads every default before changing anything, because the later steps click a radio, set the
// name and close the window. The end checks the window's life: reopened while open it is the same
// object, reopened after closing it is a new one.
TEST_F(CreatureEditorTest, ANewEditorShowsItsDefaults)
{
    W* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Custom Creature Class"));
    EXPECT_EQ(w->y(), 165);
    EXPECT_EQ(EntryTexts(), QStringList{"Custom Creature Class"});
    EXPECT_EQ(Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->currentIndex(), 0);
    EXPECT_EQ(Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->count(), 5);

    // Name, buttons, file type.
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QString());
    EXPECT_TRUE(Button(w, "LoadButton")->isEnabled());
    EXPECT_FALSE(Button(w, "SaveButton")->isEnabled());
    EXPECT_TRUE(Control<QLabel>(w, QStringLiteral("SaveMessageTxt"))->isHidden());
    EXPECT_TRUE(Radio(w, "UserDataFile")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(w, QStringLiteral("OpenContentCheck"))->isChecked());

    // The radio groups' first choices, each exclusive within its box.
    struct On {
        // The name of a radio control array, the member expected to be on, and how many members
        // are looked at.
        const char* name;
        int index;
        int members;
    };
    for (const On& on : {On{"HitDieRadio", 2, 5}, On{"BaseAttackRadio", 1, 4}, On{"StartingFeatsRadio", 0, 3},
                         On{"InitialSkillPointRadio", 0, 5}, On{"ExtraSkillPointsRadio", 0, 2}}) {
        // Every member is checked, not just the one that is on: for HitDieRadio, member 2 must be
        // on and 0, 1, 3 and 4 off.
        for (int i = 0; i < on.members; ++i)
            EXPECT_EQ(Radio(w, on.name, i)->isChecked(), i == on.index) << on.name << " " << i;
    }
    for (const char* low : {"FortitudeSaveLow", "ReflexSaveLow", "WillSaveLow"})
        EXPECT_TRUE(Radio(w, low)->isChecked()) << low;
    // Qt makes radio buttons under one parent exclusive of each other by default, so this click
    // would clear the other saves' choices, or the hit die's, if the groups were not kept apart.
    Radio(w, "FortitudeSaveHigh")->click();
    EXPECT_TRUE(Radio(w, "ReflexSaveLow")->isChecked() && Radio(w, "WillSaveLow")->isChecked());
    EXPECT_TRUE(Radio(w, "HitDieRadio", 2)->isChecked());
    // This is the text for member 1 of BaseAttackRadio, the default choice. The column expected
    // below agrees with it, rounded down: level 4 gives 3, level 5 gives 3.75 and so 3 again,
    // level 20 gives 15.
    EXPECT_EQ(Edit(w, "BaseAttackMultiplierEdit")->text(), QStringLiteral("0.75"));
    EXPECT_FALSE(Edit(w, "BaseAttackMultiplierEdit")->isEnabled());
    EXPECT_EQ(Edit(w, "InitialSPEdit", 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(Edit(w, "InitialSPEdit", 3)->text(), QStringLiteral("15"));
    EXPECT_EQ(Edit(w, "ExtraSPEdit")->text(), QStringLiteral("2"));
    EXPECT_EQ(Edit(w, "StartingFeatsEdit", 1)->text(), QStringLiteral("1"));

    // The base attack column's fixed table, level 1 at 0.
    EXPECT_EQ(Column(List(w, "BaseAttackListBox"), 1),
              (QStringList{"0", "1", "2", "3", "3", "4", "5", "6", "6", "7", "8", "9", "9", "10", "11", "12", "12",
                           "13", "14", "15"}));
    // The size tables: a row per size of the size chart.
    EXPECT_EQ(Column(List(w, "HDsizeList"), 0), kSizes);
    // Hit dice start blank, while the ability and hit point adjustments below start at "0".
    EXPECT_EQ(Column(List(w, "HDsizeList"), 1), QStringList(9, QString()));
    EXPECT_EQ(Column(List(w, "SizeAbilityAdjList"), 2), QStringList(9, QStringLiteral("0")));
    EXPECT_EQ(Column(List(w, "HPsizeAdjList"), 1), QStringList(9, QStringLiteral("0")));
    // Two returns follow the heading here and in the STR column, so the nine values of each label
    // stand on the same lines as the nine sizes.
    EXPECT_EQ(ControlText(w, QStringLiteral("SizeColumn")), QStringLiteral("Size:\r\r") + kSizes.join(kCR));
    EXPECT_EQ(ControlText(w, QStringLiteral("STRcolumn")), QStringLiteral("STR\r\r-10\r-10\r-8\r-4\r0\r8\r16\r24\r32"));
    // The natural attacks: every damage of the damage list, unticked, no size.
    for (int i = 0; i < 4; ++i) {
        ListBox* attacks = List(w, "NaturalAttackList", i);
        EXPECT_EQ(Column(attacks, 2), (QStringList{"1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8", "4d6", "4d8",
                                                   "6d8", "8d8"}));
        EXPECT_EQ(Column(attacks, 1), QStringList(12, QString()));
    }
    // The skills: the active ones of the skill list, unmarked.
    ListBox* skills = List(w, "SkillListBox");
    EXPECT_EQ(skills->ListCount(), 49);
    EXPECT_EQ(skills->Cell(0, 2), QStringLiteral("Appraise"));
    EXPECT_FALSE(skills->CellCheck(0, 0) || skills->CellCheck(0, 1));
    // The arrows above the three ability columns are members 1 to 3 only.
    EXPECT_EQ(FindControl<QWidget>(w, QStringLiteral("AbilitySizeAdjArrows"), 0), nullptr);
    // A member's number is also the number of the table column it steps, which is why there is
    // none for column 0, the size names.
    EXPECT_NE(FindControl<QWidget>(w, QStringLiteral("AbilitySizeAdjArrows"), 3), nullptr);

    // The menu command brings the same window forward with what it holds; closed, it opens afresh.
    Edit(w, "CreatureClassName")->setText(QStringLiteral("Kept"));
    // The same pointer must come back, and the name just set must still be there: a second command
    // neither builds a second window nor resets the first.
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Kept"));
    EXPECT_EQ(EntryTexts(), QStringList{"Custom Creature Class"});
    // The answer is set up before close() because the question is asked during that call; the name
    // set above has no natural attacks to go with it.
    AnswerPrompt(kInvalidQuestion, "DontSave");
    EXPECT_TRUE(w->close());
    // Qt holds back objects given to deleteLater until an event loop runs, and the test body runs
    // none here. Delivering those events by hand makes sure the closed window is gone before the
    // entries are read and a new one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EntryTexts(), QStringList{});
    W* fresh = Open();
    EXPECT_EQ(Edit(fresh, "CreatureClassName")->text(), QString());
    // The choice not to save belongs to the window that was closed and must not carry over to the
    // next one.
    EXPECT_FALSE(fresh->DontSave);
}

// Works through the preset radios, then "Custom" with ordinary and odd texts, then the group's
// Load button. Each part starts from the state the one before it left.
TEST_F(CreatureEditorTest, TheBaseAttackColumnFollowsTheMultiplier)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* column = List(w, "BaseAttackListBox");
    QLineEdit* multiplier = Edit(w, "BaseAttackMultiplierEdit");
    // The expected column, worked out apart from the editor: level times multiplier, rounded down
    // and never below 0. With 1.5, level 1 gives 1 and level 3 gives 4. The cast to int holds only
    // for small multipliers, so the huge one further down is compared with INT32_MAX instead.
    const auto bonuses = [](double m) {
        QStringList out;
        for (int n = 1; n <= 20; ++n)
            out << QString::number(std::max(0, int(std::floor(n * m))));
        return out;
    };
    struct Case {
        int radio;
        const char* text;
        bool editable;
    };
    // 0.75 comes last although it is the default: that way each click really changes the choice,
    // and the "Custom" step below starts from 0.75.
    for (const Case& c : {Case{0, "1", false}, Case{2, "0.5", false}, Case{1, "0.75", false}}) {
        SCOPED_TRACE(c.text);
        Radio(w, "BaseAttackRadio", c.radio)->click();
        EXPECT_EQ(multiplier->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(multiplier->isEnabled(), c.editable);
        EXPECT_EQ(Column(column, 1), bonuses(Val(QString::fromLatin1(c.text))));
    }
    // Plain numbers as a check that does not depend on the lambda above.
    EXPECT_EQ(Column(column, 1).mid(0, 4), (QStringList{"0", "1", "2", "3"}));

    // "Custom" keeps the text and opens the field; every keystroke works the column out.
    Radio(w, "BaseAttackRadio", 3)->click();
    EXPECT_EQ(multiplier->text(), QStringLiteral("0.75"));
    EXPECT_TRUE(multiplier->isEnabled());
    // An empty field counts as 0, as does a text with no number in it ("abc" below), so all twenty
    // levels show 0 rather than keeping their old values.
    multiplier->clear();
    EXPECT_EQ(Column(column, 1), QStringList(20, QStringLiteral("0")));
    QTest::keyClicks(multiplier, QStringLiteral("1.5"));
    EXPECT_EQ(Column(column, 1), bonuses(1.5));
    multiplier->setText(QStringLiteral("abc"));
    EXPECT_EQ(Column(column, 1), QStringList(20, QStringLiteral("0")));
    // The products would run from -2 to -40; the column stops at 0.
    multiplier->setText(QStringLiteral("-2"));
    EXPECT_EQ(Column(column, 1), QStringList(20, QStringLiteral("0")));
    multiplier->setText(QStringLiteral("1e308")); // no exponents: 1
    EXPECT_EQ(column->Cell(19, 1), QStringLiteral("20"));
    // Twenty times this is far beyond 32 bits. The cell must hold the largest 32-bit value, not a
    // wrapped or negative one.
    multiplier->setText(QStringLiteral("99999999999"));
    EXPECT_EQ(column->Cell(19, 1), QString::number(INT32_MAX));

    // The group's Load takes the multiplier alone; its radios go off first, even when cancelled.
    Radio(w, "BaseAttackRadio", 0)->click();
    // The dialog's answer has to be waiting before the button is clicked. An empty path stands for
    // Cancel.
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadBaseAttack")->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Radio(w, "BaseAttackRadio", i)->isChecked());
    // The multiplier's text survives the cancelled load, even though no radio is on any more to
    // say where it came from.
    EXPECT_EQ(multiplier->text(), QStringLiteral("1"));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Half"), "BaseAttackMultiplierStart\r0.5\rBaseAttackMultiplierEnd\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Half"));
    Button(w, "LoadBaseAttack")->click();
    EXPECT_EQ(multiplier->text(), QStringLiteral("0.5"));
    // With all the radios off the field stays locked; a loaded multiplier does not count as
    // "Custom".
    EXPECT_FALSE(multiplier->isEnabled());
    EXPECT_EQ(Column(column, 1), bonuses(0.5));
}

// One window goes through the whole sequence, and the ticks add up: the claw tick made in the
// first half is the one Save relies on in the second.
TEST_F(CreatureEditorTest, ATickedDamageIsTheLargestSizesAndSaveWaitsForAllFour)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* claws = List(w, "NaturalAttackList", 0);
    // Reads the list anew at each call, so it shows the sizes after the latest tick.
    const auto sizes = [&] { return Column(claws, 1); };
    // The ticked row gets Colossal and each row above it the next smaller size: row 9 is Colossal,
    // row 8 Gargantuan, up to row 1 as Fine. Row 0 and the rows after 9 have no size left and show
    // "-".
    ClickCheck(claws, 9, 0);
    EXPECT_EQ(sizes(), (QStringList{"-", "Fine", "Diminutive", "Tiny", "Small", "Medium", "Large", "Huge",
                                    "Gargantuan", "Colossal", "-", "-"}));
    // Another tick moves it: the smallest five sizes have no row.
    ClickCheck(claws, 3, 0);
    EXPECT_FALSE(claws->CellCheck(9, 0));
    EXPECT_EQ(sizes(), (QStringList{"Large", "Huge", "Gargantuan", "Colossal", "-", "-", "-", "-", "-", "-", "-",
                                    "-"}));
    // A list's tick touches no other list.
    EXPECT_EQ(Column(List(w, "NaturalAttackList", 1), 1), QStringList(12, QString()));

    // Save: a name and a damage in each of the four lists.
    Edit(w, "CreatureClassName")->setText(QStringLiteral("Beast"));
    // Starts at 1 because the claws already have their tick in row 3. Save is checked before each
    // tick, so it has to stay off until the fourth list has one.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(Button(w, "SaveButton")->isEnabled()) << i;
        ClickCheck(List(w, "NaturalAttackList", i), 8, 0);
    }
    EXPECT_TRUE(Button(w, "SaveButton")->isEnabled());
    Edit(w, "CreatureClassName")->clear();
    EXPECT_FALSE(Button(w, "SaveButton")->isEnabled());
    // A single space is enough of a name: Save asks only that the field is not empty.
    Edit(w, "CreatureClassName")->setText(QStringLiteral(" "));
    EXPECT_TRUE(Button(w, "SaveButton")->isEnabled());
    // Unticking the damage leaves every row without a size and Save off.
    ClickCheck(claws, 3, 0);
    EXPECT_EQ(sizes(), QStringList(12, QStringLiteral("-")));
    EXPECT_FALSE(Button(w, "SaveButton")->isEnabled());

    // A size chart of seven sizes leaves the two largest rows' sizes empty.
    StartupItems::ChSizeAdjustment[7] = {};
    // The chart is changed while the window is open, so the next tick has to look the names up
    // afresh. Sizes without a name give an empty cell, which differs from the "-" of rows outside
    // the nine sizes.
    StartupItems::ChSizeAdjustment[8] = {};
    ClickCheck(claws, 9, 0);
    EXPECT_EQ(sizes(), (QStringList{"-", "Fine", "Diminutive", "Tiny", "Small", "Medium", "Large", "Huge", "", "",
                                    "-", "-"}));
}

// Each case loads a whole file over the result of the one before, so a list must lose its old rows
// even when its section is missing.
TEST_F(CreatureEditorTest, NaturalAttacksLoadedFromAFileEnableSaveOnlyWithADamageEach)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // Gives the window a name and all it needs for Save first, so that from here on only the
    // loaded attacks decide whether the button is on.
    MakeSaveable(w, QStringLiteral("Beast"));
    ASSERT_TRUE(Button(w, "SaveButton")->isEnabled());
    struct Case {
        const char* what;
        const char* file;
        bool saveable;
    };
    // A row is mark;size;damage, with X for ticked and O for not. The first case also has its slam
    // tick in the second row, and a gore section that runs to the end of the file without an end
    // line; both must still count.
    const Case cases[] = {
        {"four sections with their damage", "ClawAttackStart\rX;Huge;1d6\rClawAttackEnd\rBiteAttackStart\rX;Huge;1d8\r"
                                            "BiteAttackEnd\rSlamAttackStart\rO;-;1\rX;Huge;1d8\rSlamAttackEnd\r"
                                            "GoreAttackStart\rX;Huge;2d6\r",
         true},
        {"no gore section: the gore list is emptied and has no damage",
         "ClawAttackStart\rX;Huge;1d6\rClawAttackEnd\rBiteAttackStart\rX;Huge;1d8\rBiteAttackEnd\rSlamAttackStart\r"
         "X;Huge;1d8\rSlamAttackEnd\r",
         false},
        {"an empty gore section", "ClawAttackStart\rX;Huge;1d6\rClawAttackEnd\rBiteAttackStart\rX;Huge;1d8\r"
                                  "BiteAttackEnd\rSlamAttackStart\rX;Huge;1d8\rSlamAttackEnd\rGoreAttackStart\r"
                                  "GoreAttackEnd\r",
         false},
        {"a gore section without a damage", "ClawAttackStart\rX;Huge;1d6\rClawAttackEnd\rBiteAttackStart\rX;Huge;1d8\r"
                                            "BiteAttackEnd\rSlamAttackStart\rX;Huge;1d8\rSlamAttackEnd\r"
                                            "GoreAttackStart\rO;Huge;2d6\rGoreAttackEnd\r",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnv::WriteFile(DataDir() + QStringLiteral("/Attacks"), QByteArray(c.file));
        dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Attacks"));
        Button(w, "LoadNaturalAttacksButton")->click();
        EXPECT_EQ(Button(w, "SaveButton")->isEnabled(), c.saveable);
    }
    // The sizes come as the file holds them; a cancelled dialog changes nothing.
    EXPECT_EQ(Column(List(w, "NaturalAttackList", 2), 1), QStringList{"Huge"});
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadNaturalAttacksButton")->click();
    // The one row is the unticked gore row of the last case: a list can have rows and still keep
    // Save off.
    EXPECT_EQ(List(w, "NaturalAttackList", 3)->ListCount(), 1);
}

// The special abilities' buttons keep to the list's column: none reaches past the list or the Load
// button above, whatever room its caption needs.
TEST_F(CreatureEditorTest, TheAbilityButtonsKeepToTheirColumn)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w, 3);
    // The stricter of the two edges is used, so the Load button, which is also in the loop, must
    // not reach past the list either. geometry() is relative to the parent, so the comparison
    // holds only while these controls share one.
    const int edge = std::min(List(w, "SpecialAbilityListBox")->geometry().right(),
                              Button(w, "LoadAbilities")->geometry().right());
    for (const char* name :
         {"NewAbility", "BevelButton2", "ChooseAbility", "BevelButton1", "LoadAbilities", "ChooseFeat", "BonusFeat"})
        EXPECT_LE(Button(w, name)->geometry().right(), edge) << name;
}

// With "Edit" down, a value typed into the ability table and not yet ended by Return is what its
// column's arrow steps, and is kept.
TEST_F(CreatureEditorTest, AbilityArrowsStepTheValueBeingTyped)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w, 1);
    ListBox* abilities = List(w, "SizeAbilityAdjList");
    Button(w, "EditAbilityAdjButton")->click();
    abilities->SetListIndex(4);
    // Opens the cell's editor without a click. The editor then has the focus, which is how the
    // next line finds it.
    abilities->editItem(abilities->topLevelItem(4), 2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4"));
    // The stored cell still holds 0 at this point. Stepping that would give 1; stepping the typed
    // 4 gives 5.
    Control<LittleArrows>(w, QStringLiteral("AbilitySizeAdjArrows"), 2)->ClickUp();
    // Lets the events left by closing the editor run before the cell is read, so that a late
    // commit of the typed 4 over the 5 would show.
    QApplication::processEvents();
    EXPECT_EQ(abilities->Cell(4, 2), QStringLiteral("5"));
}

// An ability adjustment is a whole number: a fraction typed into the table steps from its whole
// number. "Edit", the cell and the arrow are worked by hand.
TEST_F(CreatureEditorTest, AbilityArrowsStepATypedFractionFromItsWholeNumber)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* abilities = List(w, "SizeAbilityAdjList");
    ASSERT_TRUE(ListTicks::ShowForHand(abilities));
    ASSERT_TRUE(ListKeys::Activate(w));
    QTest::mouseClick(Button(w, "EditAbilityAdjButton"), Qt::LeftButton);
    ASSERT_TRUE(ListKeys::TabTo(abilities));
    QWidget* arrows = Control<QWidget>(w, QStringLiteral("AbilitySizeAdjArrows"), 2);
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        // Typed anew in each pass, so that the down arrow also starts from the fraction and not
        // from the 3 the up arrow left.
        FieldsByHand::RetypeCell(abilities, 4, 2, QString::fromUtf8("2\u00BD"));
        ASSERT_EQ(abilities->Cell(4, 2), QString::fromUtf8("2\u00BD"));
        FieldsByHand::ClickArrow(arrows, up);
        // The whole number of two and a half is 2, so up gives 3 and down gives 1. Rounding to 3
        // first would give 4 and 2.
        EXPECT_EQ(abilities->Cell(4, 2), up ? QStringLiteral("3") : QStringLiteral("1"));
    }
}

// Steps, edits and loads the tables in one window. The loads come last because they replace the
// rows the earlier checks count on.
TEST_F(CreatureEditorTest, SizeTablesStepEditAndLoad)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* abilities = List(w, "SizeAbilityAdjList");
    auto* arrows = Control<LittleArrows>(w, QStringLiteral("AbilitySizeAdjArrows"), 2);
    arrows->ClickUp(); // no row selected: nothing
    EXPECT_EQ(Column(abilities, 2), QStringList(9, QStringLiteral("0")));
    abilities->SetListIndex(4);
    arrows->ClickDown();
    arrows->ClickDown();
    // Two steps down from 0, in the selected row and in the arrows' own column only: columns 1 and
    // 3 keep their 0.
    EXPECT_EQ(abilities->Cell(4, 2), QStringLiteral("-2"));
    EXPECT_EQ(abilities->Cell(4, 1), QStringLiteral("0"));
    EXPECT_EQ(abilities->Cell(4, 3), QStringLiteral("0"));
    // A text that is no number steps from 0, so one step up gives 1.
    abilities->SetCell(4, 3, QStringLiteral("x"));
    Control<LittleArrows>(w, QStringLiteral("AbilitySizeAdjArrows"), 3)->ClickUp();
    EXPECT_EQ(abilities->Cell(4, 3), QStringLiteral("1"));
    EXPECT_EQ(abilities->ListIndex(), 4);

    ListBox* hitPoints = List(w, "HPsizeAdjList");
    hitPoints->SetListIndex(0);
    hitPoints->SetCell(0, 1, QStringLiteral("0.5"));
    Control<LittleArrows>(w, QStringLiteral("HPsizeAdjArrows"))->ClickUp();
    EXPECT_EQ(hitPoints->Cell(0, 1), QStringLiteral("1")) << "hit points are whole: 0.5 steps from 0";

    // "Edit" down makes the three ability columns editable, up makes them plain; the sizes never.
    QPushButton* edit = Button(w, "EditAbilityAdjButton");
    edit->click();
    EXPECT_TRUE(edit->isChecked());
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(abilities->CellTypeAt(0, c), ListBox::CellType::Editable);
    EXPECT_NE(abilities->CellTypeAt(0, 0), ListBox::CellType::Editable);
    // The hit dice need no "Edit" button: their column is editable from the start.
    EXPECT_EQ(List(w, "HDsizeList")->CellTypeAt(0, 1), ListBox::CellType::Editable);
    edit->click();
    EXPECT_EQ(abilities->CellTypeAt(0, 1), ListBox::CellType::Normal);

    // A load replaces one table's rows with the file's; the humanoid columns stay.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Sizes"),
                       "SizeAbilityAdjustmentStart\rSmall;-2;2;0\rMedium;0;0;0\rLarge;4;-2;2\rHuge;8;-4;4\r"
                       "SizeAbilityAdjustmentEnd\rHDsizeChartStart\rHDsizeChartEnd\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Sizes"));
    Button(w, "LoadAbilityAdjButoon")->click();
    EXPECT_EQ(Column(abilities, 0), (QStringList{"Small", "Medium", "Large", "Huge"}));
    // The same file also holds an empty hit dice section, which this button must leave alone.
    EXPECT_EQ(List(w, "HDsizeList")->ListCount(), 9);
    EXPECT_TRUE(ControlText(w, QStringLiteral("SizeColumn")).endsWith(QStringLiteral("Colossal")));
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Sizes"));
    Button(w, "LoadHDsizeButton")->click();
    // A section that is there but has no rows empties its table. The cancelled load below, by
    // contrast, keeps all nine rows.
    EXPECT_EQ(List(w, "HDsizeList")->ListCount(), 0);
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadHPsizeAdjButton")->click();
    EXPECT_EQ(hitPoints->ListCount(), 9);
}

// The files are removed before Open(), since the window fills these lists as it opens. Each
// missing file must cost only its own list or columns and not the window.
TEST_F(CreatureEditorTest, MissingTablesOpenTheEditorWithEmptyLists)
{
    QFile::remove(DataDir() + QStringLiteral("/UserData/Tables/DamageList"));
    QFile::remove(DataDir() + QStringLiteral("/Tables/StandardSize-AbilityBonuses"));
    QFile::remove(DataDir() + QStringLiteral("/UserData/SkillsList"));
    W* w = Open();
    ASSERT_TRUE(w);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(List(w, "NaturalAttackList", i)->ListCount(), 0);
    EXPECT_EQ(List(w, "SkillListBox")->ListCount(), 0);
    // The nine sizes of this table do not come from the three removed files, so its rows are still
    // there, while the SizeColumn label below is left with only its heading.
    EXPECT_EQ(List(w, "SizeAbilityAdjList")->ListCount(), 9);
    EXPECT_EQ(ControlText(w, QStringLiteral("SizeColumn")), QStringLiteral("Size:\r"));
}

} // namespace
