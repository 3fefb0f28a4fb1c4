// The character generator window: its controls and design values, the rolls into its three columns,
// race adjustments and totals, the class, race and name menus, the Random boxes and the arrows.
#include "chargen/ChargenTestEnv.h"

#include "generators/character/AbilityRolls.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// ---- The window as built -------------------------------------------------------------------------

TEST_F(ChargenTest, EveryControlHasItsKindCaptionAndDefault)
{
    // The checks below go through the pointer, so the test has to stop here if no window opened.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // The index picks one control out of a group sharing a name, and -1 means the name stands
    // alone. For the ability fields it is the column, and for RollTypeRadio it is the method
    // number, which is why those start at 3.
    struct Case {
        const char* name;
        int index;
        const char* kind;
        const char* text; // null: not checked
        int checked;      // -1: not a check box or radio button
    };
    // The ability fields and the totals have no expected text, because the opening roll fills them
    // with random numbers.
    const Case cases[] = {
        {"STRedit", 0, "ValueField", nullptr, -1},
        {"CHAedit", 2, "ValueField", nullptr, -1},
        {"STRRaceEdit", -1, "ValueField", "", -1},
        {"CHARaceEdit", -1, "ValueField", "", -1},
        {"STRtotalEdit", -1, "QLabel", nullptr, -1},
        {"StaticText7", -1, "QLabel", "STR", -1},
        {"StaticText33", -1, "QLabel", "CHA", -1},
        {"StaticText22", -1, "QLabel", "DEX", -1},
        {"StaticText38", -1, "QLabel", "Race Adjust.", -1},
        {"StaticText35", -1, "QLabel", "Total", -1},
        {"AttributesRadioButton", 0, "QRadioButton", "", 0},
        {"AttributesRadioButton", 1, "QRadioButton", "", 0},
        {"AttributesRadioButton", 2, "QRadioButton", "", 1},
        {"EnableRaceAdjust", -1, "QCheckBox", "", 1},
        {"GroupBox1", -1, "QGroupBox", "Attributes", -1},
        {"Separator2", -1, "QFrame", nullptr, -1},
        {"Separator3", -1, "QFrame", nullptr, -1},
        {"RaceMenu", -1, "QComboBox", "Choose a Race", -1},
        {"RandomRaceCheck", -1, "QCheckBox", "Random", 1},
        {"ClassMenu", -1, "QComboBox", "Choose a Class", -1},
        {"RandomClassCheck", -1, "QCheckBox", "Random", 1},
        {"HitdiceText", -1, "QLabel", "Hitdice for this Class:", -1},
        {"StaticText20", -1, "QLabel", "Character Level", -1},
        {"LevelEdit", -1, "ValueField", "1", -1},
        {"LittleArrows1", -1, "LittleArrows", nullptr, -1},
        {"LevelRangeMenu", -1, "QComboBox", "Random Range", -1},
        {"RandomLevelCheck", -1, "QCheckBox", "Random", 0},
        {"StaticText1", -1, "QLabel", "Character Name", -1},
        {"CharacterNameEdit", -1, "ValueField", "", -1},
        {"RandomNameCheck", -1, "QCheckBox", "Random", 1},
        {"NameTypeMenu", -1, "QComboBox", "Choose a Name Type", -1},
        {"LawfulMenu", -1, "QComboBox", "Alignment", -1},
        {"GoodMenu", -1, "QComboBox", "Alignment", -1},
        {"RandomAlignmentCheck", -1, "QCheckBox", "Random", 1},
        {"GenderMenu", -1, "QComboBox", "Choose a Gender", -1},
        {"RandomGenderCheck", -1, "QCheckBox", "Random", 1},
        {"AgeMenu", -1, "QComboBox", "Choose Age Range", -1},
        {"RandomAgeCheck", -1, "QCheckBox", "Random", 1},
        {"SocialStatusMenu", -1, "QComboBox", "Choose Social Status", -1},
        {"RandomMoneyCheck", -1, "QCheckBox", "Random", 1},
        {"RandomEquipmentCheck", -1, "QCheckBox", "", 0},
        {"EquipmentNumEdit", -1, "ValueField", "8", -1},
        {"EquipmentArrows", -1, "LittleArrows", nullptr, -1},
        {"StaticText41", -1, "QLabel", "Randomly generate a list of equipment. (Number of random item to generate)", -1},
        {"ToughnessGroupBox", -1, "QGroupBox", "Roll: Toughness", -1},
        {"RollTypeRadio", 3, "QRadioButton", "3D6", 1},
        {"RollTypeRadio", 4, "QRadioButton", "4D6 Keep 3", 0},
        {"RollTypeRadio", 5, "QRadioButton", "5D6 Keep 3", 0},
        {"RollTypeRadio", 6, "QRadioButton", "6D6 Keep 3", 0},
        {"RollTypeRadio", 7, "QRadioButton", "", 0},
        {"DcustomRollEdit", -1, "ValueField", "5", -1},
        {"StaticText36", -1, "QLabel", "D6  Keep", -1},
        {"KeepCustomRollEdit", -1, "ValueField", "4", -1},
        {"RerollButton", -1, "QPushButton", "Reroll", -1},
        {"RollToughnessRandom", -1, "QCheckBox", "Random", 0},
        {"Separator1", -1, "QFrame", nullptr, -1},
        {"GroupBox3", -1, "QGroupBox", "Hit Point Rolls", -1},
        {"HPadjustRadio", 0, "QRadioButton", "Unadjusted Rolls", 1},
        {"HPadjustRadio", 1, "QRadioButton", "25%  (1/4)", 0},
        {"HPadjustRadio", 2, "QRadioButton", "33%  (1/3)", 0},
        {"HPadjustRadio", 3, "QRadioButton", "50%  (1/2)", 0},
        {"StaticText37", -1, "QLabel", "Rolls below the percentage listed above will be thrown out.", -1},
        {"GroupBox2", -1, "QGroupBox", "Weapons and Armor", -1},
        {"RandomWeaponsCheck", -1, "QCheckBox", "", 1},
        {"StaticText28", -1, "QLabel", "Randomly pick weapons from the classes preferred weapon list.", -1},
        {"RandomArmorCheck", -1, "QCheckBox", "", 1},
        {"StaticText39", -1, "QLabel", "Randomly pick armor from the classes preferred armor list.", -1},
        {"Separator4", -1, "QFrame", nullptr, -1},
        {"OverrideCheck", -1, "QCheckBox", "", 1},
        {"StaticText40", -1, "QLabel", "A classes starting weapons and armor list overrides any random weapons or armor.", -1},
        {"StaticText21", -1, "QLabel", "Number  to Generate", -1},
        {"GenerateGroupEdit", -1, "ValueField", "1", -1},
        {"LittleArrows2", -1, "LittleArrows", nullptr, -1},
        {"GenerateButton", -1, "QPushButton", "Generate >>", -1},
        {"MultiRerollCheck", -1, "QCheckBox", "", 1},
        {"StaticText52", -1, "QLabel", "Reroll attributes when more than one character is generated at a time", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        QObject* control = Controls::FindControl(w, QString::fromLatin1(c.name), c.index);
        // Ends the whole test at the first missing control, since the next lines read through the
        // pointer.
        ASSERT_NE(control, nullptr);
        // Compares the exact class name from the meta-object, so a plain QLineEdit where a
        // ValueField belongs would fail even though it can hold the same text.
        EXPECT_STREQ(control->metaObject()->className(), c.kind);
        if (c.text)
            EXPECT_EQ(Controls::Text(control), QString::fromLatin1(c.text));
        // The cast is unchecked. It holds because the table gives a checked state of 0 or 1 just
        // to check boxes and radio buttons, which both derive from QAbstractButton.
        if (c.checked >= 0)
            EXPECT_EQ(static_cast<QAbstractButton*>(control)->isChecked(), c.checked == 1);
    }
    EXPECT_EQ(w->windowTitle(), "Character Generator");
    EXPECT_FALSE(w->UserEdited); // the first roll's totals are written
}

TEST_F(ChargenTest, PopupMenusHoldTheirFixedRows)
{
    // These six menus do not depend on data files, so their rows can be compared in full and in
    // order.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* menu;
        QStringList rows;
    };
    // The first row of each menu is its title and takes up index 0, so the real options count from
    // 1: in LevelRangeMenu, "7-9" is row 3.
    const Case cases[] = {
        {"LevelRangeMenu", {"Random Range", "1-3", "4-6", "7-9", "10-12", "13-15", "16-18", "19-20", "All"}},
        {"LawfulMenu", {"Alignment", "Lawful", "Neutral", "Chaotic"}},
        {"GoodMenu", {"Alignment", "Good", "Neutral", "Evil"}},
        {"GenderMenu", {"Choose a Gender", "Male", "Female", "Other"}},
        {"AgeMenu", {"Choose Age Range", "Young", "Prime", "Middle Age", "Old Age", "Ancient"}},
        {"SocialStatusMenu",
         {"Choose Social Status", "Beggar / Street Urchin", "Poor", "Lower Middle Class", "Middle Class",
          "Upper Class", "Rich", "Ultra Rich / Royalty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        auto* menu = Control<QComboBox>(w, QString::fromLatin1(c.menu));
        EXPECT_EQ(MenuRows(menu), c.rows);
        EXPECT_EQ(menu->currentIndex(), 0);
    }
}

TEST_F(ChargenTest, WindowIsFixedAtItsDesignedSizeAndPlaces)
{
    // Positions are compared to the pixel, so a change to fonts, margins or layout that moves a
    // control shows up here.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // Lets pending layout and resize events run first, otherwise the sizes read below might not be
    // final.
    QCoreApplication::processEvents();
    // Measures the content area, without the title bar and frame that the platform adds around it.
    EXPECT_EQ(w->centralWidget()->size(), QSize(900, 492));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // not resizable
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    struct Case {
        const char* name;
        int index;
        QRect box; // in the content area
    };
    const Case cases[] = {
        {"STRedit", 0, {21, 55, 33, 22}},         {"CHAedit", 2, {121, 243, 33, 22}},
        {"CHAtotalEdit", -1, {237, 244, 33, 20}}, {"RaceMenu", -1, {319, 32, 186, 22}},
        {"LevelEdit", -1, {319, 140, 64, 22}},    {"LevelRangeMenu", -1, {403, 142, 102, 19}},
        {"CharacterNameEdit", -1, {597, 31, 190, 22}}, {"EquipmentNumEdit", -1, {619, 267, 39, 22}},
        {"RollTypeRadio", 7, {23, 442, 25, 18}},  {"DcustomRollEdit", -1, {42, 443, 20, 18}},
        {"HPadjustRadio", 3, {223, 406, 124, 18}}, {"OverrideCheck", -1, {375, 423, 20, 20}},
        {"GenerateButton", -1, {731, 392, 138, 45}}, {"GroupBox1", -1, {13, 19, 270, 275}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = qobject_cast<QWidget*>(Controls::FindControl(w, QString::fromLatin1(c.name), c.index));
        ASSERT_TRUE(control);
        // A control's own position is relative to its parent, which may be a group box. Mapping
        // its corner to the central widget puts every box in the same coordinates.
        const QPoint at = control->mapTo(w->centralWidget(), QPoint(0, 0));
        EXPECT_EQ(QRect(at, control->size()), c.box);
    }
    EXPECT_EQ(Control<QLabel>(w, "StaticText27")->palette().color(QPalette::WindowText), QColor(102, 102, 102));
    EXPECT_EQ(Control<QLabel>(w, "StaticText34")->palette().color(QPalette::WindowText), QColor(168, 0, 0));
    EXPECT_EQ(Control<QLabel>(w, "HitdiceText")->palette().color(QPalette::WindowText), QColor(102, 102, 102));
    // The size is set in pixels. A font set in points would report -1 here.
    EXPECT_EQ(Control<QPushButton>(w, "GenerateButton")->font().pixelSize(), 18);
}

// ---- Rolls and totals --------------------------------------------------------------------------

TEST_F(ChargenTest, OpeningRollsTheThreeColumnsColumnByColumn)
{
    // Opens the window with a first roll whose results are known, so each cell can be compared
    // with the grid value for its ability and column.
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    for (int c = 0; c < 3; ++c)
        for (int a = 0; a < 6; ++a)
            EXPECT_EQ(w->AbilityEdit[size_t(a)][size_t(c)]->text(), GridValue(a, c)) << a << "," << c;
    // Column 2 makes the totals; no race yet.
    EXPECT_EQ(Totals(w), Cells(w, 2));
    // Showing the open window again rolls nothing and adds no rows.
    const int classRows = w->ClassMenu->count();
    // One die is put in the script as a detector. If choosing the command again rolled anything,
    // that die would be drawn and the count left would be 0.
    Random::Script({6});
    App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
    EXPECT_EQ(Random::ScriptLeft(), 1);
    EXPECT_EQ(CharacterGenWindow::Existing(), w);
    EXPECT_EQ(w->ClassMenu->count(), classRows);
}

TEST_F(ChargenTest, EveryMethodFillsTheCellsAndTheTotalsFollow)
{
    // The dice of one cell (ability a, column c), and what the cell then reads.
    using Dice = std::function<std::deque<int>(int a, int c)>;
    using Value = std::function<int(int a, int c)>;
    // Each case gives the dice as a function of the cell, so the script and the expected values
    // are both worked out from the same ability and column numbers.
    struct Case {
        const char* what;
        int method;
        const char* dice; // the custom fields
        const char* keep;
        Dice cellDice;
        Value cellValue;
    };
    // In the fixed methods the kept dice are a + 1, c + 1 and 6, so a cell reads a + c + 8:
    // ability 2 in column 1 keeps 3, 2 and 6 and reads 11. The added dice are ones, or equal to
    // the lowest kept, and dropping them leaves the sum alone. They sit at different places in the
    // list, so keeping the first three would not pass.
    const Case cases[] = {
        {"3D6", 3, "5", "4", [](int a, int c) { return std::deque<int>{a + 1, c + 1, 6}; },
         [](int a, int c) { return a + c + 8; }},
        {"4D6 Keep 3 drops the lowest", 4, "5", "4", [](int a, int c) { return std::deque<int>{1, a + 1, c + 1, 6}; },
         [](int a, int c) { return a + c + 8; }},
        {"5D6 Keep 3", 5, "5", "4", [](int a, int c) { return std::deque<int>{1, a + 1, 1, c + 1, 6}; },
         [](int a, int c) { return a + c + 8; }},
        {"6D6 Keep 3", 6, "5", "4", [](int a, int c) { return std::deque<int>{6, 1, a + 1, 1, c + 1, 1}; },
         [](int a, int c) { return a + c + 8; }},
        {"custom 5 keep 4", 7, "5", "4", [](int, int) { return std::deque<int>{1, 6, 3, 3, 2}; },
         [](int, int) { return 14; }},
        {"custom keep above the dice keeps all", 7, "5", "6", [](int, int) { return std::deque<int>{1, 6, 3, 3, 2}; },
         [](int, int) { return 15; }},
        {"custom counts drop their fractions", 7, "4.9", "3.2", [](int, int) { return std::deque<int>{3, 6, 1, 5}; },
         [](int, int) { return 14; }},
        {"custom without dice", 7, "", "4", [](int, int) { return std::deque<int>{}; }, [](int, int) { return 0; }},
        {"custom keeping none", 7, "5", "0", [](int, int) { return std::deque<int>{}; }, [](int, int) { return 0; }},
        {"custom with a huge count rolls the most dice", 7, "999999999", "999999999",
         [](int, int) { return std::deque<int>(AbilityRolls::kMostDice, 2); },
         [](int, int) { return 2 * AbilityRolls::kMostDice; }},
    };
    // One window serves all the cases, so each case sets the method and both custom fields again
    // before it rolls.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checking one radio button clears the one chosen before it. The custom fields are filled
        // for the fixed methods as well, and 5 and 4 there must not affect a 3D6 roll.
        w->RollTypeRadio[size_t(c.method)]->setChecked(true);
        w->DcustomRollEdit->setText(QString::fromLatin1(c.dice));
        w->KeepCustomRollEdit->setText(QString::fromLatin1(c.keep));
        std::deque<int> script;
        // The script has to follow the order in which the window rolls: all six abilities of one
        // column, then the next column. With the loops swapped, the dice would land in the wrong
        // cells. For 3D6 this makes 54 dice.
        for (int col = 0; col < 3; ++col)
            for (int a = 0; a < 6; ++a)
                for (int d : c.cellDice(a, col))
                    script.push_back(d);
        script.push_back(99); // left over: the roll drew no more than its dice
        Random::Script(script);
        w->RerollButton->click();
        EXPECT_EQ(Random::ScriptLeft(), 1);
        Random::ClearScript();
        for (int col = 0; col < 3; ++col)
            for (int a = 0; a < 6; ++a)
                EXPECT_EQ(w->AbilityEdit[size_t(a)][size_t(col)]->text(), QString::number(c.cellValue(a, col)))
                    << a << "," << col;
        // No race has been chosen, so the totals must equal the scores of column 2, the column
        // chosen by default.
        EXPECT_EQ(Totals(w), Cells(w, 2));
        EXPECT_EQ(w->RollMethod(), c.method);
    }
}

TEST_F(ChargenTest, TotalsFollowTheChosenColumnAndTyping)
{
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    // The choice is made after the roll, so the known scores stay and just the adjustments change.
    Choose(w->RaceMenu, "Elf"); // DEX +2, CON -2
    const QStringList elf = {"0", "2", "-2", "0", "0", "0"};
    ASSERT_EQ(Adjustments(w), elf);
    // Adds the elf's adjustments to one column of the known grid. Plain sums are enough here
    // because the elf has no Intelligence penalty, so the lower limit of 3 does not come into
    // play.
    auto expected = [&](int column) {
        QStringList out;
        for (int a = 0; a < 6; ++a)
            out << QString::number(GridValue(a, column).toInt() + elf[a].toInt());
        return out;
    };
    EXPECT_EQ(Totals(w), expected(2));

    // Typing into a column that is not chosen leaves the totals; choosing it shows them.
    QLineEdit* str0 = w->AbilityEdit[0][0];
    // Selecting everything first makes the typed keys replace the rolled score instead of being
    // added to it. Real key presses are sent because text set by code does not count as an edit.
    str0->selectAll();
    QTest::keyClicks(str0, "18");
    EXPECT_EQ(Totals(w), expected(2));
    w->AttributesRadioButton[0]->click();
    EXPECT_EQ(w->ChosenColumn(), 0);
    EXPECT_EQ(Totals(w)[0], "18");
    // Only Strength was typed over, so the other five totals must still come from the known values
    // of column 0.
    EXPECT_EQ(Totals(w).mid(1), expected(0).mid(1));

    // Typing into the chosen column: the totals follow each key. Letters are allowed.
    QLineEdit* dex0 = w->AbilityEdit[1][0];
    struct Typing {
        const char* keys;
        const char* total; // DEX, with the elf's +2
    };
    // The total uses the number the text begins with, plus 2: "1a" gives 1 + 2 = 3, while "a1" and
    // an empty field count as 0 and give 2.
    const Typing typing[] = {{"1a", "3"}, {"a1", "2"}, {"15", "17"}, {"", "2"}};
    for (const Typing& t : typing) {
        SCOPED_TRACE(t.keys);
        dex0->selectAll();
        // Empties the field by a key press, so the change counts as an edit. The last case depends
        // on this, since it types nothing afterwards.
        QTest::keyClick(dex0, Qt::Key_Delete);
        QTest::keyClicks(dex0, t.keys);
        EXPECT_EQ(Totals(w)[1], t.total);
    }
    // Typing an adjustment, and a fraction.
    QLineEdit* dexRace = w->RaceEdit[1];
    dexRace->selectAll();
    // The last typing case left the DEX score empty, so the total is 0 plus the adjustment, and
    // the fraction is kept.
    QTest::keyClicks(dexRace, "0.5");
    EXPECT_EQ(Totals(w)[1], "0.5");
    // A paste with the mouse is an edit too.
    QGuiApplication::clipboard()->setText(QStringLiteral("4"));
    // The selection makes the pasted 4 replace the 0.5. With the score still empty, the total
    // becomes 4.
    dexRace->selectAll();
    dexRace->paste();
    EXPECT_EQ(Totals(w)[1], "4");
    // Text written by the program alone does not recompute.
    w->RaceEdit[2]->setText(QStringLiteral("7"));
    // The CON total must still hold the elf's -2 from before, not the 7 just written into the
    // field.
    EXPECT_EQ(Totals(w)[2], expected(0)[2]);
}

// ---- Race, class and name menus ---------------------------------------------------------------

TEST_F(ChargenTest, MenusListTheEntriesTheirListsShow)
{
    // The menus show their lists as they stand, including separators, a row without text and
    // entries such as "Gone" and "Lost" whose files do not exist. A missing file is found out when
    // its row is chosen.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(MenuRows(w->ClassMenu),
              QStringList({"Choose a Class", "Fighter", "Wizard", "-", "Gone", "", "NoDie", "-"}));
    EXPECT_EQ(MenuRows(w->RaceMenu),
              QStringList({"Choose a Race", "Elf", "Dwarf", "-", "Lost", "Deep Elf", "Star Elf", "Both", "Short",
                           "Plain", "Odd", "-"}));
    // Only the character name files, each row standing for its own file past a file left out.
    EXPECT_EQ(MenuRows(w->NameTypeMenu),
              QStringList({"Choose a Name Type", "All Types", "Character:Dwarf", "Old Characters"}));
    // Rows 2 and 3 stand for name files 1 and 3, so a file cannot be worked out by subtracting a
    // fixed number from the row. The menu has to remember the file for each row. "All Types" and a
    // row past the end give an empty path.
    EXPECT_EQ(w->NameFileOfRow(2), Orlek::NameFiles.at(1));
    EXPECT_EQ(w->NameFileOfRow(3), Orlek::NameFiles.at(3));
    EXPECT_TRUE(w->NameFileOfRow(3).endsWith(QStringLiteral("/NameData/Old Characters")));
    EXPECT_EQ(w->NameFileOfRow(1), QString());
    EXPECT_EQ(w->NameFileOfRow(4), QString());
    // What counts as a choice.
    const bool classChoices[] = {false, true, true, false, true, false, true, false};
    for (int r = 0; r < w->ClassMenu->count(); ++r)
        EXPECT_EQ(CharacterGenWindow::IsChoice(w->ClassMenu, r), classChoices[r]) << r;
    // An index outside the menu is simply not a choice. A combo box reports -1 when it has no
    // current row, so callers can pass the current index without testing it first.
    EXPECT_FALSE(CharacterGenWindow::IsChoice(w->ClassMenu, 99));
    EXPECT_FALSE(CharacterGenWindow::IsChoice(w->ClassMenu, -1));
}

TEST_F(ChargenTest, MissingMenuListsLeaveTheFixedRows)
{
    // The lists are removed before the window opens because it fills its menus while opening.
    QFile::remove(DataDir() + QStringLiteral("/UserData/ChClassMenuList"));
    QFile::remove(DataDir() + QStringLiteral("/UserData/RaceMenuList"));
    QDir(DataDir() + QStringLiteral("/NameData/Character")).removeRecursively();
    QFile::remove(DataDir() + QStringLiteral("/NameData/Old Characters"));
    // Must come after the removals, so that the list of name files no longer holds the deleted
    // ones when the menu is built.
    ListNameFiles();
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(MenuRows(w->ClassMenu), QStringList{"Choose a Class"});
    EXPECT_EQ(MenuRows(w->RaceMenu), QStringList{"Choose a Race"});
    EXPECT_EQ(MenuRows(w->NameTypeMenu), QStringList({"Choose a Name Type", "All Types"}));
}

TEST_F(ChargenTest, ChoosingARaceLoadsItsAdjustments)
{
    // The known scores stay fixed for all the races, so each expected total depends just on the
    // adjustments of the race being tested.
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    struct Case {
        const char* race;
        QStringList adjustments; // "9": kept from before
    };
    const Case cases[] = {
        {"Elf", {"0", "2", "-2", "0", "0", "0"}},
        {"Dwarf", {"0", "0", "2", "0", "0", "-2"}},         // field 1 "0" still shows
        {"Deep Elf", {"0", "2", "-2", "2", "0", "-4"}},     // in a sub-folder
        {"Star Elf", {"-1", "3", "0", "0", "1", "2"}},      // only under UserData
        {"Both", {"4", "0", "0", "0", "0", "0"}},           // the shipped folder first
        {"Short", {"", "", "", "", "", ""}},                // the section's marker ends the file
        {"Plain", {"9", "9", "9", "9", "9", "9"}},          // no section: kept
        {"Odd", {"", "1", "1", "1", "1", "1"}},             // a row without ";"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        // Filling the fields with 9 first shows whether a race file really wrote to them. Without
        // this, a race with no section could not be told from one that happens to have the same
        // values as the race before it.
        for (QLineEdit* e : w->RaceEdit)
            e->setText(QStringLiteral("9"));
        // Ticked before every choice, so that finding it clear afterwards proves this choice
        // cleared it.
        w->RandomRaceCheck->setChecked(true);
        Choose(w->RaceMenu, QString::fromLatin1(c.race));
        EXPECT_EQ(Adjustments(w), c.adjustments);
        EXPECT_FALSE(w->RandomRaceCheck->isChecked());
        QStringList totals;
        for (int a = 0; a < 6; ++a)
            totals << AbilityRolls::TotalText(a, GridValue(a, 2), c.adjustments[a]);
        EXPECT_EQ(Totals(w), totals);
    }
    // A race file with no section or with malformed rows is accepted silently. A message is kept
    // for a file that cannot be found.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // The title row changes nothing, not even the Random box.
    w->RandomRaceCheck->setChecked(true);
    // Moves from "Odd" back to the title, so the adjustments checked below are still those of
    // "Odd".
    w->RaceMenu->setCurrentIndex(0);
    EXPECT_TRUE(w->RandomRaceCheck->isChecked());
    EXPECT_EQ(Adjustments(w), QStringList({"", "1", "1", "1", "1", "1"}));
}

TEST_F(ChargenTest, ARaceWhoseFileIsGoneIsReportedAndDropped)
{
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    // A race that loads correctly is chosen first, so there are adjustments and totals that the
    // failed choice could spoil.
    Choose(w->RaceMenu, "Elf");
    const QStringList totals = Totals(w);
    const int rows = w->RaceMenu->count();
    // The answer has to be ready before the choice, because the message appears while the choice
    // is being handled.
    dialogs->AnswerMessage(QStringLiteral("The Race File: Lost is missing... this items will be deleted from the Race menu."));
    Choose(w->RaceMenu, "Lost");
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(w->RaceMenu->count(), rows - 1);
    EXPECT_EQ(w->RaceMenu->findText(QStringLiteral("Lost")), -1);
    EXPECT_EQ(w->RaceMenu->currentIndex(), 0);
    // Choosing the missing race still switches the Random box off, although the menu falls back to
    // its title and the elf's adjustments stay.
    EXPECT_FALSE(w->RandomRaceCheck->isChecked());
    EXPECT_EQ(Adjustments(w), QStringList({"0", "2", "-2", "0", "0", "0"}));
    EXPECT_EQ(Totals(w), totals);
    // The menu list is unchanged: the race is back when the window opens again.
    Close(w);
    // The old pointer must not be used after closing, so it is replaced by the new window before
    // anything else is checked.
    w = Open();
    ASSERT_TRUE(w);
    EXPECT_NE(w->RaceMenu->findText(QStringLiteral("Lost")), -1);
}

TEST_F(ChargenTest, ChoosingAClassShowsItsHitDie)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        int row;
        const char* shown;
        const char* message; // null: none
    };
    // Rows are given by number in the menu's starting order. "Gone" must stay last: choosing it
    // removes row 4, which would move "NoDie" from row 6 to row 5 for any case after it.
    const Case cases[] = {
        {"Fighter", 1, "Hitdice for this Class: D10", nullptr},
        {"a class in a sub-folder", 2, "Hitdice for this Class: D4", nullptr},
        {"a class file without a hit die", 6, "Hitdice for this Class: D", nullptr},
        {"the title row", 0, "Hitdice for this Class: D", nullptr},
        {"a row without text", 5, "Hitdice for this Class: D", nullptr},
        {"a class whose file is gone", 4, "Hitdice for this Class: D",
         "The File Gone is missing! This Class has been removed from this menu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.message)
            dialogs->AnswerMessage(QString::fromLatin1(c.message));
        // Moves to another row first, because a combo box does not signal a change when its
        // current row is set again. The title row is reached from row 1, so the fighter's D10 has
        // to be cleared.
        w->ClassMenu->setCurrentIndex(c.row == 0 ? 1 : 0);
        // Has to follow the move above, which is a choice as well and would clear the box itself.
        w->RandomClassCheck->setChecked(true);
        w->ClassMenu->setCurrentIndex(c.row);
        EXPECT_EQ(w->HitdiceText->text(), QString::fromLatin1(c.shown));
        // Every row clears the Random box here, even the title and the empty row. The race menu
        // differs: its title row leaves the box alone.
        EXPECT_FALSE(w->RandomClassCheck->isChecked());
    }
    // Of the six cases, just the missing file may raise a message. A class file without a hit die
    // is shown as a bare "D" with no report.
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(w->ClassMenu->currentIndex(), 0);
    EXPECT_EQ(MenuRows(w->ClassMenu), QStringList({"Choose a Class", "Fighter", "Wizard", "-", "", "NoDie", "-"}));
}

TEST_F(ChargenTest, RaceAdjustmentSwitchZeroesAndReloads)
{
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, "Elf");
    // A click acts as the user would, switching the box and telling the window that it was
    // pressed.
    w->EnableRaceAdjust->click();
    EXPECT_FALSE(w->EnableRaceAdjust->isChecked());
    EXPECT_EQ(Adjustments(w), QStringList({"0", "0", "0", "0", "0", "0"}));
    // With every adjustment at 0, the totals are again the plain scores of column 2.
    EXPECT_EQ(Totals(w), Cells(w, 2));
    // Another race is still loaded while the switch is off, and the switch stays off.
    Choose(w->RaceMenu, "Dwarf");
    // The switch acts at the moment it is clicked. It does not block later choices, so the dwarf's
    // values appear while it is off.
    EXPECT_EQ(Adjustments(w), QStringList({"0", "0", "2", "0", "0", "-2"}));
    EXPECT_FALSE(w->EnableRaceAdjust->isChecked());
    // The first click turns the switch on and the second turns it off again, so the fields must
    // end up as zeros even though the dwarf's values were showing.
    w->EnableRaceAdjust->click();
    w->EnableRaceAdjust->click();
    EXPECT_EQ(Adjustments(w), QStringList({"0", "0", "0", "0", "0", "0"}));
    w->EnableRaceAdjust->click();
    // Switching on brings back the values of the race chosen now, the dwarf, not those of the elf
    // that was chosen when the switch was first turned off.
    EXPECT_EQ(Adjustments(w), QStringList({"0", "0", "2", "0", "0", "-2"}));
    EXPECT_EQ(Totals(w)[2], QString::number(GridValue(2, 2).toInt() + 2));
}

// ---- Random boxes and arrows ------------------------------------------------------------------------

TEST_F(ChargenTest, OptionControlsSetOrClearTheirRandomBoxes)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // Each case pairs an action with the box it should affect and the state that box should end
    // in.
    struct Case {
        const char* what;
        std::function<void()> act;
        QCheckBox* box;
        bool ticked;
    };
    // Both helpers just build an action and touch nothing yet. The keys or the row change take
    // effect when the loop below runs the action.
    auto type = [](QLineEdit* e, const char* keys) { return [e, keys] { QTest::keyClicks(e, keys); }; };
    auto pick = [](QComboBox* m, int row) { return [m, row] { m->setCurrentIndex(row); }; };
    // Naming an exact value clears the Random box, while picking a level range or a name type
    // ticks it, since those describe what a random pick may give. The order counts: each title row
    // comes after another row of the same menu, because setting row 0 on a menu already at row 0
    // would signal nothing.
    const Case cases[] = {
        {"lawful row", pick(w->LawfulMenu, 2), w->RandomAlignmentCheck, false},
        {"lawful title row", pick(w->LawfulMenu, 0), w->RandomAlignmentCheck, false},
        {"good row", pick(w->GoodMenu, 3), w->RandomAlignmentCheck, false},
        {"typing a level", type(w->LevelEdit, "4"), w->RandomLevelCheck, false},
        {"a level range", pick(w->LevelRangeMenu, 3), w->RandomLevelCheck, true},
        {"the range title row", pick(w->LevelRangeMenu, 0), w->RandomLevelCheck, true},
        {"typing a name", type(w->CharacterNameEdit, "Ann"), w->RandomNameCheck, false},
        {"a name type", pick(w->NameTypeMenu, 1), w->RandomNameCheck, true},
        {"the name type title row", pick(w->NameTypeMenu, 0), w->RandomNameCheck, true},
        {"a gender", pick(w->GenderMenu, 2), w->RandomGenderCheck, false},
        {"an age", pick(w->AgeMenu, 5), w->RandomAgeCheck, false},
        {"the age title row", pick(w->AgeMenu, 0), w->RandomAgeCheck, false},
        {"a social status", pick(w->SocialStatusMenu, 7), w->RandomMoneyCheck, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the box in the opposite state, so a case passes only if its action really changed
        // it.
        c.box->setChecked(!c.ticked);
        c.act();
        EXPECT_EQ(c.box->isChecked(), c.ticked);
    }
}

TEST_F(ChargenTest, ArrowsStepTheirFieldsAndOnlyTheLevelFixesItsOption)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        LittleArrows* arrows;
        bool up;
        QLineEdit* field;
        const char* before;
        const char* after;
    };
    // Text that is not a number counts as 0, so one step up from "abc" gives 1. Up has no top
    // limit, and 20 goes to 21. For the level and the group size, down gives at least 1, even from
    // an empty field. The equipment field instead ignores down unless its number is above 1, so 0
    // and "abc" stay as they are.
    const Case cases[] = {
        {w->LittleArrows1, false, w->LevelEdit, "1", "1"},     {w->LittleArrows1, false, w->LevelEdit, "5", "4"},
        {w->LittleArrows1, true, w->LevelEdit, "20", "21"},    {w->LittleArrows1, true, w->LevelEdit, "abc", "1"},
        {w->LittleArrows1, false, w->LevelEdit, "", "1"},      {w->LittleArrows1, true, w->LevelEdit, "-3", "-2"},
        {w->LittleArrows2, false, w->GenerateGroupEdit, "1", "1"}, {w->LittleArrows2, true, w->GenerateGroupEdit, "0", "1"},
        {w->LittleArrows2, true, w->GenerateGroupEdit, "6", "7"}, {w->LittleArrows2, false, w->GenerateGroupEdit, "abc", "1"},
        {w->EquipmentArrows, true, w->EquipmentNumEdit, "8", "9"}, {w->EquipmentArrows, true, w->EquipmentNumEdit, "abc", "1"},
        {w->EquipmentArrows, false, w->EquipmentNumEdit, "2", "1"}, {w->EquipmentArrows, false, w->EquipmentNumEdit, "1", "1"},
        {w->EquipmentArrows, false, w->EquipmentNumEdit, "0", "0"}, {w->EquipmentArrows, false, w->EquipmentNumEdit, "abc", "abc"},
    };
    // Collects every check box in the window, so a step that clears an unrelated option is caught
    // too.
    QList<QCheckBox*> boxes = w->findChildren<QCheckBox*>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.before + (c.up ? " up" : " down"));
        c.field->setText(QString::fromLatin1(c.before));
        // All boxes are ticked again for each case, since an earlier step on the level has cleared
        // one of them.
        for (QCheckBox* b : boxes)
            b->setChecked(true);
        if (c.up)
            c.arrows->ClickUp();
        else
            c.arrows->ClickDown();
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.after));
        for (QCheckBox* b : boxes) {
            // The one box a step may clear is the random level box, and just for the level's own
            // arrows. Both directions clear it, even when the number stays the same, as with 1
            // stepped down.
            const bool fixesLevel = c.field == w->LevelEdit && b == w->RandomLevelCheck;
            EXPECT_EQ(b->isChecked(), !fixesLevel) << b->objectName().toStdString();
        }
    }
}

// ---- Opening, closing and the Window menu ----------------------------------------------------------

TEST_F(ChargenTest, OnlyCreateCharacterGivesTheWindowAWindowMenuEntry)
{
    // This command opens the same window as the other one but leaves the Window menu empty, as the
    // next checks show.
    App::ChooseMenuItem(QStringLiteral("FileNewCharacter"));
    CharacterGenWindow* w = CharacterGenWindow::Existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(EntryTexts(), QStringList{});
    EXPECT_EQ(w->pos().y(), 165);
    // The window is already open, so this keeps it and adds the missing menu entry. Choosing the
    // command a second time must not add another.
    App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
    App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
    EXPECT_EQ(CharacterGenWindow::Existing(), w);
    EXPECT_EQ(WindowTitles(), QStringList{"Character Generator"});
    EXPECT_EQ(EntryTexts(), QStringList{"Character Generator"});
    EXPECT_TRUE(App::MenuItem(QStringLiteral("FileCloseWindow"))->isEnabled());
    App::ChooseMenuItem(QStringLiteral("FileCloseWindow"));
    // Closing schedules the window for deletion instead of deleting it at once. Sending the
    // deferred delete events here carries that out, so the check below finds no window. The old
    // pointer is dead from this point on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CharacterGenWindow::Existing(), nullptr);
    EXPECT_EQ(EntryTexts(), QStringList{});
    // The accessor builds a new window and shows it.
    CharacterGenWindow* again = CharacterGenWindow::Instance();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(EntryTexts(), QStringList{});
}

TEST_F(ChargenTest, ReopeningStartsFromTheDesignValues)
{
    // Changes one or more of every kind of control, then closes and opens again. Any value that
    // survived would show that state is kept outside the window.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    // Typing a name also clears its Random box, as choosing a class does further down, so the last
    // two checks prove that those boxes are set back as well.
    QTest::keyClicks(w->CharacterNameEdit, "Ann");
    w->LevelEdit->setText(QStringLiteral("7"));
    w->GenerateGroupEdit->setText(QStringLiteral("4"));
    w->EquipmentNumEdit->setText(QStringLiteral("3"));
    w->RandomWeaponsCheck->setChecked(false);
    w->RandomEquipmentCheck->setChecked(true);
    w->AttributesRadioButton[0]->setChecked(true);
    Choose(w->GenderMenu, "Female");
    Choose(w->ClassMenu, "Fighter");
    Close(w);
    // The fields are read from the new window, because the one edited above is gone.
    w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CharacterNameEdit->text(), "");
    EXPECT_EQ(w->LevelEdit->text(), "1");
    EXPECT_EQ(w->GenerateGroupEdit->text(), "1");
    EXPECT_EQ(w->EquipmentNumEdit->text(), "8");
    EXPECT_TRUE(w->RandomWeaponsCheck->isChecked());
    EXPECT_FALSE(w->RandomEquipmentCheck->isChecked());
    EXPECT_EQ(w->ChosenColumn(), 2);
    EXPECT_EQ(w->GenderMenu->currentIndex(), 0);
    EXPECT_EQ(w->ClassMenu->currentIndex(), 0);
    EXPECT_TRUE(w->RandomClassCheck->isChecked());
    EXPECT_TRUE(w->RandomNameCheck->isChecked());
}

TEST_F(ChargenTest, ShippedMenusOfferTheShippedClassesAndRaces)
{
    // Swaps the small test data for the shipped files. This must be finished, and the name files
    // listed again, before the window opens and reads them.
    QDir(DataDir()).removeRecursively();
    CopyShippedData();
    ListNameFiles();
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    // Every shipped class: the base classes, the NPC classes and the psionic classes.
    EXPECT_EQ(MenuRows(w->ClassMenu),
              QStringList({"Choose a Class", "Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin",
                           "Ranger", "Rogue", "Sorcerer", "Wizard", "-", "Adept", "Aristocrat", "Commoner", "Expert",
                           "Warrior", "-", "Clairsentience (Seer Psion)", "Psychic Warrior"}));
    EXPECT_EQ(MenuRows(w->RaceMenu),
              QStringList({"Choose a Race", "Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling"}));
    // Asks for at least one name file after the two fixed rows, without fixing how many are
    // shipped.
    EXPECT_GE(w->NameTypeMenu->count(), 3);
    // Starts at row 2 to pass over the title and "All Types". Every row after them must be a
    // character name file.
    for (int r = 2; r < w->NameTypeMenu->count(); ++r)
        EXPECT_TRUE(w->NameTypeMenu->itemText(r).startsWith(QStringLiteral("Character:"))) << r;
    struct ClassCase {
        const char* name;
        const char* die;
    };
    // A sample of four different hit dice, enough to show that the shipped class files are found
    // and read through the menu.
    const ClassCase classes[] = {{"Barbarian", "12"}, {"Fighter", "10"}, {"Rogue", "6"}, {"Wizard", "4"}};
    for (const ClassCase& c : classes) {
        Choose(w->ClassMenu, QString::fromLatin1(c.name));
        EXPECT_EQ(w->HitdiceText->text(), QStringLiteral("Hitdice for this Class: D") + QString::fromLatin1(c.die)) << c.name;
    }
    Choose(w->RaceMenu, "Half-Orc");
    // In ability order this is Strength +2, Intelligence -2 and Charisma -2.
    EXPECT_EQ(Adjustments(w), QStringList({"2", "0", "0", "-2", "0", "-2"}));
    EXPECT_EQ(Totals(w)[0], QString::number(GridValue(0, 2).toInt() + 2));
    // A half-orc rolled Intelligence 4 starts with 3, not 2.
    w->AbilityEdit[AbilityRolls::kIntelligence][2]->setText(QStringLiteral("4"));
    Choose(w->RaceMenu, "Human");
    Choose(w->RaceMenu, "Half-Orc");
    EXPECT_EQ(Totals(w)[AbilityRolls::kIntelligence], QStringLiteral("3"));
    // None of the shipped classes or races chosen above may be reported as missing its file.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

} // namespace
