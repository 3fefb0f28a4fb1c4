// "Generate >>": creatures made as new sheets from the window's choices, with the creature class
// applied and their hit points rolled, alone and in groups.
#include "monstergen/MonsterGenTestEnv.h"

#include "common/HostileTargets.h"
#include "common/MenuByHand.h"
#include "common/UnusableClassFiles.h"
#include "common/TestEnv.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/MenuText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTest>

#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Field {
    const char* control;
    QString text;
    int index = -1;
};

class MonsterGenRunTest : public MonsterGenTest {
protected:
    // The window with every identity option fixed: a creature of `className`, `size` and
    // `hitDice`, Chaotic Evil, named "Vermithrax", no special abilities drawn, and the ability
    // totals from the roll column STR 10, DEX 10, CON `conRoll`, INT 14, WIS 10, CHA 10 plus the
    // size's modifiers.
    MonsterGenWindow* Fixed(const QString& className, const QString& size, const QString& hitDice, int conRoll = 12,
                            int hitPointRule = 3)
    {
        MonsterGenWindow* w = Open();
        if (!w)
            return nullptr;
        ChooseRow(Menu(w, "ClassMenu"), className);
        ChooseRow(Menu(w, "SizeMenu"), size);
        Edit(w, "LevelEdit")->setText(hitDice);
        ChooseRow(Menu(w, "LawfulMenu"), u"Chaotic"_s);
        ChooseRow(Menu(w, "GoodMenu"), u"Evil"_s);
        Edit(w, "CharacterNameEdit")->setText(u"Vermithrax"_s);
        ChooseRow(Menu(w, "GenderMenu"), u"Female"_s);
        ChooseRow(Menu(w, "AgeMenu"), u"Prime"_s);
        ChooseRow(Menu(w, "TerrainMenu"), u"Mountain"_s);
        Edit(w, "SpecialAbilEdit")->setText(u"0"_s);
        Radio(w, "HPadjustRadio", hitPointRule)->setChecked(true);
        const int rolls[] = {10, 10, conRoll, 14, 10, 10};
        static const char* const kCells[] = {"STRedit", "DEXedit", "CONedit", "INTedit", "WISedit", "CHAedit"};
        for (int a = 0; a < 6; ++a)
            Edit(w, kCells[a], 2)->setText(QString::number(rolls[a]));
        w->UserEdited = true;
        w->TotalAttributes();
        return w;
    }

    void TearDown() override
    {
        DropSheets();
        MonsterGenTest::TearDown();
    }

    // The generated sheets hold unsaved creatures: they go without the question a close asks.
    static void DropSheets()
    {
        for (CharacterW* sheet : Sheets()) {
            App::DeleteMenu(sheet);
            delete sheet;
        }
    }

    static void Generate(MonsterGenWindow* w) { Control<QPushButton>(w, u"GenerateButton"_s)->click(); }

    // The sheets shown, in the order they were made.
    static std::vector<CharacterW*> Sheets()
    {
        std::vector<CharacterW*> out;
        for (QWidget* window : App::Windows())
            if (CharacterW* sheet = CharacterW::FromWindow(window))
                out.push_back(sheet);
        return out;
    }

    static QString Text(CharacterW* sheet, const char* control, int index = -1)
    {
        return ControlText(sheet, QString::fromLatin1(control), index);
    }
};

TEST_F(MonsterGenRunTest, ChosenCreaturesComeOutAsTheRulesMakeThem)
{
    struct Case {
        const char* what;
        const char* className;
        const char* size;
        const char* hitDice;
        int conRoll;
        int hitPointRule;
        std::deque<int> dice; // the hit dice after the first, rerolls included
        std::vector<Field> fields;
    };
    const Case cases[] = {
        {"large dragon of 12 hit dice, half-die rerolls",
         "Dragon", "Large", "12", 12, 3, {1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
         // CON 12 + 4 for Large: +3. First hit die 12 + 3, eleven more 6 + 3 each (the 1 rolled again).
         {{"HitPointsTotalEdit", u"114"_s}, {"HitPointsCurrentEdit", u"114"_s}, {"LevelEdit", u"12"_s},
          {"ClassEdit", u"Dragon"_s}, {"RaceTypeEdit", u"Dragon"_s}, {"SizeEdit", u"Large"_s},
          {"AlignmentEdit", u"Chaotic Evil"_s}, {"GenderEdit", u"Female"_s}, {"AgeEdit", u"Prime"_s},
          {"ClimateTerrainEdit", u"Mountain"_s}, {"NameEdit", u"Vermithrax"_s},
          {"STRbaseEdit", u"18"_s}, {"DEXbaseEdit", u"8"_s}, {"CONbaseEdit", u"16"_s}, {"INTbaseEdit", u"14"_s},
          {"ACnaturalArEdit", u"2"_s},
          {"BaseAttackBonusEdit", u"12"_s}, {"NumberAttacksEdit", u"3"_s}, {"FortBaseSaveEdit", u"8"_s},
          {"RefBaseSaveEdit", u"8"_s}, {"WillBaseSaveEdit", u"8"_s},
          {"WeaponNameEdit", u"Claw"_s, 1}, {"WeaponDamageEdit", u"1d8"_s, 1},
          {"WeaponNameEdit", u"Bite"_s, 2}, {"WeaponDamageEdit", u"2d6"_s, 2}, {"WeaponNameEdit", u""_s, 3},
          {"SpecialAbilEdit", u"Darkvision 60 ft.\rLow-light vision\rImmunity to magic sleep and paralysis effects"_s}}},
        {"large construct: the size's hit points count once, the die stays the class's",
         "Construct", "Large", "2", 12, 3, {5},
         {{"HitPointsTotalEdit", u"51"_s}, {"WeaponDamageEdit", u"1d6"_s, 1}}},
        {"a quarter hit die", "Dragon", "Large", "1/4", 12, 3, {},
         {{"HitPointsTotalEdit", u"6"_s}, {"LevelEdit", u"1"_s}}},
        {"a typed fraction by zero counts the whole die", "Dragon", "Large", "1/0", 12, 3, {},
         {{"HitPointsTotalEdit", u"15"_s}, {"LevelEdit", u"1"_s}}},
        {"a fraction without divisor counts the whole die", "Dragon", "Large", "1/", 12, 3, {},
         {{"HitPointsTotalEdit", u"15"_s}}},
        {"every further hit die adds at least 1", "Dragon", "Small", "3", 4, 0, {1, 1},
         {{"CONbaseEdit", u"2"_s}, {"HitPointsTotalEdit", u"10"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterGenWindow* w = Fixed(QString::fromLatin1(c.className), QString::fromLatin1(c.size),
                                    QString::fromLatin1(c.hitDice), c.conRoll, c.hitPointRule);
        ASSERT_TRUE(w);
        Random::Script(c.dice);
        Generate(w);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        const std::vector<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 1u);
        for (const Field& f : c.fields)
            EXPECT_EQ(Text(sheets[0], f.control, f.index), f.text) << f.control << " " << f.index;
        EXPECT_TRUE(EntryTexts().contains(sheets[0]->windowTitle()));
        DropSheets();
        CloseAllWindows();
        Random::ClearScript();
    }
}

TEST_F(MonsterGenRunTest, AGroupOfThreeGivesThreeSheetsInTheWindowMenu)
{
    Random::Seed(20);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Edit(w, "GenerateGroupEdit")->setText(u"3"_s);
    Check(w, "RandomSizeCheck")->setChecked(true);
    Check(w, "RandomLevelCheck")->setChecked(true);
    const QStringList before = Column(w, "edit", 2);
    const int activations = AppShell::Instance().Activations();
    Generate(w);
    const std::vector<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    // Each sheet comes to the front as it is made; only the last is activated, once, at the end.
    EXPECT_EQ(AppShell::Instance().Activations() - activations, 1);
    EXPECT_EQ(App::FrontWindow(), sheets.front());
    QStringList titles;
    for (CharacterW* sheet : sheets) {
        titles << sheet->windowTitle();
        EXPECT_TRUE(EntryTexts().contains(sheet->windowTitle())) << sheet->windowTitle().toStdString();
        EXPECT_FALSE(Text(sheet, "ClassEdit").isEmpty());
        const int hitDice = Text(sheet, "LevelEdit").toInt();
        EXPECT_GE(hitDice, 1);
        EXPECT_LE(hitDice, 21);
        EXPECT_GE(Text(sheet, "HitPointsTotalEdit").toInt(), hitDice);
        EXPECT_EQ(Text(sheet, "HitPointsCurrentEdit"), Text(sheet, "HitPointsTotalEdit"));
    }
    // Every member of a group gets a drawn name; the window shows a fresh roll afterwards.
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), 3);
    EXPECT_NE(Column(w, "edit", 2), before);
    EXPECT_EQ(Menu(w, "LevelRangeMenu")->currentText(), "Any");
    EXPECT_TRUE(Control<QPushButton>(w, u"GenerateButton"_s)->isEnabled());
}

TEST_F(MonsterGenRunTest, TheClassDrawReachesEveryClassOfTheMenu)
{
    // A menu of one class gives creatures of it.
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Dragon\n"_s);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Generate(w);
    ASSERT_EQ(Sheets().size(), 1u);
    EXPECT_EQ(Text(Sheets()[0], "ClassEdit"), "Dragon");
    EXPECT_TRUE(Check(w, "RandomClassCheck")->isChecked());
    DropSheets();
    CloseAllWindows();

    // With a separator between, the first class is as likely as the other: the first die picks it.
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Animal\nX,X,<<Separator >>\nX,X,Vermin\n"_s);
    w = Open();
    ASSERT_TRUE(w);
    Random::Script({1});
    Generate(w);
    ASSERT_EQ(Sheets().size(), 1u);
    EXPECT_EQ(Text(Sheets()[0], "ClassEdit"), "Animal");
}

TEST_F(MonsterGenRunTest, WithoutAClassToDrawTheRunSaysSoOnceAndMakesNothing)
{
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Ghost\n"_s);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Edit(w, "GenerateGroupEdit")->setText(u"5"_s);
    dialogs->AnswerMessage(MonsterGenWindow::MissingClassMessage(u"Ghost"_s));
    dialogs->AnswerMessage(MonsterGenWindow::NoClassMessage());
    Generate(w);
    EXPECT_TRUE(Sheets().empty());
    EXPECT_EQ(dialogs->messages.size(), 2);
    EXPECT_TRUE(Control<QPushButton>(w, u"GenerateButton"_s)->isEnabled());
}

// A creature class chosen by hand whose file goes bad before Generate (removed, grown past the rules
// files' limit, put back as a named pipe) leaves the menu with one message, as it would had it been
// bad when chosen; the group is made of the first class left, every creature complete and shown with
// its Window-menu entry, and no half-made sheet of the bad class appears. A drawn class whose file
// is missing (not looked at when drawn, with the creature type's adjustments off) goes the same way.
TEST_F(MonsterGenRunTest, AClassWhoseFileWentBadLeavesTheMenuAndTheGroupGoesOn)
{
    const QString wyrm = DataDir() + u"/UserData/CreatureClassFiles/Wyrm"_s;
    const QByteArray dragon = TestEnv::ReadFile(DataDir() + u"/CreatureClassFiles/Dragon"_s);
    const QString missing = MonsterGenWindow::MissingClassMessage(u"Wyrm"_s);
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString told;
        bool drawn = false;
    };
    const Case cases[] = {
        {"removed", [&] { ASSERT_TRUE(QFile::remove(wyrm)); }, missing},
        {"grown past its limit",
         [&] { ASSERT_TRUE(QFile::resize(wyrm, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1)); },
         OutsideFiles::TooLargeMessage(wyrm, OutsideFiles::Kind::RulesData)},
        // The class files are looked up among regular files: a pipe is no class file.
        {"a named pipe",
         [&] {
             ASSERT_TRUE(QFile::remove(wyrm));
             ASSERT_TRUE(HostileTargets::Make(HostileTargets::Kind::Pipe, wyrm, DataDir() + u"/../aside"_s));
         },
         missing},
        {"removed, then drawn", [&] { ASSERT_TRUE(QFile::remove(wyrm)); }, missing, true},
    };
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Dragon\nX,X,Wyrm\n"_s);
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropSheets();
        CloseAllWindows();
        QFile::remove(wyrm);
        TestEnv::WriteFile(wyrm, dragon);
        dialogs->messages.clear();
        MonsterGenWindow* w = Fixed(u"Wyrm"_s, u"Large"_s, u"3"_s);
        ASSERT_TRUE(w);
        Edit(w, "GenerateGroupEdit")->setText(u"2"_s);
        if (c.drawn) {
            QTest::mouseClick(Check(w, "CreatureTypeCheck"), Qt::LeftButton);
            ASSERT_FALSE(Check(w, "CreatureTypeCheck")->isChecked());
            Random::Script({2}); // the second row of the menu: Wyrm
            QTest::mouseClick(Check(w, "RandomClassCheck"), Qt::LeftButton);
            ASSERT_TRUE(Check(w, "RandomClassCheck")->isChecked());
        }
        c.spoil();
        QTest::mouseClick(Control<QPushButton>(w, u"GenerateButton"_s), Qt::LeftButton);
        Random::ClearScript();
        EXPECT_EQ(dialogs->messages, QStringList{c.told});
        EXPECT_EQ(Rows(Menu(w, "ClassMenu")), QStringList{u"Dragon"_s});
        const std::vector<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 2u);
        QStringList entries;
        for (int i = 0; App::ViewWindowName(i); ++i)
            entries << MenuText::Caption(App::ViewWindowName(i));
        for (CharacterW* sheet : sheets) {
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(Text(sheet, "ClassEdit"), "Dragon");
            EXPECT_GT(Text(sheet, "HitPointsTotalEdit").toInt(), 0);
            EXPECT_TRUE(entries.contains(sheet->windowTitle()));
        }
        EXPECT_TRUE(Control<QPushButton>(w, u"GenerateButton"_s)->isEnabled());
    }
}

// A creature class file too large to read goes as a missing one does: chosen or drawn, it leaves the
// menu with one message saying why, and the creature is made of a class that can be read.
TEST_F(MonsterGenRunTest, ACreatureClassFileTooLargeToReadLeavesTheMenuAndIsToldOnce)
{
    const QString huge = DataDir() + u"/UserData/CreatureClassFiles/Huge"_s;
    TestEnv::WriteFile(huge, TestEnv::ReadFile(DataDir() + u"/CreatureClassFiles/Dragon"_s));
    ASSERT_TRUE(QFile::resize(huge, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    const QStringList told{OutsideFiles::TooLargeMessage(huge, OutsideFiles::Kind::RulesData)};
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Dragon\nX,X,Huge\n"_s);
    dialogs->SetMessagesAllowed(true);
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "chosen");
        dialogs->messages.clear();
        MonsterGenWindow* w = Open();
        ASSERT_TRUE(w);
        if (drawn)
            Random::Script({2}); // the second row of the menu
        else
            ChooseRow(Menu(w, "ClassMenu"), u"Huge"_s);
        Generate(w);
        EXPECT_EQ(dialogs->messages, told);
        EXPECT_EQ(Rows(Menu(w, "ClassMenu")), QStringList{u"Dragon"_s});
        ASSERT_EQ(Sheets().size(), 1u);
        EXPECT_EQ(Text(Sheets()[0], "ClassEdit"), "Dragon");
        EXPECT_GT(Text(Sheets()[0], "HitPointsTotalEdit").toInt(), 0);
        DropSheets();
        CloseAllWindows();
    }
}

// A creature class file that cannot be used goes as a missing one does: emptied, holding no class
// (its kind line, the first line that is not a comment, names no kind of class: misspelt, a blank
// after the word, other text, a blank line before it, NUL bytes before it), or one the user may not
// read. Whether it was bad when the class was chosen or went bad before Generate, the user is told
// why once, the class leaves the menu, and the run (one creature, or a group of ten) is made of the
// first class left, every creature complete; Generate again says nothing more and makes no creature
// of that class either. The control, the same class with a comment line and CR LF line ends, makes
// complete Wyrms without a word.
TEST_F(MonsterGenRunTest, AClassFileThatCannotBeUsedGoesAsAMissingOneDoes)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QString wyrm = DataDir() + u"/UserData/CreatureClassFiles/Wyrm"_s;
    const QByteArray dragon = TestEnv::ReadFile(DataDir() + u"/CreatureClassFiles/Dragon"_s);
    ASSERT_TRUE(dragon.startsWith("#The following is Open Gaming Content"));
    struct Case {
        std::string what;
        std::function<void()> spoil;
        QString told; // "" for the control: the file is used
    };
    std::vector<Case> cases = {
        {"emptied", [&] { ASSERT_TRUE(QFile::resize(wyrm, 0)); },
         u"The class file \"Wyrm\" cannot be used: it is empty."_s},
        {"holding no class", [&] { TestEnv::WriteFile(wyrm, "#Notes on wyrms\rLarge and old.\r\r"); },
         u"The class file \"Wyrm\" cannot be used: line 2, its first line that is not a comment, reads \"Large and "
         u"old.\"; that line must name the kind of class, \"StandardCharacterClass\", \"PrestigeCharacterClass\" or "
         u"\"CreatureClass\", and nothing else."_s},
        {"unreadable",
         [&] {
             ASSERT_TRUE(QFile::setPermissions(wyrm, QFileDevice::WriteOwner));
             ASSERT_FALSE(QFile(wyrm).open(QIODevice::ReadOnly)) << "the file must be unreadable to the test";
         },
         u"The file \"Wyrm\" was not read: it could not be opened."_s},
    };
    for (const UnusableClassFiles::Content& c : UnusableClassFiles::Rows(dragon, u"Wyrm"_s))
        cases.push_back({c.what, [&wyrm, bytes = c.bytes] { TestEnv::WriteFile(wyrm, bytes); }, c.told});
    const auto count = [](MonsterGenWindow* w, const QString& number) {
        QLineEdit* edit = Edit(w, "GenerateGroupEdit");
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        for (qsizetype i = edit->text().size(); i > 0; --i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, number);
        ASSERT_EQ(edit->text(), number);
    };
    // The creatures shown: `made` of them, every one a complete creature of `className` with its
    // Window-menu entry.
    const auto expectCreatures = [&](std::size_t made, const QString& className) {
        const std::vector<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), made);
        QStringList entries;
        for (int i = 0; App::ViewWindowName(i); ++i)
            entries << MenuText::Caption(App::ViewWindowName(i));
        for (CharacterW* sheet : sheets) {
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(Text(sheet, "ClassEdit"), className);
            EXPECT_GT(Text(sheet, "HitPointsTotalEdit").toInt(), 0);
            EXPECT_NE(Text(sheet, "BaseAttackBonusEdit"), "0");
            EXPECT_TRUE(entries.contains(sheet->windowTitle()));
        }
    };
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Dragon\nX,X,Wyrm\n"_s);
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        const bool used = c.told.isEmpty();
        const QStringList told = used ? QStringList() : QStringList{c.told};
        const QStringList menuLeft = used ? QStringList{u"Dragon"_s, u"Wyrm"_s} : QStringList{u"Dragon"_s};
        const QString made = used ? u"Wyrm"_s : u"Dragon"_s;
        for (const int group : {1, 10}) {
            SCOPED_TRACE(c.what + ", " + std::to_string(group) + " at a time");
            DropSheets();
            CloseAllWindows();
            QFile::remove(wyrm);
            TestEnv::WriteFile(wyrm, dragon);
            dialogs->messages.clear();
            MonsterGenWindow* w = Fixed(u"Dragon"_s, u"Large"_s, u"3"_s);
            ASSERT_TRUE(w);
            MenuByHand::Choose(Menu(w, "ClassMenu"), u"Wyrm"_s);
            ASSERT_EQ(Menu(w, "ClassMenu")->currentText(), u"Wyrm"_s);
            count(w, QString::number(group));
            c.spoil();
            QTest::mouseClick(Control<QPushButton>(w, u"GenerateButton"_s), Qt::LeftButton);
            EXPECT_EQ(dialogs->messages, told);
            EXPECT_EQ(Rows(Menu(w, "ClassMenu")), menuLeft);
            expectCreatures(std::size_t(group), made);
            QTest::mouseClick(Control<QPushButton>(w, u"GenerateButton"_s), Qt::LeftButton);
            EXPECT_EQ(dialogs->messages, told);
            expectCreatures(std::size_t(2 * group), made);
        }

        // Bad when it is chosen: told at once, and the class leaves the menu.
        SCOPED_TRACE(c.what + ", when chosen");
        DropSheets();
        CloseAllWindows();
        dialogs->messages.clear();
        MonsterGenWindow* w = Open();
        ASSERT_TRUE(w);
        MenuByHand::Choose(Menu(w, "ClassMenu"), u"Wyrm"_s);
        EXPECT_EQ(dialogs->messages, told);
        EXPECT_EQ(Rows(Menu(w, "ClassMenu")), menuLeft);
        EXPECT_EQ(Menu(w, "ClassMenu")->currentText(), used ? u"Wyrm"_s : u"Dragon"_s);
    }
}

TEST_F(MonsterGenRunTest, DrawnSpecialAbilitiesComeFromTheListsItemsOnly)
{
    WriteData(u"Feats-SpAbilities/Special Abilities"_s,
              u"#Special abilities\n<ListHeader>\nNumColumns:2\nColumnTitles:Ability;Source\n</ListHeader>\n"
              u"Blindsight;creatures\nScent\n#end\n"_s);
    MonsterGenWindow* w = Fixed(u"Dragon"_s, u"Large"_s, u"1"_s);
    ASSERT_TRUE(w);
    Edit(w, "SpecialAbilEdit")->setText(u"3"_s);
    Random::Script({1, 2, 2});
    Generate(w);
    ASSERT_EQ(Sheets().size(), 1u);
    EXPECT_EQ(Text(Sheets()[0], "SpecialAbilEdit"),
              u"Blindsight\rScent\rScent\rDarkvision 60 ft.\rLow-light vision\rImmunity to magic sleep and "
              u"paralysis effects"_s);
}

TEST_F(MonsterGenRunTest, NoInputReachesTheWindowWhileARunHoldsIt)
{
    WriteData(u"UserData/CrClassMenuList"_s, u"X,X,Ghost\nX,X,Dragon\n"_s);
    MonsterGenWindow* w = Open();
    ASSERT_TRUE(w);
    auto* button = Control<QPushButton>(w, u"GenerateButton"_s);
    bool sawRun = false;
    bool enabledDuringRun = true;
    bool closedDuringRun = true;
    QObject::connect(Menu(w, "ClassMenu"), &QComboBox::currentIndexChanged, w, [&] {
        if (!w->Running())
            return;
        sawRun = true;
        enabledDuringRun = button->isEnabled();
        closedDuringRun = w->close();
    });
    dialogs->AnswerMessage(MonsterGenWindow::MissingClassMessage(u"Ghost"_s));
    Random::Script({1});
    Generate(w);
    EXPECT_TRUE(sawRun);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_FALSE(closedDuringRun);
    ASSERT_EQ(Sheets().size(), 1u);
    EXPECT_EQ(Text(Sheets()[0], "ClassEdit"), "Dragon");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(MonsterGenWindow::Existing(), w);
}

TEST_F(MonsterGenRunTest, ACountBelowOneMakesNothingAndAFractionCountsWhole)
{
    MonsterGenWindow* w = Fixed(u"Animal"_s, u"Tiny"_s, u"1"_s);
    ASSERT_TRUE(w);
    for (const char* count : {"0", "0.5", "-3", "", "many"}) {
        Edit(w, "GenerateGroupEdit")->setText(QString::fromLatin1(count));
        Generate(w);
        EXPECT_TRUE(Sheets().empty()) << count;
    }
    EXPECT_EQ(Edit(w, "CharacterNameEdit")->text(), "Vermithrax");
    Edit(w, "GenerateGroupEdit")->setText(u"2.5"_s);
    Generate(w);
    EXPECT_EQ(Sheets().size(), 2u);
}

} // namespace
