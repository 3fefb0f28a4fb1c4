#include "ShellTestEnv.h"
#include "common/ShownText.h"
#include "core/BoundedField.h"

#include "shell/MenuBar1.h"

#include "sheet/layout/CharacterW.h"
#include "shell/MenuText.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct ItemCase {
    const char* menu; // caption of the menu
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut;
    const char* keys; // the Qt key sequence the shortcut becomes
};

// Every item of the menu bar, menu by menu, top to bottom.
const ItemCase kItems[] = {
    {"File", "FileNewCharacter", "New Character...", "Cmd+N", "Ctrl+N"},
    {"File", "FileOpenCharacter", "Open Character...", "Cmd+O", "Ctrl+O"},
    {"File", "AppleImportData", "Import Data", "Cmd+Shift+Option+Control+I", "Ctrl+Shift+Alt+Meta+I"},
    {"File", "FileSaveCharacter", "Save Character", "Cmd+S", "Ctrl+S"},
    {"File", "FileSaveCharacteras", "Save Character as...", "Cmd+Option+S", "Ctrl+Alt+S"},
    {"File", "UntitledMenu12", "-", "", ""},
    {"File", "FilePrintSheet", "Print Sheet", "Cmd+P", "Ctrl+P"},
    {"File", "FilePageSetup", "Page Setup ...", "", ""},
    {"File", "UntitledMenu11", "-", "", ""},
    {"File", "FileCloseWindow", "Close Window", "Cmd+W", "Ctrl+W"},
    {"File", "UntitledMenu10", "-", "", ""},
    {"File", "FileQuit", "Quit", "Cmd+Q", "Ctrl+Q"},
    {"Edit", "EditUndo", "Undo", "Cmd+Z", "Ctrl+Z"},
    {"Edit", "UntitledMenu8", "-", "", ""},
    {"Edit", "EditCut", "Cut", "Cmd+X", "Ctrl+X"},
    {"Edit", "EditCopy", "Copy", "Cmd+C", "Ctrl+C"},
    {"Edit", "EditPaste", "Paste", "Cmd+V", "Ctrl+V"},
    {"Edit", "EditClear", "Clear", "", ""},
    {"Edit", "UntitledMenu7", "-", "", ""},
    {"Edit", "EditPreferences", "Preferences...", "", ""},
    {"Tools", "ToolsDiceRoller", "Dice Roller", "", ""},
    {"Tools", "ToolsCombatManager", "Combat Manager", "Cmd+B", "Ctrl+B"},
    {"Tools", "ToolsExperienceCalculator", "Experience Calculator", "Cmd+Option+X", "Ctrl+Alt+X"},
    {"Tools", "ToolsExperienceandWealth", "Experience and Wealth", "", ""},
    {"Tools", "UntitledMenu5", "-", "", ""},
    {"Tools", "ToolsNewCampaignFile", "New Campaign File", "Cmd+Option+I", "Ctrl+Alt+I"},
    {"Tools", "ToolsOpenCampaignFile", "Open Campaign File...", "Cmd+I", "Ctrl+I"},
    {"Generate", "GenerateCreateCharacter", "Create Character", "Cmd+G", "Ctrl+G"},
    {"Generate", "GenerateCreateMonster", "Create Monster", "Cmd+M", "Ctrl+M"},
    {"Generate", "UntitledMenu4", "-", "", ""},
    {"Generate", "GenerateNames", "Names", "Cmd+Shift+N", "Ctrl+Shift+N"},
    {"Generate", "GenerateTreasure", "Treasure", "Cmd+T", "Ctrl+T"},
    {"Generate", "GenerateExperienceCalculator", "Experience Calculator", "Cmd+L", "Ctrl+L"},
    {"Generate", "UntitledMenu3", "-", "", ""},
    {"Generate", "GenerateStatBlockforthisCharacter", "Stat Block for this Character", "Cmd+E", "Ctrl+E"},
    {"Generate", "GenerateStatBlockforAllOpenCharacters", "Stat Block for all Open Characters", "Cmd+R", "Ctrl+R"},
    {"Customize", "CustomizeClassFile", "Class File", "Cmd+Option+C", "Ctrl+Alt+C"},
    {"Customize", "CustomizeClassMenu", "Class Menu", "Cmd+Option+M", "Ctrl+Alt+M"},
    {"Customize", "UntitledMenu2", "-", "", ""},
    {"Customize", "CustomizeCreatureClassFile", "Creature Class File", "Cmd+Option+V", "Ctrl+Alt+V"},
    {"Customize", "CustomizeCreatureMenu", "Creature Menu", "Cmd+Option+N", "Ctrl+Alt+N"},
    {"Customize", "UntitledMenu1", "-", "", ""},
    {"Customize", "CustomizeRaceFile", "Race File", "Cmd+Option+R", "Ctrl+Alt+R"},
    {"Customize", "CustomizeRaceMenu", "Race Menu", "Cmd+Option+E", "Ctrl+Alt+E"},
    {"Customize", "UntitledMenu0", "-", "", ""},
    {"Customize", "CustomizeSkillList", "Skill List", "Cmd+Option+K", "Ctrl+Alt+K"},
    {"Window", "ViewWindowName", "WindowName", "", ""},
    {"Window", "AppleAboutOakenmirror", "About Oakenmirror", "", ""},
    {"Info", "InfoOakenmirrorSoftWebsite", "OakenmirrorSoft Website...", "", ""},
    {"Info", "InfoOakenmirrorSoftMessageBoard", "OakenmirrorSoft Message Board...", "", ""},
};

} // namespace

TEST_F(ShellTest, MenuBarHoldsEveryMenuAndItemInOrder)
{
    MenuBar1& bar = AppShell::Instance().MenuBar();
    const QStringList menuCaptions = {"File", "Edit", "Tools", "Generate", "Customize", "Window", "Info"};
    const QStringList menuNames = {"UntitledMenu9", "UntitledMenu6", "Tools", "Generate", "Customize", "View",
                                   "InfoMenu"};
    ASSERT_EQ(bar.Menus().size(), menuCaptions.size());
    for (int m = 0; m < menuCaptions.size(); ++m) {
        EXPECT_EQ(MenuText::Caption(bar.Menus()[m]->menuAction()), menuCaptions[m]);
        EXPECT_EQ(bar.Menus()[m]->objectName(), menuNames[m]);
    }

    // Walk each menu's actions against the table, in order.
    QHash<QString, int> position;
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.name);
        const int m = menuCaptions.indexOf(QString::fromLatin1(c.menu));
        ASSERT_GE(m, 0);
        const QList<QAction*> actions = bar.Menus()[m]->actions();
        const int at = position.value(c.menu, 0);
        ASSERT_LT(at, actions.size());
        QAction* a = actions[at];
        position[c.menu] = at + 1;
        EXPECT_EQ(a->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(App::MenuItem(QString::fromLatin1(c.name)), a);
        if (QString::fromLatin1(c.caption) == "-") {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(MenuText::Caption(a), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->property("shortcutText").toString(), QString::fromLatin1(c.shortcut));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys)));
        EXPECT_TRUE(a->isVisible());
    }
    for (int m = 0; m < menuCaptions.size(); ++m)
        EXPECT_EQ(position.value(menuCaptions[m].toLatin1()), bar.Menus()[m]->actions().size()) << m;

    EXPECT_EQ(App::MenuItem("NoSuchItem"), nullptr);
    EXPECT_EQ(App::MenuItem("ViewWindowName")->property("index").toInt(), -1);
}

// Every title and every item of the table underlines a letter of its own, the one Alt or the open
// menu takes: no two titles share one, nor two items of a menu. The titles' letters are their first,
// and no item's shortcut is Alt and one of them (Option becomes Alt: each stands with Cmd).
TEST_F(ShellTest, EveryTitleAndItemUnderlinesALetterOfItsOwn)
{
    MenuBar1& bar = AppShell::Instance().MenuBar();
    QString titleLetters;
    for (QMenu* menu : bar.Menus()) {
        SCOPED_TRACE(menu->objectName().toStdString());
        const QChar title = MenuText::Mnemonic(menu->title());
        EXPECT_FALSE(titleLetters.contains(title)) << "a second title underlines " << QString(title).toStdString();
        titleLetters += title;
        for (const QAction* item : bar.Items())
            EXPECT_NE(item->shortcut(), QKeySequence::mnemonic(menu->title())) << item->objectName().toStdString();
        QHash<QChar, QString> items;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || item == bar.Item(MenuItemId::ViewWindowName))
                continue; // the template of the Window-menu entries, which underline nothing
            const QChar letter = MenuText::Mnemonic(item->text());
            EXPECT_FALSE(letter.isNull()) << item->objectName().toStdString() << " underlines no letter";
            EXPECT_FALSE(items.contains(letter)) << item->objectName().toStdString() << " and "
                                                 << items.value(letter).toStdString() << " share a letter";
            items.insert(letter, item->objectName());
        }
    }
    EXPECT_EQ(titleLetters, QStringLiteral("FETGCWI"));
}

TEST_F(ShellTest, EveryItemIdNamesExactlyOneRowOfTheMenuTable)
{
    for (int i = 0; i < int(MenuItemId::Separator); ++i) {
        const auto id = MenuItemId(i);
        int rows = 0;
        QString name;
        for (const MenuItemRow& row : MenuBar1::Table())
            if (row.id == id) {
                ++rows;
                name = QString::fromLatin1(row.name);
            }
        ASSERT_EQ(rows, 1) << i;
        EXPECT_EQ(MenuBar1::Name(id), name);
        ASSERT_NE(App::MenuItem(id), nullptr) << name.toStdString();
        EXPECT_EQ(App::MenuItem(id), App::MenuItem(name));
        EXPECT_EQ(App::MenuItem(id)->objectName(), name);
    }
}

TEST_F(ShellTest, ShortcutsSharingALetterStayApart)
{
    QHash<QKeySequence, QString> seen;
    for (QAction* a : AppShell::Instance().MenuBar().Items()) {
        if (a->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(a->shortcut())) << a->objectName().toStdString() << " and "
                                                    << seen.value(a->shortcut()).toStdString();
        seen.insert(a->shortcut(), a->objectName());
    }
    EXPECT_EQ(seen.value(QKeySequence("Ctrl+Shift+N")), "GenerateNames");
    EXPECT_EQ(seen.value(QKeySequence("Ctrl+Alt+N")), "CustomizeCreatureMenu");
    EXPECT_EQ(seen.value(QKeySequence("Ctrl+N")), "FileNewCharacter");
}

TEST_F(ShellTest, EnablingFollowsTheFrontWindow)
{
    const QStringList sheetOnly = {"FileSaveCharacter", "FileSaveCharacteras", "FilePrintSheet",
                                   "GenerateStatBlockforthisCharacter", "GenerateStatBlockforAllOpenCharacters"};
    const QStringList always = {"FileNewCharacter", "FileOpenCharacter", "FilePageSetup", "FileCloseWindow",
                                "ToolsDiceRoller", "CustomizeSkillList", "GenerateTreasure",
                                "AppleAboutOakenmirror", "EditPreferences", "InfoOakenmirrorSoftWebsite",
                                "InfoOakenmirrorSoftMessageBoard", "FileQuit"};
    App::UpdateMenuItems();
    for (const QString& n : sheetOnly)
        EXPECT_FALSE(App::MenuItem(n)->isEnabled()) << n.toStdString();
    for (const QString& n : always)
        EXPECT_TRUE(App::MenuItem(n)->isEnabled()) << n.toStdString();

    // A window's own enable handler runs while it is in front, and only then.
    QWidget* sheet = NewWindow("Character Record:Aldo");
    App::SetEnableMenuItemsHandler(sheet, [] {
        for (const char* n : {"FileSaveCharacter", "FilePrintSheet", "GenerateStatBlockforthisCharacter"})
            App::MenuItem(n)->setEnabled(true);
        App::MenuItem("FilePrintSheet")->setText("Print Aldo");
    });
    App::UpdateMenuItems();
    EXPECT_TRUE(App::MenuItem("FileSaveCharacter")->isEnabled());
    EXPECT_TRUE(App::MenuItem("GenerateStatBlockforthisCharacter")->isEnabled());
    EXPECT_EQ(MenuText::Caption(App::MenuItem("FilePrintSheet")), "Print Aldo");

    NewWindow("Treasure Generator");
    App::UpdateMenuItems();
    EXPECT_FALSE(App::MenuItem("FilePrintSheet")->isEnabled());
    EXPECT_EQ(MenuText::Caption(App::MenuItem("FilePrintSheet")), "Print Aldo"); // the caption is not set back
}

TEST_F(ShellTest, AWindowsOwnMenuHandlerRunsOnlyWhileItIsInFront)
{
    QWidget* sheet = NewWindow("Character Record:Aldo");
    int saves = 0;
    App::AddMenuHandler(sheet, MenuItemId::FileSaveCharacter, [&saves] { ++saves; });
    App::SetEnableMenuItemsHandler(sheet, [] { App::MenuItem("FileSaveCharacter")->setEnabled(true); });
    App::ChooseMenuItem("FileSaveCharacter");
    EXPECT_EQ(saves, 1);

    NewWindow("Experience Levels and Wealth");
    App::ChooseMenuItem("FileSaveCharacter"); // disabled with another window in front
    EXPECT_EQ(saves, 1);
}

TEST_F(ShellTest, EveryTopLevelWindowShowsTheMenusWhenTurnedOn)
{
    AppShell::Instance().SetWindowMenuBars(true);
    auto* w = new QWidget();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(300, 200);
    auto* field = new QWidget(w);
    field->setObjectName("NameEdit");
    field->setGeometry(10, 190, 100, 10); // ends at the window's bottom edge
    w->show();

    auto* bar = w->findChild<QMenuBar*>("MenuBar1");
    ASSERT_NE(bar, nullptr);
    const int h = bar->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(bar->actions().size(), 7);
    EXPECT_EQ(field->geometry(), QRect(10, 190 + h, 100, 10));
    EXPECT_GE(w->height(), field->geometry().bottom() + 1); // still in view

    // A main window and a laid-out window get theirs through Qt's own menu-bar placement.
    auto* main = new QMainWindow();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->setCentralWidget(new QWidget());
    main->show();
    ASSERT_NE(main->menuWidget(), nullptr);
    EXPECT_EQ(main->menuWidget()->objectName(), "MenuBar1");
    auto* laidOut = new QWidget();
    laidOut->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(laidOut);
    layout->addWidget(new QWidget());
    laidOut->show();
    EXPECT_EQ(layout->menuBar()->objectName(), "MenuBar1");
    main->close();
    laidOut->close();

    // Closing the last window leaves the menu-bar window, which is not one of the open windows.
    w->close();
    QCoreApplication::processEvents();
    QWidget* standIn = AppShell::Instance().MenuBarWindow();
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->isVisible());
    EXPECT_TRUE(App::Windows().isEmpty());
    App::ChooseMenuItem("AppleAboutOakenmirror"); // no menus of its own: the menus stay reachable
    EXPECT_TRUE(standIn->isVisible());
    NewWindow("Master Dice");
    EXPECT_FALSE(standIn->isVisible());
}

// A window's designed size is its content's: the menu bar comes on top of it, and the window is at
// least as wide as the bar, so no menu hides behind the bar's arrow (a content that can grow takes
// the width; one of fixed size keeps its own).
TEST_F(ShellTest, TheMenuBarComesAboveTheDesignedContentAndShowsEveryMenu)
{
    AppShell::Instance().SetWindowMenuBars(true);
    struct Case {
        const char* name;
        QSize content;
        bool fixed;
    };
    const Case cases[] = {
        {"narrow, fixed", {200, 120}, true},
        {"narrow, resizable", {200, 120}, false},
        {"wide, resizable", {700, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* main = new QMainWindow();
        main->setAttribute(Qt::WA_DeleteOnClose);
        auto* content = new QWidget();
        if (c.fixed)
            content->setFixedSize(c.content);
        else
            content->setMinimumSize(c.content);
        main->setCentralWidget(content);
        main->resize(c.content);
        main->show();
        QApplication::processEvents();
        auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(content->height(), c.content.height());
        EXPECT_EQ(content->width(), c.fixed ? c.content.width() : main->width());
        EXPECT_EQ(main->height(), c.content.height() + bar->height());
        EXPECT_EQ(main->width(), std::max(c.content.width(), bar->sizeHint().width()));
        for (QAction* menu : bar->actions())
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << MenuText::Caption(menu).toStdString();
        if (c.fixed)
            EXPECT_EQ(main->minimumSize(), main->maximumSize());
        main->close();
    }
}

namespace {

// What a line edit does under X11's key bindings: it claims Ctrl+E ("end of line") and Ctrl+C
// ("copy") before any shortcut, and records the keys it then gets.
class ClaimsKeys : public QObject {
public:
    QStringList got;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_E || key->key() == Qt::Key_C))
                event->accept();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Control)
                got << QKeySequence(key->keyCombination()).toString();
        }
        return false;
    }
};

} // namespace

// The program's menu shortcuts come before a text field's own key bindings: Ctrl+E in the name
// field of a new sheet makes the stat block for this character. The Edit menu's shortcuts are the
// field's own commands and stay with it.
TEST_F(ShellTest, MenuShortcutsComeBeforeATextFieldsKeyBindings)
{
    AppShell::Instance().SetWindowMenuBars(true);
    dialogs->SetMessagesAllowed(true);
    CharacterW* sheet = CharacterW::OpenNew();
    sheet->activateWindow();
    QApplication::processEvents();
    QLineEdit* name = sheet->NameEdit;
    name->setFocus();
    ClaimsKeys claims;
    name->installEventFilter(&claims);

    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(claims.got, QStringList{"Ctrl+C"}); // the field copies, as always

    ASSERT_EQ(WindowFactory::Existing<SBWindow>(), nullptr);
    QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
    auto* statBlock = WindowFactory::Existing<SBWindow>();
    EXPECT_NE(statBlock, nullptr);
    EXPECT_EQ(claims.got, QStringList{"Ctrl+C"}); // Ctrl+E went to the menu, not the field

    name->removeEventFilter(&claims);
    sheet->CcloseWin = QStringLiteral("Close");
    if (statBlock) {
        dialogs->AnswerModal(
            [](QWidget* question) { Control<QPushButton>(question, QStringLiteral("DontSave"))->click(); });
        statBlock->close();
    }
}

namespace {

// What a menu shows of an item's text: "&&" is an "&"; a single "&" marks the next letter as the
// item's mnemonic and is not shown.
QString ShownInMenu(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

} // namespace

// A character's name shows in the menus as it was typed, in File > Print and in the Window menu,
// whose entry is still found by the sheet's title. A long name is shortened in its middle, whole in
// the item's tip, so that the menus, shortcuts and all, stay well within the screen; a name of
// hundreds of thousands of characters (one from a file) shows so too, the tip holding as much of
// it as a field gives (BoundedField) and the screen's height takes.
TEST_F(ShellTest, NamesShowInTheMenusAsTyped)
{
    const QString longName = QStringLiteral("Aldo Brightwater-Thistledown of the Seven Hills ").repeated(8)
                             + QStringLiteral("the Last");
    const QString hugeName = QStringLiteral("Harima the Tall ").repeated(20000) + QStringLiteral("the End");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MenuBar1& bar = AppShell::Instance().MenuBar();
    for (const QString& name : {QStringLiteral("Salt & Pepper Black & Tan"), longName, hugeName}) {
        SCOPED_TRACE(name.left(100).toStdString());
        auto* sheet = new CharacterW();
        sheet->CcloseWin = QStringLiteral("Close");
        sheet->NameEdit->setText(name);
        sheet->Present();
        App::UpdateMenuItems();
        const QString title = sheet->windowTitle();
        const QAction* print = App::MenuItem(MenuItemId::FilePrintSheet);
        const int index = App::WindowEntry(sheet);
        ASSERT_EQ(EntryTexts().size(), 1) << "the sheet has its entry";
        const QAction* entry = App::ViewWindowName(index);
        // Print keeps its underlined letter; an entry underlines none, its "&" are the title's own.
        EXPECT_EQ(MenuText::Mnemonic(print->text()), u'P');
        EXPECT_TRUE(MenuText::Mnemonic(entry->text()).isNull());
        if (name.size() < 100) {
            EXPECT_EQ(ShownInMenu(print->text()), QStringLiteral("Print ") + name);
            EXPECT_EQ(ShownInMenu(entry->text()), title);
        } else {
            for (const QAction* item : {print, entry}) {
                const QString caption = item == print ? QStringLiteral("Print ") + name : title;
                const QString shown = ShownInMenu(item->text());
                EXPECT_TRUE(shown.startsWith(caption.left(10)) && shown.endsWith(caption.right(10)))
                    << shown.toStdString();
                EXPECT_LT(shown.size(), 1000);
                // The tip holds as much of the name as a field gives, cut where it would pass the
                // screen's height.
                const QString tip = Seen(item->toolTip());
                const QString whole = BoundedField(caption);
                EXPECT_TRUE(tip == whole || (tip.endsWith(QChar(0x2026)) && whole.startsWith(tip.chopped(1))))
                    << tip.size() << " characters in the tip";
            }
        }
        for (const char* menu : {"UntitledMenu9", "View"})
            EXPECT_LE(bar.Menu(QString::fromLatin1(menu))->sizeHint().width(), screen.width() * 3 / 4) << menu;

        // Choosing the entry brings the sheet to the front; closing the sheet removes its entry.
        NewWindow(QStringLiteral("Master Dice"));
        AppShell::Instance().Dispatch(QStringLiteral("ViewWindowName"), index);
        EXPECT_EQ(App::FrontWindow(), sheet);
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(App::ViewWindowName(index), nullptr);
        CloseAllWindows();
    }
}
