// Stat blocks of characters and monsters the generators made on real sheets: what the block states
// is what the sheet holds (hit points, armour class, saves, attack totals) and what the rules give
// (the class's hit die).
#include "StatBlockWindowEnv.h"

#include "common/ListTicks.h"
#include "common/MenuByHand.h"
#include "classapply/GenerationOptions.h"
#include "classapply/ReadClassFile.h"
#include "core/AppCore.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "generators/character/CharacterGenWindow.h"
#include "generators/monster/MonsterGenWindow.h"
#include "sheet/logic/SheetRecompute.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QTest>

class AgreementTest : public StatBlockWindowTest {
protected:

    void SetUp() override
    {
        StatBlockWindowTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    void TearDown() override
    {
        StatBlockWindowTest::TearDown();
        StartupItems::Reset();
    }

    static QString Text(CharacterW* sheet, const char* control, int index = -1)
    {
        return sheet->Record().Text(QString::fromLatin1(control), index);
    }

    // The block's first paragraph cut at its separators.
    static QStringList Pieces(const StyledText& block)
    {
        return block.PlainText().section(kCR, 0, 0).split(u"; "_s);
    }

    // The block's armour class is the sheet's: its total, and the touch and flat-footed values
    // its labels show.
    static void ExpectArmorClassAgrees(CharacterW* sheet, const QStringList& pieces)
    {
        const QString ac = u"AC "_s + Text(sheet, "ACtotalEdit") + u", touch "_s + sheet->TouchST->text()
                           + u", flat-footed "_s + sheet->FlatFootedST->text();
        EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                [&](const QString& p) { return p == ac || p.startsWith(ac + u" ("_s); }))
            << ac.toStdString() << " in " << pieces.join(u"; "_s).toStdString();
    }

    // Checks one sheet's block against the sheet and the rules.
    static void ExpectAgrees(CharacterW* sheet, const QStringList& pieces)
    {
        static const QHash<QString, int> kHitDie = {
            {u"Fighter"_s, 10},  {u"Aberration"_s, 8}, {u"Animal"_s, 8},          {u"Construct"_s, 10},
            {u"Dragon"_s, 12},   {u"Elemental"_s, 8},  {u"Fey"_s, 6},             {u"Giant"_s, 8},
            {u"Humanoid"_s, 8},  {u"Magical Beast"_s, 10}, {u"Monstrous Humanoid"_s, 8}, {u"Ooze"_s, 10},
            {u"Outsider"_s, 8},  {u"Plant"_s, 8},      {u"Undead"_s, 12},         {u"Vermin"_s, 8},
        };
        ControlRecord& r = sheet->Record();
        ASSERT_EQ(r.RowCount(u"ClassListBox"_s), 1);
        const QString className = r.Cell(u"ClassListBox"_s, 0, 0);
        const int level = IntVal(r.Cell(u"ClassListBox"_s, 0, 1));
        const int con = IntVal(Text(sheet, "CONmodEdit"));
        ASSERT_TRUE(kHitDie.contains(className)) << className.toStdString();
        QString hitDice = u"HD "_s + QString::number(level) + u'd' + QString::number(kHitDie[className]);
        if (con > 0)
            hitDice += u'+' + QString::number(level * con);
        EXPECT_TRUE(pieces.contains(hitDice)) << hitDice.toStdString();
        EXPECT_TRUE(pieces.contains(u"hp "_s + Text(sheet, "HitPointsTotalEdit")));
        ExpectArmorClassAgrees(sheet, pieces);
        EXPECT_TRUE(pieces.contains(u"SV Fort "_s + StatBlock::AddNumSignToString(Text(sheet, "FORTtotalEdit")) + u", Ref "_s
                                    + StatBlock::AddNumSignToString(Text(sheet, "REFtotalEdit")) + u", Will "_s
                                    + StatBlock::AddNumSignToString(Text(sheet, "WILLtotalEdit"))));
        // Each weapon's first attack is the sheet's attack total for it.
        QString attacks;
        for (const QString& p : pieces)
            if (p.startsWith(u"Atk "_s))
                attacks = p;
        for (int i = 1; i <= 3; ++i) {
            const QString name = Text(sheet, "WeaponNameEdit", i);
            if (name.isEmpty())
                continue;
            const QString first = App::SignString(Text(sheet, "WeaponTotalAttackBonusEdit", i));
            const bool ranged = r.Flag(u"WeaponRangedCheckBox"_s, i);
            const QRegularExpression piece(QRegularExpression::escape(first) + u"(/[-+0-9]+)* "_s
                                           + (ranged ? u"ranged"_s : u"melee"_s) + u" \\([^)]*, "_s
                                           + QRegularExpression::escape(name) + u"\\)"_s);
            EXPECT_TRUE(piece.match(attacks).hasMatch()) << attacks.toStdString() << " / " << name.toStdString();
        }
    }
};

TEST_F(AgreementTest, AGeneratedFighterAgreesWithItsSheet)
{
    Random::Seed(7);
    auto* sheet = new CharacterW();
    ControlRecord& r = sheet->Record();
    for (const auto& [control, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ClassEdit", "Fighter"}, {"RaceEdit", "Human"}, {"LevelEdit", "1"}, {"NameEdit", "Aldric"},
             {"AgeEdit", "20"}, {"AlignmentEdit", "Lawful Good"}, {"GenderEdit", "Male"},
             {"STRbaseEdit", "16"}, {"DEXbaseEdit", "13"}, {"CONbaseEdit", "14"}, {"INTbaseEdit", "10"},
             {"WISbaseEdit", "12"}, {"CHAbaseEdit", "8"}})
        r.SetText(QString::fromLatin1(control), QString::fromLatin1(text));
    r.AddRow(u"ClassListBox"_s, {u"Fighter"_s, u"1"_s});
    App::ReadClassFile(sheet, GenerationOptions());
    sheet->Present();

    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    ASSERT_TRUE(Window());
    const QStringList pieces = Pieces(Window()->Text());
    EXPECT_EQ(pieces.value(0), u"Aldric, male human Ftr1: CR "_s + Text(sheet, "ChallengeRatingEdit"));
    ASSERT_FALSE(Text(sheet, "WeaponNameEdit", 1).isEmpty());
    ExpectAgrees(sheet, pieces);
}

// Dwarf fighters of level 1 made by the character generator, chosen as a user chooses them (the
// Generate menu by its keys, the race and class menus and the level by clicks and keys, weapons
// drawn from the class's preferred ones with the starting gear kept): the starting Longsword and
// Shortbow, and a bow drawn into slot 3 (under seeds that draw each kind the class prefers). A bow
// shoots: each bow of the sheet is ranged (its box ticked, its attack the sheet's ranged attack and
// its own feat bonus), every other weapon of it melee, and the block says so of each, as of the
// rest of the sheet.
TEST_F(AgreementTest, AGeneratedFightersDrawnBowIsRangedAsItsStartingBow)
{
    AppShell::Instance().SetWindowMenuBars(true);
    MenuByHand::ChooseByKeysFromFront(App::MenuItem(MenuItemId::GenerateCreateCharacter));
    auto* generator = WindowFactory::Existing<CharacterGenWindow>();
    ASSERT_TRUE(generator);
    MenuByHand::Choose(Control<QComboBox>(generator, u"RaceMenu"_s), u"Dwarf"_s);
    MenuByHand::Choose(Control<QComboBox>(generator, u"ClassMenu"_s), u"Fighter"_s);
    auto* level = Control<QLineEdit>(generator, u"LevelEdit"_s);
    QTest::mouseClick(level, Qt::LeftButton);
    QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(level, u"1"_s);
    for (const char* box : {"RandomWeaponsCheck", "OverrideCheck"}) {
        auto* check = Control<QCheckBox>(generator, QString::fromLatin1(box));
        if (!check->isChecked())
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
        ASSERT_TRUE(check->isChecked()) << box;
    }

    const struct {
        std::uint32_t seed;
        const char* drawn; // the third weapon that random source draws
    } cases[] = {{6, "Longbow"}, {18, "Composite longbow"}, {5, "Heavy crossbow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        QList<CharacterW*> before;
        for (QWidget* w : App::Windows())
            if (CharacterW* s = CharacterW::FromWindow(w))
                before << s;
        Random::Seed(c.seed);
        QTest::mouseClick(Control<QPushButton>(generator, u"GenerateButton"_s), Qt::LeftButton);
        QApplication::processEvents();
        CharacterW* sheet = nullptr;
        for (QWidget* w : App::Windows())
            if (CharacterW* s = CharacterW::FromWindow(w); s && !before.contains(s))
                sheet = s;
        ASSERT_TRUE(sheet);
        ControlRecord& r = sheet->Record();
        ASSERT_EQ(r.Cell(u"ClassListBox"_s, 0, 0), u"Fighter"_s);
        ASSERT_EQ(Text(sheet, "RaceEdit"), u"Dwarf"_s);
        ASSERT_EQ(Text(sheet, "WeaponNameEdit", 1), u"Longsword"_s);
        ASSERT_EQ(Text(sheet, "WeaponNameEdit", 2), u"Shortbow"_s);
        ASSERT_EQ(Text(sheet, "WeaponNameEdit", 3), QString::fromLatin1(c.drawn)) << "the weapon drawn";
        for (int i = 1; i <= 3; ++i) {
            const QString name = Text(sheet, "WeaponNameEdit", i);
            const bool bow = name.endsWith(u"bow"_s, Qt::CaseInsensitive);
            EXPECT_EQ(r.Flag(u"WeaponRangedCheckBox"_s, i), bow) << name.toStdString();
            EXPECT_EQ(IntVal(Text(sheet, "WeaponTotalAttackBonusEdit", i)),
                      IntVal(Text(sheet, bow ? "RangedAttackBonusEdit" : "MeleeAttackBonusEdit"))
                          + IntVal(Text(sheet, "WeaponFeatBonusEdit", i)))
                << name.toStdString();
        }

        App::BringToFront(sheet);
        App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
        ASSERT_TRUE(Window());
        const QStringList pieces = Pieces(Window()->Text());
        const auto attack =
            std::find_if(pieces.begin(), pieces.end(), [](const QString& p) { return p.startsWith(u"Atk "_s); });
        ASSERT_NE(attack, pieces.end());
        for (const QString bow : {u"Shortbow"_s, QString::fromLatin1(c.drawn)})
            EXPECT_TRUE(QRegularExpression(u" ranged \\([^)]*, "_s + QRegularExpression::escape(bow) + u"\\)"_s)
                            .match(*attack)
                            .hasMatch())
                << bow.toStdString() << " in " << attack->toStdString();
        EXPECT_TRUE(QRegularExpression(u" melee \\([^)]*, Longsword\\)"_s).match(*attack).hasMatch())
            << attack->toStdString();
        ExpectAgrees(sheet, pieces);
        // The next block in a window of its own.
        Window()->Closing = true;
        Window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The armour class total typed by hand over the one its parts give: the sheet's touch and flat-footed
// follow it, and the block says what the sheet shows.
TEST_F(AgreementTest, ATypedArmorClassTotalAgreesWithItsSheet)
{
    CharacterW* sheet = Sheet(u"Tamsin"_s);
    const auto type = [sheet](QLineEdit* field, const char* text) {
        ASSERT_TRUE(ListTicks::ShowForHand(field)) << field->objectName().toStdString();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(text));
        ASSERT_EQ(field->text(), QString::fromLatin1(text));
    };
    ASSERT_NO_FATAL_FAILURE(type(sheet->DEXbaseEdit, "12"));
    ASSERT_NO_FATAL_FAILURE(type(sheet->ACnaturalArEdit, "3"));
    EXPECT_EQ(sheet->ACtotalEdit->text(), u"14"_s);
    EXPECT_EQ(sheet->FlatFootedST->text(), u"13"_s);
    EXPECT_EQ(sheet->TouchST->text(), u"11"_s);
    ASSERT_NO_FATAL_FAILURE(type(sheet->ACtotalEdit, "25"));
    EXPECT_EQ(sheet->FlatFootedST->text(), u"24"_s);
    EXPECT_EQ(sheet->TouchST->text(), u"22"_s);

    App::BringToFront(sheet);
    App::ChooseMenuItem(u"GenerateStatBlockforthisCharacter"_s);
    ASSERT_TRUE(Window());
    const QStringList pieces = Pieces(Window()->Text());
    EXPECT_TRUE(pieces.contains(u"AC 25, touch 22, flat-footed 24 (+3 natural, +1 Dex)"_s)) << pieces.join(u"; "_s).toStdString();
    ExpectArmorClassAgrees(sheet, pieces);
}

TEST_F(AgreementTest, GeneratedMonstersAgreeWithTheirSheets)
{
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    Random::Seed(20);
    App::ChooseMenuItem(u"GenerateCreateMonster"_s);
    MonsterGenWindow* generator = MonsterGenWindow::Existing();
    ASSERT_TRUE(generator);
    Control<QLineEdit>(generator, u"GenerateGroupEdit"_s)->setText(u"4"_s);
    Control<QPushButton>(generator, u"GenerateButton"_s)->click();
    QList<CharacterW*> sheets;
    for (QWidget* w : App::Windows())
        if (CharacterW* sheet = CharacterW::FromWindow(w))
            sheets << sheet;
    ASSERT_EQ(sheets.size(), 4);

    App::BringToFront(sheets.first());
    App::ChooseMenuItem(u"GenerateStatBlockforAllOpenCharacters"_s);
    ASSERT_TRUE(Window());
    const std::vector<StyledText> blocks = Window()->Text().SplitAfter(QString(kCR) + kCR);
    ASSERT_EQ(blocks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(sheets[i]->windowTitle().toStdString());
        ExpectAgrees(sheets[i], Pieces(blocks[size_t(i)]));
    }
}
