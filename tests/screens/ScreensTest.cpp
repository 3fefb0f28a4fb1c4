// Every window and dialog the menus reach, opened with real content (generated characters and
// monsters, combatants, shipped classes, creature classes and races in the editors) and looked at
// page by page as a user sees it (screens/ScreenCheck.h): no cut caption, no value shown from its
// middle, no control cut off or under another, no line through a text, no hidden menu.
//
// The fonts are those the set-up installs (scripts/deps.sh: DejaVu through fontconfig, the
// platform's usual 9-point sans serif at 96 dots per inch), the same offscreen and on a virtual
// X display. With OAK_SCREEN_PICTURES naming a folder, each page of each window is saved there as
// a picture (run the test on an X display to see what a user sees).
#include "shell/ShellTestEnv.h"

#include "screens/ScreenCheck.h"

#include "common/MenuByHand.h"

#include "combat/window/CellEditListBox.h"
#include "combat/window/CombatManager.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/SkillListCustomWindow.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "generators/character/CharacterGenWindow.h"
#include "generators/monster/MonsterGenWindow.h"
#include "generators/names/NameGenerator.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "print/PrintingStatusW.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/InfoWindow.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/HelpInfoWindow.h"
#include "shell/dialogs/SaveChanges.h"
#include "shell/dialogs/UserStringInputD.h"
#include "shell/lists/ListBrowserWindow.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"
#include "tools/DiceRollerWindow.h"
#include "tools/ExpCalculatorWindow.h"
#include "tools/PlayerCharacterWindow.h"
#include "tools/XPWealthWindow.h"
#include "generators/treasure/TreasureGenWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const ScreenCheck::Allowed kAllowed = {
    // Controls meant to lie over one another.
    {},
    // Columns of names read from the rules files (skills, conditions, special abilities) or typed
    // by the user (characters and players of a campaign), which may be longer than any column.
    {
        {"CharacterW", "SkillsListBox", 1},
        {"CharacterW", "CondSaveList", 0},
        {"CustomChClassWindow", "SkillListBox", 2},
        {"CustomChClassWindow", "SpecialAbilityListBox", 1},
        {"CustomCreatureClassWindow", "SkillListBox", 2},
        {"CustomCreatureClassWindow", "SpecialAbilityListBox", 1},
        {"CustomRaceWindow", "SkillAdjustmentList", 1},
        {"CustomRaceWindow", "CondSaveBonusesList", 0},
        {"SkillListCustomWindow", "SkillsListBox", 2},
        {"PlayerCharacterWindow", "CharacterListBox", 0},
        {"PlayerCharacterWindow", "CharacterListBox", 1},
        // The chooser shows the rules files' lists, each column of them.
        {"ListBrowserWindow", "Listbox1", 0},
        {"ListBrowserWindow", "Listbox1", 1},
        {"ListBrowserWindow", "Listbox1", 2},
        {"ListBrowserWindow", "Listbox1", 3},
        {"ListBrowserWindow", "Listbox1", 4},
        {"ListBrowserWindow", "Listbox1", 5},
        {"ListBrowserWindow", "Listbox1", 6},
        {"ListBrowserWindow", "Listbox1", 7},
    },
};

// The screen of many laptops, and the smallest the windows are made for. Every look below is also
// taken on a screen of this size (EveryWindowLiesOnA1366x768Screen), where each window must lie
// whole on the screen, frame and all.
const QSize kLaptopScreen(1366, 768);

bool OnLaptopScreen()
{
    const QScreen* screen = QApplication::primaryScreen();
    return screen && screen->availableGeometry().size() == kLaptopScreen;
}

// A character's name and a file name as long as users give them.
const QString kLongName = QStringLiteral("Aldo Brightwater-Thistledown of the Seven Hills");
const QString kLongFileName = QStringLiteral("Aldo_Brightwater-Thistledown_level12_before_the_moathouse.txt");

class Screens : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        // The name files, as start-up lists them.
        Orlek::ResetNameFiles();
        Load::NameFilesSetup();
        AppShell::Instance().SetWindowMenuBars(true);
        dialogs->SetMessagesAllowed(true);
        Random::Seed(20240601);
    }

    void TearDown() override
    {
        // The generated characters go without the question about saving them.
        for (CharacterW* sheet : Sheets())
            sheet->CcloseWin = QStringLiteral("Close");
        ShellTest::TearDown();
    }

    // Looks at every page of `window` and fails with each defect found.
    void Look(QWidget* window, const ScreenCheck::Allowed& allowed = kAllowed)
    {
        ASSERT_TRUE(window);
        window->show();
        QApplication::processEvents();
        const QString folder = qEnvironmentVariable("OAK_SCREEN_PICTURES");
        // A test that looks more than once numbers its pictures after the first.
        QString title = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                        + QStringLiteral("-") + QString::fromLatin1(window->metaObject()->className());
        if (m_looks++ > 0)
            title += QString::number(m_looks);
        const QStringList defects = ScreenCheck::EveryPage(window, allowed, [&](const QString& page) {
            if (folder.isEmpty())
                return;
            QDir().mkpath(folder);
            QString name = title + (page.isEmpty() ? QString() : QStringLiteral("-") + page);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
            window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        });
        EXPECT_TRUE(defects.isEmpty()) << defects.size() << " defects:\n" << defects.join(u'\n').toStdString();
        if (OnLaptopScreen()) {
            const QRect area = window->screen()->availableGeometry();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << window->metaObject()->className() << " runs off the screen: " << frame.x() << "," << frame.y()
                << " " << frame.width() << "x" << frame.height() << " on " << area.width() << "x" << area.height();
        }
    }

    int m_looks = 0;

    static QList<CharacterW*> Sheets()
    {
        QList<CharacterW*> out;
        for (QWidget* w : App::Windows())
            if (auto* sheet = CharacterW::FromWindow(w))
                out << sheet;
        return out;
    }

    // A character made by the character generator, in its sheet.
    CharacterW* GeneratedCharacter()
    {
        App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
        auto* gen = WindowFactory::Existing<CharacterGenWindow>();
        EXPECT_TRUE(gen);
        if (!gen)
            return nullptr;
        const QList<CharacterW*> before = Sheets();
        Control<QPushButton>(gen, QStringLiteral("GenerateButton"))->click();
        QApplication::processEvents();
        for (CharacterW* sheet : Sheets())
            if (!before.contains(sheet))
                return sheet;
        return nullptr;
    }

    // A character of the class `className` and level `level`, both chosen in the character generator
    // as a user chooses them, in its sheet.
    CharacterW* GeneratedCharacter(const QString& className, int level)
    {
        App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
        auto* gen = WindowFactory::Existing<CharacterGenWindow>();
        EXPECT_TRUE(gen);
        if (!gen)
            return nullptr;
        MenuByHand::Choose(Control<QComboBox>(gen, QStringLiteral("ClassMenu")), className);
        auto* levelField = Control<QLineEdit>(gen, QStringLiteral("LevelEdit"));
        QTest::mouseClick(levelField, Qt::LeftButton);
        QTest::keyClick(levelField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(levelField, QString::number(level));
        const QList<CharacterW*> before = Sheets();
        QTest::mouseClick(Control<QPushButton>(gen, QStringLiteral("GenerateButton")), Qt::LeftButton);
        QApplication::processEvents();
        for (CharacterW* sheet : Sheets())
            if (!before.contains(sheet))
                return sheet;
        return nullptr;
    }

    // The sheet's Multi Class button, `className` chosen in the class chooser, then Level+ for a
    // first level of it.
    void MultiClass(CharacterW* sheet, const QString& className)
    {
        dialogs->AnswerModal([className](QWidget* w) {
            auto* chooser = static_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(chooser->SelectCategory(className));
            chooser->Choose();
        });
        QTest::mouseClick(sheet->MultiClassButton, Qt::LeftButton);
        QTest::mouseClick(sheet->LevelUpButton, Qt::LeftButton);
    }

    // Closes a document window, answering its question about unsaved changes with "Don't Save".
    void CloseWithoutSaving(QWidget* w)
    {
        dialogs->AnswerModal(
            [](QWidget* question) { Control<QPushButton>(question, QStringLiteral("DontSave"))->click(); });
        w->close();
    }

    static void Click(QWidget* w, const char* button)
    {
        Control<QPushButton>(w, QString::fromLatin1(button))->click();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(Screens, TheFontsAreTheOnesTheSetUpInstalls)
{
    const QFontInfo usual(QApplication::font());
    EXPECT_EQ(usual.family(), "DejaVu Sans") << "run scripts/deps.sh: the check measures with DejaVu Sans";
    EXPECT_EQ(usual.pixelSize(), 12);
    EXPECT_EQ(QApplication::primaryScreen()->logicalDotsPerInch(), 96);
}

TEST_F(Screens, CharacterSheet)
{
    Look(GeneratedCharacter());
}

// Every shipped class's name shows whole in a sheet's spell chart, where a spell group names its
// class (in bold) above its spell type, caster level and key ability.
TEST_F(Screens, SpellChartShowsEveryShippedClassName)
{
    const QStringList classes = QDir(DataDir() + QStringLiteral("/ClassFiles")).entryList(QDir::Files);
    ASSERT_FALSE(classes.isEmpty());
    CharacterW* sheet = CharacterW::OpenNew();
    sheet->CcloseWin = QStringLiteral("Close");
    ListBox* chart = sheet->SpellListBox;
    chart->DeleteAllRows();
    for (const QString& name : classes) {
        const int first = chart->ListCount();
        chart->AddRow({name, QStringLiteral("Spells per Day")});
        chart->AddRow({QStringLiteral("Type:Psionics"), QStringLiteral("Bonus Spells")});
        chart->AddRow({QStringLiteral("Spell Level:20"), QStringLiteral("Spells Known")});
        chart->AddRow({QStringLiteral("CHA"), QStringLiteral("Spell Save DC")});
        chart->SetCellBold(first, 0, true);
    }
    Look(sheet);
}

// A generated cleric's spell chart: every level column shows its spells a day whole ("5+1", the
// domain spell), and the class name and the labels beside them.
TEST_F(Screens, AClericsSpellChart)
{
    CharacterW* sheet = GeneratedCharacter(QStringLiteral("Cleric"), 20);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->SpellListBox->Cell(0, 0), QStringLiteral("Cleric"));
    ASSERT_EQ(sheet->SpellListBox->Cell(0, 3), QStringLiteral("5+1"));
    Look(sheet);
}

// A character of two spellcasting classes: a cleric who took up a psion's arts has a spell group of
// each class, the longest shipped class name beside the cleric's "n+1" spells a day, at a low, a
// middle and the highest level. The class name shows whole (its width measured in its own bold font,
// with the room the style leaves around a cell's text), and so does every other text: where the
// chart has too little room for them all, it scrolls sideways.
TEST_F(Screens, ASpellChartOfTwoClasses)
{
    ScreenCheck::Allowed allowed = kAllowed;
    allowed.sideways.push_back({"CharacterW", "SpellListBox"});
    for (int level : {5, 10, 20}) {
        SCOPED_TRACE(level);
        CharacterW* sheet = GeneratedCharacter(QStringLiteral("Cleric"), level);
        ASSERT_TRUE(sheet);
        MultiClass(sheet, QStringLiteral("Standard Classes/Clairsentience (Seer Psion)"));
        ListBox* chart = sheet->SpellListBox;
        ASSERT_EQ(chart->ListCount(), 8);
        const QString name = QStringLiteral("Clairsentience (Seer Psion)");
        ASSERT_EQ(chart->Cell(4, 0), name);
        Look(sheet, allowed);
        QApplication::processEvents();
        QFont bold = chart->font();
        bold.setBold(true);
        const QModelIndex cell = chart->model()->index(4, 0);
        QStyleOptionViewItem option;
        option.initFrom(chart->viewport());
        option.rect = chart->visualRect(cell);
        option.font = bold;
        option.text = name;
        option.features = QStyleOptionViewItem::HasDisplay;
        const QRect textRoom = chart->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, chart);
        const int inside = 2 * (chart->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, chart) + 1);
        EXPECT_GE(textRoom.width() - inside, QFontMetricsF(bold).horizontalAdvance(name))
            << "column 0 is " << chart->columnWidth(0) << " pixels";
        CloseWithoutSaving(sheet);
    }
}

TEST_F(Screens, CharacterGenerator)
{
    App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
    Look(WindowFactory::Existing<CharacterGenWindow>());
}

TEST_F(Screens, MonsterGeneratorAndMonster)
{
    App::ChooseMenuItem(QStringLiteral("GenerateCreateMonster"));
    auto* gen = WindowFactory::Existing<MonsterGenWindow>();
    Look(gen);
    Click(gen, "GenerateButton");
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_FALSE(sheets.isEmpty());
    Look(sheets.first());
}

TEST_F(Screens, NameGenerator)
{
    App::ChooseMenuItem(QStringLiteral("GenerateNames"));
    auto* w = WindowFactory::Existing<NameGenerator>();
    Click(w, "MoreButton");
    Look(w);
}

TEST_F(Screens, TreasureGenerator)
{
    App::ChooseMenuItem(QStringLiteral("GenerateTreasure"));
    auto* w = WindowFactory::Existing<TreasureGenWindow>();
    ASSERT_TRUE(w);
    Click(w, "GenerateTreasureButton");
    Look(w);
}

TEST_F(Screens, DiceRoller)
{
    App::ChooseMenuItem(QStringLiteral("ToolsDiceRoller"));
    Look(WindowFactory::Existing<DiceRollerWindow>());
}

TEST_F(Screens, ExperienceCalculator)
{
    GeneratedCharacter();
    App::ChooseMenuItem(QStringLiteral("ToolsExperienceCalculator"));
    Look(WindowFactory::Existing<ExpCalculatorWindow>());
}

TEST_F(Screens, ExperienceAndWealth)
{
    App::ChooseMenuItem(QStringLiteral("ToolsExperienceandWealth"));
    Look(WindowFactory::Existing<XPWealthWindow>());
}

TEST_F(Screens, CampaignWindow)
{
    App::ChooseMenuItem(QStringLiteral("ToolsNewCampaignFile"));
    auto* w = WindowFactory::Existing<PlayerCharacterWindow>();
    ASSERT_TRUE(w);
    // A party as a game master types it in.
    auto* party = Control<ListBox>(w, QStringLiteral("CharacterListBox"));
    const QStringList rows[] = {{"Aldo Brightwater-Thistledown", "Margaret", "12500", "18000", "42", "3"},
                                {"Kess", "Tom", "9800", "6200", "27", "0"}};
    for (int r = 0; r < 2; ++r)
        party->SetCells(r, 0, rows[r]);
    Control<TextArea>(w, QStringLiteral("CampaignNotesEdit"), 0)
        ->SetText(QStringLiteral("The party rests in Hommlet.\rNext session: the moathouse."));
    Look(w);
    CloseWithoutSaving(w);
}

// Empty, as it opens first: an initiative list with nothing in it.
TEST_F(Screens, CombatManagerEmpty)
{
    App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
    Look(WindowFactory::Existing<CombatManager>());
}

// A party of generated characters and a generated monster, initiative rolled.
TEST_F(Screens, CombatManager)
{
    for (int i = 0; i < 3; ++i) {
        CharacterW* sheet = GeneratedCharacter();
        ASSERT_TRUE(sheet);
        Click(sheet, "CombatMgrButton");
    }
    const QList<CharacterW*> before = Sheets();
    App::ChooseMenuItem(QStringLiteral("GenerateCreateMonster"));
    Click(WindowFactory::Existing<MonsterGenWindow>(), "GenerateButton");
    for (CharacterW* sheet : Sheets())
        if (!before.contains(sheet))
            Click(sheet, "CombatMgrButton");
    App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
    auto* w = WindowFactory::Existing<CombatManager>();
    ASSERT_TRUE(w);
    Click(w, "LV_RollinitiativeAll");
    Look(w);
}

TEST_F(Screens, StatBlock)
{
    CharacterW* sheet = GeneratedCharacter();
    ASSERT_TRUE(sheet);
    App::BringToFront(sheet);
    App::ChooseMenuItem(QStringLiteral("GenerateStatBlockforthisCharacter"));
    auto* w = WindowFactory::Existing<SBWindow>();
    Look(w);
    CloseWithoutSaving(w);
}

// Classes that fill each page: spells and domains, a monk's table, psionic points.
TEST_F(Screens, ClassEditor)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
    auto* w = WindowFactory::Existing<CustomChClassWindow>();
    ASSERT_TRUE(w);
    for (const char* file : {"Cleric", "Monk", "Clairsentience (Seer Psion)", "Psychic Warrior"}) {
        SCOPED_TRACE(file);
        dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/ClassFiles/") + QString::fromLatin1(file));
        Click(w, "LoadClassFileButton");
        Look(w);
    }
    w->DontSave = true;
}

TEST_F(Screens, CreatureClassEditor)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeCreatureClassFile"));
    auto* w = WindowFactory::Existing<CustomCreatureClassWindow>();
    ASSERT_TRUE(w);
    for (const char* file : {"Dragon", "Magical Beast", "Undead"}) {
        SCOPED_TRACE(file);
        dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/CreatureClassFiles/") + QString::fromLatin1(file));
        Click(w, "LoadButton");
        Look(w);
    }
    w->DontSave = true;
}

TEST_F(Screens, RaceEditor)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeRaceFile"));
    auto* w = WindowFactory::Existing<CustomRaceWindow>();
    ASSERT_TRUE(w);
    for (const char* file : {"Dwarf", "Gnome", "Half-Orc"}) {
        SCOPED_TRACE(file);
        dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/RaceFiles/") + QString::fromLatin1(file));
        Click(w, "LoadRaceButton");
        Look(w);
    }
    w->DontSave = true;
}

TEST_F(Screens, SkillListEditor)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeSkillList"));
    Look(WindowFactory::Existing<SkillListCustomWindow>());
}

// The one editor of the three menu lists, on each of them.
TEST_F(Screens, MenuListEditor)
{
    for (const char* item : {"CustomizeClassMenu", "CustomizeCreatureMenu", "CustomizeRaceMenu"}) {
        SCOPED_TRACE(item);
        App::ChooseMenuItem(QString::fromLatin1(item));
        auto* w = WindowFactory::Existing<ClassMenuSelector>();
        Look(w);
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Screens, Preferences)
{
    dialogs->AnswerModal([this](QWidget* d) { Look(d); });
    App::ChooseMenuItem(QStringLiteral("EditPreferences"));
}

TEST_F(Screens, About)
{
    App::ChooseMenuItem(QStringLiteral("AppleAboutOakenmirror"));
    Look(InfoWindow::Existing());
}

TEST_F(Screens, ListChooser)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
    auto* w = WindowFactory::Existing<CustomChClassWindow>();
    ASSERT_TRUE(w);
    // The chooser of special abilities, with the longest category names.
    dialogs->AnswerModal([this](QWidget* chooser) { Look(chooser); });
    Click(w, "ChooseAbility");
    w->DontSave = true;
}

// The chooser on each kind of list a sheet picks from, a list shown and a row in the tab.
TEST_F(Screens, ListChooserWithAList)
{
    struct Case {
        const char* kind;
        const char* category;
        const char* row;
    };
    const Case cases[] = {
        {"Feats-SpAbilities", "Standard Feats and Special Abilities/Feats", "Power Attack"},
        {"Weapon", "Standard Weapons/Martial Weapons", "Longsword"},
        {"Armor", "Standard Armor/Heavy Armor", "Full plate"},
        {"Spells", "Standard Spells/Sorcerer and Wizard Spells", "Fireball"},
        {"Equipment", "Standard Equipment/Adventuring Gear", "Backpack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dialogs->AnswerModal([&](QWidget* w) {
            auto* chooser = static_cast<ListBrowserWindow*>(w);
            EXPECT_TRUE(chooser->SelectCategory(QString::fromLatin1(c.category)));
            EXPECT_TRUE(chooser->SelectRowContaining(QString::fromLatin1(c.row)));
            chooser->AddToTab();
            Look(chooser);
            chooser->Cancel();
        });
        ListBrowserWindow::Choose(nullptr, QString::fromLatin1(c.kind), ListBrowserWindow::Mode::Tab);
    }
}

TEST_F(Screens, HelpWindow)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
    auto* w = WindowFactory::Existing<CustomChClassWindow>();
    ASSERT_TRUE(w);
    Click(w, "PreferredWAhelp");
    Look(WindowFactory::Existing<HelpInfoWindow>());
    w->DontSave = true;
}

TEST_F(Screens, SaveChangesQuestion)
{
    CharacterW* sheet = GeneratedCharacter();
    ASSERT_TRUE(sheet);
    dialogs->AnswerModal([this](QWidget* question) {
        Look(question);
        Control<QPushButton>(question, QStringLiteral("DontSave"))->click();
    });
    sheet->close();
}

// The questions below are the program's own, asked where it asks them, with long names in them.
TEST_F(Screens, SaveChangesQuestionWithALongName)
{
    CharacterW* sheet = GeneratedCharacter();
    ASSERT_TRUE(sheet);
    Control<QLineEdit>(sheet, QStringLiteral("NameEdit"))->setText(kLongName);
    dialogs->AnswerModal([this](QWidget* question) {
        EXPECT_TRUE(static_cast<SaveChanges*>(question)->InfoText->text().contains(kLongName));
        Look(question);
        Control<QPushButton>(question, QStringLiteral("DontSave"))->click();
    });
    sheet->close();
}

// A class saved under a long name, then saved again: the question whether to overwrite it.
TEST_F(Screens, OverwriteQuestionWithALongName)
{
    App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
    auto* w = WindowFactory::Existing<CustomChClassWindow>();
    ASSERT_TRUE(w);
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/ClassFiles/Cleric"));
    Click(w, "LoadClassFileButton");
    Control<QLineEdit>(w, QStringLiteral("ClassNameEdit"))->setText(kLongName);
    Click(w, "SaveClassFileButton");
    dialogs->AnswerModal([this](QWidget* question) {
        EXPECT_TRUE(static_cast<SaveChanges*>(question)->InfoText->text().contains(kLongName));
        Look(question);
        Control<QPushButton>(question, QStringLiteral("Cancel"))->click();
    });
    Click(w, "SaveClassFileButton");
    w->DontSave = true;
}

TEST_F(Screens, GenerateManyQuestion)
{
    App::ChooseMenuItem(QStringLiteral("GenerateCreateCharacter"));
    auto* gen = WindowFactory::Existing<CharacterGenWindow>();
    ASSERT_TRUE(gen);
    Control<QLineEdit>(gen, QStringLiteral("GenerateGroupEdit"))->setText(QStringLiteral("250"));
    dialogs->AnswerModal([this](QWidget* question) {
        EXPECT_TRUE(static_cast<ConfirmD*>(question)->Message->text().startsWith(u"Generate 250 characters?"));
        Look(question);
        Control<QPushButton>(question, QStringLiteral("CancelButton"))->click();
    });
    Click(gen, "GenerateButton");
}

TEST_F(Screens, ReplaceOlderFileQuestionWithALongName)
{
    CharacterW* sheet = GeneratedCharacter();
    ASSERT_TRUE(sheet);
    sheet->CharacterFileName = QDir(DataDir()).filePath(kLongFileName);
    sheet->setProperty(CharacterFiles::kOlderLayoutProperty, true);
    dialogs->AnswerModal([this](QWidget* question) {
        EXPECT_TRUE(static_cast<ConfirmD*>(question)->Message->text().contains(kLongFileName));
        Look(question);
        Control<QPushButton>(question, QStringLiteral("CancelButton"))->click();
    });
    App::ConfirmReplaceOlderLayout(sheet);
}

TEST_F(Screens, EventExpiredQuestionWithALongName)
{
    App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
    auto* w = WindowFactory::Existing<CombatManager>();
    ASSERT_TRUE(w);
    w->TabPanel1->setCurrentIndex(1);
    Click(w, "AddEvent");
    CellEditListBox* events = w->EventTrackerListBox;
    ASSERT_EQ(events->ListCount(), 1);
    const auto type = [events](int column, const QString& text) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        events->EditCell(0, column);
        auto* editor = events->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    type(0, QStringLiteral("Mordenkainen's Magnificent Mansion for ") + kLongName);
    events->SetListIndex(0);
    emit events->itemDoubleClicked(events->topLevelItem(0), 1);
    type(1, QStringLiteral("1"));
    dialogs->AnswerModal([this](QWidget* question) {
        EXPECT_TRUE(static_cast<ConfirmD*>(question)->Message->text().contains(kLongName));
        Look(question);
        Control<QPushButton>(question, QStringLiteral("CancelButton"))->click();
    });
    QTest::mouseClick(w->NextRoundButton, Qt::LeftButton);
}

// A message with a long file name in it, as the program says it, in the message box the program
// shows (the real dialog service's).
TEST_F(Screens, MessageWithALongName)
{
    const QString path = QDir(DataDir()).filePath(kLongFileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); // a picture, not a character
    file.close();
    App::OpenCharacterFile(path);
    ASSERT_FALSE(dialogs->messages.isEmpty());
    const QString message = dialogs->messages.last();
    EXPECT_TRUE(message.contains(kLongFileName)) << message.toStdString();
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        Look(box);
        looked = true;
        box->close();
    });
    QtDialogService().Message(message, nullptr);
    EXPECT_TRUE(looked);
}

TEST_F(Screens, Input)
{
    dialogs->AnswerModal([this](QWidget* d) { Look(d); });
    UserStringInputD::Ask(nullptr, QStringLiteral("Enter a valid custom dice roll:"), QStringLiteral("3d6+2"));
}

TEST_F(Screens, PrintingStatus)
{
    auto* status = WindowFactory::Get<PrintingStatusW>();
    ASSERT_TRUE(status);
    status->show();
    status->SetStatus(QStringLiteral("Printing page: Race / Class Info and Special Abilities"));
    Look(status);
    // A long run: the bar and Cancel below the text.
    status->SetStatus(QStringLiteral("Printing the spell list: line 12,345 of 140,000 (copy 1 of 2)"));
    status->SetProgress(0.4);
    Look(status);
    status->close();
}

// Every look above again, on a screen of 1366 x 768 (a run of this test program of its own, whose
// screen is that size), where each window must also lie whole on the screen.
TEST_F(Screens, EveryWindowLiesOnA1366x768Screen)
{
    if (OnLaptopScreen())
        GTEST_SKIP() << "this is the run on that screen";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kLaptopScreen.width())
                   .arg(kLaptopScreen.height())
                   .toUtf8());
    file.close();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Screens.*")});
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(run.waitForFinished(20 * 60 * 1000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  SKIPPED ] Screens.EveryWindowLiesOnA1366x768Screen")) << output.toStdString();
}
