// A field or list cell that refuses what comes in says why, whichever way it came: typed, pasted by
// Ctrl+V, Shift+Insert, the field's own right-click menu, Edit > Paste chosen by the menu bar's keys
// or by the mouse, the middle button, or committed by an input method. Nothing of the text goes in,
// and once the menus have closed and the focus is back in the field, a tip under it names the
// character refused and the reason: a height takes digits only, a column of the combat manager
// without a combatant nothing, and a skill's cell neither the character file's separator nor a
// character the file would hold as one.
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/ShownText.h"
#include "combat/window/CombatManager.h"
#include "core/TextUtil.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/MenuBar1.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using ListKeys::Key;

// The tip shown now, as the user reads it; "" when none is.
QString Tip()
{
    return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString();
}

// Where `w` is in its window, as the window system gives a press.
QPoint InWindow(const QWidget* w, QPoint at)
{
    return w->window()->mapFromGlobal(w->mapToGlobal(at));
}

// Clicks the tab of the page that holds `w`, where a tab panel holds it.
void ShowPageOf(QWidget* w)
{
    for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
            const int at = tabs->indexOf(page);
            if (at >= 0) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(at).center());
                QApplication::processEvents();
                return;
            }
        }
    }
}

QMenuBar* BarOf(QWidget* window)
{
    return window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
}

// The ways a text comes into the field that has the keys. The text is on the clipboard (and in
// the window system's selection, where there is one).
struct Way {
    std::string what;
    std::function<void(QLineEdit* field, const QString& text)> give;
};

const Way kWays[] = {
    {"Ctrl+V", [](QLineEdit*, const QString&) { Key(Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QLineEdit*, const QString&) { Key(Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the field's right-click menu",
     [](QLineEdit* field, const QString&) {
         // A right click as the window system gives it opens the field's menu; Paste is clicked.
         QWindow* window = field->window()->windowHandle();
         QTest::mouseClick(window, Qt::RightButton, {}, InWindow(field, field->rect().center()));
         QApplication::processEvents();
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_TRUE(menu) << "no menu opened";
         QAction* paste = nullptr;
         for (QAction* a : menu->actions())
             if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                 paste = a;
         ASSERT_TRUE(paste);
         QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
     }},
    {"Edit > Paste by the menu bar's keys",
     [](QLineEdit*, const QString&) {
         Key(Qt::Key_E, Qt::AltModifier);
         Key(Qt::Key_P);
     }},
    {"Edit > Paste by the mouse",
     [](QLineEdit* field, const QString&) {
         QMenuBar* bar = BarOf(field->window());
         ASSERT_TRUE(bar);
         QMenu* menu = AppShell::Instance().MenuBar().MenuOf(MenuItemId::EditPaste);
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
         QApplication::processEvents();
         ASSERT_EQ(QApplication::activePopupWidget(), menu);
         QAction* item = App::MenuItem(MenuItemId::EditPaste);
         QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
     }},
    {"the middle button",
     [](QLineEdit* field, const QString&) {
         QTest::mouseClick(field->window()->windowHandle(), Qt::MiddleButton, {}, InWindow(field, field->rect().center()));
     }},
    {"an input method's commit",
     [](QLineEdit* field, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(field, &commit);
     }},
    {"typed", [](QLineEdit*, const QString& text) { ListKeys::Type(text); }},
};

class RefusalTips : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
    }
    void TearDown() override
    {
        QToolTip::hideText();
        if (auto* race = WindowFactory::Existing<CustomRaceWindow>())
            race->DontSave = true;
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
    }
};

// A field, opened and given the keys as a user does; what comes in, what the field names of it
// and why. The field is looked up again for every way: a cell's editor is opened anew once closed.
struct Field {
    const char* what;
    std::function<QLineEdit*()> open;
    QString given; // pasted, committed; typed: only the character refused
    QString named; // the character refused, as the tip names it
    QString why;
};

// The skill list's first Ranks cell, opened for an edit with F2 (the sheet made the first time).
QLineEdit* SkillCell()
{
    static QPointer<CharacterW> sheet;
    if (!sheet) {
        sheet = CharacterW::OpenNew();
        sheet->CcloseWin = QStringLiteral("Close");
        if (!ListTicks::ShowForHand(sheet->SkillsListBox))
            return nullptr;
    }
    ListBox* list = sheet->SkillsListBox;
    if (!ListKeys::Activate(sheet))
        return nullptr;
    if (!ListTicks::EditorOpen(list)) {
        const QModelIndex cell = list->model()->index(0, 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        Key(Qt::Key_F2);
    }
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

TEST_F(RefusalTips, EveryWayInToAFieldThatRefusesSaysWhatAndWhy)
{
    const Field fields[] = {
        {"the race editor's minimum height",
         [] {
             static QPointer<CustomRaceWindow> race;
             if (!race) {
                 App::ChooseMenuItem(QStringLiteral("CustomizeRaceFile"));
                 race = WindowFactory::Existing<CustomRaceWindow>();
             }
             if (!race || !ListKeys::Activate(race))
                 return static_cast<QLineEdit*>(nullptr);
             auto* feet = Control<QLineEdit>(race, QStringLiteral("HeightFeetEdit"), 0);
             ShowPageOf(feet);
             QTest::mouseClick(feet, Qt::LeftButton);
             return feet;
         },
         QStringLiteral("5 ft. 6 in."), CharacterNamed(u" "), QStringLiteral("it takes digits only")},
        {"an empty column of the combat manager's group view",
         [] {
             static QPointer<CombatManager> combat;
             if (!combat) {
                 App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
                 combat = WindowFactory::Existing<CombatManager>();
             }
             if (!combat || !ListKeys::Activate(combat))
                 return static_cast<QLineEdit*>(nullptr);
             auto* name = Control<QLineEdit>(combat, QStringLiteral("CHnameEdit"), 0);
             ShowPageOf(name);
             QTest::mouseClick(name, Qt::LeftButton);
             return name;
         },
         QStringLiteral("12"), CharacterNamed(u"1"), QStringLiteral("no combatant is shown in this column")},
        {"a skill's cell, the character file's separator", &SkillCell, QStringLiteral("Ann;Lee"),
         CharacterNamed(u";"), QStringLiteral("puts it between the values of a row")},
        {"a skill's cell, a Greek question mark (the file would hold it as the separator)", &SkillCell,
         QStringLiteral("why\u037E"), CharacterNamed(u"\u037E") + QStringLiteral(", which its file would hold as ")
             + CharacterNamed(u";"),
         QStringLiteral("puts it between the values of a row")},
    };
    for (const Field& f : fields) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(f.what) + ", " + way.what);
            if (way.what == "the middle button" && !QGuiApplication::clipboard()->supportsSelection())
                continue; // no selection to paste on this platform (the offscreen one)
            QLineEdit* field = f.open();
            ASSERT_TRUE(field);
            ASSERT_EQ(QApplication::focusWidget(), field);
            const QString before = field->text();
            QToolTip::showText(QPoint(0, 0), QStringLiteral("(another tip)")); // Qt hides a tip only after a while
            const bool typed = way.what == "typed";
            const QString given = typed ? f.named.mid(1, f.named.indexOf(QLatin1Char('"'), 1) - 1) : f.given;
            QGuiApplication::clipboard()->setText(given);
            if (QGuiApplication::clipboard()->supportsSelection())
                QGuiApplication::clipboard()->setText(given, QClipboard::Selection);
            way.give(field, given);
            QTest::qWait(20); // the menus close, the focus comes back: the event loop settles
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), field) << "the keys are back in the field";
            EXPECT_EQ(field->text(), before) << "something of it went in";
            EXPECT_TRUE(Tip().contains(QStringLiteral("cannot hold ") + f.named)) << Tip().toStdString();
            EXPECT_TRUE(Tip().contains(f.why)) << Tip().toStdString();
        }
    }
}

} // namespace
