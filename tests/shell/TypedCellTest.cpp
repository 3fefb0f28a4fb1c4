// What a user typed into a list cell and left open (no Return) is part of whatever comes next: every
// menu command, by its shortcut, by the keys through the menus or by the mouse, and every close,
// which asks about it and saves it. A click that takes the menus off the keys stores the cell too,
// so the keys never go on into a cell that is no longer on screen.
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/MenuByHand.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/MenuBar1.h"
#include "shell/WindowFactory.h"
#include "shell/dialogs/SaveChanges.h"
#include "statblock/SBWindow.h"
#include "tools/PlayerCharacterWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using ListKeys::Key;

constexpr int kRanks = 5; // the Ranks column of the sheet's skill list

// A way the user gives a command; the sheet (or window) it is given in is in front and active.
struct Way {
    std::string what;
    std::function<void()> work;
};

QMenuBar* BarOf(QWidget* window)
{
    return window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
}

// Clicks the item's menu title on the bar of the active window, then the item in the open menu.
void ChooseByMouse(MenuItemId id)
{
    QMenuBar* bar = BarOf(QApplication::activeWindow());
    ASSERT_TRUE(bar);
    QMenu* menu = AppShell::Instance().MenuBar().MenuOf(id);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QAction* item = App::MenuItem(id);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    QApplication::processEvents();
}

void AltAloneThen(Qt::Key title, Qt::Key item)
{
    ListKeys::AltAlone();
    Key(title);
    Key(item);
}

// The ways to one item of the File menu: its shortcut, Alt and the title's letter, Alt alone, F10,
// and the mouse. `letter` is the item's underlined letter.
QList<Way> FileItemWays(MenuItemId id, Qt::Key shortcut, Qt::Key letter)
{
    return {
        {"shortcut", [=] { Key(shortcut, Qt::ControlModifier); }},
        {"Alt+F", [=] {
             Key(Qt::Key_F, Qt::AltModifier);
             Key(letter);
         }},
        {"Alt alone, F", [=] { AltAloneThen(Qt::Key_F, letter); }},
        {"F10", [=] {
             Key(Qt::Key_F10);
             Key(letter);
         }},
        {"mouse", [=] { ChooseByMouse(id); }},
    };
}

void ClickTab(QTabWidget* panel, const QString& text)
{
    QTabBar* bar = panel->tabBar();
    for (int tab = 0; tab < panel->count(); ++tab)
        if (panel->tabText(tab).remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tab " << text.toStdString();
}

// No control off the screen has the keys.
bool KeysOnScreen()
{
    QWidget* focus = QApplication::focusWidget();
    return !focus || focus->isVisible();
}

class TypedCells : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
        dialogs->SetMessagesAllowed(true);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* sheet = CharacterW::FromWindow(w))
                sheet->CcloseWin = QStringLiteral("Close");
            else if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
                campaign->DontSave = true;
        if (auto* race = WindowFactory::Existing<CustomRaceWindow>())
            race->DontSave = true;
        ShellTest::TearDown();
    }

    QString File(const char* name) const { return appDir.path() + QLatin1Char('/') + QLatin1String(name); }

    // A new sheet of Ann saved to `file`, active, then `typed` typed into the first skill's Ranks
    // cell by the keys, without Return.
    CharacterW* AnnWithRanksTyped(const QString& file, const QString& typed)
    {
        CharacterW* sheet = CharacterW::OpenNew();
        sheet->NameEdit->setText(QStringLiteral("Ann"));
        sheet->CharacterFileName = file;
        ListBox* list = sheet->SkillsListBox;
        EXPECT_TRUE(ListTicks::ShowForHand(list));
        EXPECT_TRUE(ListKeys::Activate(sheet));
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(TestEnv::ReadFile(file).isEmpty());
        EXPECT_TRUE(ListKeys::TabTo(list));
        EXPECT_TRUE(ListKeys::ToCell(list, 0, kRanks));
        Key(Qt::Key_F2);
        ListKeys::Type(typed);
        EXPECT_TRUE(ListTicks::EditorOpen(list));
        EXPECT_NE(list->Cell(0, kRanks), typed);
        return sheet;
    }

    // The first skill's ranks in the character file, as a sheet opened from it shows them.
    static QString RanksInFile(const QString& file)
    {
        QPointer<CharacterW> sheet = App::OpenCharacterFile(file);
        if (!sheet)
            return QStringLiteral("(not opened)");
        const QString ranks = sheet->SkillsListBox->Cell(0, kRanks);
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ranks;
    }

    // Answers the close question with Save.
    void AnswerSave()
    {
        dialogs->AnswerModal([](QWidget* w) {
            auto* prompt = qobject_cast<SaveChanges*>(w);
            ASSERT_NE(prompt, nullptr);
            prompt->Save->click();
        });
    }
};

} // namespace

// Save Character by each way: the file holds the ranks typed, the cell is stored and closed.
TEST_F(TypedCells, SaveCharacterByEveryWayWritesTheOpenCell)
{
    for (const Way& way : FileItemWays(MenuItemId::FileSaveCharacter, Qt::Key_S, Qt::Key_S)) {
        SCOPED_TRACE(way.what);
        const QString file = File("Ann");
        QPointer<CharacterW> sheet = AnnWithRanksTyped(file, QStringLiteral("4"));
        way.work();
        ASSERT_TRUE(sheet);
        EXPECT_FALSE(ListTicks::EditorOpen(sheet->SkillsListBox));
        EXPECT_EQ(sheet->SkillsListBox->Cell(0, kRanks), QStringLiteral("4"));
        EXPECT_EQ(RanksInFile(file), QStringLiteral("4"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        sheet->CcloseWin = QStringLiteral("Close");
        delete sheet.data();
    }
}

// A sheet saved just before, the ranks typed and left open, then closed by each way: the close
// asks about the change, and Save writes the ranks.
TEST_F(TypedCells, ClosingAfterATypedCellAsksAndSaveKeepsIt)
{
    QList<Way> ways = FileItemWays(MenuItemId::FileCloseWindow, Qt::Key_W, Qt::Key_C);
    for (const Way& quit : FileItemWays(MenuItemId::FileQuit, Qt::Key_Q, Qt::Key_Q))
        ways.append({"Quit by " + quit.what, quit.work});
    ways.append({"close box", [] { QApplication::activeWindow()->windowHandle()->close(); }});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const QString file = File("Ann");
        QPointer<CharacterW> sheet = AnnWithRanksTyped(file, QStringLiteral("7"));
        bool asked = false;
        dialogs->AnswerModal([&asked](QWidget* w) {
            auto* prompt = qobject_cast<SaveChanges*>(w);
            ASSERT_NE(prompt, nullptr);
            asked = true;
            prompt->Save->click();
        });
        way.work();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());
        EXPECT_EQ(RanksInFile(file), QStringLiteral("7"));
        if (sheet) {
            sheet->CcloseWin = QStringLiteral("Close");
            delete sheet.data();
        }
        AppShell::Instance().quitting = false; // a quit the test goes on after
        AppShell::Instance().closed = false;
    }
}

// Generate > Stat Block for this Character, by its shortcut and by the keys through the menu, is
// made from the sheet with the typed ranks in it.
TEST_F(TypedCells, TheStatBlockForThisCharacterHasTheOpenCell)
{
    // The block of a sheet whose ranks were stored by Return, for comparison.
    CharacterW* stored = AnnWithRanksTyped(File("Stored"), QStringLiteral("6"));
    Key(Qt::Key_Return);
    ASSERT_EQ(stored->SkillsListBox->Cell(0, kRanks), QStringLiteral("6"));
    Key(Qt::Key_E, Qt::ControlModifier);
    SBWindow* block = WindowFactory::Existing<SBWindow>();
    ASSERT_TRUE(block);
    const QString expected = block->Text().PlainText();
    block->Closing = true;
    block->close();
    stored->CcloseWin = QStringLiteral("Close");
    stored->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const Way ways[] = {
        {"shortcut", [] { Key(Qt::Key_E, Qt::ControlModifier); }},
        {"Alt+G", [] {
             Key(Qt::Key_G, Qt::AltModifier);
             Key(Qt::Key_S);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        QPointer<CharacterW> sheet = AnnWithRanksTyped(File("Open"), QStringLiteral("6"));
        way.work();
        SBWindow* w = WindowFactory::Existing<SBWindow>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Text().PlainText(), expected);
        w->Closing = true;
        w->close();
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Intelligence 14 typed into its base score, then "3" typed into Appraise's Ranks and stored by each
// way a user stores a cell (Return, Tab on to the next cell, a click on another field, Save by its
// shortcut): the row's Skill Mod shows 5 (modifier 2 + 3 ranks) and the skill points used 3 at once,
// with no other row chosen; Save writes that row and the stat block made next shows "Appraise +5".
TEST_F(TypedCells, StoredRanksAreInTheSkillModTheFileAndTheStatBlockAtOnce)
{
    StartupItems::ReadStartupFile(); // the ability modifier's formula
    QPointer<CharacterW> sheet;
    const Way stores[] = {
        {"Return", [] { Key(Qt::Key_Return); }},
        {"Tab", [] { Key(Qt::Key_Tab); }},
        {"a click on the name field", [&sheet] {
             QTest::mouseClick(sheet->NameEdit, Qt::LeftButton, Qt::NoModifier, sheet->NameEdit->rect().center());
         }},
        {"Save by its shortcut", [] { Key(Qt::Key_S, Qt::ControlModifier); }},
    };
    for (const Way& store : stores) {
        SCOPED_TRACE(store.what);
        const QString file = File("Appraiser");
        QFile::remove(file);
        sheet = CharacterW::OpenNew();
        sheet->CharacterFileName = file;
        ListBox* list = sheet->SkillsListBox;
        ASSERT_TRUE(ListTicks::ShowForHand(list));
        ASSERT_TRUE(ListKeys::Activate(sheet));
        ASSERT_TRUE(ListKeys::TabTo(sheet->INTbaseEdit));
        ListKeys::Type(QStringLiteral("14"));
        ASSERT_EQ(sheet->INTmodEdit->text(), QStringLiteral("2"));
        ASSERT_TRUE(ListKeys::TabTo(list));
        ASSERT_TRUE(ListKeys::ToCell(list, 0, kRanks));
        ASSERT_EQ(list->Cell(0, 1), QStringLiteral("Appraise"));
        ASSERT_EQ(list->Cell(0, 3), QStringLiteral("2"));
        const int chosen = list->ListIndex();
        Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("3"));
        store.work();
        QApplication::processEvents();
        EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
        EXPECT_EQ(list->ListIndex(), chosen);
        EXPECT_EQ(list->Cell(0, 3), QStringLiteral("5"));
        EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), QStringLiteral("3"));

        Key(Qt::Key_S, Qt::ControlModifier);
        const QByteArray saved = TestEnv::ReadFile(file);
        EXPECT_TRUE(saved.contains("\r;Appraise;INT;5;2;3;0\r")) << saved.toStdString();
        Key(Qt::Key_E, Qt::ControlModifier);
        SBWindow* block = WindowFactory::Existing<SBWindow>();
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->Text().PlainText().contains(QRegularExpression(QStringLiteral("Skills:  Appraise \\+5;"))))
            << block->Text().PlainText().toStdString();
        block->Closing = true;
        block->close();
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The campaign window: a name typed into the party list and left open, the window closed by Close
// Window's shortcut or by its close box: the question comes, and Save writes the name.
TEST_F(TypedCells, TheCampaignWindowSavesTheOpenCellOnClose)
{
    const Way ways[] = {
        {"Ctrl+W", [] { Key(Qt::Key_W, Qt::ControlModifier); }},
        {"close box", [] { QApplication::activeWindow()->windowHandle()->close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        App::ChooseMenuItem(MenuItemId::ToolsNewCampaignFile);
        QPointer<PlayerCharacterWindow> w = qobject_cast<PlayerCharacterWindow*>(App::FrontWindow());
        ASSERT_TRUE(w);
        auto* party = Control<ListBox>(w, QStringLiteral("CharacterListBox"));
        ASSERT_TRUE(ListTicks::ShowForHand(party));
        ASSERT_TRUE(ListKeys::Activate(w));
        ASSERT_TRUE(ListKeys::TabTo(party));
        ASSERT_TRUE(ListKeys::ToCell(party, 0, 0));
        Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("Vessa"));
        ASSERT_TRUE(ListTicks::EditorOpen(party));

        dialogs->AnswerModal([](QWidget* question) {
            Control<QPushButton>(question, QStringLiteral("Save"))->click();
        });
        const QString file = File("Campaign");
        QFile::remove(file);
        dialogs->AnswerSaveFile(file);
        way.work();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        EXPECT_TRUE(TestEnv::ReadFile(file).startsWith("Version 3.0.5\rVessa\xba"))
            << TestEnv::ReadFile(file).left(40).toStdString();
        if (w) {
            w->DontSave = true;
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// "3" typed into a Ranks cell, the menus given the keys (Alt alone, or the Edit menu opened), then
// a click on another tab: the bar leaves its title, the cell holds "3", and a "5" typed next goes
// into no hidden cell.
TEST_F(TypedCells, AClickOnATabTakesTheMenusOffTheKeysAndStoresTheCell)
{
    const Way intoMenus[] = {
        {"Alt alone", [] { ListKeys::AltAlone(); }},
        {"Edit menu", [] { Key(Qt::Key_E, Qt::AltModifier); }},
    };
    for (const Way& way : intoMenus) {
        SCOPED_TRACE(way.what);
        QPointer<CharacterW> sheet = AnnWithRanksTyped(File("Ann"), QStringLiteral("3"));
        ListBox* list = sheet->SkillsListBox;
        QMenuBar* bar = BarOf(sheet);
        QAction* file = AppShell::Instance().MenuBar().Menu(QStringLiteral("UntitledMenu9"))->menuAction();
        way.work();
        ClickTab(sheet->TabPanel1, QStringLiteral("Combat"));
        if (QApplication::activePopupWidget()) // the click that closed the open menu; the next one
            ClickTab(sheet->TabPanel1, QStringLiteral("Combat"));
        ASSERT_FALSE(list->isVisible());
        EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
        EXPECT_FALSE(bar->hasFocus());
        EXPECT_FALSE(ListTicks::EditorOpen(list));
        EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
        ListKeys::Type(QStringLiteral("5"));
        Key(Qt::Key_Escape);
        ListKeys::Type(QStringLiteral("5"));
        EXPECT_TRUE(KeysOnScreen());
        EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
        ClickTab(sheet->TabPanel1, QStringLiteral("Skills"));
        EXPECT_FALSE(ListTicks::EditorOpen(list));
        EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
        sheet->CcloseWin = QStringLiteral("Close");
        delete sheet.data();
    }
}

// "4" typed into a Ranks cell, Alt alone, then Ctrl+S while the bar has the keys: the cell is saved
// and closed, and Escape gives the keys to the list, on screen, not to the closed editor.
TEST_F(TypedCells, ACellStoredWhileTheMenusHaveTheKeysGivesThemToTheList)
{
    const QString file = File("Ann");
    QPointer<CharacterW> sheet = AnnWithRanksTyped(file, QStringLiteral("4"));
    ListBox* list = sheet->SkillsListBox;
    ListKeys::AltAlone();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(KeysOnScreen());
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(RanksInFile(file), QStringLiteral("4"));
    sheet->CcloseWin = QStringLiteral("Close");
}

// "3" typed into a Ranks cell, Alt alone, then the tabs turned by the mouse wheel (no click): the
// cell on the page that went is stored and closed, and the keys typed next go into no hidden cell.
TEST_F(TypedCells, APageTurnedAwayStoresItsOpenCell)
{
    QPointer<CharacterW> sheet = AnnWithRanksTyped(File("Ann"), QStringLiteral("3"));
    ListBox* list = sheet->SkillsListBox;
    ListKeys::AltAlone();
    QTabBar* tabs = sheet->TabPanel1->tabBar();
    const int before = tabs->currentIndex();
    const QPoint at = tabs->tabRect(before).center();
    QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(tabs, &wheel);
    QApplication::processEvents();
    ASSERT_NE(tabs->currentIndex(), before);
    ASSERT_FALSE(list->isVisible());
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
    Key(Qt::Key_5);
    Key(Qt::Key_Escape);
    Key(Qt::Key_5);
    EXPECT_TRUE(KeysOnScreen());
    EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
    sheet->CcloseWin = QStringLiteral("Close");
}

// Alt alone, then a click on the window's background (no control there): the bar leaves its
// title and the cell is stored and closed.
TEST_F(TypedCells, AClickOnTheBackgroundTakesTheMenusOffTheKeysAndStoresTheCell)
{
    QPointer<CharacterW> sheet = AnnWithRanksTyped(File("Ann"), QStringLiteral("3"));
    ListBox* list = sheet->SkillsListBox;
    QMenuBar* bar = BarOf(sheet);
    QAction* file = AppShell::Instance().MenuBar().Menu(QStringLiteral("UntitledMenu9"))->menuAction();
    ListKeys::AltAlone();
    ASSERT_TRUE(MenuByHand::Highlighted(bar, file));
    // A point of the window that no control covers.
    QWidget* back = nullptr;
    QPoint at;
    for (int y = bar->height() + 2; y < sheet->height() && !back; y += 3)
        for (int x = 2; x < sheet->width() && !back; x += 3) {
            QWidget* under = sheet->childAt(x, y);
            if (!under || under == sheet->centralWidget()) {
                back = under ? under : sheet.data();
                at = back->mapFrom(sheet, QPoint(x, y));
            }
        }
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    EXPECT_FALSE(MenuByHand::Highlighted(bar, file));
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(list->Cell(0, kRanks), QStringLiteral("3"));
    sheet->CcloseWin = QStringLiteral("Close");
}

// The race editor: "Sw4321" typed into a movement mode, Alt, a click on the Notes tab, Escape and
// "99": the mode reads "Sw4321" and Save writes it so.
TEST_F(TypedCells, ARulesEditorsHiddenCellTakesNoKeys)
{
    App::ChooseMenuItem(MenuItemId::CustomizeRaceFile);
    auto* w = WindowFactory::Existing<CustomRaceWindow>();
    ASSERT_TRUE(w);
    auto* modes = Control<ListBox>(w, QStringLiteral("MovementList"));
    ASSERT_TRUE(ListTicks::ShowForHand(modes));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(modes));
    ASSERT_TRUE(ListKeys::ToCell(modes, 1, 0));
    Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("Sw4321"));
    ListKeys::AltAlone();
    ClickTab(Control<QTabWidget>(w, QStringLiteral("TabPanel1")), QStringLiteral("Notes"));
    Key(Qt::Key_Escape);
    ListKeys::Type(QStringLiteral("99"));
    EXPECT_TRUE(KeysOnScreen());
    EXPECT_FALSE(ListTicks::EditorOpen(modes));
    EXPECT_EQ(modes->Cell(1, 0), QStringLiteral("Sw4321"));
}
