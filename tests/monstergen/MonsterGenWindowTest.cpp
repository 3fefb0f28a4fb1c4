// The monster generator window: its controls and their starting states, opening and closing with
// the remembered options, the ability rolls and totals, the size, creature type and natural armour
// adjustments, and the option controls.
#include "monstergen/MonsterGenTestEnv.h"

#include "core/EasyPrefs.h"
#include "common/ListKeys.h"
#include "common/ShownText.h"
#include "core/TextUtil.h"
#include "generators/monster/MonsterGenLayout.h"
#include "shell/ToolWindows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace {

// The six prefixes of the ability controls, which the tests join with "edit" or "ModEdit" to name
// a cell. The order matches the one Column() uses, so index 0 is STR and 5 is CHA in both places.
// Changing the order here alone would break that match.
const QStringList kAbilityNames = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};

// Compares a freshly opened window with literal tables of rows, ticks, captions and texts. The
// other tests start from these values without setting them, for instance size Medium, score column
// 2 and roll type 3, so a changed default has to be carried over to them as well.
TEST_F(MonsterGenTest, EveryControlOfTheTableIsThereWithItsStartingState)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Monster Generator");
    EXPECT_EQ(w->centralWidget()->size(), QSize(900, 492));
    // Equal minimum and maximum sizes mean the content area cannot be resized.
    EXPECT_EQ(w->centralWidget()->minimumSize(), w->centralWidget()->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Every row of the table is found by its name (and index), as other windows look it up.
    for (const ControlTable::Row& row : MonsterGenLayout::Rows())
        EXPECT_NE(Controls::FindControl(w, QString::fromLatin1(row.name), row.index), nullptr)
            << row.name << " " << row.index;
    // Only the listed indices exist.
    EXPECT_EQ(Controls::FindControl(w, QStringLiteral("RollTypeRadio"), 2), nullptr);
    // The natural attack boxes run from index 0 to 3 and the modifier columns are 0 and 1, so the
    // index just past each range has to find nothing.
    EXPECT_EQ(Controls::FindControl(w, QStringLiteral("NAcheck"), 4), nullptr);
    EXPECT_EQ(Controls::FindControl(w, QStringLiteral("STRModEdit"), 2), nullptr);

    struct MenuCase {
        const char* name;
        QStringList rows;
        int selected;
    };
    // Whole row lists are compared, so both wording and order are fixed. Order matters because
    // other tests choose rows by number: index 3 of NaturalArmorMenu has to be "Hide +3", and
    // index 4 of SizeMenu is the Medium that a new window starts with.
    const MenuCase menus[] = {
        {"SizeMenu", {"Fine", "Diminutive", "Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan", "Colossal"}, 4},
        {"NaturalArmorMenu",
         {"Natural Armor", "Thick Skin or Fur +1", "Thick Skin or Fur +2", "Hide +3", "Tough Hide +5", "Small Scales +8",
          "Large Scales +11", "Earth +14", "Stone +18", "Metal / Iron +22"},
         0},
        {"LevelRangeMenu",
         {"Random Range", "1-3", "4-6", "7-9", "10-12", "13-15", "16-18", "19-21", "22-25", "26-30", "31-35", "36-40",
          "41-50", "Any"},
         0},
        {"SpecialAbilMenu", {"Random Range", "1-3", "4-6", "7-9"}, 0},
        {"GenderMenu", {"Choose a Gender", "Male", "Female", "Other"}, 0},
        {"AgeMenu", {"Choose Age Range", "Young", "Prime", "Middle Age", "Old Age", "Ancient"}, 0},
        {"LawfulMenu", {"Alignment", "Lawful", "Neutral", "Chaotic"}, 0},
        {"GoodMenu", {"Alignment", "Good", "Neutral", "Evil"}, 0},
        {"TerrainMenu",
         {"Choose Climate/Terrain", "Aquatic", "Arctic", "Desert", "Forest", "Grassland", "Hills / Highlands",
          "Marsh / Swamp", "Mountain", "Subterrainian", "Tropical"},
         0},
    };
    for (const MenuCase& m : menus) {
        EXPECT_EQ(Rows(Menu(w, m.name)), m.rows) << m.name;
        EXPECT_EQ(Menu(w, m.name)->currentIndex(), m.selected) << m.name;
    }
    // The class menu lists the creature class menu list's classes, none chosen.
    const QStringList classes = Rows(Menu(w, "ClassMenu"));
    // The count comes from the shipped class list that was copied for the test. Adding a class to
    // that data changes this number, while the tests that need a known list write their own
    // CrClassMenuList before opening the window.
    EXPECT_EQ(classes.size(), 15);
    EXPECT_TRUE(classes.contains("Dragon"));
    // An index of -1 is Qt's "no current row". It also means that a later setCurrentIndex(0) is a
    // real change and emits the signal, which the tests with a missing class depend on.
    EXPECT_EQ(Menu(w, "ClassMenu")->currentIndex(), -1);
    // The name menu: its two rows, then the "Character" name files.
    const QStringList names = Rows(Menu(w, "NameTypeMenu"));
    // At least one name file has to follow the two fixed rows. Without this bound the loop below
    // could run over an empty list and pass without checking anything.
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 2), QStringList({"Choose a Name Type", "All Types"}));
    for (const QString& row : names.mid(2))
        EXPECT_TRUE(row.startsWith("Character:")) << row.toStdString();

    struct BoxCase {
        const char* name;
        int index;
        bool ticked;
    };
    // An index of -1 marks a control that is looked up by name alone; Check() then calls the
    // lookup without an index. The four NAcheck boxes share one name and need their index.
    const BoxCase boxes[] = {
        {"RandomClassCheck", -1, true},      {"RandomSizeCheck", -1, false},    {"SizeNAcheck", -1, true},
        {"NaturalArmorCheck", -1, false},    {"RandomLevelCheck", -1, false},   {"RandomSpecialAbil", -1, false},
        {"RandomGenderCheck", -1, true},     {"RandomAgeCheck", -1, true},      {"RandomAlignmentCheck", -1, true},
        {"RandomTerrain", -1, true},         {"RandomNameCheck", -1, true},     {"RollToughnessRadio", -1, false},
        {"MultiRerollCheck", -1, true},      {"StandardSizeCheck", -1, true},   {"CreatureTypeCheck", -1, true},
        {"NAcheck", 0, true},                {"NAcheck", 1, true},              {"NAcheck", 2, false},
        {"NAcheck", 3, false},
    };
    for (const BoxCase& b : boxes)
        EXPECT_EQ(Check(w, b.name, b.index)->isChecked(), b.ticked) << b.name << " " << b.index;
    const QStringList captions = {"Claw", "Bite", "Slam", "Gore"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Check(w, "NAcheck", i)->text(), captions[i]);
    struct RadioCase {
        const char* name;
        int index;
        const char* caption;
        bool on;
    };
    // The roll type indices start at 3, and for 3 to 6 the index equals the number of dice. Index
    // 7 is the custom roll, whose caption is empty because its numbers sit in the two edit fields.
    // The caption matters beyond its looks, since it is the text stored as the remembered roll
    // type.
    const RadioCase radios[] = {
        {"AttributesRadioButton", 0, "", false}, {"AttributesRadioButton", 1, "", false},
        {"AttributesRadioButton", 2, "", true},  {"RollTypeRadio", 3, "3D6", true},
        {"RollTypeRadio", 4, "4D6 Keep 3", false}, {"RollTypeRadio", 5, "5D6 Keep 3", false},
        {"RollTypeRadio", 6, "6D6 Keep 3", false}, {"RollTypeRadio", 7, "", false},
        {"HPadjustRadio", 0, "Unadjusted Rolls", true}, {"HPadjustRadio", 1, "25%  (1/4)", false},
        {"HPadjustRadio", 2, "33%  (1/3)", false}, {"HPadjustRadio", 3, "50%  (1/2)", false},
    };
    for (const RadioCase& r : radios) {
        EXPECT_EQ(Radio(w, r.name, r.index)->text(), r.caption) << r.name << " " << r.index;
        EXPECT_EQ(Radio(w, r.name, r.index)->isChecked(), r.on) << r.name << " " << r.index;
    }
    struct TextCase {
        const char* name;
        const char* text;
    };
    const TextCase texts[] = {
        {"MonsterRaceEdit", ""},      {"NaturalArmorSizeEdit", "0"}, {"NaturalArmorEdit", "0"},
        {"NaturalArmorTotalEdit", "0"}, {"LevelEdit", "1"},          {"SpecialAbilEdit", "0"},
        {"CharacterNameEdit", ""},    {"GenerateGroupEdit", "1"},    {"DcustomRollEdit", "5"},
        {"KeepCustomRollEdit", "4"},
    };
    for (const TextCase& t : texts)
        EXPECT_EQ(ControlText(w, QString::fromLatin1(t.name)), t.text) << t.name;
    EXPECT_EQ(Label(w, "RecommendedHD"), "Recommended Minimum HD:");
    EXPECT_EQ(ControlText(w, QStringLiteral("GenerateButton")), "Generate >>");
    EXPECT_EQ(ControlText(w, QStringLiteral("RerollButton")), "Reroll");
    // Column 0 holds the modifiers for size and column 1 those for the creature type. Both start
    // at 0, so the first totals equal the rolled scores.
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(Column(w, "ModEdit", c), QStringList(6, "0"));
    // The totals cannot be typed into.
    EXPECT_NE(qobject_cast<QLabel*>(Controls::FindControl(w, QStringLiteral("STRtotalEdit"))), nullptr);

    ListBox* moves = List(w, "MovementModeList");
    ASSERT_EQ(moves->ListCount(), 5);
    EXPECT_EQ(moves->Heading(0), "Movement Mode");
    EXPECT_EQ(moves->Heading(1), "Speed");
    const QStringList modes = {"Standard", "Burrow", "Climb", "Fly", "Swim"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(moves->Cell(r, 0), modes[r]);
        EXPECT_EQ(moves->Cell(r, 1), r == 0 ? "30" : "");
    }
    // No row is selected at the start, so the delete button and the arrows have nothing to act on
    // until a row is chosen.
    EXPECT_EQ(moves->ListIndex(), -1);
    // The name of a movement mode can be edited in its cell. The speed column is of another type,
    // and its values are stepped with the arrows beside the list.
    EXPECT_EQ(moves->ColumnType(0), ListBox::CellType::Editable);
    EXPECT_NE(moves->ColumnType(1), ListBox::CellType::Editable);
}

// Qt makes radio buttons under one parent exclusive together unless they are grouped. The window
// has three independent choices, so ticking a button in one set must clear its neighbours and
// leave the other two sets as they were.
TEST_F(MonsterGenTest, RadioGroupsAreExclusiveAndApart)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Radio(w, "HPadjustRadio", 2)->setChecked(true);
    EXPECT_FALSE(Radio(w, "HPadjustRadio", 0)->isChecked());
    EXPECT_TRUE(Radio(w, "RollTypeRadio", 3)->isChecked());
    EXPECT_TRUE(Radio(w, "AttributesRadioButton", 2)->isChecked());
    Radio(w, "RollTypeRadio", 7)->setChecked(true);
    EXPECT_FALSE(Radio(w, "RollTypeRadio", 3)->isChecked());
    EXPECT_TRUE(Radio(w, "HPadjustRadio", 2)->isChecked());
}

// Choosing the menu item a second time has to return the same window with its typed text intact
// and without a second Window menu entry. The race "Wyrmling" is the marker that would be lost if
// the window were built anew.
TEST_F(MonsterGenTest, CreateMonsterShowsTheOneWindowWithOneWindowMenuEntry)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(EntryTexts(), QStringList{"Monster Generator"});
    Edit(w, "MonsterRaceEdit")->setText(QStringLiteral("Wyrmling"));
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(Edit(w, "MonsterRaceEdit")->text(), "Wyrmling");
    EXPECT_EQ(EntryTexts(), QStringList{"Monster Generator"});
    App::ChooseMenuItem(QStringLiteral("FileCloseWindow"));
    // Closing only schedules the deletion of the window. Sending the deferred delete events here
    // carries it out at once, since no event loop runs in the test; otherwise Existing() could
    // still return the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MonsterGenWindow::Existing(), nullptr);
    EXPECT_TRUE(EntryTexts().isEmpty());
}

TEST_F(MonsterGenTest, OpenedAtStartUpTheWindowTakesNoWindowMenuEntry)
{
    // The start-up route: the window is shown without an entry, and closing it removes nothing.
    ToolWindows::Show<MonsterGenWindow>();
    ASSERT_TRUE(MonsterGenWindow::Existing());
    EXPECT_TRUE(EntryTexts().isEmpty());
    // A second window with its own entry acts as the detector. If closing the generator removed an
    // entry it never added, the list would no longer read exactly "Other".
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    App::AddMenu(&other);
    MonsterGenWindow::Existing()->close();
    EXPECT_EQ(EntryTexts(), QStringList{"Other"});
}

TEST_F(MonsterGenTest, OpeningRollsThreeD6PerScoreColumnByColumn)
{
    // 18 scores of three dice: column 0 from STR to CHA, then column 1, then column 2.
    std::deque<int> rolls;
    // Each cell gets three equal dice, so its score is three times the face: STR 3, DEX 6 and so
    // on up to CHA 18, the same in all three columns. If the window rolled across the columns
    // instead, the STR cells would read 3, 6 and 9 and the check below would fail.
    for (int cell = 0; cell < 18; ++cell)
        for (int die = 0; die < 3; ++die)
            rolls.push_back(cell % 6 + 1);
    // The script has to be in place before Open(), because opening the window makes the first
    // roll.
    Random::Script(rolls);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // Nothing left over shows that the opening took all 54 scripted dice, 18 scores of three. The
    // script is cleared afterwards so that it cannot affect later rolls.
    EXPECT_EQ(Random::ScriptLeft(), 0);
    Random::ClearScript();
    for (int c = 0; c < 3; ++c) {
        const QStringList column = Column(w, "edit", c);
        for (int a = 0; a < 6; ++a)
            EXPECT_EQ(column[a], QString::number(3 * ((c * 6 + a) % 6 + 1))) << c << " " << a;
    }
    // Column 2 is the one ticked at the start and all modifiers are 0, so its scores reach the
    // totals unchanged.
    EXPECT_EQ(Totals(w), Column(w, "edit", 2));
}

// Each case sets the options, closes the window, reads the stored preferences and then opens the
// window again to see them restored. The options are written on closing, so the preferences are
// not checked before that.
TEST_F(MonsterGenTest, RememberedOptionsComeBackWhenTheWindowOpensAgain)
{
    struct Case {
        const char* what;
        int rollType;
        int hitPoints;
        const char* dice;
        const char* keep;
        const char* storedRollType;
        const char* storedHitPoints;
    };
    // The cases share one set of preferences, and each opens with what the case before it left.
    // The last one returns to the starting choices, which shows that defaults overwrite older
    // stored values instead of being skipped.
    const Case cases[] = {
        {"keep three of five", 5, 3, "5", "4", "5D6 Keep 3", "50%  (1/2)"},
        {"the custom roll stores no caption", 7, 1, "7", "3", "", "25%  (1/4)"},
        {"the starting choices", 3, 0, "5", "4", "3D6", "Unadjusted Rolls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterGenWindow* w = Open();
        ASSERT_TRUE(w);
        Radio(w, "RollTypeRadio", c.rollType)->setChecked(true);
        Radio(w, "HPadjustRadio", c.hitPoints)->setChecked(true);
        Edit(w, "DcustomRollEdit")->setText(QString::fromLatin1(c.dice));
        Edit(w, "KeepCustomRollEdit")->setText(QString::fromLatin1(c.keep));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The "?" equals none of the expected texts, so getting it back fails the check. That
        // matters most for the custom roll, where the stored caption is itself an empty text.
        EXPECT_EQ(EasyPrefs::GetPrefString("CR-RollTypeRadio", "?"), c.storedRollType);
        EXPECT_EQ(EasyPrefs::GetPrefString("CR-HProllAdjust", "?"), c.storedHitPoints);
        EXPECT_EQ(EasyPrefs::GetPrefString("CR-DcustomRollEdit", "?"), c.dice);
        EXPECT_EQ(EasyPrefs::GetPrefString("CR-KeepCustomRollEdit", "?"), c.keep);

        w = Open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(Radio(w, "RollTypeRadio", c.rollType)->isChecked());
        EXPECT_TRUE(Radio(w, "HPadjustRadio", c.hitPoints)->isChecked());
        EXPECT_EQ(Edit(w, "DcustomRollEdit")->text(), c.dice);
        EXPECT_EQ(Edit(w, "KeepCustomRollEdit")->text(), c.keep);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The stored options have to be applied before the opening roll, not after it. An empty stored
// caption selects the custom roll, radio 7, because that is the one roll type button without a
// caption.
TEST_F(MonsterGenTest, FirstRollUsesTheRememberedMethod)
{
    // The custom roll of 7 dice keeping 3: 18 scores of seven dice, the best three counting.
    EasyPrefs::SetPrefString("CR-RollTypeRadio", "");
    EasyPrefs::SetPrefString("CR-DcustomRollEdit", "7");
    EasyPrefs::SetPrefString("CR-KeepCustomRollEdit", "3");
    std::deque<int> rolls;
    // The three best of 1, 2, 6, 3, 5, 1, 4 are 6, 5 and 4, which gives 15. The order is mixed on
    // purpose of the check: the first three dice add up to 9, the last three to 10 and all seven
    // to 22, so a wrong choice of dice shows in the score.
    for (int cell = 0; cell < 18; ++cell)
        for (int die : {1, 2, 6, 3, 5, 1, 4})
            rolls.push_back(die);
    Random::Script(rolls);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Random::ScriptLeft(), 0);
    Random::ClearScript();
    EXPECT_TRUE(Radio(w, "RollTypeRadio", 7)->isChecked());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Column(w, "edit", c), QStringList(6, "15"));
}

// Odd stored texts are put back into the fields unchanged, and the limits apply only when the dice
// are rolled. That is why the dice field is still compared with the stored text, even for
// "999999999".
TEST_F(MonsterGenTest, RememberedTextsAreTakenAsStoredAndHeldAtTheRoll)
{
    struct Case {
        const char* what;
        const char* rollType;
        const char* dice;
        const char* keep;
        int radio;       // the radio ticked after opening
        int dicePerCell; // dice the first roll takes for each score
        const char* score;
    };
    // Every scripted die shows 1, so a score equals the number of dice that were counted. A count
    // of 999999999 is held at 100 dice per score and keeps 2, giving "2". The text "many" reads as
    // 0 dice and gives "0". Two dice with a keep of 9 add both, again "2".
    const Case cases[] = {
        {"a caption of no radio leaves 3D6", "7D6", "5", "4", 3, 3, "3"},
        {"a huge custom count rolls the most dice", "", "999999999", "2", 7, 100, "2"},
        {"letters roll no dice", "", "many", "3", 7, 0, "0"},
        {"a keep above the dice adds them all", "", "2", "9", 7, 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EasyPrefs::SetPrefString("CR-RollTypeRadio", QString::fromLatin1(c.rollType));
        EasyPrefs::SetPrefString("CR-DcustomRollEdit", QString::fromLatin1(c.dice));
        EasyPrefs::SetPrefString("CR-KeepCustomRollEdit", QString::fromLatin1(c.keep));
        // One die too few or too many per score would show up here: the capped case needs 18 times
        // 100, that is 1800 dice, while the case with letters gets an empty script.
        Random::Script(std::deque<int>(std::size_t(18 * c.dicePerCell), 1));
        MonsterGenWindow* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
        EXPECT_TRUE(Radio(w, "RollTypeRadio", c.radio)->isChecked());
        EXPECT_EQ(Edit(w, "DcustomRollEdit")->text(), c.dice);
        EXPECT_EQ(Column(w, "edit", 0), QStringList(6, QString::fromLatin1(c.score)));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows one window through a chain of edits, where each step builds on the values of the steps
// before. Typing is simulated with key clicks and writing by code with setText, because the two
// differ: typing refreshes the totals at once and setText does not.
TEST_F(MonsterGenTest, TotalsFollowTheChosenColumnAndTyping)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    for (int c = 0; c < 3; ++c)
        for (const QString& a : kAbilityNames)
            Control<QLineEdit>(w, a + "edit", c)->setText(QString::number(10 + c));
    // The cells were filled by code, so the totals have to be asked for explicitly. The three
    // columns hold 10, 11 and 12; column 2 is still ticked, hence 12 in each total.
    w->UserEdited = true;
    w->TotalAttributes();
    EXPECT_EQ(Totals(w), QStringList(6, "12"));
    // Choosing a column switches the totals without rolling.
    Radio(w, "AttributesRadioButton", 0)->setChecked(true);
    EXPECT_EQ(Totals(w), QStringList(6, "10"));
    // Typing into the chosen column changes its total at once; the other columns change nothing.
    QLineEdit* str0 = Edit(w, "STRedit", 0);
    str0->selectAll();
    QTest::keyClicks(str0, "25");
    EXPECT_EQ(Totals(w)[0], "25");
    QLineEdit* dex1 = Edit(w, "DEXedit", 1);
    dex1->selectAll();
    // Column 1 is not the chosen one, so the typed 3 must leave the DEX total at the 10 of column
    // 0.
    QTest::keyClicks(dex1, "3");
    EXPECT_EQ(Totals(w)[1], "10");
    // Modifiers count in both columns, fractions and signs as typed.
    QLineEdit* mod = Edit(w, "STRModEdit", 0);
    mod->selectAll();
    QTest::keyClicks(mod, "1.5");
    EXPECT_EQ(Totals(w)[0], "26.5");
    QLineEdit* type = Edit(w, "STRModEdit", 1);
    type->selectAll();
    QTest::keyClicks(type, "-2");
    // The STR total is the score plus both modifiers: 25 + 1.5 = 26.5 after the first, and 26.5 -
    // 2 = 24.5 after the second.
    EXPECT_EQ(Totals(w)[0], "24.5");
    // Code that writes a cell leaves the totals to its closing TotalAttributes.
    Edit(w, "CHAedit", 0)->setText(QStringLiteral("4"));
    EXPECT_EQ(Totals(w)[5], "10");
    // Choosing another method rolls nothing; Reroll does.
    Radio(w, "RollTypeRadio", 6)->setChecked(true);
    EXPECT_EQ(Edit(w, "CHAedit", 0)->text(), "4");
    // The method chosen above rolls six dice for each of the 18 scores and keeps three. With every
    // die at 2, each score becomes 6.
    Random::Script(std::deque<int>(18 * 6, 2));
    Control<QPushButton>(w, QStringLiteral("RerollButton"))->click();
    EXPECT_EQ(Random::ScriptLeft(), 0);
    Random::ClearScript();
    EXPECT_EQ(Column(w, "edit", 0), QStringList(6, "6"));
    // A reroll replaces the scores and keeps the modifiers, so STR is 6 + 1.5 - 2 = 5.5 while the
    // other abilities, with no modifier, show 6. The totals are refreshed by the reroll itself.
    EXPECT_EQ(Totals(w), QStringList({"5.5", "6", "6", "6", "6", "6"}));
}

// Checks what a size and a class each contribute: the size fills modifier column 0, the natural
// armour for size and the standard speed, and the class with the size gives column 1 and the
// recommended hit dice.
TEST_F(MonsterGenTest, SizeAndCreatureClassFillTheModifierColumns)
{
    // The invented class has a hit die of 10 and rows for Medium and Large only. At Large it
    // recommends 4 hit dice and gives 2;0;2 for STR, DEX and CON, which appears as "4 (D10)" and
    // as 2, 0, 2 in column 1.
    WriteData("UserData/CreatureClassFiles/Test Beast",
              "CreatureClass\nHitDieStart\n10\nHitDieEnd\nHDsizeChartStart\nMedium;2\nLarge;4\nHDsizeChartEnd\n"
              "SizeAbilityAdjustmentStart\nMedium;0;0;0\nLarge;2;0;2\nSizeAbilityAdjustmentEnd\n");
    // Only the third field of each line becomes a row of the class menu. The file is written
    // before Open(), so the window finds the new list when it fills the menu.
    WriteData("UserData/CrClassMenuList", "X,X,Dragon\nX,X,Test Beast\n");
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* className;
        const char* size;
        QStringList standard;
        QStringList type;
        const char* recommended;
        const char* naturalArmor;
        const char* speed;
    };
    // Keep the order of the cases. The class file has no row for Fine, and the third case expects
    // the same type column and hit dice that the Large case just before it produced, while the
    // size column, armour and speed do change to those of Fine.
    const Case cases[] = {
        {"Dragon", "Large", {"8", "-2", "4", "0", "0", "0"}, QStringList(6, "0"), "Recommended Minimum HD: 7 (D12)", "2",
         "40"},
        {"Test Beast", "Large", {"8", "-2", "4", "0", "0", "0"}, {"2", "0", "2", "0", "0", "0"},
         "Recommended Minimum HD: 4 (D10)", "2", "40"},
        {"Test Beast", "Fine", {"-10", "8", "-2", "0", "0", "0"}, {"2", "0", "2", "0", "0", "0"},
         "Recommended Minimum HD: 4 (D10)", "0", "5"},
        {"Dragon", "Colossal", {"32", "-4", "16", "0", "0", "0"}, QStringList(6, "0"),
         "Recommended Minimum HD: 38 (D12)", "14", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.size);
        // Choosing a row that is already current emits no signal in Qt. The second case therefore
        // changes only the class at a fixed size and the third only the size at a fixed class, so
        // either menu alone has to bring the fields up to date.
        ChooseRow(Menu(w, "ClassMenu"), QString::fromLatin1(c.className));
        ChooseRow(Menu(w, "SizeMenu"), QString::fromLatin1(c.size));
        EXPECT_EQ(Column(w, "ModEdit", 0), c.standard);
        EXPECT_EQ(Column(w, "ModEdit", 1), c.type);
        EXPECT_EQ(Label(w, "RecommendedHD"), c.recommended);
        EXPECT_EQ(Edit(w, "NaturalArmorSizeEdit")->text(), c.naturalArmor);
        EXPECT_EQ(List(w, "MovementModeList")->Cell(0, 1), c.speed);
        EXPECT_FALSE(Check(w, "RandomClassCheck")->isChecked());
        EXPECT_FALSE(Check(w, "RandomSizeCheck")->isChecked());
        // The scores are random here, so the expected total is worked out from the column in use
        // and the two modifiers. Val() turns the texts into numbers for the comparison.
        for (int a = 0; a < 6; ++a)
            EXPECT_EQ(Val(Totals(w)[a]), Val(Column(w, "edit", 2)[a]) + Val(c.standard[a]) + Val(c.type[a])) << a;
    }
    // A typed INT, WIS or CHA modifier survives a size change.
    Edit(w, "WISModEdit", 0)->setText(QStringLiteral("3"));
    Edit(w, "CHAModEdit", 1)->setText(QStringLiteral("-1"));
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Huge"));
    // The size adjustments cover STR, DEX and CON, so a change of size has no value to write into
    // the other three cells and must not reset them to 0.
    EXPECT_EQ(Edit(w, "WISModEdit", 0)->text(), "3");
    EXPECT_EQ(Edit(w, "CHAModEdit", 1)->text(), "-1");
    // Unticking the creature type zeroes its whole column; ticking it again reads the class anew.
    Check(w, "CreatureTypeCheck")->setChecked(false);
    // The CHA modifier of -1 set above is cleared too, although no size adjustment wrote it.
    // Ticking the box again does not bring it back, since the column is then filled from the
    // class.
    EXPECT_EQ(Column(w, "ModEdit", 1), QStringList(6, "0"));
    Check(w, "CreatureTypeCheck")->setChecked(true);
    EXPECT_EQ(Column(w, "ModEdit", 1), QStringList(6, "0")); // Dragon: no change at any size
}

TEST_F(MonsterGenTest, UntickedStandardSizeCountsNothingEvenWithoutATableRow)
{
    // The table lacks a row for "Fine": unticking the box still zeroes all six cells.
    WriteData("Tables/StandardSize-AbilityBonuses", "#Size;STR;DEX;CON\nMedium;0;0;0\nLarge;8;-2;4\n");
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Large"));
    EXPECT_EQ(Column(w, "ModEdit", 0), QStringList({"8", "-2", "4", "0", "0", "0"}));
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Fine")); // no row: the cells keep Large's values
    EXPECT_EQ(Column(w, "ModEdit", 0), QStringList({"8", "-2", "4", "0", "0", "0"}));
    // INT has no column in the size table. Setting it to 2 shows that unticking the box clears all
    // six cells and not just the three that the table can fill.
    Edit(w, "INTModEdit", 0)->setText(QStringLiteral("2"));
    Check(w, "StandardSizeCheck")->setChecked(false);
    EXPECT_EQ(Column(w, "ModEdit", 0), QStringList(6, "0"));
    // With both modifier columns at 0 the totals have to fall back to the plain scores, so
    // unticking the box also refreshes them.
    EXPECT_EQ(Totals(w), Column(w, "edit", 2));
    // Ticked again at a size with a row, the row comes back.
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Large"));
    // The size was changed while the box was unticked, so ticking it has to read the row of the
    // size chosen now. INT comes back as 0, not as the 2 that was set earlier.
    Check(w, "StandardSizeCheck")->setChecked(true);
    EXPECT_EQ(Column(w, "ModEdit", 0), QStringList({"8", "-2", "4", "0", "0", "0"}));
}

TEST_F(MonsterGenTest, MissingTablesChangeNothing)
{
    // Both tables are removed before the window opens, so no step of the test can have read them.
    QFile::remove(DataDir() + "/Tables/StandardSize-AbilityBonuses");
    QFile::remove(DataDir() + "/UserData/Tables/NaturalArmorSizeChart");
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // The marker 7 differs from the field's starting "0"; with "0" left in place, a wrong reset to
    // zero would go unnoticed.
    Edit(w, "NaturalArmorSizeEdit")->setText(QStringLiteral("7"));
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Huge"));
    EXPECT_EQ(Column(w, "ModEdit", 0), QStringList(6, "0"));
    EXPECT_EQ(Edit(w, "NaturalArmorSizeEdit")->text(), "7");
    // A missing table is passed over without a message, in contrast to a missing creature class,
    // which is reported to the user.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(MonsterGenTest, MissingCreatureClassIsReportedAndLeavesTheMenu)
{
    WriteData("UserData/CrClassMenuList", "X,X,Ghost\nX,X,Dragon\nX,X,Phantom\n");
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    QComboBox* classes = Menu(w, "ClassMenu");
    // Large is chosen while no class is selected yet. The hit dice for Dragon at this size, 7
    // (D12), can then come only from the class change further down.
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Large"));
    // The answer has to be registered before the choice, because the message appears while
    // setCurrentIndex is still running.
    dialogs->AnswerMessage(MonsterGenWindow::MissingClassMessage("Ghost"));
    classes->setCurrentIndex(0);
    EXPECT_EQ(Rows(classes), QStringList({"Dragon", "Phantom"}));
    // Removing "Ghost" moves "Dragon" up to row 0. The index looks unchanged but now stands for
    // another class, which has to be applied as if it had been chosen; the hit dice text below
    // proves that it was.
    EXPECT_EQ(classes->currentIndex(), 0);
    EXPECT_EQ(Label(w, "RecommendedHD"), "Recommended Minimum HD: 7 (D12)");
    EXPECT_FALSE(Check(w, "RandomClassCheck")->isChecked());
    // The menu list file itself is not changed.
    EXPECT_TRUE(TestEnv::ReadFile(DataDir() + "/UserData/CrClassMenuList").contains("Ghost"));
}

TEST_F(MonsterGenTest, RemovingTheLastClassChoosesNoneAndZeroesTheCreatureType)
{
    WriteData("UserData/CrClassMenuList", "X,X,Ghost\n");
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // The fives are markers in the creature type column, so the zeroes expected later cannot be
    // mere starting values. The buffer from qPrintable lives to the end of the full expression,
    // which is long enough because Edit() converts the name within it.
    for (int a = 0; a < 6; ++a)
        Edit(w, qPrintable(kAbilityNames[a] + "ModEdit"), 1)->setText(QStringLiteral("5"));
    dialogs->AnswerMessage(MonsterGenWindow::MissingClassMessage("Ghost"));
    Menu(w, "ClassMenu")->setCurrentIndex(0);
    EXPECT_EQ(Menu(w, "ClassMenu")->count(), 0);
    EXPECT_EQ(Menu(w, "ClassMenu")->currentIndex(), -1);
    EXPECT_EQ(Column(w, "ModEdit", 1), QStringList(6, "0"));
    EXPECT_EQ(Totals(w)[0], Column(w, "edit", 2)[0]);
    // Exactly one message: once the menu is empty there is no next class to try, so the removal
    // must not lead to a second report.
    EXPECT_EQ(dialogs->messages.size(), 1);
}

// The total is the bonus for size plus the armour's own bonus. Large gives 2 and "Hide +3" gives
// 3, hence 5, and the total has to follow whether the menu, the arrows, a written text or the size
// box changes a part.
TEST_F(MonsterGenTest, NaturalArmorFieldsAddUp)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    ChooseRow(Menu(w, "SizeMenu"), QStringLiteral("Large"));
    EXPECT_EQ(Edit(w, "NaturalArmorTotalEdit")->text(), "2");
    Menu(w, "NaturalArmorMenu")->setCurrentIndex(3); // "Hide +3"
    EXPECT_EQ(Edit(w, "NaturalArmorEdit")->text(), "3");
    EXPECT_EQ(Edit(w, "NaturalArmorTotalEdit")->text(), "5");
    Menu(w, "NaturalArmorMenu")->setCurrentIndex(0); // the title row changes nothing
    EXPECT_EQ(Edit(w, "NaturalArmorEdit")->text(), "3");
    EXPECT_FALSE(Check(w, "NaturalArmorCheck")->isChecked());

    struct Step {
        const char* start;
        bool up;
        const char* result;
    };
    // A bonus is a whole number: "0.5" is 0 to its arrows, which stop at 0.
    const Step steps[] = {{"0", false, "0"}, {"0.5", false, "0.5"}, {"1.5", true, "2"}, {"22", true, "23"}, {"x", true, "1"}};
    // The arrows step from the whole part of the field: "1.5" counts as 1 and goes up to 2, and
    // "x" counts as 0 and goes up to 1. "0.5" counts as 0, so a step down has nowhere to go and
    // leaves the text as it is, still adding 0.5 to the total.
    for (const Step& s : steps) {
        Edit(w, "NaturalArmorEdit")->setText(QString::fromLatin1(s.start));
        s.up ? Arrows(w, "NaturalArmorArrows")->ClickUp() : Arrows(w, "NaturalArmorArrows")->ClickDown();
        EXPECT_EQ(Edit(w, "NaturalArmorEdit")->text(), s.result) << s.start;
        // The 2 is the size bonus of Large, which stays in force during all the steps.
        EXPECT_EQ(Val(Edit(w, "NaturalArmorTotalEdit")->text()), 2 + Val(QString::fromLatin1(s.result)));
    }
    Edit(w, "NaturalArmorEdit")->setText(QStringLiteral("3"));
    Check(w, "SizeNAcheck")->setChecked(false);
    EXPECT_EQ(Edit(w, "NaturalArmorSizeEdit")->text(), "0");
    EXPECT_EQ(Edit(w, "NaturalArmorTotalEdit")->text(), "3");
    // Ticking the box again looks up the bonus of the current size, so the total returns from 3 to
    // 3 + 2 = 5.
    Check(w, "SizeNAcheck")->setChecked(true);
    EXPECT_EQ(Edit(w, "NaturalArmorTotalEdit")->text(), "5");
}

TEST_F(MonsterGenTest, RandomBoxesFollowTheirOptions)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* box;
        bool ticked;
    };
    // The cases run in order on the same window and rely on one another. Clearing the name is a
    // change only because "Grak" was typed before, and the title row of LawfulMenu can be chosen
    // only after leaving it. The rules differ by field: a typed level unticks its box while a
    // typed ability count does not, and even the title row of the level ranges ticks it.
    const Case cases[] = {
        {"a typed name", [&] { Edit(w, "CharacterNameEdit")->setText("Grak"); }, "RandomNameCheck", false},
        {"a name list", [&] { Menu(w, "NameTypeMenu")->setCurrentIndex(1); }, "RandomNameCheck", true},
        {"a cleared name", [&] { Edit(w, "CharacterNameEdit")->clear(); }, "RandomNameCheck", false},
        {"a level range", [&] { Menu(w, "LevelRangeMenu")->setCurrentIndex(4); }, "RandomLevelCheck", true},
        {"a typed level", [&] { Edit(w, "LevelEdit")->setText("4"); }, "RandomLevelCheck", false},
        {"the range title row", [&] { Menu(w, "LevelRangeMenu")->setCurrentIndex(0); }, "RandomLevelCheck", true},
        {"an ability range", [&] { Menu(w, "SpecialAbilMenu")->setCurrentIndex(2); }, "RandomSpecialAbil", true},
        {"a typed ability count", [&] { Edit(w, "SpecialAbilEdit")->setText("2"); }, "RandomSpecialAbil", true},
        {"lawful", [&] { Menu(w, "LawfulMenu")->setCurrentIndex(1); }, "RandomAlignmentCheck", false},
        {"ticked again", [&] { Check(w, "RandomAlignmentCheck")->setChecked(true); }, "RandomAlignmentCheck", true},
        {"lawful's title row", [&] { Menu(w, "LawfulMenu")->setCurrentIndex(0); }, "RandomAlignmentCheck", false},
        {"ticked once more", [&] { Check(w, "RandomAlignmentCheck")->setChecked(true); }, "RandomAlignmentCheck", true},
        {"good's neutral row", [&] { Menu(w, "GoodMenu")->setCurrentIndex(2); }, "RandomAlignmentCheck", false},
        {"the gender Other", [&] { Menu(w, "GenderMenu")->setCurrentIndex(3); }, "RandomGenderCheck", false},
        {"an age", [&] { Menu(w, "AgeMenu")->setCurrentIndex(2); }, "RandomAgeCheck", false},
        {"a terrain", [&] { Menu(w, "TerrainMenu")->setCurrentIndex(5); }, "RandomTerrain", false},
        {"a size", [&] { Check(w, "RandomSizeCheck")->setChecked(true); Menu(w, "SizeMenu")->setCurrentIndex(0); },
         "RandomSizeCheck", false},
        {"a class", [&] { Menu(w, "ClassMenu")->setCurrentIndex(2); }, "RandomClassCheck", false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Check(w, c.box)->isChecked(), c.ticked) << c.what;
    }
}

// Covers the three ways the field is changed: keys, which are filtered, arrows, which walk a fixed
// ladder of values, and code, which may set a text that the ladder does not contain.
TEST_F(MonsterGenTest, HitDiceFieldFiltersKeysAndSteps)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    QLineEdit* level = Edit(w, "LevelEdit");
    level->clear();
    // Of the seven characters typed, only the digits and the slash get through, which leaves
    // "1/8". Backspace has to keep working in spite of the filter, and Return must add nothing.
    QTest::keyClicks(level, "1a./- 8");
    EXPECT_EQ(level->text(), "1/8");
    QTest::keyClick(level, Qt::Key_Backspace);
    EXPECT_EQ(level->text(), "1/");
    QTest::keyClick(level, Qt::Key_Return);
    EXPECT_EQ(level->text(), "1/");
    QTest::keyClicks(level, "16");

    struct Step {
        bool up;
        const char* result;
    };
    // The ladder runs 1/16, 1/8, 1/4, 1/2, 1 and then through whole numbers. Below 1 comes 1/2 and
    // not 0, and 1/16 is the lowest step. The list climbs to 3 and comes back down past 1, so the
    // change between whole numbers and fractions is tested both ways.
    const Step steps[] = {{false, "1/16"}, {true, "1/8"}, {true, "1/4"}, {true, "1/2"}, {true, "1"},
                          {true, "2"},     {true, "3"},   {false, "2"},  {false, "1"},  {false, "1/2"}};
    for (const Step& s : steps) {
        // The box is ticked anew before each step, because the step before it may have unticked it
        // by writing the field.
        Check(w, "RandomLevelCheck")->setChecked(true);
        s.up ? Arrows(w, "LittleArrows1")->ClickUp() : Arrows(w, "LittleArrows1")->ClickDown();
        EXPECT_EQ(level->text(), s.result);
        // A step that wrote the field unticks the box; "1/16" down writes nothing.
        EXPECT_EQ(Check(w, "RandomLevelCheck")->isChecked(), TextEquals(level->text(), u"1/16") && !s.up);
    }
    level->setText(QStringLiteral("1/3"));
    // "1/3" is not on the ladder, so neither arrow has a next value and the text stays. The box is
    // ticked after the text is set, since a change of the field unticks it; finding it still
    // ticked shows that the arrows wrote nothing.
    Check(w, "RandomLevelCheck")->setChecked(true);
    Arrows(w, "LittleArrows1")->ClickUp();
    Arrows(w, "LittleArrows1")->ClickDown();
    EXPECT_EQ(level->text(), "1/3");
    EXPECT_TRUE(Check(w, "RandomLevelCheck")->isChecked());
}

// The hit dice field's rule judges a paste as it judges the keys, and says why it refuses: a paste
// of hit dice is taken, one holding a blank is refused whole and the blank named, as a letter typed
// is. A paste into an ability cell is taken and counts in the totals at once.
TEST_F(MonsterGenTest, APasteMeetsTheRuleOfTheFieldsKeys)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // The window must be active before a field can hold the keyboard focus, which the check after
    // the click requires.
    ASSERT_TRUE(ListKeys::Activate(w));
    QLineEdit* level = Edit(w, "LevelEdit");
    QTest::mouseClick(level, Qt::LeftButton);
    ASSERT_TRUE(level->hasFocus());
    const auto tip = [] { return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString(); };
    struct Case {
        const char* what;
        const char* given; // pasted by Ctrl+V over the whole text, or typed after it
        bool typed;
        const char* after;
        const char* named; // what the tip names; none when the text was taken
    };
    // The text carries over from case to case: "1/2" is accepted in the second, and the three
    // refusals after it must leave it whole. In the last case the line break is named as a blank,
    // U+0020, so that is the character the rule meets when two lines are pasted.
    const Case cases[] = {
        {"hit dice pasted", "12", false, "12", nullptr},
        {"a fraction pasted", "1/2", false, "1/2", nullptr},
        {"a letter typed", "d", true, "1/2", "\"d\" (U+0064)"},
        {"two figures pasted", "5 6", false, "1/2", "\" \" (U+0020)"},
        {"a line pasted", "3\n4", false, "1/2", "\" \" (U+0020)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The placeholder tip replaces the one from the case before. If it is still showing after
        // the input, nothing was refused; if it is gone, the text has to name the refused
        // character.
        QToolTip::showText(QPoint(0, 0), QStringLiteral("(another tip)")); // Qt hides a tip only after a while
        if (c.typed) {
            QTest::keyClicks(level, QString::fromLatin1(c.given));
        } else {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.given));
            // Selecting everything first means an accepted paste replaces the old text, so "12"
            // becomes "1/2" and not a mixture of the two. It also makes a refusal that deleted the
            // selection visible.
            QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(level, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(level->text(), QString::fromLatin1(c.after));
        if (c.named)
            EXPECT_TRUE(tip().contains(QStringLiteral("cannot hold ") + QString::fromLatin1(c.named)
                                       + QStringLiteral(": it takes a number of hit dice")))
                << tip().toStdString();
        else
            EXPECT_EQ(tip(), QStringLiteral("(another tip)"));
    }
    QToolTip::hideText();

    // Column 0 has to be the chosen one, or a paste into its STR cell would not show in the
    // totals.
    Radio(w, "AttributesRadioButton", 0)->setChecked(true);
    QLineEdit* strength = Edit(w, "STRedit", 0);
    QTest::mouseClick(strength, Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("18"));
    QTest::keyClick(strength, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(strength, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(strength->text(), QStringLiteral("18"));
    EXPECT_EQ(Totals(w)[0], NumText(18 + Val(Edit(w, "STRModEdit", 0)->text()) + Val(Edit(w, "STRModEdit", 1)->text())));
}

TEST_F(MonsterGenTest, GroupAndSpecialAbilitySteppers)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* edit;
        const char* arrows;
        const char* start;
        bool up;
        const char* result;
    };
    // The group size stops at 1 and the ability count at 0 on the way down. An empty field counts
    // as 0, so a step up gives 1. The lower limit applies only to steps down: "-3" goes up to
    // "-2", but a step down would give -4 and is raised to 1.
    const Case cases[] = {
        {"GenerateGroupEdit", "LittleArrows2", "1", false, "1"},  {"GenerateGroupEdit", "LittleArrows2", "", true, "1"},
        {"GenerateGroupEdit", "LittleArrows2", "5", false, "4"},  {"GenerateGroupEdit", "LittleArrows2", "-3", true, "-2"},
        {"GenerateGroupEdit", "LittleArrows2", "-3", false, "1"}, {"SpecialAbilEdit", "SpecialAbilArrows", "0", false, "0"},
        {"SpecialAbilEdit", "SpecialAbilArrows", "", true, "1"},  {"SpecialAbilEdit", "SpecialAbilArrows", "4", false, "3"},
    };
    Check(w, "RandomSpecialAbil")->setChecked(true);
    for (const Case& c : cases) {
        Edit(w, c.edit)->setText(QString::fromLatin1(c.start));
        c.up ? Arrows(w, c.arrows)->ClickUp() : Arrows(w, c.arrows)->ClickDown();
        EXPECT_EQ(Edit(w, c.edit)->text(), c.result) << c.edit << " " << c.start;
    }
    // Neither the written counts nor the arrows untick this box, unlike the random box of the hit
    // dice field.
    EXPECT_TRUE(Check(w, "RandomSpecialAbil")->isChecked());
}

// Claw and bite are ticked at the start, so slam fills the limit of three and gore is the one too
// many. The newest tick is taken back and the earlier ones stay.
TEST_F(MonsterGenTest, AtMostThreeNaturalAttacks)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Check(w, "NAcheck", 2)->setChecked(true); // claw, bite, slam
    Check(w, "NAcheck", 3)->setChecked(true); // a fourth is undone
    EXPECT_FALSE(Check(w, "NAcheck", 3)->isChecked());
    EXPECT_TRUE(Check(w, "NAcheck", 0)->isChecked());
    // Unticking claw frees a place, and gore is then accepted. Bite, slam and gore now make three,
    // so the mouse click on claw at the end must be undone just like a tick set by code.
    Check(w, "NAcheck", 0)->setChecked(false);
    Check(w, "NAcheck", 3)->setChecked(true);
    EXPECT_TRUE(Check(w, "NAcheck", 3)->isChecked());
    QTest::mouseClick(Check(w, "NAcheck", 0), Qt::LeftButton);
    EXPECT_FALSE(Check(w, "NAcheck", 0)->isChecked());
}

TEST_F(MonsterGenTest, MovementModesAndTheirSpeeds)
{
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    ListBox* moves = List(w, "MovementModeList");
    auto click = [&](const char* name) { Control<QPushButton>(w, QString::fromLatin1(name))->click(); };
    // A new row is added at the end with an empty name and the speed "0", and it is not selected,
    // which the next steps rely on.
    click("NewMovementMode");
    ASSERT_EQ(moves->ListCount(), 6);
    EXPECT_EQ(moves->Cell(5, 0), "");
    EXPECT_EQ(moves->Cell(5, 1), "0");
    // No selection: nothing is deleted or stepped.
    click("DeleteMovementMode");
    Arrows(w, "MovementListArrows")->ClickUp();
    EXPECT_EQ(moves->ListCount(), 6);
    EXPECT_EQ(moves->Cell(0, 1), "30");
    // "Standard" stays, its speed steps.
    moves->SetListIndex(0);
    // Row 0 is protected from deletion, so the count stays at 6 even though the row is selected.
    click("DeleteMovementMode");
    EXPECT_EQ(moves->ListCount(), 6);
    Arrows(w, "MovementListArrows")->ClickUp();
    EXPECT_EQ(moves->Cell(0, 1), "35");
    // Speeds move in steps of 5: 30 goes up to 35, and two steps down bring it to 25.
    Arrows(w, "MovementListArrows")->ClickDown();
    Arrows(w, "MovementListArrows")->ClickDown();
    EXPECT_EQ(moves->Cell(0, 1), "25");
    moves->SetListIndex(1); // "Burrow", no speed
    Arrows(w, "MovementListArrows")->ClickDown();
    // An empty speed counts as 0 and cannot go lower, so the cell stays empty instead of turning
    // into "0". The first step up then writes 5.
    EXPECT_EQ(moves->Cell(1, 1), "");
    Arrows(w, "MovementListArrows")->ClickUp();
    EXPECT_EQ(moves->Cell(1, 1), "5");
    moves->SetListIndex(3); // "Fly"
    click("DeleteMovementMode");
    ASSERT_EQ(moves->ListCount(), 5);
    // Deleting "Fly" moves the rows below it up by one, so "Swim" now stands in row 3 and the
    // unnamed new row in row 4.
    EXPECT_EQ(moves->Cell(3, 0), "Swim");
}

} // namespace
