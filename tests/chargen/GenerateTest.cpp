// "Generate >>": the tables of chance, the hit points level by level, and whole runs over the
// shipped classes, races and names: the draws into the generator, the sheets they give, the rerolls
// between members, and the runs that must stop (nothing to draw, a prestige class, the window gone).
#include "chargen/ChargenTestEnv.h"

#include "classapply/RaceAppliers.h"
#include "common/FieldsByHand.h"
#include "common/HostileTargets.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/MenuByHand.h"
#include "common/UnusableClassFiles.h"
#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "generators/character/CharGenDraws.h"
#include "generators/character/CharGenFiles.h"
#include "platform/ListBox.h"
#include "platform/TitleCase.h"
#include "rulesdata/RulesFile.h"
#include "sheet/layout/CharacterW.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <array>
#include <limits>
#include <map>

namespace {

using CharGenDraws::HitPointRule;

// ---- Tables of chance -----------------------------------------------------------------------------

TEST(CharGenDrawsTest, PercentileBandsGiveTheirRowsWithTheirChances)
{
    struct Case {
        const char* table;
        int (*rowOf)(int);
        std::vector<int> countsPerRow; // rows 1, 2, ... over the rolls 1 to 100
        std::vector<std::pair<int, int>> edges; // roll -> row
    };
    const Case cases[] = {
        {"gender", &CharGenDraws::GenderRow, {80, 20}, {{1, 1}, {80, 1}, {81, 2}, {100, 2}}},
        {"age", &CharGenDraws::AgeRow, {5, 70, 15, 5, 5},
         {{5, 1}, {6, 2}, {75, 2}, {76, 3}, {90, 3}, {91, 4}, {95, 4}, {96, 5}, {100, 5}}},
        {"social status", &CharGenDraws::SocialStatusRow, {5, 15, 40, 31, 6, 2, 1},
         {{5, 1}, {6, 2}, {20, 2}, {21, 3}, {60, 3}, {61, 4}, {91, 4}, {92, 5}, {97, 5}, {98, 6}, {99, 6}, {100, 7}}},
        {"level band", &CharGenDraws::LevelBandRow, {25, 24, 20, 20, 4, 4, 3},
         {{25, 1}, {26, 2}, {49, 2}, {50, 3}, {69, 3}, {70, 4}, {89, 4}, {90, 5}, {93, 5}, {94, 6}, {97, 6}, {98, 7}, {100, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::vector<int> counts(c.countsPerRow.size(), 0);
        int previous = 1;
        for (int r = 1; r <= 100; ++r) {
            const int row = c.rowOf(r);
            ASSERT_GE(row, previous) << r; // the bands follow each other
            ASSERT_LE(row, int(counts.size())) << r;
            ++counts[size_t(row - 1)];
            previous = row;
        }
        EXPECT_EQ(counts, c.countsPerRow);
        for (const auto& [roll, row] : c.edges)
            EXPECT_EQ(c.rowOf(roll), row) << "roll " << roll;
    }
}

class DrawTest : public OakTest {};

TEST_F(DrawTest, LevelRangesDrawTheirLevels)
{
    struct Case {
        int row;
        std::deque<int> dice;
        int level;
    };
    const Case cases[] = {
        {1, {1}, 1},       {1, {3}, 3},       {2, {1}, 4},       {3, {2}, 8},       {4, {3}, 12},
        {5, {1}, 13},      {6, {3}, 18},      {7, {1}, 19},      {7, {2}, 20},      {8, {1, 1}, 1},
        {8, {25, 3}, 3},   {8, {26, 1}, 4},   {8, {50, 1}, 7},   {8, {89, 3}, 12},  {8, {90, 1}, 13},
        {8, {97, 3}, 18},  {8, {98, 1}, 19},  {8, {100, 2}, 20}, {0, {}, 0},        {9, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " first die " << (c.dice.empty() ? 0 : c.dice.front()));
        Random::Script(c.dice);
        EXPECT_EQ(CharGenDraws::DrawLevel(c.row), c.level);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
    }
}

TEST_F(DrawTest, HitPointsFollowTheRuleLevelByLevel)
{
    struct Case {
        const char* what;
        double die, conMod, level;
        HitPointRule rule;
        std::deque<int> dice;
        double total;
    };
    const Case cases[] = {
        {"first level is the die", 8, 0, 1, HitPointRule::Half, {}, 8},
        {"worked example", 8, 1, 3, HitPointRule::Half, {2, 5, 7}, 23},
        {"unadjusted keeps the low roll", 8, 1, 3, HitPointRule::Unadjusted, {2, 7}, 20},
        {"a quarter rerolls below 3 on a d12", 12, 0, 2, HitPointRule::Quarter, {1, 2, 3}, 15},
        {"a third rerolls below 2 on a d8", 8, 0, 2, HitPointRule::Third, {1, 2}, 10},
        {"half rerolls below 6 on a d12", 12, 0, 2, HitPointRule::Half, {5, 1, 6}, 18},
        {"a d4 under a quarter rerolls nothing", 4, 0, 2, HitPointRule::Quarter, {1}, 5},
        {"a later level gives at least 1", 6, -3, 2, HitPointRule::Unadjusted, {1}, 4},
        {"the first level gives at least 1", 4, -4, 1, HitPointRule::Unadjusted, {}, 1},
        {"so does the first of two", 6, -6, 2, HitPointRule::Unadjusted, {3}, 2},
        {"a die of 0 rolls nothing, unadjusted", 0, 0, 3, HitPointRule::Unadjusted, {}, 3},
        {"a die of 0 rolls nothing, a third", 0, 2, 2, HitPointRule::Third, {}, 5},
        {"a negative die rolls nothing", -4, 0, 2, HitPointRule::Half, {}, 2},
        {"a fraction counts at the first level", 8.5, 0, 2, HitPointRule::Unadjusted, {3}, 11.5},
        {"a level below 2 counts one level", 10, 1, 0, HitPointRule::Unadjusted, {}, 11},
        {"a 100-sided die never overflows", 100, 0, 2, HitPointRule::Unadjusted, {100}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::Script(c.dice);
        EXPECT_EQ(CharGenDraws::RollHitPoints(c.die, c.conMod, c.level, c.rule), c.total);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
    }
    // A huge level counts the first hundred levels only (a one-sided die always rolls 1).
    EXPECT_EQ(CharGenDraws::RollHitPoints(1, 0, 1e9, HitPointRule::Half), 100);
    EXPECT_EQ(CharGenDraws::RollHitPoints(1, 0, std::numeric_limits<double>::infinity(), HitPointRule::Half), 100);
}

// ---- Runs ---------------------------------------------------------------------------------------

class GenerateTest : public ChargenTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp(); // the shipped data
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        ListNameFiles();
    }

    static QList<CharacterW*> Sheets()
    {
        QList<CharacterW*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (CharacterW* sheet = CharacterW::FromWindow(w))
                out << sheet;
        return out;
    }

    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QString Text(CharacterW* sheet, const char* control)
    {
        return sheet->Record().Text(QString::fromLatin1(control));
    }

    static std::array<QString, 6> RaceAdjustments(const QString& race)
    {
        TextInputStream_QZ in =
            InputOutput_Module::OpenAsTextFile_QZ(ClassApply::FindRaceFile(race), OutsideFiles::Kind::RulesData);
        const auto adjustments = CharGenFiles::ReadAbilityAdjustments(in);
        return adjustments ? *adjustments : std::array<QString, 6>{};
    }

    static double HitDie(const QString& className)
    {
        TextInputStream_QZ in =
            InputOutput_Module::OpenAsTextFile_QZ(Orlek::FindClassFile(className), OutsideFiles::Kind::RulesData);
        return Val(CharGenFiles::ReadHitDie(in));
    }

    void TearDown() override
    {
        DiscardSheets();
        ChargenTest::TearDown();
    }

    // Closes every sheet without the question about saving it.
    static void DiscardSheets()
    {
        for (CharacterW* sheet : Sheets()) {
            sheet->CcloseWin = QStringLiteral("Close");
            sheet->close();
        }
        Flush();
    }

    static void CloseEverything()
    {
        DiscardSheets();
        CloseAllWindows();
    }

    void WriteMenuList(const char* list, const QByteArray& lines)
    {
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/") + QString::fromLatin1(list), lines);
    }

    const QStringList kBaseScores{"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit",
                                  "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
};

TEST_F(GenerateTest, OneMemberGetsEveryDrawnOptionInItsOrder)
{
    CharacterGenWindow* w = OpenWithKnownGrid();
    ASSERT_TRUE(w);
    w->RandomLevelCheck->setChecked(true);
    w->RandomWeaponsCheck->setChecked(false);
    w->RandomArmorCheck->setChecked(false);
    const QString firstNameFile = w->NameFileOfRow(2);
    Random::Script({1, 1});
    const QString name = TitleCase(App::RandomNameGen(firstNameFile));
    ASSERT_FALSE(name.isEmpty());
    ASSERT_EQ(Random::ScriptLeft(), 0);

    Random::Script({
        3,       // race row 3 of 7: Elf
        11,      // class row 11 of 11: Wizard
        1, 3,    // Lawful, Evil
        98, 2,   // any level: the band 19-20, then 20
        1, 1, 1, // the first name file, its first prefix and first suffix
        81,      // Female
        96,      // Ancient
        100,     // Ultra Rich / Royalty
    });
    w->GenerateButton->click();
    EXPECT_EQ(Random::ScriptLeft(), 0);
    Random::ClearScript();

    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    CharacterW* sheet = sheets[0];
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(Text(sheet, "RaceEdit"), "Elf");
    EXPECT_EQ(Text(sheet, "ClassEdit"), "Wizard");
    EXPECT_EQ(Text(sheet, "LevelEdit"), "20");
    EXPECT_EQ(Text(sheet, "AlignmentEdit"), "Lawful Evil");
    EXPECT_EQ(Text(sheet, "NameEdit"), name);
    EXPECT_EQ(Text(sheet, "GenderEdit"), "Female");
    EXPECT_EQ(Text(sheet, "AgeEdit"), "Ancient");
    EXPECT_EQ(Text(sheet, "SocialStatusEdit"), "Ultra Rich / Royalty");
    EXPECT_EQ(sheet->Record().RowCount(QStringLiteral("ClassListBox")), 1);
    EXPECT_EQ(sheet->Record().Cell(QStringLiteral("ClassListBox"), 0, 0), "Wizard");
    EXPECT_EQ(sheet->Record().Cell(QStringLiteral("ClassListBox"), 0, 1), "20");
    EXPECT_EQ(sheet->windowTitle(), CharacterW::kTitlePrefix + name);
    EXPECT_EQ(EntryTexts(), QStringList{sheet->windowTitle()});
    // The generator's totals (roll column plus the elf's adjustments) are the sheet's base scores.
    EXPECT_EQ(Adjustments(w), QStringList({"0", "2", "-2", "0", "0", "0"}));
    for (int a = 0; a < 6; ++a)
        EXPECT_EQ(Text(sheet, qPrintable(kBaseScores[a])), Totals(w)[a]) << a;
    // Every level is rolled with the wizard's d4 and the modifier, at least 1 a level.
    const double con = Val(Text(sheet, "CONmodEdit"));
    const double hp = Val(Text(sheet, "HitPointsTotalEdit"));
    EXPECT_GE(hp, 4 + con + 19 * std::max(1.0, 1 + con));
    EXPECT_LE(hp, 4 + con + 19 * std::max(1.0, 4 + con));
    EXPECT_EQ(Text(sheet, "HitPointsCurrentEdit"), Text(sheet, "HitPointsTotalEdit"));
    // The drawn options stay random, the name menu is back on "All Types", and the button works again.
    for (QCheckBox* box : {w->RandomRaceCheck, w->RandomClassCheck, w->RandomAlignmentCheck, w->RandomLevelCheck,
                           w->RandomNameCheck, w->RandomGenderCheck, w->RandomAgeCheck, w->RandomMoneyCheck})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w->NameTypeMenu->currentIndex(), 1);
    EXPECT_EQ(w->CharacterNameEdit->text(), name);
    EXPECT_TRUE(w->GenerateButton->isEnabled());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(GenerateTest, AGroupOfThreeGivesThreeCompleteUnsavedSheets)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    w->GenerateGroupEdit->setText(QStringLiteral("3"));
    const QStringList races = MenuRows(w->RaceMenu).mid(1);
    const QStringList classes = MenuRows(w->ClassMenu).mid(1);
    const int activations = AppShell::Instance().Activations();
    w->GenerateButton->click();

    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3);
    // Each sheet comes to the front as it is made; only the last is activated, once, at the end.
    EXPECT_EQ(AppShell::Instance().Activations() - activations, 1);
    EXPECT_TRUE(CharacterW::FromWindow(App::FrontWindow()));
    QStringList titles;
    for (CharacterW* sheet : sheets) {
        const QString race = Text(sheet, "RaceEdit");
        const QString cls = Text(sheet, "ClassEdit");
        SCOPED_TRACE((race + QLatin1Char(' ') + cls).toStdString());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(races.contains(race));
        EXPECT_TRUE(classes.contains(cls));
        EXPECT_EQ(Text(sheet, "LevelEdit"), "1");
        EXPECT_FALSE(Text(sheet, "NameEdit").isEmpty());
        EXPECT_EQ(Text(sheet, "NameEdit"), TitleCase(Text(sheet, "NameEdit")));
        const QStringList alignment = Text(sheet, "AlignmentEdit").split(QLatin1Char(' '));
        ASSERT_EQ(alignment.size(), 2);
        EXPECT_TRUE(QStringList({"Lawful", "Neutral", "Chaotic"}).contains(alignment[0]));
        EXPECT_TRUE(QStringList({"Good", "Neutral", "Evil"}).contains(alignment[1]));
        EXPECT_TRUE(QStringList({"Male", "Female"}).contains(Text(sheet, "GenderEdit")));
        EXPECT_TRUE(MenuRows(w->AgeMenu).mid(1).contains(Text(sheet, "AgeEdit")));
        EXPECT_TRUE(MenuRows(w->SocialStatusMenu).mid(1).contains(Text(sheet, "SocialStatusEdit")));
        // Each base score is a 3D6 roll plus the race's adjustment.
        const auto adjustments = RaceAdjustments(race);
        for (int a = 0; a < 6; ++a) {
            const double rolled = Val(Text(sheet, qPrintable(kBaseScores[a]))) - Val(adjustments[size_t(a)]);
            EXPECT_GE(rolled, 3) << a;
            EXPECT_LE(rolled, 18) << a;
        }
        // A first-level character: the class's hit die plus the Constitution modifier.
        EXPECT_EQ(Val(Text(sheet, "HitPointsTotalEdit")), HitDie(cls) + Val(Text(sheet, "CONmodEdit")));
        EXPECT_EQ(Text(sheet, "HitPointsCurrentEdit"), Text(sheet, "HitPointsTotalEdit"));
        EXPECT_TRUE(sheet->CharacterFileName.isEmpty());
        titles << sheet->windowTitle();
    }
    titles.removeDuplicates();
    QStringList entries = EntryTexts();
    entries.sort();
    titles.sort();
    EXPECT_EQ(entries, titles);
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // The sheets are not saved: closing one asks.
    dialogs->AnswerModal([](QWidget* dialog) {
        auto* ask = qobject_cast<SaveChanges*>(dialog);
        ASSERT_NE(ask, nullptr);
        ask->DontSave->click();
    });
    EXPECT_TRUE(sheets[0]->close());
    EXPECT_EQ(dialogs->modalTitles.size(), 1);
}

TEST_F(GenerateTest, TheGroupCountIsReadAsANumberAndLargeGroupsAreConfirmed)
{
    struct Case {
        const char* count;
        int confirm; // -1 no question, 0 declined, 1 accepted
        int sheets;
    };
    const Case cases[] = {{"0", -1, 0}, {"", -1, 0}, {"abc", -1, 0}, {"-2", -1, 0},
                          {"2.5", -1, 2}, {"51", 0, 0}, {"51", 1, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.count << "\" confirm " << c.confirm);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        w->GenerateGroupEdit->setText(QString::fromLatin1(c.count));
        if (c.confirm >= 0)
            dialogs->AnswerModal([&c](QWidget* dialog) {
                auto* ask = qobject_cast<ConfirmD*>(dialog);
                ASSERT_NE(ask, nullptr);
                EXPECT_TRUE(ask->Message->text().contains(QStringLiteral("51")));
                (c.confirm ? ask->OkayButton : ask->CancelButton)->click();
            });
        w->GenerateButton->click();
        EXPECT_EQ(Sheets().size(), c.sheets);
        EXPECT_EQ(dialogs->Pending(), 0);
        CloseEverything();
    }
}

TEST_F(GenerateTest, RerollsBetweenMembersOnlyWhenAskedAndOnlyInGroups)
{
    struct Case {
        const char* group;
        bool reroll;
        bool randomMethod;
        bool columnsChange;
    };
    const Case cases[] = {{"1", true, true, false}, {"2", false, true, false}, {"2", true, false, true},
                          {"2", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " reroll " << c.reroll << " random method " << c.randomMethod);
        CharacterGenWindow* w = OpenWithKnownGrid();
        ASSERT_TRUE(w);
        Choose(w->RaceMenu, "Human");
        w->GenerateGroupEdit->setText(QString::fromLatin1(c.group));
        w->MultiRerollCheck->setChecked(c.reroll);
        w->RollToughnessRandom->setChecked(c.randomMethod);
        const QStringList before = Cells(w, 2);
        w->GenerateButton->click();
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), int(Val(QString::fromLatin1(c.group))));
        EXPECT_EQ(Cells(w, 2) != before, c.columnsChange);
        // Without a reroll every member has the same (human, so unadjusted) scores: the chosen column's.
        for (CharacterW* sheet : sheets)
            if (!c.columnsChange)
                for (int a = 0; a < 6; ++a)
                    EXPECT_EQ(Text(sheet, qPrintable(kBaseScores[a])), before[a]);
        EXPECT_NE(w->RollMethod(), 0);
        if (!c.randomMethod)
            EXPECT_EQ(w->RollMethod(), AbilityRolls::kFirstMethod);
        CloseEverything();
    }
}

TEST_F(GenerateTest, ARunWithNothingToDrawStopsWithOneMessage)
{
    struct Case {
        const char* what;
        QByteArray races;
        QByteArray classes;
        const char* message;
    };
    const Case cases[] = {
        {"no race", "0,0,Human\r", "X,X,Fighter\r", "No race can be drawn"},
        {"separators only", "X,X,<<Separator >>\rX,X,<<Separator >>\r", "X,X,Fighter\r", "No race can be drawn"},
        {"no class", "X,X,Human\r", "0,X,Fighter\r", "No class can be drawn"},
        {"prestige classes only", "X,X,Human\r", "X,X,Loremaster\r", "No class can be drawn"},
        {"missing class files only", "X,X,Human\r", "X,X,Gone\r", "No class can be drawn"},
    };
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Loremaster"),
                       "PrestigeCharacterClass\rHitDieStart\r4\rHitDieEnd\r");
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteMenuList("RaceMenuList", c.races);
        WriteMenuList("ChClassMenuList", c.classes);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        dialogs->messages.clear();
        w->GenerateButton->click();
        Flush();
        EXPECT_EQ(Sheets().size(), 0);
        ASSERT_FALSE(dialogs->messages.isEmpty());
        EXPECT_TRUE(dialogs->messages.last().startsWith(QString::fromLatin1(c.message))) << dialogs->messages.last().toStdString();
        EXPECT_EQ(dialogs->messages.filter(QStringLiteral("can be drawn")).size(), 1);
        EXPECT_TRUE(w->GenerateButton->isEnabled());
        CloseEverything();
    }
}

TEST_F(GenerateTest, PrestigeClassesAreNeverDrawnAndAreRefusedWhenChosen)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Loremaster"),
                       "#A prestige class\rPrestigeCharacterClass\rHitDieStart\r4\rHitDieEnd\r");
    WriteMenuList("ChClassMenuList", "X,X,Loremaster\rX,X,Fighter\r");
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, "Dwarf");
    // Drawn: the prestige row 1 is passed over, row 2 taken (the race is fixed).
    Random::Script({1, 2});
    w->GenerateButton->click();
    QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "ClassEdit"), "Fighter");
    EXPECT_TRUE(dialogs->messages.isEmpty());
    DiscardSheets();
    // Chosen by hand: the user is told and no sheet is made.
    Choose(w->ClassMenu, "Loremaster");
    ASSERT_FALSE(w->RandomClassCheck->isChecked());
    dialogs->AnswerMessage();
    w->GenerateButton->click();
    Flush();
    EXPECT_EQ(Sheets().size(), 0);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains(QStringLiteral("\"Loremaster\" is a prestige class")));
}

// A sheet a run makes is shown with its figures worked out, though the run goes on after it: the
// race's skill adjustments (a gnome's Hide +4, Listen +2) are in the skill totals as the sheet comes
// on screen, each row's Skill Mod its Ability Mod + Ranks + Misc mod.
TEST_F(GenerateTest, EachSheetIsShownWithItsSkillTotals)
{
    struct OnShow : QObject {
        int sheets = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* sheet = qobject_cast<CharacterW*>(watched);
            if (!sheet || event->type() != QEvent::Show)
                return false;
            ++sheets;
            const ListBox* skills = sheet->SkillsListBox;
            int hide = -1;
            for (int row = 0; row < skills->ListCount(); ++row) {
                SCOPED_TRACE(skills->Cell(row, 1).toStdString());
                EXPECT_EQ(Val(skills->Cell(row, 3)),
                          Val(skills->Cell(row, 4)) + Val(skills->Cell(row, 5)) + Val(skills->Cell(row, 6)));
                if (skills->Cell(row, 1) == QStringLiteral("Hide"))
                    hide = row;
            }
            EXPECT_GE(hide, 0);
            if (hide >= 0)
                EXPECT_EQ(skills->Cell(hide, 6), QStringLiteral("4"));
            return false;
        }
    } onShow;
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, QStringLiteral("Gnome"));
    Choose(w->ClassMenu, QStringLiteral("Fighter"));
    w->GenerateGroupEdit->setText(QStringLiteral("2"));
    qApp->installEventFilter(&onShow);
    w->GenerateButton->click();
    qApp->removeEventFilter(&onShow);
    EXPECT_EQ(onShow.sheets, 2);
    EXPECT_EQ(Sheets().size(), 2);
}

// A skill list emptied by the user (its file holds no skill): the sheet has no skill row to count,
// and its Skill Pts. Used still reads 0.
TEST_F(GenerateTest, ASheetWithoutSkillRowsCountsNoSkillPointsUsed)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/SkillsList"), RulesFile::OpenContentLine().toLatin1() + '\r');
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    MenuByHand::Choose(w->RaceMenu, QStringLiteral("Human"));
    MenuByHand::Choose(w->ClassMenu, QStringLiteral("Fighter"));
    QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    ASSERT_EQ(sheets[0]->SkillsListBox->ListCount(), 0);
    EXPECT_EQ(Text(sheets[0], "SkillPointsUsedEdit"), "0");
}

TEST_F(GenerateTest, ClosingTheGeneratorDuringARunStopsItCleanly)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    w->GenerateGroupEdit->setText(QStringLiteral("3"));
    int members = 0;
    bool pressedAgain = false;
    const auto restore = qScopeGuard([original = CharacterGenWindow::RunYield()] {
        CharacterGenWindow::RunYield() = original;
    });
    CharacterGenWindow::RunYield() = [&] {
        ++members;
        if (members == 1) {
            // A second press while the run goes on starts nothing.
            EXPECT_FALSE(w->GenerateButton->isEnabled());
            w->GenerateCharacters();
            pressedAgain = true;
            EXPECT_EQ(Sheets().size(), 1);
        }
        if (members == 2) {
            w->close(); // the window manager's close box, between two members
            Flush();    // and the window is gone for good
        }
    };
    QPointer<CharacterGenWindow> generator(w);
    w->GenerateButton->click();
    Flush();
    EXPECT_TRUE(pressedAgain);
    EXPECT_EQ(members, 2);
    EXPECT_TRUE(generator.isNull());
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2);
    for (CharacterW* sheet : sheets)
        EXPECT_TRUE(sheet->isVisible());
}

} // namespace

namespace {

TEST_F(GenerateTest, ADrawnRaceWhoseFileIsGoneIsDroppedAndAnotherDrawn)
{
    WriteMenuList("RaceMenuList", "X,X,Gone\rX,X,Human\r");
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerMessage(QStringLiteral("The Race File: Gone is missing... this items will be deleted from the Race menu."));
    Random::Script({1, 1}); // "Gone", then the one row left
    w->GenerateButton->click();
    Random::ClearScript();
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "RaceEdit"), "Human");
    EXPECT_EQ(MenuRows(w->RaceMenu), QStringList({"Choose a Race", "Human"}));
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST_F(GenerateTest, AClassFileTooLargeToReadGoesAsAMissingOneDoes)
{
    const QString huge = DataDir() + QStringLiteral("/UserData/ClassFiles/Huge");
    TestEnv::WriteFile(huge, "StandardCharacterClass\rHitDieStart\r6\rHitDieEnd\r");
    ASSERT_TRUE(QFile::resize(huge, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    const QString told = OutsideFiles::TooLargeMessage(huge, OutsideFiles::Kind::RulesData);
    WriteMenuList("ChClassMenuList", "X,X,Huge\rX,X,Fighter\r");

    // Chosen: the user is told once why, and the class leaves the menu.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, "Dwarf");
    dialogs->AnswerMessage(told);
    Choose(w->ClassMenu, "Huge");
    EXPECT_EQ(MenuRows(w->ClassMenu), QStringList({"Choose a Class", "Fighter"}));
    EXPECT_EQ(w->ClassMenu->currentIndex(), 0);
    EXPECT_EQ(w->HitdiceText->text(), QStringLiteral("Hitdice for this Class: D"));
    w->GenerateButton->click();
    QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "ClassEdit"), "Fighter");
    EXPECT_EQ(dialogs->messages, QStringList{told});
    CloseEverything();

    // Drawn: the row is dropped with the same one message, and the draw goes on.
    dialogs->messages.clear();
    w = Open();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, "Dwarf");
    dialogs->AnswerMessage(told);
    Random::Script({1, 1}); // "Huge", then the one row left
    w->GenerateButton->click();
    Random::ClearScript();
    sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "ClassEdit"), "Fighter");
    EXPECT_EQ(dialogs->messages, QStringList{told});
}

// A class chosen by hand whose file goes bad before Generate (removed, grown past the rules files'
// limit, put back as a named pipe) leaves the menu with one message, as it would had it been bad
// when chosen; the group is made of the classes that can be read, every sheet complete and shown
// with its Window-menu entry, and no half-made sheet of the bad class appears.
TEST_F(GenerateTest, AChosenClassWhoseFileWentBadLeavesTheMenuAndTheGroupGoesOn)
{
    const QString brute = DataDir() + QStringLiteral("/UserData/ClassFiles/Brute");
    const QByteArray bytes = "StandardCharacterClass\rHitDieStart\r12\rHitDieEnd\r";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString told;
    };
    const Case cases[] = {
        {"removed", [&] { ASSERT_TRUE(QFile::remove(brute)); },
         QStringLiteral("The File Brute is missing! This Class has been removed from this menu.")},
        {"grown past its limit",
         [&] { ASSERT_TRUE(QFile::resize(brute, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1)); },
         OutsideFiles::TooLargeMessage(brute, OutsideFiles::Kind::RulesData)},
        {"a named pipe",
         [&] {
             ASSERT_TRUE(QFile::remove(brute));
             ASSERT_TRUE(HostileTargets::Make(HostileTargets::Kind::Pipe, brute, appDir.filePath("aside")));
         },
         // The class files are looked up among regular files: a pipe is no class file.
         QStringLiteral("The File Brute is missing! This Class has been removed from this menu.")},
    };
    WriteMenuList("ChClassMenuList", "X,X,Brute\rX,X,Fighter\r");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseEverything();
        QFile::remove(brute);
        TestEnv::WriteFile(brute, bytes);
        dialogs->messages.clear();
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        Choose(w->RaceMenu, "Dwarf");
        Choose(w->ClassMenu, "Brute");
        ASSERT_EQ(w->HitdiceText->text(), QStringLiteral("Hitdice for this Class: D12"));
        w->GenerateGroupEdit->setText(QStringLiteral("3"));
        c.spoil();
        dialogs->AnswerMessage(c.told);
        QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
        EXPECT_EQ(dialogs->messages, QStringList{c.told});
        EXPECT_EQ(MenuRows(w->ClassMenu), QStringList({"Choose a Class", "Fighter"}));
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 3);
        const QStringList entries = EntryTexts();
        for (CharacterW* sheet : sheets) {
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(Text(sheet, "ClassEdit"), "Fighter");
            EXPECT_GT(Val(Text(sheet, "HitPointsTotalEdit")), 0);
            EXPECT_TRUE(entries.contains(sheet->windowTitle())) << sheet->windowTitle().toStdString();
        }
        EXPECT_TRUE(w->GenerateButton->isEnabled());
    }

    // Removed while the group is made: the members made before keep their class, the rest are
    // made of the classes that can be read.
    CloseEverything();
    QFile::remove(brute);
    TestEnv::WriteFile(brute, bytes);
    dialogs->messages.clear();
    const auto restore = qScopeGuard([original = CharacterGenWindow::RunYield()] {
        CharacterGenWindow::RunYield() = original;
    });
    CharacterGenWindow::RunYield() = [&] { QFile::remove(brute); };
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Choose(w->ClassMenu, "Brute");
    w->GenerateGroupEdit->setText(QStringLiteral("3"));
    dialogs->AnswerMessage(cases[0].told);
    QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
    QStringList classes;
    for (CharacterW* sheet : Sheets())
        classes << Text(sheet, "ClassEdit");
    classes.sort();
    EXPECT_EQ(classes, QStringList({"Brute", "Fighter", "Fighter"}));
    EXPECT_EQ(dialogs->messages, QStringList{cases[0].told});
}

// A class file that cannot be used goes as a missing one does: emptied, holding no class (its kind
// line, the first line that is not a comment, names no kind of class: misspelt, a blank after the
// word, other text, a blank line before it, NUL bytes before it), or one the user may not read.
// Whether it was bad when the class was chosen or went bad before Generate, the user is told why
// once, the class leaves the menu, and the run (one character, or a group of ten) is made of the
// classes that can be read, every sheet complete; Generate again says nothing more and makes no sheet
// of that class either. The control, the same class with a comment line and CR LF line ends, makes
// complete Brutes without a word.
TEST_F(GenerateTest, AClassFileThatCannotBeUsedGoesAsAMissingOneDoes)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QString brute = DataDir() + QStringLiteral("/UserData/ClassFiles/Brute");
    // A hit die of 12 and a base attack bonus equal to the level.
    QByteArray usable = "StandardCharacterClass\rHitDieStart\r12\rHitDieEnd\rAttackRolls/SaveChartStart\r";
    for (int level = 1; level <= 20; ++level)
        usable += "1," + QByteArray::number(level) + ",2,0,0\r";
    usable += "AttackRolls/SaveChartEnd\r";
    struct Case {
        std::string what;
        std::function<void()> spoil;
        QString told; // "" for the control: the file is used
    };
    std::vector<Case> cases = {
        {"emptied", [&] { ASSERT_TRUE(QFile::resize(brute, 0)); },
         QStringLiteral("The class file \"Brute\" cannot be used: it is empty.")},
        {"holding no class",
         [&] { TestEnv::WriteFile(brute, "#Notes for the Brute\rStrong and angry.\r\rHits things.\r"); },
         QStringLiteral("The class file \"Brute\" cannot be used: line 2, its first line that is not a comment, reads "
                        "\"Strong and angry.\"; that line must name the kind of class, \"StandardCharacterClass\", "
                        "\"PrestigeCharacterClass\" or \"CreatureClass\", and nothing else.")},
        {"unreadable",
         [&] {
             ASSERT_TRUE(QFile::setPermissions(brute, QFileDevice::WriteOwner));
             ASSERT_FALSE(QFile(brute).open(QIODevice::ReadOnly)) << "the file must be unreadable to the test";
         },
         QStringLiteral("The file \"Brute\" was not read: it could not be opened.")},
    };
    for (const UnusableClassFiles::Content& c : UnusableClassFiles::Rows(usable, QStringLiteral("Brute")))
        cases.push_back({c.what, [&brute, bytes = c.bytes] { TestEnv::WriteFile(brute, bytes); }, c.told});
    const auto renew = [&] {
        QFile::remove(brute);
        TestEnv::WriteFile(brute, usable);
    };
    const auto count = [](CharacterGenWindow* w, const QString& number) {
        QLineEdit* edit = w->GenerateGroupEdit;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        for (qsizetype i = edit->text().size(); i > 0; --i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, number);
        ASSERT_EQ(edit->text(), number);
    };
    // The sheets shown: `made` of them, every one a complete character of `className` (a Fighter,
    // or a Brute of the control: hit die 12, base attack 1 at level 1) with its Window-menu entry.
    const auto expectSheets = [&](qsizetype made, const QString& className) {
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), made);
        const QStringList entries = EntryTexts();
        for (CharacterW* sheet : sheets) {
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(Text(sheet, "ClassEdit"), className);
            EXPECT_GT(Val(Text(sheet, "HitPointsTotalEdit")), 0);
            EXPECT_NE(Text(sheet, "BaseAttackBonusEdit"), "0");
            EXPECT_TRUE(entries.contains(sheet->windowTitle())) << sheet->windowTitle().toStdString();
        }
    };
    WriteMenuList("ChClassMenuList", "X,X,Brute\rX,X,Fighter\r");
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        const bool used = c.told.isEmpty();
        const QStringList told = used ? QStringList() : QStringList{c.told};
        const QStringList menuLeft = used ? QStringList({"Choose a Class", "Brute", "Fighter"})
                                          : QStringList({"Choose a Class", "Fighter"});
        const QString made = used ? QStringLiteral("Brute") : QStringLiteral("Fighter");
        for (const int group : {1, 10}) {
            SCOPED_TRACE(c.what + ", " + std::to_string(group) + " at a time");
            CloseEverything();
            renew();
            dialogs->messages.clear();
            CharacterGenWindow* w = Open();
            ASSERT_TRUE(w);
            MenuByHand::Choose(w->RaceMenu, QStringLiteral("Dwarf"));
            MenuByHand::Choose(w->ClassMenu, QStringLiteral("Brute"));
            ASSERT_EQ(w->HitdiceText->text(), QStringLiteral("Hitdice for this Class: D12"));
            count(w, QString::number(group));
            c.spoil();
            QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
            EXPECT_EQ(dialogs->messages, told);
            EXPECT_EQ(MenuRows(w->ClassMenu), menuLeft);
            expectSheets(group, made);
            QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
            EXPECT_EQ(dialogs->messages, told);
            expectSheets(2 * group, made);
        }

        // Bad when it is chosen: told at once, and the class leaves the menu.
        SCOPED_TRACE(c.what + ", when chosen");
        CloseEverything();
        dialogs->messages.clear();
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        MenuByHand::Choose(w->ClassMenu, QStringLiteral("Brute"));
        EXPECT_EQ(dialogs->messages, told);
        EXPECT_EQ(MenuRows(w->ClassMenu), menuLeft);
        EXPECT_EQ(w->ClassMenu->currentText(), used ? QStringLiteral("Brute") : QStringLiteral("Choose a Class"));
        EXPECT_EQ(w->HitdiceText->text(), QStringLiteral("Hitdice for this Class: D") + (used ? "12" : ""));
    }
}

TEST_F(GenerateTest, ARaceFileTooLargeToReadGoesAsAMissingOneDoes)
{
    // A dwarf under another name, then grown past the rules files' limit.
    const QByteArray dwarf = TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Dwarf"));
    const QString huge = DataDir() + QStringLiteral("/UserData/RaceFiles/Huge");
    const auto grow = [&huge] {
        ASSERT_TRUE(QFile::resize(huge, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    };
    TestEnv::WriteFile(huge, dwarf);
    grow();
    const QString told = OutsideFiles::TooLargeMessage(huge, OutsideFiles::Kind::RulesData);
    WriteMenuList("RaceMenuList", "X,X,Huge\rX,X,Human\r");

    // Chosen: the user is told once why, nothing is read from it, and the race leaves the menu.
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerMessage(told);
    Choose(w->RaceMenu, "Huge");
    EXPECT_EQ(MenuRows(w->RaceMenu), QStringList({"Choose a Race", "Human"}));
    EXPECT_EQ(w->RaceMenu->currentIndex(), 0);
    EXPECT_EQ(w->RaceEdit[2]->text(), QString()); // no constitution adjustment read
    EXPECT_EQ(dialogs->messages, QStringList{told});
    CloseEverything();

    // Drawn: the row is dropped with the same one message, and the draw goes on.
    dialogs->messages.clear();
    w = Open();
    ASSERT_TRUE(w);
    Choose(w->ClassMenu, "Fighter");
    dialogs->AnswerMessage(told);
    Random::Script({1, 1}); // "Huge", then the one row left
    w->GenerateButton->click();
    Random::ClearScript();
    QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "RaceEdit"), "Human");
    EXPECT_EQ(dialogs->messages, QStringList{told});
    CloseEverything();

    // Grown after it was chosen: every member of the group is made as with a missing race file,
    // nothing of the race applied, and the user is told why once.
    TestEnv::WriteFile(huge, dwarf);
    dialogs->messages.clear();
    w = Open();
    ASSERT_TRUE(w);
    Choose(w->RaceMenu, "Huge");
    EXPECT_EQ(w->RaceEdit[2]->text(), QStringLiteral("2")); // the dwarf's constitution
    Choose(w->ClassMenu, "Fighter");
    w->GenerateGroupEdit->setText(QStringLiteral("2"));
    grow();
    dialogs->AnswerMessage(told);
    w->GenerateButton->click();
    sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2);
    for (CharacterW* sheet : sheets) {
        EXPECT_EQ(Text(sheet, "RaceEdit"), "Huge");
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), "");
        EXPECT_EQ(sheet->Record().RowCount(QStringLiteral("MovementModeList")), 0);
    }
    EXPECT_EQ(dialogs->messages, QStringList{told});
}

TEST_F(GenerateTest, EveryLevelRollsTheClassDieAndTheRaceHitPointsCountOnce)
{
    // A human whose race file adds 5 hit points once.
    QByteArray human = TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Human"));
    ASSERT_TRUE(human.contains("HitPointAdjustmentStart\rHitPointAdjustmentEnd"));
    human.replace("HitPointAdjustmentStart\rHitPointAdjustmentEnd", "HitPointAdjustmentStart\r5\rHitPointAdjustmentEnd");
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/RaceFiles/Sturdy"), human);
    WriteMenuList("RaceMenuList", "X,X,Sturdy\r");
    for (const char* level : {"1", "20"}) {
        SCOPED_TRACE(level);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        Choose(w->ClassMenu, "Fighter");
        w->LevelEdit->setText(QString::fromLatin1(level));
        w->HPadjustRadio[3]->setChecked(true); // rolls below half the die are rolled again
        w->GenerateButton->click();
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 1);
        const double con = Val(Text(sheets[0], "CONmodEdit"));
        const double hp = Val(Text(sheets[0], "HitPointsTotalEdit"));
        const double later = Val(QString::fromLatin1(level)) - 1;
        // A d10 with the race's 5 beside it, never a d15.
        EXPECT_GE(hp, 10 + con + 5 + later * std::max(1.0, 5 + con));
        EXPECT_LE(hp, 10 + con + 5 + later * std::max(1.0, 10 + con));
        CloseEverything();
    }
}

// However much a race takes away, a new character has at least 1 hit point per level.
TEST_F(GenerateTest, EveryLevelKeepsAtLeastOneHitPoint)
{
    QByteArray human = TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Human"));
    human.replace("HitPointAdjustmentStart\rHitPointAdjustmentEnd", "HitPointAdjustmentStart\r-40\rHitPointAdjustmentEnd");
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/RaceFiles/Frail"), human);
    WriteMenuList("RaceMenuList", "X,X,Frail\r");
    for (const char* level : {"1", "3"}) {
        SCOPED_TRACE(level);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        Choose(w->ClassMenu, "Wizard");
        w->LevelEdit->setText(QString::fromLatin1(level));
        w->GenerateButton->click();
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_EQ(Text(sheets[0], "HitPointsTotalEdit"), QString::fromLatin1(level));
        EXPECT_EQ(Text(sheets[0], "HitPointsCurrentEdit"), QString::fromLatin1(level));
        CloseEverything();
    }
}

// A character is made at the whole level its field reads, as a user types it: "2½" makes a level-2
// fighter, shown "2" on its sheet, with the second line of the fighter's chart; "½" a character of
// level 0, which takes no line of the chart. The class chosen from its menu, the level typed, Generate
// clicked.
TEST_F(GenerateTest, ACharacterIsMadeAtTheWholeLevelItsFieldReads)
{
    struct Case {
        const char* typed;
        const char* level;
        const char* attacks; // NumberAttacksEdit, BaseAttackBonusEdit, FortBaseSaveEdit
        const char* attack;
        const char* fortitude;
    };
    const Case cases[] = {
        {"2\u00BD", "2", "1", "2", "3"},
        {"2 \u00BD", "2", "1", "2", "3"},
        {"2.5", "2", "1", "2", "3"},
        {"\uFF12", "2", "1", "2", "3"}, // a full-width 2
        {"3", "3", "1", "3", "3"},
        {"\u00BD", "0", "0", "0", "0"}, // a new sheet's own figures: the chart has no line 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        ASSERT_TRUE(ListKeys::Activate(w));
        FieldsByHand::Retype(w->LevelEdit, QString::fromUtf8(c.typed));
        MenuByHand::Choose(w->ClassMenu, QStringLiteral("Fighter"));
        QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
        const QList<CharacterW*> sheets = Sheets();
        ASSERT_EQ(sheets.size(), 1);
        CharacterW* sheet = sheets[0];
        EXPECT_EQ(Text(sheet, "ClassEdit"), "Fighter");
        EXPECT_EQ(Text(sheet, "LevelEdit"), c.level);
        EXPECT_EQ(sheet->Record().Cell(QStringLiteral("ClassListBox"), 0, 1), c.level);
        EXPECT_EQ(Text(sheet, "NumberAttacksEdit"), c.attacks);
        EXPECT_EQ(Text(sheet, "BaseAttackBonusEdit"), c.attack);
        EXPECT_EQ(Text(sheet, "FortBaseSaveEdit"), c.fortitude);
        EXPECT_TRUE(dialogs->messages.isEmpty());
        CloseEverything();
    }
}

// A spell level adjustment moves a caster level by its whole levels wherever it is applied: a
// race's at creation, a class's own at creation and at a later level, and one typed on the sheet.
// A race takes half a level off a cleric's casting and off a theurge's; a theurge (a cleric whose
// file adjusts its own casting) gains two and a half at its first level and loses half at its
// fourth. Everything by hand: the menus, the typed level, Generate, the class's row and Level+, the
// spell group's row, the typed adjustment and Apply.
TEST_F(GenerateTest, ASpellLevelAdjustmentMovesTheCasterLevelByItsWholeLevels)
{
    const QString fraction = QString::fromUtf8("1\u20442"); // as a file holds "½"
    QString human = MacRoman::Decode(TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Human")));
    const QString noAdjustment = QStringLiteral("SpellLevelAdjustmentStart\rSpellLevelAdjustmentEnd");
    ASSERT_TRUE(human.contains(noAdjustment));
    human.replace(noAdjustment, QStringLiteral("SpellLevelAdjustmentStart\rCleric;-%1\rTheurge;-%1\rSpellLevelAdjustmentEnd")
                                    .arg(fraction));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/RaceFiles/Halfmagic"), MacRoman::Encode(human));
    const QString cleric = MacRoman::Decode(TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Cleric")));
    const QString theurge = cleric
        + QStringLiteral("SLAclassListStart\rTheurge\rSLAclassListEnd\rSpellLevelAdjustmentListStart\r1;2 %1\r"
                         "4;-%1\rSpellLevelAdjustmentListEnd\r")
              .arg(fraction);
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Theurge"), MacRoman::Encode(theurge));
    WriteMenuList("RaceMenuList", "X,X,Halfmagic\r");
    WriteMenuList("ChClassMenuList", "X,X,Cleric\rX,X,Theurge\r");

    const auto make = [this](const char* className, const char* level) -> CharacterW* {
        CharacterGenWindow* w = Open();
        EXPECT_TRUE(w && ListKeys::Activate(w));
        if (!w)
            return nullptr;
        FieldsByHand::Retype(w->LevelEdit, QString::fromLatin1(level));
        MenuByHand::Choose(w->RaceMenu, QStringLiteral("Halfmagic"));
        MenuByHand::Choose(w->ClassMenu, QString::fromLatin1(className));
        QTest::mouseClick(w->GenerateButton, Qt::LeftButton);
        const QList<CharacterW*> sheets = Sheets();
        EXPECT_EQ(sheets.size(), 1);
        return sheets.isEmpty() ? nullptr : sheets[0];
    };
    const auto clickRow = [](ListBox* list, int row) {
        ASSERT_TRUE(ListTicks::ShowForHand(list));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 0)).center());
        ASSERT_EQ(list->ListIndex(), row);
    };
    const auto casterLevel = [](CharacterW* sheet) { return sheet->SpellListBox->Cell(2, 0); };

    // The race's half level off a cleric 5 is none.
    CharacterW* sheet = make("Cleric", "5");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(casterLevel(sheet), "Spell Level:5");
    // So is the same half level typed on the sheet and applied to the group.
    clickRow(sheet->SpellListBox, 0);
    FieldsByHand::Retype(sheet->SpellAdjustmentEdit, QString::fromUtf8("\u2212\u00BD"));
    QTest::mouseClick(sheet->SLAapply, Qt::LeftButton);
    EXPECT_EQ(casterLevel(sheet), "Spell Level:5");
    CloseEverything();

    // A theurge 3: two levels of its own (the race's half level is none again).
    sheet = make("Theurge", "3");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(casterLevel(sheet), "Spell Level:5");
    // Its fourth level: one caster level for the class level, none for the half level off.
    clickRow(sheet->ClassListBox, 0);
    QTest::mouseClick(sheet->LevelUpButton, Qt::LeftButton);
    EXPECT_EQ(sheet->Record().Cell(QStringLiteral("ClassListBox"), 0, 1), "4");
    EXPECT_EQ(casterLevel(sheet), "Spell Level:6");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(GenerateTest, WithoutNameFilesTheNameIsLeftAsItIs)
{
    QDir(DataDir() + QStringLiteral("/NameData")).removeRecursively();
    ListNameFiles();
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(MenuRows(w->NameTypeMenu), QStringList({"Choose a Name Type", "All Types"}));
    w->CharacterNameEdit->setText(QStringLiteral("bob"));
    w->RandomNameCheck->setChecked(true);
    w->GenerateButton->click();
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(Text(sheets[0], "NameEdit"), "bob");
    EXPECT_EQ(w->NameTypeMenu->currentIndex(), 1);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

} // namespace
