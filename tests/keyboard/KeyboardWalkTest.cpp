// The keyboard alone, as a user without a mouse works the windows: Tab reaches every control a
// user works on every page (a page shown through its tab with the arrow keys), Space works a
// button as a click does, and Return on a list's selected row does what a double click on it does.
// Every key goes to the control that has the focus, as a real key would; the tests set up their
// data through the program, never a control's value. On the way, every label and tip met shows
// its text as it is: Qt reads none of them as HTML.
#include "shell/ShellTestEnv.h"

#include "combat/AddTestSupport.h"
#include "common/ShownText.h"
#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "common/ListTicks.h"
#include "combat/window/AddCharactersPage.h"
#include "combat/window/CellEditListBox.h"
#include "combat/window/CombatManager.h"
#include "combat/window/ListView.h"
#include "core/EasyPrefs.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/common/RulesEditorWindow.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/SkillListCustomWindow.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/PlainText.h"
#include "platform/TextArea.h"
#include "print/PageQueue.h"
#include "print/preferences/PreferencesD.h"
#include "sheet/layout/CharacterW.h"
#include "shell/InfoWindow.h"
#include "shell/MenuBar1.h"
#include "shell/MenuText.h"
#include "shell/WindowFactory.h"
#include "shell/dialogs/HelpInfoWindow.h"
#include "shell/lists/KeyState.h"
#include "statblock/SBWindow.h"
#include "tools/DiceRollerWindow.h"
#include "tools/PlayerCharacterWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

class KeyboardWalk : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Every window shows the menus, from which the tests open the windows by the keys.
        AppShell::Instance().SetWindowMenuBars(true);
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        dialogs->SetMessagesAllowed(true);
        Random::Seed(20240601);
    }

    void TearDown() override
    {
        // The windows go without the questions about saving them.
        for (QWidget* w : QApplication::topLevelWidgets())
            WithoutQuestions(w);
        ShellTest::TearDown();
    }

    // Lets `w` close without asking whether to save what it holds.
    static void WithoutQuestions(QWidget* w)
    {
        if (auto* sheet = CharacterW::FromWindow(w))
            sheet->CcloseWin = QStringLiteral("Close");
        if (auto* editor = qobject_cast<RulesEditorWindow*>(w))
            editor->DontSave = true;
        if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
            campaign->DontSave = true;
        if (auto* statBlock = qobject_cast<SBWindow*>(w))
            statBlock->Closing = true;
    }

    // The windows shown now (no menu, pop-up or tip).
    static QList<QWidget*> ShownWindows()
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
                && !qobject_cast<QMenu*>(w))
                out << w;
        return out;
    }

    // The keys go where the focus is, as a real key would (common/ListKeys.h).
    static void Activate(QWidget* w) { (void)ListKeys::Activate(w); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { ListKeys::Key(key, modifiers); }
    static void Type(const QString& text) { ListKeys::Type(text); }

    static QString Name(const QWidget* w)
    {
        if (!w)
            return QStringLiteral("(nothing)");
        QString name = w->objectName();
        const QVariant index = w->property("index");
        if (index.isValid())
            name += QStringLiteral("(%1)").arg(index.toInt());
        if (name.isEmpty() || name == QStringLiteral("up") || name == QStringLiteral("down"))
            name = Name(w->parentWidget()) + QStringLiteral(".")
                   + (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name);
        return name;
    }

    static bool TabTo(QWidget* target) { return ListKeys::TabTo(target); }

    // Tab into a group of radio buttons (Tab stops at one of them), move to `button` with the arrow
    // keys and press Space on it.
    static void PressRadio(QRadioButton* button)
    {
        ASSERT_TRUE(button);
        QList<QRadioButton*> group;
        for (QRadioButton* r : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive())
                group << r;
        const auto inGroup = [&] { return group.contains(qobject_cast<QRadioButton*>(QApplication::focusWidget())); };
        for (int i = 0; i < 800 && !inGroup(); ++i)
            Key(Qt::Key_Tab);
        ASSERT_TRUE(inGroup()) << "Tab does not reach the group of " << Name(button).toStdString();
        for (int i = 0; i < group.size() && QApplication::focusWidget() != button; ++i)
            Key(group.indexOf(qobject_cast<QRadioButton*>(QApplication::focusWidget())) < group.indexOf(button)
                    ? Qt::Key_Down
                    : Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), button) << "the arrows do not reach " << Name(button).toStdString();
        Key(Qt::Key_Space);
    }

    // Tab to a button and press Space on it.
    static void Press(QWidget* button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(TabTo(button)) << "Tab does not reach " << Name(button).toStdString();
        Key(Qt::Key_Space);
    }
    static void Press(QWidget* window, const char* name, int index = -1)
    {
        Press(Control<QAbstractButton>(window, QString::fromLatin1(name), index));
    }
    // One arrow of a pair of little arrows.
    static void PressArrow(QWidget* arrows, bool up)
    {
        ASSERT_TRUE(arrows);
        Press(arrows->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down")));
    }
    static void PressArrow(QWidget* window, const char* name, bool up)
    {
        PressArrow(Control<QWidget>(window, QString::fromLatin1(name)), up);
    }

    // Tab to a list and select its row `row` with the arrow keys.
    static void SelectRow(ListBox* list, int row)
    {
        ASSERT_TRUE(list);
        ASSERT_TRUE(TabTo(list)) << "Tab does not reach " << Name(list).toStdString();
        // The arrows select the row they move to; the first row, current as the list takes the
        // focus, is selected by moving off it and back (Space would turn a tick over).
        Key(Qt::Key_Home);
        if (row == 0 && !list->Selected(0) && list->ListCount() > 1) {
            Key(Qt::Key_Down);
            Key(Qt::Key_Up);
        } else if (row == 0 && !list->Selected(0)) {
            Key(Qt::Key_Space);
        }
        for (int r = 0; r < row; ++r)
            Key(Qt::Key_Down);
        ASSERT_EQ(list->ListIndex(), row) << Name(list).toStdString();
        ASSERT_TRUE(list->Selected(row));
    }

    // Shows page `page` (from 0) of a tab panel: Tab to its tabs, then the arrow keys.
    static void ShowPage(QTabWidget* panel, int page)
    {
        ASSERT_TRUE(panel);
        ASSERT_TRUE(TabTo(panel->tabBar())) << "Tab does not reach the tabs of " << Name(panel).toStdString();
        for (int i = 0; i < panel->count() && panel->currentIndex() != page; ++i)
            Key(panel->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(panel->currentIndex(), page) << Name(panel).toStdString();
    }

    // Shows the pages `control` lies on, outermost first.
    static void ShowPageOf(QWidget* control)
    {
        std::vector<std::pair<QTabWidget*, int>> pages;
        for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
            QWidget* stack = w->parentWidget();
            auto* panel = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (panel && panel->indexOf(w) >= 0)
                pages.insert(pages.begin(), {panel, panel->indexOf(w)});
        }
        for (const auto& [panel, page] : pages)
            ShowPage(panel, page);
    }

    // Chooses item `item` of a pop-up menu: Tab to it, open it with Space, the arrows, Return.
    static void Choose(QComboBox* menu, int item)
    {
        ASSERT_TRUE(menu);
        ASSERT_TRUE(TabTo(menu)) << "Tab does not reach " << Name(menu).toStdString();
        Key(Qt::Key_Space);
        ASSERT_TRUE(QApplication::activePopupWidget()) << Name(menu).toStdString() << " opens no menu";
        Key(Qt::Key_Home);
        for (int i = 0; i < item; ++i)
            Key(Qt::Key_Down);
        Key(Qt::Key_Return);
    }

    static QStringList Rows(const ListBox* list, int column = -1)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << (column < 0 ? list->RowText(r) : list->Cell(r, column));
        return out;
    }

    // Tab once round `window` as it shows now, from where the focus is: the controls Tab reaches.
    // A control that keeps the focus through a Tab is a trap (named in `trap`).
    static QSet<QWidget*> Round(QWidget* window, QString* trap)
    {
        QSet<QWidget*> seen;
        QWidget* first = nullptr;
        QWidget* last = QApplication::focusWidget();
        for (int i = 0; i < 800; ++i) {
            Key(Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (!f || f->window() != window)
                break;
            if (f == last) {
                *trap = Name(f);
                break;
            }
            if (f == first)
                break;
            if (!first)
                first = f;
            seen.insert(f);
            last = f;
        }
        return seen;
    }

    // Whether `w` is a control a user works, shown and enabled now: a button (push and bevel
    // buttons, arrows, check boxes, radio buttons), a field, a pop-up menu, a list, a scroll bar of
    // its own, or a text that answers a click (a link).
    static bool WorkedByTheUser(const QWidget* w)
    {
        if (!w->isVisible() || !w->isEnabled())
            return false;
        const QWidget* parent = w->parentWidget();
        if (qobject_cast<const QAbstractButton*>(w))
            return !qobject_cast<const QTabBar*>(parent); // not the tab strip's own scroll arrows
        // A field holds a text to type, or to select and copy where it cannot be typed into.
        if (qobject_cast<const QLineEdit*>(w))
            return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
        if (qobject_cast<const QTextEdit*>(w))
            return true;
        if (qobject_cast<const QHeaderView*>(w))
            return false; // a list's headings: a click sorts, the list itself takes the keys
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
            || qobject_cast<const QAbstractItemView*>(w))
            return true;
        if (auto* bar = qobject_cast<const QScrollBar*>(w)) {
            // A list's or a field's own scroll bars move with the keys in the list or field.
            const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
            return !area || (area->verticalScrollBar() != bar && area->horizontalScrollBar() != bar);
        }
        if (qobject_cast<const QLabel*>(w)) // a link: the pointing hand shows over it
            return !w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->testAttribute(Qt::WA_SetCursor)
                   && w->cursor().shape() == Qt::PointingHandCursor;
        return false;
    }

    // The controls a user works in `window` now that Tab does not reach (a group of radio buttons
    // is reached when one of them is).
    static QStringList Unreached(QWidget* window, const QSet<QWidget*>& reached)
    {
        QStringList out;
        QSet<const QWidget*> groups; // parents of radio groups reached
        for (QWidget* w : reached)
            if (qobject_cast<QRadioButton*>(w))
                groups.insert(w->parentWidget());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!WorkedByTheUser(w))
                continue;
            if (reached.contains(w) || (qobject_cast<QRadioButton*>(w) && groups.contains(w->parentWidget())))
                continue;
            out << Name(w);
        }
        return out;
    }

    // Whether Qt shows `text` of the format `format` as rich text.
    static bool ShownRich(const QString& text, Qt::TextFormat format)
    {
        return format == Qt::RichText || format == Qt::MarkdownText
               || (format == Qt::AutoText && Qt::mightBeRichText(text));
    }

    // The labels and tips in `window` that Qt shows as HTML where a text from a file or the user
    // may stand, each named with its text. A label shows every text as plain: one that Qt shows as
    // rich is read as HTML. A tip is always guessed: one shown as rich may hold only paragraphs,
    // line breaks and italics (the form PlainText::AsHtml gives a text, and the program's own
    // hints); any other markup, bold or a picture, is a text read as HTML.
    static QStringList ShownAsHtml(QWidget* window)
    {
        static const QRegularExpression tag(QStringLiteral(R"(<\s*/?\s*([A-Za-z][A-Za-z0-9]*))"));
        const auto tipShownAsHtml = [](const QString& tip) {
            if (!ShownRich(tip, Qt::AutoText))
                return false;
            for (const QRegularExpressionMatch& m : tag.globalMatch(tip))
                if (!QStringList({"p", "br", "i"}).contains(m.captured(1).toLower()))
                    return true;
            return false;
        };
        QStringList out;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && ShownRich(label->text(), label->textFormat()))
                out << Name(label) + QStringLiteral(": ") + label->text();
            if (tipShownAsHtml(w->toolTip()))
                out << Name(w) + QStringLiteral(" tip: ") + w->toolTip();
            if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tipShownAsHtml(tabs->tabToolTip(i)))
                        out << Name(w) + QStringLiteral(" tab tip: ") + tabs->tabToolTip(i);
            if (auto* menu = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < menu->count(); ++i)
                    if (tipShownAsHtml(menu->itemData(i, Qt::ToolTipRole).toString()))
                        out << Name(w) + QStringLiteral(" item tip: ") + menu->itemData(i, Qt::ToolTipRole).toString();
        }
        // The entries of the window's menus (the Window menu lists names of characters, File the
        // name in front). A menu shows only an entry's own tip, not the one Qt makes of its caption.
        const auto ownTip = [](const QAction* entry) {
            const QString tip = entry->toolTip();
            return tip == QAction(entry->text()).toolTip() ? QString() : tip;
        };
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (QAction* title : bar->actions())
                if (QMenu* menu = title->menu())
                    for (QAction* entry : menu->actions())
                        if (tipShownAsHtml(ownTip(entry)))
                            out << MenuText::Caption(menu->menuAction()) + QStringLiteral(" entry tip: ") + entry->toolTip();
        return out;
    }

    // Every page of every tab panel of `window`, each shown through its tabs with the arrow keys,
    // walked round with Tab: what is left unreached, and what is shown as HTML, page by page.
    static QStringList UnreachedOnEveryPage(QWidget* window)
    {
        QStringList out;
        const auto look = [&](const QString& page) {
            QString trap;
            const QSet<QWidget*> reached = Round(window, &trap);
            if (!trap.isEmpty())
                out << page + QStringLiteral(": Tab stays in ") + trap;
            for (const QString& name : Unreached(window, reached))
                out << page + QStringLiteral(": ") + name;
            for (const QString& shown : ShownAsHtml(window))
                out << page + QStringLiteral(": shown as HTML: ") + shown;
        };
        look(QStringLiteral("as opened"));
        for (QTabWidget* panel : window->findChildren<QTabWidget*>()) {
            if (!panel->isVisible())
                continue;
            for (int page = 0; page < panel->count(); ++page) {
                if (!TabTo(panel->tabBar())) {
                    out << Name(panel) + QStringLiteral(": its tabs are not reached");
                    break;
                }
                while (panel->currentIndex() != page) {
                    const int before = panel->currentIndex();
                    Key(panel->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left);
                    if (panel->currentIndex() == before)
                        break;
                }
                look(Name(panel) + QStringLiteral(" ") + panel->tabText(page));
            }
        }
        return out;
    }

    // The first menu of the window's menu bar that Alt and its title's letter do not open from
    // where the keys are, or that Escape does not close and give the keys back from. None for a
    // window without the menus (a modal window, the about window).
    static QStringList MenusNotOpenedByTheirLetters(QWidget* window)
    {
        QStringList out;
        auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        if (!bar || !bar->isVisible())
            return out;
        Activate(window);
        QWidget* had = QApplication::focusWidget();
        for (QAction* title : bar->actions()) {
            const QString caption = MenuText::Caption(title);
            const QKeySequence letter = QKeySequence::mnemonic(title->text());
            if (letter.isEmpty()) {
                out << caption + QStringLiteral(" underlines no letter");
                continue;
            }
            // Twice: where another control claims the same keys, Qt gives them to each in turn. The
            // first fault ends the check: the keys may be elsewhere since.
            for (int time = 0; time < 2; ++time) {
                Key(letter[0].key(), letter[0].keyboardModifiers());
                if (QApplication::activePopupWidget() != title->menu())
                    return out << letter.toString() + QStringLiteral(" does not open ") + caption;
                Key(Qt::Key_Escape);
                Key(Qt::Key_Escape);
                if (QApplication::activePopupWidget() || QApplication::focusWidget() != had)
                    return out << QStringLiteral("Escape from ") + caption + QStringLiteral(" leaves the keys in ")
                                      + Name(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                               : QApplication::focusWidget());
            }
        }
        return out;
    }

    // Chooses a menu item by the keys alone, from the menu bar of the window in front (the small
    // window holding only the menu bar when no other window is open): Alt and the title's letter,
    // then the item's letter (common/MenuByHand.h).
    static void ChooseByKeys(const QString& menuItem)
    {
        MenuByHand::ChooseByKeysFromFront(App::MenuItem(menuItem));
    }
    static void ChooseByKeys(const char* menuItem) { ChooseByKeys(QString::fromLatin1(menuItem)); }

    // The window a menu item, chosen by the keys, opened.
    static QWidget* Open(const char* menuItem)
    {
        const QList<QWidget*> before = App::Windows();
        ChooseByKeys(menuItem);
        for (QWidget* w : App::Windows())
            if (!before.contains(w))
                return w;
        return nullptr;
    }

    CharacterW* OpenSheet(const char* name)
    {
        CharacterW* sheet = CharacterW::OpenNew();
        Control<QLineEdit>(sheet, QStringLiteral("NameEdit"))->setText(QString::fromUtf8(name));
        return sheet;
    }
};

} // namespace

// Every window the menus open, each page of it: Tab reaches every control a user works, no field
// keeps Tab, no label or tip shows a text as HTML, and each menu opens by Alt and its title's letter
// from the window. The windows are those the items of the menu table open (or bring to the front),
// each item chosen by the keys alone, so a window a new item opens is walked too. A character whose
// name reads as HTML is open throughout, in front whenever an item is chosen (the stat block takes
// it from there), and in the combat manager, whose views show names in labels.
TEST_F(KeyboardWalk, TabReachesEveryControlOfEveryWindowTheMenusOpen)
{
    CharacterW* marked = OpenSheet("<b>Grak</b> & <i>kin</i>");
    Activate(marked);
    auto* weapon = Control<QLineEdit>(marked, QStringLiteral("WeaponNameEdit"), 1);
    ShowPageOf(weapon);
    ASSERT_TRUE(TabTo(weapon));
    Type(QStringLiteral("<b>Axe</b> of <i>kin</i>"));
    ShowPageOf(Control<QWidget>(marked, QStringLiteral("CombatMgrButton")));
    Press(marked, "CombatMgrButton");
    ASSERT_TRUE(WindowFactory::Existing<CombatManager>());
    ASSERT_EQ(WindowFactory::Existing<CombatManager>()->Roster().Count(), 1);
    const QString characterFile = appDir.filePath(QStringLiteral("Grak"));
    TestEnv::WriteFile(characterFile, TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/charfile/Grak-3.0.8.txt")));
    QStringList left;
    QStringList walked; // the classes of the windows walked
    const auto walk = [&](QWidget* w, const QString& what) {
        Activate(w);
        for (const QString& line : UnreachedOnEveryPage(w))
            left << what + QStringLiteral(": ") + line;
        for (const QString& line : MenusNotOpenedByTheirLetters(w))
            left << what + QStringLiteral(": ") + line;
    };
    // What an item asks before its window comes: the file a user picks, or a modal window, walked
    // as it shows.
    QString item;
    bool walkedModal = false;
    const QHash<QString, std::function<void()>> prompts = {
        {QStringLiteral("FileOpenCharacter"), [&] { dialogs->AnswerOpenFile(characterFile); }},
        {QStringLiteral("AppleImportData"), [&] { dialogs->AnswerOpenFile(QString()); }},
        {QStringLiteral("FilePageSetup"), [&] { dialogs->AnswerPageSetup(QString()); }},
        {QStringLiteral("ToolsOpenCampaignFile"), [&] { dialogs->AnswerOpenFile(QString()); }},
        {QStringLiteral("InfoOakenmirrorSoftWebsite"), [&] { dialogs->AnswerOpenUrl(); }},
        {QStringLiteral("InfoOakenmirrorSoftMessageBoard"), [&] { dialogs->AnswerOpenUrl(); }},
        {QStringLiteral("EditPreferences"), [&] {
             dialogs->AnswerModal([&](QWidget* d) {
                 walkedModal = true;
                 walk(d, item);
                 walked << QString::fromLatin1(d->metaObject()->className());
             });
         }},
    };
    // Items that open no window of the program's: Qt's page setup, a browser, an import the user
    // gave no file, and closing the window in front (not chosen, it would close the character).
    const QStringList opensNone = {QStringLiteral("FilePageSetup"), QStringLiteral("InfoOakenmirrorSoftWebsite"),
                                   QStringLiteral("InfoOakenmirrorSoftMessageBoard"), QStringLiteral("AppleImportData"),
                                   QStringLiteral("FileCloseWindow")};
    for (const MenuItemRow& row : MenuBar1::Table()) {
        if (!row.command)
            continue; // a separator, or an item the platform or the window in front runs
        item = QString::fromLatin1(row.name);
        SCOPED_TRACE(item.toStdString());
        if (item == QStringLiteral("FileCloseWindow"))
            continue;
        Activate(marked);
        App::BringToFront(marked);
        const QList<QWidget*> before = ShownWindows();
        walkedModal = false;
        if (prompts.contains(item))
            prompts[item]();
        ChooseByKeys(item);
        QList<QWidget*> opened;
        for (QWidget* w : ShownWindows())
            if (!before.contains(w))
                opened << w;
        if (opened.isEmpty() && App::FrontWindow() != marked && App::FrontWindow())
            opened << App::FrontWindow(); // shown already, brought to the front
        EXPECT_EQ(opened.isEmpty() && !walkedModal, opensNone.contains(item)) << "windows opened: " << opened.size();
        for (QWidget* w : opened) {
            walk(w, item);
            walked << QString::fromLatin1(w->metaObject()->className());
            WithoutQuestions(w);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
    for (const char* window : {"CharacterW", "CharacterGenWindow", "MonsterGenWindow", "NameGenerator", "TreasureGenWindow",
                               "SBWindow", "ExpCalculatorWindow", "XPWealthWindow", "PlayerCharacterWindow", "CombatManager",
                               "DiceRollerWindow", "CustomChClassWindow", "CustomCreatureClassWindow", "CustomRaceWindow",
                               "ClassMenuSelector", "SkillListCustomWindow", "PreferencesD", "InfoWindow"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(window))) << window << " was not walked";
}

// The check of what the walk meets sees a label or a tip that Qt shows as HTML. A label planted in
// a walked window showing "<b>x</b>" in bold is named, and so is a tip reading the same, a menu
// entry's among them; the same texts told plain or escaped are not, nor are the program's own hints.
TEST_F(KeyboardWalk, ThePlainTextCheckSeesALabelOrTipShownAsHtml)
{
    auto* w = qobject_cast<DiceRollerWindow*>(Open("ToolsDiceRoller"));
    ASSERT_TRUE(w);
    Activate(w);
    ASSERT_TRUE(w->CustomDiceButtons[0]->toolTip().contains(QStringLiteral("<i>"))); // a hint of the program's
    EXPECT_EQ(ShownAsHtml(w), QStringList());

    auto* planted = new QLabel(QStringLiteral("<b>x</b>"), w);
    planted->setObjectName(QStringLiteral("Planted"));
    planted->show();
    ASSERT_EQ(Seen(planted), QStringLiteral("x")) << "the planted label shows no HTML";
    EXPECT_EQ(ShownAsHtml(w), QStringList(QStringLiteral("Planted: <b>x</b>")));
    EXPECT_FALSE(UnreachedOnEveryPage(w).filter(QStringLiteral("shown as HTML: Planted")).isEmpty());
    planted->setTextFormat(Qt::PlainText);
    EXPECT_EQ(ShownAsHtml(w), QStringList());

    w->FourSidedButton->setToolTip(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(ShownAsHtml(w), QStringList(QStringLiteral("FourSidedButton tip: <b>x</b>")));
    w->FourSidedButton->setToolTip(PlainText::AsHtml(QStringLiteral("<b>x</b>")));
    EXPECT_EQ(ShownAsHtml(w), QStringList());

    // The window's menus: an entry's own tip is checked; the tip Qt makes of a caption, which a
    // menu does not show, is not.
    QAction* entry = App::ViewWindowName(App::WindowEntry(w));
    ASSERT_TRUE(entry);
    entry->setToolTip(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(ShownAsHtml(w), QStringList(QStringLiteral("Window entry tip: <b>x</b>")));
    entry->setToolTip(QString());
    entry->setText(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(ShownAsHtml(w), QStringList());
}

// The check of the menus the walk makes in each window sees a title whose letter opens nothing
// there: a button of the window planted with the same underlined letter takes Alt and the letter
// from the menu bar (Qt runs neither when two claim a key), and is named.
TEST_F(KeyboardWalk, TheMenuCheckSeesATitleItsLetterDoesNotOpen)
{
    QWidget* w = Open("ToolsDiceRoller");
    ASSERT_TRUE(w);
    EXPECT_EQ(MenusNotOpenedByTheirLetters(w), QStringList());
    auto* planted = new QPushButton(QStringLiteral("&Go"), w);
    planted->show();
    EXPECT_EQ(MenusNotOpenedByTheirLetters(w), QStringList(QStringLiteral("Alt+G does not open Generate")));
}

// From a sheet, with the keys in its name field, by the keys alone: Alt+E and "r" opens
// Preferences, Alt+T and "d" the dice roller, and from the dice roller's Multi Roll field Alt+W, the
// arrows and Return bring the sheet back by its Window-menu entry. Nothing is typed into a field on
// the way.
TEST_F(KeyboardWalk, PreferencesDiceRollerAndAWindowEntryOpenFromASheetByTheKeys)
{
    CharacterW* sheet = OpenSheet("Harima");
    App::AddMenu(sheet);
    Activate(sheet);
    auto* name = Control<QLineEdit>(sheet, QStringLiteral("NameEdit"));
    ASSERT_TRUE(TabTo(name));

    QString shown;
    dialogs->AnswerModal([&](QWidget* d) {
        shown = QString::fromLatin1(d->metaObject()->className());
        Activate(d);
        Key(Qt::Key_Escape);
    });
    Key(Qt::Key_E, Qt::AltModifier);
    Key(Qt::Key_R);
    EXPECT_EQ(shown, QStringLiteral("PreferencesD"));
    EXPECT_EQ(dialogs->Pending(), 0);
    Activate(sheet); // back from the modal window, as the window manager does
    EXPECT_EQ(QApplication::focusWidget(), name);

    Key(Qt::Key_T, Qt::AltModifier);
    Key(Qt::Key_D);
    auto* dice = WindowFactory::Existing<DiceRollerWindow>();
    ASSERT_TRUE(dice && dice->isVisible());
    EXPECT_EQ(App::FrontWindow(), dice);
    EXPECT_EQ(name->text(), QStringLiteral("Harima"));

    Activate(dice);
    auto* multiRoll = Control<QLineEdit>(dice, QStringLiteral("MultiRollEdit"));
    ASSERT_TRUE(TabTo(multiRoll));
    const QString rolled = multiRoll->text();
    Key(Qt::Key_W, Qt::AltModifier);
    QMenu* windowMenu = AppShell::Instance().MenuBar().MenuOf(MenuItemId::ViewWindowName);
    ASSERT_EQ(QApplication::activePopupWidget(), windowMenu);
    const QString entry = QStringLiteral("Character Record:Harima");
    const auto on = [windowMenu] {
        return windowMenu->activeAction() ? MenuText::Caption(windowMenu->activeAction()) : QString();
    };
    for (int i = 0; i < windowMenu->actions().size() && on() != entry; ++i)
        Key(Qt::Key_Down);
    ASSERT_EQ(on(), entry);
    Key(Qt::Key_Return);
    EXPECT_EQ(App::FrontWindow(), sheet);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(multiRoll->text(), rolled);
    EXPECT_EQ(name->text(), QStringLiteral("Harima"));
}

// The about window with the keys alone: Tab reaches each link, Space, Return or Enter opens it,
// and Escape closes the window, as a click beside the links does.
TEST_F(KeyboardWalk, AboutWindowLinksAndEscape)
{
    ChooseByKeys("AppleAboutOakenmirror");
    // The window deletes itself once closed.
    const QPointer<InfoWindow> about = InfoWindow::Existing();
    ASSERT_TRUE(about);
    Activate(about);
    struct Link {
        QLabel* label;
        Qt::Key key;
        QString address;
    };
    const Link links[] = {{about->Infotext, Qt::Key_Space, InfoWindow::kWebsite},
                          {about->StaticText3, Qt::Key_Return, InfoWindow::kMessageBoard},
                          {about->StaticText5, Qt::Key_Enter, QStringLiteral("mailto:") + InfoWindow::kSupportMail}};
    for (const Link& link : links) {
        SCOPED_TRACE(link.address.toStdString());
        dialogs->AnswerOpenUrl();
        ASSERT_TRUE(TabTo(link.label)) << "Tab does not reach " << Name(link.label).toStdString();
        Key(link.key);
        EXPECT_EQ(dialogs->urls.value(dialogs->urls.size() - 1), link.address);
        EXPECT_TRUE(about->isVisible()) << "a link closed the window";
    }
    Key(Qt::Key_Escape);
    EXPECT_TRUE(!about || !about->isVisible());
}

// A fight put together on the add page with the keys alone: open sheets and a folder of character
// files as sources, Return on a row to queue it, the queue's buttons and arrows, Finish; then the
// initiative rolled for everyone.
TEST_F(KeyboardWalk, CombatManagerAddsAFightAndRollsInitiative)
{
    OpenSheet("Aldo");
    OpenSheet("Bree");
    const QString folder = appDir.filePath(QStringLiteral("Fight"));
    TestEnv::WriteFile(folder + QStringLiteral("/Goblin"), AddTest::GoblinBytes(QStringLiteral("Goblin")));
    TestEnv::WriteFile(folder + QStringLiteral("/Caves/Orc"), AddTest::GoblinBytes(QStringLiteral("Orc")));
    auto* w = qobject_cast<CombatManager*>(Open("ToolsCombatManager"));
    ASSERT_TRUE(w);
    Activate(w);
    AddCharactersPage& page = w->AddPage();
    ASSERT_EQ(w->TabPanel2->currentIndex(), 3);

    // The open sheets, listed by the source menu.
    Choose(page.AddFromPopupMenu, 1);
    const QStringList sheets = Rows(page.AvailableCharacterList);
    ASSERT_EQ(sheets.size(), 2);
    const int aldo = sheets.indexOf(QStringLiteral("Aldo")), bree = sheets.indexOf(QStringLiteral("Bree"));
    ASSERT_GE(aldo, 0);
    ASSERT_GE(bree, 0);
    EXPECT_EQ(page.AddFromPopupMenu->currentIndex(), 0);

    // Return on a row queues it, as a double click does; "Add" queues the selected rows.
    SelectRow(page.AvailableCharacterList, aldo);
    Key(Qt::Key_Return);
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList({"1\tAldo"}));
    SelectRow(page.AvailableCharacterList, bree);
    Press(page.AddCharactersButton);
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList({"1\tAldo", "1\tBree"}));
    EXPECT_TRUE(page.AddFromPopupMenu->isVisible());

    // The quantity arrows, on the selected queue row.
    SelectRow(page.AddCHqueList, 0);
    PressArrow(page.AddQtyCHarrows, true);
    PressArrow(page.AddQtyCHarrows, true);
    PressArrow(page.AddQtyCHarrows, false);
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList({"2\tAldo", "1\tBree"}));

    // "Remove" takes the selected row off; "Remove All" asks first (Escape: no).
    SelectRow(page.AvailableCharacterList, bree);
    Key(Qt::Key_Return);
    ASSERT_EQ(page.AddCHqueList->ListCount(), 3);
    SelectRow(page.AddCHqueList, 2);
    Press(page.RemoveAddCHButton);
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList({"2\tAldo", "1\tBree"}));
    QString asked;
    dialogs->AnswerModal([&](QWidget* question) {
        asked = Control<QLabel>(question, QStringLiteral("Message"))->text();
        Activate(question);
        Key(Qt::Key_Escape);
    });
    Press(page.RemoveAddAllButton);
    Activate(w); // back from the question, as the window manager does
    EXPECT_EQ(asked, QStringLiteral("Remove all Characters from the queue?"));
    EXPECT_EQ(page.AddCHqueList->ListCount(), 2);

    // "Finish" makes them combatants.
    Press(page.FinishAddButton);
    EXPECT_EQ(page.AddCHqueList->ListCount(), 0);
    ASSERT_EQ(w->Roster().Count(), 3);
    EXPECT_TRUE(w->Roster().Records()[0].Name.startsWith(u"Aldo"));
    EXPECT_TRUE(w->Roster().Records()[2].Name.startsWith(u"Bree"));

    // The default folder: chosen through its button, listed by the menu; Return on a folder row
    // opens it, the up-folder arrow goes back.
    dialogs->AnswerChooseFolder(folder);
    Press(page.SetCHfileLocButton);
    EXPECT_TRUE(page.CHfileLocationPathStatic->text().endsWith(QStringLiteral("Fight")))
        << page.CHfileLocationPathStatic->text().toStdString();
    Choose(page.AddFromPopupMenu, 2);
    ASSERT_EQ(Rows(page.AvailableCharacterList), QStringList({"Caves", "Goblin"}));
    SelectRow(page.AvailableCharacterList, 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Rows(page.AvailableCharacterList), QStringList({"Orc"}));
    EXPECT_EQ(page.AddCHqueList->ListCount(), 0); // a folder row is opened, not queued
    Press(page.Canvas1);
    EXPECT_EQ(Rows(page.AvailableCharacterList), QStringList({"Caves", "Goblin"}));
    SelectRow(page.AvailableCharacterList, 1);
    Key(Qt::Key_Return);
    Press(page.FinishAddButton);
    ASSERT_EQ(w->Roster().Count(), 4);
    EXPECT_TRUE(w->Roster().Records()[3].Name.startsWith(u"Goblin"));

    // Initiative for everyone.
    Press(w->LV_RollinitiativeAll);
    EXPECT_EQ(w->Roster().Initiative().Count(), 4);
    EXPECT_EQ(w->InitiativeListBox->ListCount(), 4);
}

// The initiative page, the event tracker, the options and the round bar, with the keys alone.
TEST_F(KeyboardWalk, CombatManagerInitiativeEventsOptionsAndRounds)
{
    auto* w = qobject_cast<CombatManager*>(Open("ToolsCombatManager"));
    ASSERT_TRUE(w);
    for (const char* name : {"Aldo", "Bree"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        r.Initiative = QStringLiteral("+2");
        w->Roster().AppendCombatant(r, true);
    }
    Activate(w);
    CellEditListBox* initiative = w->InitiativeListBox;

    // "Add (New)" adds a row whose cells are typed into; "Roll" rolls the scores left empty.
    Press(w->AddRowInit);
    ASSERT_EQ(w->Roster().Initiative().Count(), 1);
    Press(w->RollInitButton);
    const QString rolled = w->Roster().Initiative().Row(0).Score;
    EXPECT_FALSE(rolled.trimmed().isEmpty());

    // Return on the selected row opens its score (its first cell without a tick) for typing;
    // Return in the cell stores what was typed, and does nothing more.
    SelectRow(initiative, 0);
    Key(Qt::Key_Return);
    ASSERT_TRUE(ListTicks::EditorOpen(initiative)) << "Return opens no cell";
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("17"));
    const int rounds = w->Roster().TotalRounds();
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(initiative));
    EXPECT_EQ(w->Roster().Initiative().Row(0).Score.trimmed(), QStringLiteral("17"));
    EXPECT_EQ(w->Roster().TotalRounds(), rounds) << "Return in the cell also worked the default button";

    // "Remove" takes the selected row off.
    SelectRow(initiative, 0);
    Press(w->ClearRowInit);
    EXPECT_EQ(w->Roster().Initiative().Count(), 0);

    // Everyone's initiative; the arrows move the selected row past its neighbour.
    Press(w->LV_RollinitiativeAll);
    ASSERT_EQ(w->Roster().Initiative().Count(), 2);
    SelectRow(initiative, 1);
    const QString second = w->Roster().Initiative().Row(1).Name;
    PressArrow(w->InitArrows, true);
    EXPECT_EQ(w->Roster().Initiative().Row(0).Name, second);
    PressArrow(w->InitArrows, false); // the score one above the row below it
    EXPECT_EQ(w->Roster().Initiative().Row(0).Name, second);
    EXPECT_EQ(w->Roster().Initiative().Row(0).Score.trimmed().toInt(),
              w->Roster().Initiative().Row(1).Score.trimmed().toInt() + 1);

    // "Remove All" asks first (Escape: no).
    QString asked;
    dialogs->AnswerModal([&](QWidget* question) {
        asked = Control<QLabel>(question, QStringLiteral("Message"))->text();
        Activate(question);
        Key(Qt::Key_Escape);
    });
    Press(w->ClearAllinit);
    Activate(w);
    EXPECT_TRUE(asked.startsWith(u"Remove ALL Characters from Initiative")) << asked.toStdString();
    EXPECT_EQ(w->Roster().Initiative().Count(), 2);

    // The round bar: the sorts, the next turn and round, the direction.
    Press(w->SortByNumButton);
    EXPECT_TRUE(w->Roster().Records()[0].Name.startsWith(u"Aldo"));
    EXPECT_TRUE(w->Roster().Records()[1].Name.startsWith(u"Bree"));
    Press(w->SortbyInitButton);
    EXPECT_EQ(w->Roster().Count(), 2);
    Press(w->NextTurnButton);
    EXPECT_TRUE(w->Roster().Initiative().Row(0).Mark);
    Press(w->NextRoundButton);
    EXPECT_EQ(w->Roster().TotalRounds(), rounds + 1);
    EXPECT_EQ(w->TotalRoundsStatic->text(), w->Roster().TotalRoundsText());
    KeyState::SimulateOption(true); // with Option held, once too: at the button's action
    Key(Qt::Key_Space);
    KeyState::SimulateOption(false);
    EXPECT_EQ(w->Roster().TotalRounds(), rounds + 2);
    // Next Round the default button once every row had its turn: Return plays a round only with
    // Option held, also on the button itself.
    Press(w->NextTurnButton);
    Press(w->NextTurnButton);
    ASSERT_TRUE(w->NextRoundButton->isDefault());
    ASSERT_TRUE(TabTo(w->NextRoundButton));
    Key(Qt::Key_Return);
    EXPECT_EQ(w->Roster().TotalRounds(), rounds + 2);
    KeyState::SimulateOption(true);
    Key(Qt::Key_Return);
    KeyState::SimulateOption(false);
    EXPECT_EQ(w->Roster().TotalRounds(), rounds + 3);
    Press(w->DirectionButton);
    EXPECT_GE(w->Roster().Direction(), 1);

    // The event tracker: "Add Event", Return on its row to name it, the arrows, "Remove Event(s)".
    ShowPage(w->TabPanel1, 1);
    Press(w->AddEvent);
    ASSERT_EQ(w->Roster().Events().Count(), 1);
    CellEditListBox* events = w->EventTrackerListBox;
    // Return on the row (the one the keyboard is on) opens its name for typing.
    ASSERT_TRUE(TabTo(events));
    Key(Qt::Key_Return);
    ASSERT_TRUE(ListTicks::EditorOpen(events)) << "Return opens no cell";
    Type(QStringLiteral("Bless"));
    Key(Qt::Key_Return);
    EXPECT_EQ(w->Roster().Events().Row(0).Event, QStringLiteral("Bless"));
    SelectRow(events, 0);
    PressArrow(w->LittleArrows1, true);
    PressArrow(w->LittleArrows1, true);
    EXPECT_EQ(w->Roster().Events().Row(0).Count, QStringLiteral("2"));
    SelectRow(events, 0);
    Press(w->RemoveEvent);
    EXPECT_EQ(w->Roster().Events().Count(), 0);

    // An option turns over with Space.
    ShowPage(w->TabPanel1, 2);
    QCheckBox* option = w->OptionBoxes[0];
    const bool was = option->isChecked();
    Press(option);
    EXPECT_NE(option->isChecked(), was);
    EXPECT_NE(w->Roster().Option(CombatOption(0)), was);
}

// The group view, the list view and the single record detail, with the keys alone: each button,
// the arrows, and Return on a list view row, which opens that combatant in the detail view (with
// Option, in the group view) as a double click does.
TEST_F(KeyboardWalk, CombatManagerViews)
{
    const QString goblinFile = appDir.filePath(QStringLiteral("Goblin"));
    TestEnv::WriteFile(goblinFile, AddTest::GoblinBytes(QStringLiteral("Goblin")));
    auto* w = qobject_cast<CombatManager*>(Open("ToolsCombatManager"));
    ASSERT_TRUE(w);
    for (const char* name : {"Aldo", "Bree", "Goblin"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        r.CharClass = QStringLiteral("Fighter 3");
        r.HPtotal = QStringLiteral("30");
        r.HPDamage = QStringLiteral("20");
        r.SAVEfort = QStringLiteral("+3");
        r.Weapon1.Name = QStringLiteral("Longsword");
        r.Weapon1.ToHit = QStringLiteral("+5");
        r.Weapon1.Damage = QStringLiteral("1d8");
        if (r.Name == QStringLiteral("Goblin"))
            r.CharFile = goblinFile;
        w->Roster().AppendCombatant(r, true);
    }
    Activate(w);
    const auto record = [w](int i) { return w->Roster().Records()[std::size_t(i)]; };
    const auto answerEscape = [this](QString* asked) {
        dialogs->AnswerModal([asked](QWidget* question) {
            *asked = Control<QLabel>(question, QStringLiteral("Message"))->text();
            Activate(question);
            Key(Qt::Key_Escape);
        });
    };

    // The group view: a column's arrows, "Attack Again", "Remove" (asked first), "Detail".
    ShowPage(w->TabPanel2, 0);
    PressArrow(Control<QWidget>(w, QStringLiteral("HParrows"), 0), true);
    EXPECT_EQ(record(0).HPDamage, QStringLiteral("21"));
    Press(w, "AttackAgain", 0);
    EXPECT_FALSE(record(0).Weapon1.CurrentToHitRoll.isEmpty());
    QString asked;
    answerEscape(&asked);
    Press(w, "RemoveCHbutton", 2);
    Activate(w);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(w->Roster().Count(), 3);
    Press(w, "DetailButton", 1);
    EXPECT_EQ(w->TabPanel2->currentIndex(), 2);
    EXPECT_EQ(w->SRD_ScrollBar->value(), 1);

    // The list view.
    ShowPage(w->TabPanel2, 1);
    ListView& list = w->List();
    ListBox* rows = list.LV_CharacterListBox;
    ASSERT_EQ(rows->ListCount(), 3);
    Press(w, "LV_SelectAll");
    EXPECT_TRUE(rows->Selected(0) && rows->Selected(1) && rows->Selected(2));
    Press(w, "LV_UnselectAll");
    EXPECT_EQ(rows->ListIndex(), -1);

    // Damage and healing by the amount typed, the arrows beside the amount and the rows' cells.
    SelectRow(rows, 1);
    ASSERT_TRUE(TabTo(list.LV_DamageEdit));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("5"));
    Press(list.LV_DamageButton);
    EXPECT_EQ(record(1).HPDamage, QStringLiteral("15"));
    PressArrow(list.LV_DamageEditArrows, true);
    EXPECT_EQ(list.LV_DamageEdit->text(), QStringLiteral("6"));
    Press(list.LV_HealButton);
    EXPECT_EQ(record(1).HPDamage, QStringLiteral("21"));
    PressArrow(list.LV_DmgArrows, false);
    EXPECT_EQ(record(1).HPDamage, QStringLiteral("20"));
    PressArrow(list.LV_HParrows, true);
    EXPECT_EQ(record(1).HPtotal, QStringLiteral("31"));

    // A saving throw for the selected rows, then the rows that made it and those that missed.
    Choose(list.LV_SaveMenu, 1);
    ASSERT_TRUE(list.LV_RollSaveButton->isEnabled());
    Press(w, "LV_SelectAll");
    Press(list.LV_RollSaveButton);
    const QStringList info = Rows(rows, 1);
    ASSERT_EQ(info.filter(QStringLiteral("Made")).size() + info.filter(QStringLiteral("Missed")).size(), 3)
        << info.join(u',').toStdString();
    Press(w, "LV_SelectMade");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rows->Selected(r), info[r].contains(u"Made")) << r;
    Press(w, "LV_SelectMissed");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rows->Selected(r), info[r].contains(u"Missed")) << r;
    Press(w, "LV_ClearInfoColumn");
    EXPECT_TRUE(Rows(rows, 1).filter(QStringLiteral("Made")).isEmpty() && Rows(rows, 1).filter(QStringLiteral("Missed")).isEmpty())
        << Rows(rows, 1).join(u',').toStdString();

    // "Attack Again" for the selected row; the position arrows move it.
    SelectRow(rows, 2);
    Press(w, "LV_AttackAgainButton");
    EXPECT_FALSE(record(2).Weapon1.CurrentToHitRoll.isEmpty());
    SelectRow(rows, 2);
    PressArrow(list.LV_PositionArrows, true);
    EXPECT_TRUE(record(1).Name.startsWith(u"Goblin"));
    const bool showing = list.LV_ShowAttacks->isChecked();
    Press(list.LV_ShowAttacks);
    EXPECT_NE(list.LV_ShowAttacks->isChecked(), showing);
    EXPECT_EQ(Rows(rows, 1).filter(QStringLiteral("Fighter 3")).size(), showing ? 3 : 0);

    // "Remove Character(s)" asks first.
    SelectRow(rows, 0);
    answerEscape(&asked);
    asked.clear();
    Press(w, "LV_RemoveCharacterButton");
    Activate(w);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(w->Roster().Count(), 3);

    // Return on a row shows it in the detail view; with Option held, in the group view.
    SelectRow(rows, 1);
    Key(Qt::Key_Return);
    EXPECT_EQ(w->TabPanel2->currentIndex(), 2);
    EXPECT_EQ(w->SRD_ScrollBar->value(), 1);
    ShowPage(w->TabPanel2, 1);
    SelectRow(rows, 2);
    KeyState::SimulateOption(true);
    Key(Qt::Key_Return);
    KeyState::SimulateOption(false);
    EXPECT_EQ(w->TabPanel2->currentIndex(), 0);
    ShowPage(w->TabPanel2, 1);
    SelectRow(rows, 0);
    Press(w, "LV_EditCharacterButton");
    EXPECT_EQ(w->TabPanel2->currentIndex(), 2);
    EXPECT_EQ(w->SRD_ScrollBar->value(), 0);

    // The single record detail: the arrows, "Attack Again", "Open/View...", "Delete" (asked first),
    // "New Blank Character", "View this Character in Group View".
    ShowPage(w->TabPanel2, 2);
    ASSERT_TRUE(TabTo(w->SRD_ScrollBar));
    Key(Qt::Key_End); // the scroll bar: the last combatant (Goblin, moved up: record 1 is it now)
    Key(Qt::Key_Up);
    ASSERT_EQ(w->SRD_ScrollBar->value(), 1);
    const QString hp = record(1).HPDamage;
    PressArrow(w, "SRD_DamageArrows", true);
    EXPECT_EQ(record(1).HPDamage.toInt(), hp.toInt() + 1);
    Press(w, "SRD_AttackAgainButton");
    EXPECT_FALSE(record(1).Weapon1.CurrentToHitRoll.isEmpty());
    const int windows = App::Windows().size();
    Press(w, "OpenCharacterButton");
    EXPECT_EQ(App::Windows().size(), windows + 1) << "the goblin's sheet did not open";
    Activate(w);
    answerEscape(&asked);
    asked.clear();
    Press(w, "SRD_DeleteRecordButton");
    Activate(w);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(w->Roster().Count(), 3);
    Press(w, "SRD_NewCharacterButton");
    EXPECT_EQ(w->Roster().Count(), 4);
    Press(w, "SRD_ViewGroupButton");
    EXPECT_EQ(w->TabPanel2->currentIndex(), 0);
}

// The dice roller with the keys alone: every die, the "?" die of the sides typed, Reset, the
// expression's Reroll and the history's Clear, the custom dice panel and a custom die, rolled and
// set (Ctrl-Space, as a Ctrl-click).
TEST_F(KeyboardWalk, DiceRoller)
{
    auto* w = qobject_cast<DiceRollerWindow*>(Open("ToolsDiceRoller"));
    ASSERT_TRUE(w);
    Activate(w);
    struct Die {
        QPushButton* button;
        QLabel* result;
        int sides;
    };
    const Die dice[] = {{w->FourSidedButton, w->FourText, 4},        {w->SixSidedButton, w->SixText, 6},
                        {w->EightSidedButton, w->EightText, 8},      {w->TenSidedButton, w->TenText, 10},
                        {w->TwelveSidedButton, w->TwelveText, 12},   {w->TwentySidedButton, w->TwentyText, 20},
                        {w->HundredSidedButton, w->HundredText, 100}};
    int total = 0;
    for (const Die& die : dice) {
        SCOPED_TRACE(die.sides);
        Press(die.button);
        const int rolled = die.result->text().toInt();
        EXPECT_GE(rolled, 1);
        EXPECT_LE(rolled, die.sides);
        EXPECT_EQ(w->CurrentRoll->text(), die.result->text());
        total += rolled;
        EXPECT_EQ(w->TotalRoll->text().toInt(), total);
    }
    ASSERT_TRUE(TabTo(w->OtherSidedEdit));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("3"));
    Press(w->OtherSidedButton);
    EXPECT_GE(w->OtherText->text().toInt(), 1);
    EXPECT_LE(w->OtherText->text().toInt(), 3);
    Press(w->ResetTotalButton);
    EXPECT_EQ(w->TotalRoll->text(), QStringLiteral("0"));

    // An expression rolled into the history, and the history cleared.
    ASSERT_TRUE(TabTo(w->MultiRollEdit));
    Type(QStringLiteral("2d6"));
    Press(w->MultiRollButton);
    EXPECT_TRUE(w->RollHistory->Text().startsWith(u"•2d6(")) << w->RollHistory->Text().toStdString();
    Press(w->ClearHistory);
    EXPECT_EQ(w->RollHistory->Text(), QString());

    // The custom dice: the panel opens, a die rolls its caption, Ctrl-Space sets it.
    const bool open = w->CustomDiceDisclosure->isChecked();
    Press(w->CustomDiceDisclosure);
    EXPECT_NE(w->CustomDiceDisclosure->isChecked(), open);
    if (!w->CustomDiceDisclosure->isChecked())
        Press(w->CustomDiceDisclosure);
    ASSERT_TRUE(w->CustomDiceButtons[0]->isVisible());
    Press(w->CustomDiceButtons[0]);
    EXPECT_EQ(w->RollHistory->Text(), QStringLiteral("•0=0"));
    dialogs->AnswerModal([](QWidget* input) {
        // The keys go to the field the question gives the focus.
        input->show();
        auto* field = Control<QLineEdit>(input, QStringLiteral("UserEdit"));
        EXPECT_EQ(input->focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("1d4+1"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    Key(Qt::Key_Space, Qt::ControlModifier);
    Activate(w);
    EXPECT_EQ(w->CustomDiceButtons[0]->Caption(), QStringLiteral("1d4+1"));
    EXPECT_EQ(w->RollHistory->Text(), QStringLiteral("•0=0")) << "setting the roll rolled it";
    Press(w->CustomDiceButtons[0]);
    EXPECT_TRUE(w->RollHistory->Text().contains(u"•1d4("));
}

// Preferences with the keys alone, every page: the splash box and the window opened at start-up,
// the page queue (a tick turned over with Space, Add Page, Remove Page), the page setup, the skills
// printed, the hit point rolls; Save keeps it all, and the next opening shows the queue as saved.
TEST_F(KeyboardWalk, PreferencesEveryPage)
{
    EasyPrefs::LoadPrefsFile();
    const QString design = appDir.filePath(QStringLiteral("My Own Page"));
    TestEnv::WriteFile(design, "Oakenmirror Print Design Template File\rVersion: 1.0\r\r0\r0\r0\r0\r0\r0\r");
    QStringList saved;
    dialogs->AnswerModal([&](QWidget* d) {
        auto* prefs = qobject_cast<PreferencesD*>(d);
        ASSERT_TRUE(prefs);
        Activate(prefs);
        // General.
        const bool splash = prefs->ShowSplashCB->isChecked();
        Press(prefs->ShowSplashCB);
        EXPECT_NE(prefs->ShowSplashCB->isChecked(), splash);
        Choose(prefs->AutoOpenMenu, 4);
        EXPECT_EQ(prefs->AutoOpenMenu->currentText(), QStringLiteral("Combat Manager"));

        // Printing: the queue.
        ShowPage(prefs->TabPanel1, 1);
        ListBox* queue = prefs->TemplateListBox;
        ASSERT_GE(queue->ListCount(), 3);
        ASSERT_TRUE(queue->CellCheck(1, 0));
        SelectRow(queue, 1);
        Key(Qt::Key_Space);
        EXPECT_FALSE(queue->CellCheck(1, 0)) << "Space on the row leaves its tick";
        dialogs->AnswerOpenFile(design);
        Press(prefs->AddPageButton);
        const int added = queue->ListCount() - 1;
        ASSERT_EQ(queue->Cell(added, 1), QStringLiteral("My Own Page"));
        EXPECT_FALSE(queue->CellCheck(added, 0));
        SelectRow(queue, added);
        Key(Qt::Key_Space);
        EXPECT_TRUE(queue->CellCheck(added, 0));
        const QString removed = queue->Cell(0, 1);
        SelectRow(queue, 0);
        Press(prefs->RemovePageButton);
        EXPECT_NE(queue->Cell(0, 1), removed);
        for (int r = 0; r < queue->ListCount(); ++r)
            if (queue->CellCheck(r, 0))
                saved << queue->Cell(r, 1);

        // Printing: the page setup and the skills printed (the arrows move in a radio group).
        dialogs->AnswerPageSetup(QStringLiteral("page=5;orient=L;units=mm;margins=0,0,0,0"));
        Press(prefs->PageSetupButton);
        ASSERT_TRUE(TabTo(prefs->SkillsRB[0]) || TabTo(prefs->SkillsRB[1]));
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        const bool ranked = prefs->SkillsRB[1]->isChecked();

        // Rules.
        ShowPage(prefs->TabPanel1, 2);
        ASSERT_TRUE(TabTo(prefs->HPadjustRadio[0]));
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        EXPECT_TRUE(prefs->HPadjustRadio[2]->isChecked());

        Press(prefs->SaveButton);
        EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("PrintWhichSkills"), QString()),
                  ranked ? QStringLiteral("Ranked and untrained only") : QStringLiteral("All skills"));
    });
    ChooseByKeys("EditPreferences");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PageQueue::Read(), saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("My Own Page")));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("PrinterSettings"), QString()),
              QStringLiteral("page=5;orient=L;units=mm;margins=0,0,0,0"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("AutoOpenMenuSelection"), QString()), QStringLiteral("Combat Manager"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("HProllAdjust"), QString()), QStringLiteral("33%  (1/3)"));

    // Opened again: the queue as saved.
    dialogs->AnswerModal([&](QWidget* d) {
        auto* prefs = qobject_cast<PreferencesD*>(d);
        ASSERT_TRUE(prefs);
        QStringList ticked;
        for (int r = 0; r < prefs->TemplateListBox->ListCount(); ++r)
            if (prefs->TemplateListBox->CellCheck(r, 0))
                ticked << prefs->TemplateListBox->Cell(r, 1);
        EXPECT_EQ(ticked, saved);
    });
    ChooseByKeys("EditPreferences");
}

// The skill marks and the special abilities of the class and creature class editors with the keys
// alone: "X all" and "Clear All >", the ability buttons, the arrows, and Return on an ability's row,
// which opens it for typing as a double click does (Tab goes on to its other cell).
TEST_F(KeyboardWalk, EditorsSkillsAndSpecialAbilities)
{
    // New rows of the class editor follow the last row's level; the creature class editor's start at 1.
    for (const auto& [item, next] : {std::pair{"CustomizeClassFile", "2"}, std::pair{"CustomizeCreatureClassFile", "1"}}) {
        SCOPED_TRACE(item);
        const QString bonus = QString::fromLatin1(next) + QStringLiteral("\tBonus Feat");
        QWidget* w = Open(item);
        ASSERT_TRUE(w);
        Activate(w);
        auto* skills = Control<ListBox>(w, QStringLiteral("SkillListBox"));
        ASSERT_GT(skills->ListCount(), 2);
        ShowPageOf(skills);
        Press(w, "CheckAllButton", 0);
        for (int r = 0; r < skills->ListCount(); ++r)
            ASSERT_TRUE(skills->CellCheck(r, 0) && !skills->CellCheck(r, 1)) << r;
        Press(w, "CheckAllButton", 1);
        for (int r = 0; r < skills->ListCount(); ++r)
            ASSERT_TRUE(!skills->CellCheck(r, 0) && skills->CellCheck(r, 1)) << r;
        Press(w, "ClearAllSkills");
        for (int r = 0; r < skills->ListCount(); ++r)
            ASSERT_TRUE(!skills->CellCheck(r, 0) && !skills->CellCheck(r, 1)) << r;

        auto* abilities = Control<ListBox>(w, QStringLiteral("SpecialAbilityListBox"));
        Press(w, "NewAbility");
        Press(w, "BonusFeat");
        ASSERT_EQ(Rows(abilities), QStringList({"1\t", bonus}));

        // Return on the first row: its level opens; Tab goes to its ability; Return stores it.
        SelectRow(abilities, 0);
        Key(Qt::Key_Return);
        ASSERT_TRUE(ListTicks::EditorOpen(abilities)) << "Return opens no cell";
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(QStringLiteral("3"));
        Key(Qt::Key_Tab);
        ASSERT_TRUE(ListTicks::EditorOpen(abilities)) << "Tab leaves the row";
        Type(QStringLiteral("Sneak Attack"));
        Key(Qt::Key_Return);
        EXPECT_FALSE(ListTicks::EditorOpen(abilities));
        EXPECT_EQ(Rows(abilities), QStringList({"3\tSneak Attack", bonus}));
        EXPECT_EQ(abilities->CellTypeAt(0, 0), ListBox::CellType::Normal);
        EXPECT_EQ(abilities->CellTypeAt(0, 1), ListBox::CellType::Normal);

        // The arrows move the selected row; "Clear Row" and "Clear All".
        SelectRow(abilities, 1);
        PressArrow(w, "SAbilitesArrows", true);
        EXPECT_EQ(Rows(abilities), QStringList({bonus, "3\tSneak Attack"}));
        SelectRow(abilities, 0);
        Press(w, "BevelButton2");
        EXPECT_EQ(Rows(abilities), QStringList({"3\tSneak Attack"}));
        Press(w, "BevelButton1");
        EXPECT_EQ(abilities->ListCount(), 0);
        // The chooser, left with Escape: nothing added.
        dialogs->AnswerModal([](QWidget* chooser) {
            Activate(chooser);
            Key(Qt::Key_Escape);
        });
        Press(w, "ChooseAbility");
        Activate(w);
        EXPECT_EQ(abilities->ListCount(), 0);
        static_cast<RulesEditorWindow*>(w)->DontSave = true;
        w->close();
    }
}

// Buttons of the race editor, its list editors and the sheet, each worked with Space.
TEST_F(KeyboardWalk, RaceEditorListEditorsAndSheetButtons)
{
    QWidget* race = Open("CustomizeRaceFile");
    ASSERT_TRUE(race);
    Activate(race);
    struct AddsARow {
        const char* button;
        const char* list;
    };
    for (const AddsARow& c : {AddsARow{"AddCondSaveBonus", "CondSaveBonusesList"},
                              AddsARow{"NewMovementMode", "MovementList"}}) {
        SCOPED_TRACE(c.button);
        auto* list = Control<ListBox>(race, QString::fromLatin1(c.list));
        const int rows = list->ListCount();
        ShowPageOf(Control<QWidget>(race, QString::fromLatin1(c.button)));
        Press(race, c.button);
        EXPECT_EQ(list->ListCount(), rows + 1);
    }
    auto* bonusSkills = Control<QLineEdit>(race, QStringLiteral("BonusSkillPointsL1"));
    const int points = bonusSkills->text().toInt();
    ShowPageOf(bonusSkills);
    PressArrow(race, "SkillPt1Arrow", true);
    EXPECT_EQ(bonusSkills->text().toInt(), points + 1);
    static_cast<RulesEditorWindow*>(race)->DontSave = true;
    race->close();

    // The skill list editor: a skill typed, its key ability chosen, added; its Active tick turned
    // over with Space; deleted.
    QWidget* skills = Open("CustomizeSkillList");
    ASSERT_TRUE(skills);
    Activate(skills);
    auto* skillRows = Control<ListBox>(skills, QStringLiteral("SkillsListBox"));
    const int before = skillRows->ListCount();
    ASSERT_TRUE(TabTo(Control<QLineEdit>(skills, QStringLiteral("SkillEdit"))));
    Type(QStringLiteral("Basket Weaving"));
    auto* dex = Control<QRadioButton>(skills, QStringLiteral("KeyAbilityRadio"), 1);
    PressRadio(dex);
    EXPECT_TRUE(dex->isChecked());
    Press(skills, "AddSkillButton");
    ASSERT_EQ(skillRows->ListCount(), before + 1);
    const int added = skillRows->ListCount() - 1;
    EXPECT_EQ(skillRows->Cell(added, 2), QStringLiteral("Basket Weaving"));
    EXPECT_TRUE(skillRows->CellCheck(added, 0));
    SelectRow(skillRows, added);
    Key(Qt::Key_Space);
    EXPECT_FALSE(skillRows->CellCheck(added, 0));
    Press(skills, "DeleteSkillButton");
    EXPECT_EQ(skillRows->ListCount(), before);
    skills->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A menu list: a separator added and deleted, a class chosen from its file, the help.
    QWidget* menu = Open("CustomizeClassMenu");
    ASSERT_TRUE(menu);
    Activate(menu);
    auto* entries = Control<ListBox>(menu, QStringLiteral("ClassMenuList"));
    const int listed = entries->ListCount();
    Press(menu, "AddSeparatorButton");
    ASSERT_EQ(entries->ListCount(), listed + 1);
    SelectRow(entries, listed);
    Press(menu, "DeleteRowButton");
    EXPECT_EQ(entries->ListCount(), listed);
    const QString cleric = DataDir() + QStringLiteral("/ClassFiles/Cleric");
    dialogs->AnswerOpenFile(cleric);
    Press(menu, "ChooseClassFile");
    Activate(menu);
    EXPECT_EQ(Control<QLineEdit>(menu, QStringLiteral("ClassNameEdit"))->text(), QStringLiteral("Cleric"));
    Press(menu, "HelpButton");
    EXPECT_TRUE(WindowFactory::Existing<HelpInfoWindow>() && WindowFactory::Existing<HelpInfoWindow>()->isVisible());
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The sheet: the conditional saves and movement modes, healing and damage, Combat Mgr.
    CharacterW* sheet = OpenSheet("Aldo");
    Activate(sheet);
    for (const AddsARow& c : {AddsARow{"NewCondSave", "CondSaveList"}, AddsARow{"NewMovementMode", "MovementModeList"}}) {
        SCOPED_TRACE(c.button);
        auto* list = Control<ListBox>(sheet, QString::fromLatin1(c.list));
        const int rows = list->ListCount();
        ShowPageOf(Control<QWidget>(sheet, QString::fromLatin1(c.button)));
        Press(sheet, c.button);
        EXPECT_EQ(list->ListCount(), rows + 1);
        SelectRow(list, rows);
        Press(sheet, c.button == std::string_view("NewCondSave") ? "DeleteCondSave" : "DeleteMovementMode");
        EXPECT_EQ(list->ListCount(), rows);
    }
    auto* current = Control<QLineEdit>(sheet, QStringLiteral("HitPointsCurrentEdit"));
    const int hp = current->text().toInt();
    ShowPageOf(Control<QWidget>(sheet, QStringLiteral("HealButton")));
    Press(sheet, "HealButton");
    EXPECT_EQ(current->text().toInt(), hp + 1);
    Press(sheet, "DamageButton");
    EXPECT_EQ(current->text().toInt(), hp);
    ShowPageOf(Control<QWidget>(sheet, QStringLiteral("CombatMgrButton")));
    Press(sheet, "CombatMgrButton");
    auto* manager = WindowFactory::Existing<CombatManager>();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->Roster().Count(), 1);
    EXPECT_TRUE(manager->Roster().Records()[0].Name.startsWith(u"Aldo"));
}

// The generators with the keys alone: the arrows, Reroll, a pop-up menu chosen, and each window's
// own button pressed with Space, which makes what a click makes; Return draws more names.
TEST_F(KeyboardWalk, GeneratorsWorkByTheKeys)
{
    // The character generator: the level's arrows, Reroll, and Generate, which opens a sheet.
    QWidget* characters = Open("GenerateCreateCharacter");
    ASSERT_TRUE(characters);
    Activate(characters);
    auto* level = Control<QLineEdit>(characters, QStringLiteral("LevelEdit"));
    PressArrow(characters, "LittleArrows1", true);
    EXPECT_EQ(level->text(), QStringLiteral("2"));
    const auto rolls = [characters] {
        QStringList out;
        for (const char* ability : {"STRedit", "DEXedit", "CONedit", "INTedit", "WISedit", "CHAedit"})
            for (int column = 0; column < 3; ++column)
                out << Control<QLineEdit>(characters, QString::fromLatin1(ability), column)->text();
        return out;
    };
    const QStringList rolled = rolls();
    Press(characters, "RerollButton");
    EXPECT_NE(rolls(), rolled) << "Reroll rolled nothing";
    int sheets = 0;
    const auto countSheets = [&] {
        sheets = 0;
        for (QWidget* w : App::Windows())
            sheets += CharacterW::FromWindow(w) ? 1 : 0;
        return sheets;
    };
    const int before = countSheets();
    Activate(characters);
    Press(characters, "GenerateButton");
    EXPECT_EQ(countSheets(), before + 1) << "Generate made no character";

    // The monster generator: a movement mode added and deleted, and Generate.
    QWidget* monsters = Open("GenerateCreateMonster");
    ASSERT_TRUE(monsters);
    Activate(monsters);
    auto* modes = Control<ListBox>(monsters, QStringLiteral("MovementModeList"));
    const int listed = modes->ListCount();
    Press(monsters, "NewMovementMode");
    ASSERT_EQ(modes->ListCount(), listed + 1);
    SelectRow(modes, listed);
    Press(monsters, "DeleteMovementMode");
    EXPECT_EQ(modes->ListCount(), listed);
    const int made = countSheets();
    Activate(monsters);
    Press(monsters, "GenerateButton");
    EXPECT_EQ(countSheets(), made + 1) << "Generate made no creature";

    // The name generator: a kind of names chosen, Go, and the names copied.
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    auto* names = Open("GenerateNames");
    ASSERT_TRUE(names);
    Activate(names);
    Choose(Control<QComboBox>(names, QStringLiteral("NameTypeMenu")), 1);
    auto* nameRows = Control<ListBox>(names, QStringLiteral("NameListBox"));
    Press(names, "MoreButton");
    ASSERT_EQ(nameRows->ListCount(), 20);
    ASSERT_FALSE(nameRows->List(0).isEmpty());
    QGuiApplication::clipboard()->clear();
    Press(names, "CopyButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\r'), Rows(nameRows));
    // Return in the window draws a batch again, of the number typed.
    ASSERT_TRUE(TabTo(Control<QLineEdit>(names, QStringLiteral("NumberNamesEdit"))));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("5"));
    Key(Qt::Key_Return);
    EXPECT_EQ(nameRows->ListCount(), 5);

    // The treasure generator: the encounter level's arrows, Generate, and a potion from a tier's menu.
    QWidget* treasure = Open("GenerateTreasure");
    ASSERT_TRUE(treasure);
    Activate(treasure);
    PressArrow(treasure, "EncounterLevelArrows", true);
    EXPECT_EQ(Control<QLineEdit>(treasure, QStringLiteral("EncounterLevelEdit"))->text(), QStringLiteral("2"));
    auto* hoard = Control<TextArea>(treasure, QStringLiteral("TreasureEdit"));
    Press(treasure, "GenerateTreasureButton");
    EXPECT_FALSE(hoard->Text().isEmpty()) << "Generate made no treasure";
    const QString generated = hoard->Text();
    auto* append = Control<QCheckBox>(treasure, QStringLiteral("AppendCheck"));
    if (!append->isChecked())
        Press(append);
    ASSERT_TRUE(append->isChecked());
    Choose(Control<QComboBox>(treasure, QStringLiteral("MinorItemMenu")), 2);
    EXPECT_TRUE(hoard->Text().startsWith(generated) && hoard->Text().size() > generated.size())
        << hoard->Text().toStdString();
}

// The experience tools and the campaign window with the keys alone: each button pressed with
// Space, the arrows, and F2 on a party row, which opens its name for typing (the list has no row
// action).
TEST_F(KeyboardWalk, ExperienceToolsAndCampaignWorkByTheKeys)
{
    // The experience calculator: a challenge rating typed, Calculate, Clear.
    QWidget* calculator = Open("ToolsExperienceCalculator");
    ASSERT_TRUE(calculator);
    Activate(calculator);
    ASSERT_TRUE(TabTo(Control<QLineEdit>(calculator, QStringLiteral("ChallengeRatingEdit"))));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("3"));
    PressArrow(calculator, "LittleArrows2", true);
    Press(calculator, "CalculateButton");
    auto* total = Control<QLineEdit>(calculator, QStringLiteral("TotalExpEdit"));
    EXPECT_EQ(total->text(), QStringLiteral("1800")) << "two creatures of CR 3 for a level-1 party";
    Press(calculator, "ClearButton");
    EXPECT_EQ(total->text(), QStringLiteral("0"));
    WithoutQuestions(calculator);
    calculator->close();

    // Experience and wealth: the level's arrows fill in the other two.
    QWidget* wealth = Open("ToolsExperienceandWealth");
    ASSERT_TRUE(wealth);
    Activate(wealth);
    PressArrow(wealth, "LevelArrows", true);
    EXPECT_EQ(Control<QLineEdit>(wealth, QStringLiteral("LevelEdit"))->text(), QStringLiteral("2"));
    EXPECT_EQ(Control<QLineEdit>(wealth, QStringLiteral("ExpEdit"))->text(), QStringLiteral("1,000"));

    // The campaign window: a row added and named by Return on it; experience and hit points for
    // it and for every named row, the arrows, Save, Remove Row.
    QWidget* campaign = Open("ToolsNewCampaignFile");
    ASSERT_TRUE(campaign);
    Activate(campaign);
    auto* party = Control<ListBox>(campaign, QStringLiteral("CharacterListBox"));
    auto* experience = Control<QLineEdit>(campaign, QStringLiteral("ExpEdit"));
    auto* hitPoints = Control<QLineEdit>(campaign, QStringLiteral("HPedit"));
    const QStringList starting = Rows(party);
    ASSERT_TRUE(Rows(party, 0).filter(QRegularExpression(QStringLiteral("\\S"))).isEmpty()) << "a new party has names";
    Press(campaign, "NewRowButton");
    const int bree = party->ListCount() - 1;
    ASSERT_EQ(bree, starting.size());
    SelectRow(party, bree);
    Key(Qt::Key_F2);
    ASSERT_TRUE(ListTicks::EditorOpen(party)) << "F2 opens no cell";
    Type(QStringLiteral("Bree"));
    Key(Qt::Key_Return);
    ASSERT_EQ(party->Cell(bree, 0), QStringLiteral("Bree"));
    ASSERT_TRUE(TabTo(experience));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("100"));
    SelectRow(party, bree);
    Press(campaign, "AddOneExpButton");
    EXPECT_EQ(party->Cell(bree, 2).toInt(), 100);
    Press(campaign, "AddAllExpButton"); // the named rows only
    EXPECT_EQ(party->Cell(bree, 2).toInt(), 200);
    EXPECT_EQ(Rows(party).mid(0, starting.size()), starting);
    ASSERT_TRUE(TabTo(hitPoints));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("7"));
    SelectRow(party, bree);
    Press(campaign, "HealHP");
    EXPECT_EQ(party->Cell(bree, 4).toInt(), 7);
    SelectRow(party, bree);
    PressArrow(campaign, "CharacterListArrows", true);
    EXPECT_EQ(party->Cell(bree - 1, 0), QStringLiteral("Bree"));
    const QString file = appDir.filePath(QStringLiteral("Party"));
    dialogs->AnswerSaveFile(file);
    Press(campaign, "SaveButton");
    EXPECT_TRUE(TestEnv::ReadFile(file).contains("Bree"));
    SelectRow(party, bree - 1);
    Press(campaign, "RemoveRowButton");
    EXPECT_EQ(Rows(party), starting);
}

// The stat block with the keys alone: another format chosen, Save As, and Print (cancelled).
TEST_F(KeyboardWalk, StatBlockWorksByTheKeys)
{
    CharacterW* sheet = OpenSheet("Aldo");
    Activate(sheet);
    App::BringToFront(sheet);
    ChooseByKeys("GenerateStatBlockforthisCharacter");
    auto* block = WindowFactory::Existing<SBWindow>();
    ASSERT_TRUE(block);
    Activate(block);
    auto* text = Control<TextArea>(block, QStringLiteral("SBEdit"));
    const QString magazine = text->Text();
    ASSERT_TRUE(magazine.contains(QStringLiteral("Aldo")));
    Choose(Control<QComboBox>(block, QStringLiteral("FormatPU")), 1);
    EXPECT_NE(text->Text(), magazine);
    const QString file = appDir.filePath(QStringLiteral("Aldo.html"));
    dialogs->AnswerSaveFile(file);
    Press(block, "SaveButton");
    EXPECT_TRUE(TestEnv::ReadFile(file).contains("Aldo"));
    dialogs->AnswerPrintCancel();
    Press(block, "PrintButton");
    EXPECT_EQ(dialogs->Pending(), 0);
}
