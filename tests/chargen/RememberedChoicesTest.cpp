// The generator's remembered choices: the roll method, the hit-point rule, the custom dice and the
// override, stored when the window closes and restored when it opens, in the same run and after a
// restart; and stored values that would do harm.
#include "chargen/ChargenTestEnv.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

struct Choices {
    int method;        // RollTypeRadio member
    int hitPointRule;  // HPadjustRadio member
    const char* dice;  // DcustomRollEdit
    const char* keep;  // KeepCustomRollEdit
    bool overrideOn;   // OverrideCheck
};

void Set(CharacterGenWindow* w, const Choices& c)
{
    w->RollTypeRadio[size_t(c.method)]->setChecked(true);
    w->HPadjustRadio[size_t(c.hitPointRule)]->setChecked(true);
    w->DcustomRollEdit->setText(QString::fromLatin1(c.dice));
    w->KeepCustomRollEdit->setText(QString::fromLatin1(c.keep));
    w->OverrideCheck->setChecked(c.overrideOn);
}

void ExpectShown(CharacterGenWindow* w, const Choices& c)
{
    EXPECT_EQ(w->RollMethod(), c.method);
    EXPECT_EQ(w->HitPointRule(), c.hitPointRule);
    EXPECT_EQ(w->DcustomRollEdit->text(), QString::fromLatin1(c.dice));
    EXPECT_EQ(w->KeepCustomRollEdit->text(), QString::fromLatin1(c.keep));
    EXPECT_EQ(w->OverrideCheck->isChecked(), c.overrideOn);
    // Exactly one member of each group is on.
    int on = 0;
    for (int m = 3; m <= 7; ++m)
        on += w->RollTypeRadio[size_t(m)]->isChecked();
    EXPECT_EQ(on, 1);
    on = 0;
    for (QRadioButton* r : w->HPadjustRadio)
        on += r->isChecked();
    EXPECT_EQ(on, 1);
}

const Choices kDesign = {3, 0, "5", "4", true};

const Choices kCases[] = {
    {5, 2, "6", "3", false},
    {7, 3, "", "4", true},  // the custom method is stored as the empty caption
    {4, 1, "10", "12", false},
    {6, 0, "abc", "-1", true},
    {3, 0, "5", "4", true},
};

// The preference entries a closing stores for `c`.
QList<QPair<QString, QString>> Stored(const Choices& c)
{
    const char* const methods[] = {"", "", "", "3D6", "4D6 Keep 3", "5D6 Keep 3", "6D6 Keep 3", ""};
    const char* const rules[] = {"Unadjusted Rolls", "25%  (1/4)", "33%  (1/3)", "50%  (1/2)"};
    return {{"CH-RollTypeRadio", methods[c.method]},
            {"CH-KeepCustomRollEdit", c.keep},
            {"CH-HProllAdjust", rules[c.hitPointRule]},
            {"CH-OverrideCheck", c.overrideOn ? "true" : "false"},
            {"CH-DcustomRollEdit", c.dice}};
}

QList<QPair<QString, QString>> StoreEntries()
{
    QList<QPair<QString, QString>> out;
    for (int i = 0; i < EasyPrefs::Count(); ++i)
        out.append({EasyPrefs::NameAt(i), EasyPrefs::ValueAt(i)});
    return out;
}

TEST_F(ChargenTest, FirstOpeningShowsTheDesignChoicesAndStoresNothing)
{
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    ExpectShown(w, kDesign);
    EXPECT_EQ(EasyPrefs::Count(), 0);
}

TEST_F(ChargenTest, ClosingStoresTheChoicesAndOpeningRestoresThem)
{
    for (const Choices& c : kCases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + c.dice);
        EasyPrefs::Clear();
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        Set(w, c);
        Close(w);
        EXPECT_EQ(StoreEntries(), Stored(c));
        w = Open();
        ASSERT_TRUE(w);
        ExpectShown(w, c);
        Close(w);
    }
}

TEST_F(ChargenTest, ChoicesOutliveARestart)
{
    EasyPrefs::LoadPrefsFile();
    const Choices chosen = {5, 2, "6", "3", false};
    CharacterGenWindow* w = Open();
    ASSERT_TRUE(w);
    Set(w, chosen);
    // Quitting closes the generator, which stores its choices before the file is written.
    ASSERT_TRUE(App::Event_Close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CharacterGenWindow::Existing(), nullptr);

    EasyPrefs::Clear();
    AppShell::Reset();
    EasyPrefs::LoadPrefsFile();
    // The first roll of the new window uses the remembered method: five dice a score.
    std::deque<int> script(18 * 5, 4);
    script.push_back(99);
    Random::Script(script);
    w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Random::ScriptLeft(), 1);
    ExpectShown(w, chosen);
    EXPECT_EQ(Cells(w, 1), QStringList({"12", "12", "12", "12", "12", "12"}));
}

TEST_F(ChargenTest, StoredValuesThatFitNoChoiceLeaveTheDesignChoices)
{
    struct Case {
        const char* what;
        QList<QPair<QString, QString>> prefs;
        Choices shown;
    };
    const Case cases[] = {
        {"no caption", {{"CH-RollTypeRadio", "4d6 keep 3"}, {"CH-HProllAdjust", "33% (1/3)"}}, kDesign},
        {"the empty caption is the custom roll", {{"CH-RollTypeRadio", ""}}, {7, 0, "5", "4", true}},
        {"only \"true\" is true", {{"CH-OverrideCheck", "TRUE"}}, {3, 0, "5", "4", false}},
        {"counts are shown as stored", {{"CH-DcustomRollEdit", "two"}, {"CH-KeepCustomRollEdit", "-3"}},
         {3, 0, "two", "-3", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EasyPrefs::Clear();
        for (const auto& p : c.prefs)
            EasyPrefs::SetPrefString(p.first, p.second);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        ExpectShown(w, c.shown);
        Close(w);
    }
}

// A dice count restored from the preferences is rolled at once when the window opens: a huge one
// must not keep the window (or a start-up that opens it) rolling.
TEST_F(ChargenTest, AHostileStoredDiceCountRollsTheMostDice)
{
    struct Case {
        const char* dice;
        const char* keep;
        int cell; // every die a 2
    };
    const Case cases[] = {
        {"999999999", "999999999", 2 * AbilityRolls::kMostDice},
        {"999999999", "4", 8},
        {"99999999999999999999", "3", 6},
        {"101", "200", 2 * AbilityRolls::kMostDice},
        {"-999999999", "4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dice);
        EasyPrefs::Clear();
        EasyPrefs::SetPrefString(QStringLiteral("CH-RollTypeRadio"), QString());
        EasyPrefs::SetPrefString(QStringLiteral("CH-DcustomRollEdit"), QString::fromLatin1(c.dice));
        EasyPrefs::SetPrefString(QStringLiteral("CH-KeepCustomRollEdit"), QString::fromLatin1(c.keep));
        std::deque<int> script(size_t(18 * AbilityRolls::kMostDice), 2);
        Random::Script(script);
        CharacterGenWindow* w = Open();
        ASSERT_TRUE(w);
        const int drawn = int(script.size()) - Random::ScriptLeft();
        EXPECT_LE(drawn, 18 * AbilityRolls::kMostDice);
        Random::ClearScript();
        EXPECT_EQ(w->DcustomRollEdit->text(), QString::fromLatin1(c.dice));
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(Cells(w, col), QStringList(6, QString::number(c.cell))) << col;
        Close(w);
    }
}

TEST_F(ChargenTest, AStartUpThatOpensTheGeneratorWithAHostileDiceCountEnds)
{
    QDir(DataDir()).removeRecursively();
    CopyShippedData();
    WritePrefs({{"SplashScreen", "false"},
                {"AutoOpenMenuSelection", "Character Generator"},
                {"CH-RollTypeRadio", ""},
                {"CH-DcustomRollEdit", "999999999"},
                {"CH-KeepCustomRollEdit", "3"}});
    AppShell::Reset();
    Orlek::ResetNameFiles();
    // Every die a 2, and one more result that the opening must leave.
    std::deque<int> script(size_t(18 * AbilityRolls::kMostDice), 2);
    script.push_back(5);
    Random::Script(script);
    ASSERT_TRUE(App::Event_Open());
    EXPECT_EQ(Random::ScriptLeft(), 1);
    CharacterGenWindow* w = CharacterGenWindow::Existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(WindowTitles(), QStringList{"Character Generator"});
    EXPECT_EQ(EntryTexts(), QStringList{}); // opened at start-up: no Window-menu entry
    EXPECT_EQ(w->RollMethod(), 7);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(Cells(w, col), QStringList(6, QStringLiteral("6"))) << col;
}

} // namespace
