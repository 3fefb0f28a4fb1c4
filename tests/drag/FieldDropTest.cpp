// A text dropped onto a field of the combat manager, by the mouse as a user drags it: a name out of
// the name generator's list (copied), or a text moved out of a field of several lines (the
// experience calculator's awards). The fields keep their combatant's values when they lose the
// focus, and a drop gives them none: the combatant keeps what a drop put in as it keeps what was
// typed, so the field shows it again after a look at another page; a column without a combatant,
// which takes no typing, takes no drop either, and a moved text then stays where it was.
//
// The minimal platform's drag finds a window only on its screen (800 x 600 pixels): the combat
// manager lies a little past its left edge, so that its four columns are on it, and the two windows
// the drags come from lie beside it, off the screen, where they cover none of its fields.
#include "DragSupport.h"

#include "combat/roster/CombatRoster.h"
#include "combat/window/CombatManager.h"
#include "common/TestEnv.h"
#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>

namespace {

using namespace DragSupport;

// The combat manager's pages, in the order of their tabs.
constexpr int kGroupPage = int(CombatRoster::Page::Group);
constexpr int kListPage = int(CombatRoster::Page::List);
constexpr int kDetailPage = int(CombatRoster::Page::Detail);

class FieldDropTest : public DragTest {
protected:
    void SetUp() override
    {
        DragTest::SetUp();
        if (HasFatalFailure())
            return;
        // The shipped name files, as start-up lists them.
        Orlek::ResetNameFiles();
        Load::NameFilesSetup();
        combat = Open<CombatManager>("ToolsCombatManager", QPoint(-150, 0));
        names = Open<QWidget>("GenerateNames", QPoint(-350, 0));
        awards = Open<QWidget>("ToolsExperienceCalculator", QPoint(-350, 400));
        ASSERT_TRUE(combat && names && awards);
    }

    template <class T>
    static T* Open(const char* item, QPoint at)
    {
        App::ChooseMenuItem(item);
        auto* w = qobject_cast<T*>(App::FrontWindow());
        if (!w)
            return nullptr;
        w->move(at);
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    static void ClickTab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(tabs->window()->windowHandle(), Qt::LeftButton, {},
                          InWindow(bar, bar->tabRect(index).center()));
    }

    static QString TextOf(QWidget* field)
    {
        if (auto* area = qobject_cast<TextArea*>(field))
            return area->Text();
        return static_cast<QLineEdit*>(field)->text();
    }

    // Where a drop lands at the end of `field`'s text.
    static QPoint AfterTheText(QWidget* field)
    {
        if (auto* area = qobject_cast<TextArea*>(field)) {
            QTextCursor end(area->document());
            end.movePosition(QTextCursor::End);
            return InWindow(area->viewport(), area->cursorRect(end).center() + QPoint(10, 0));
        }
        return InWindow(field, QPoint(field->width() - 4, field->height() / 2));
    }

    // Drags from `press` in `from`'s window, by the moves given, and drops at the end of `target`'s
    // text. Whether a drag ran.
    static bool DragOnto(QWidget* from, QPoint press, std::initializer_list<QPoint> moves, QWidget* target)
    {
        QWindow* window = from->window()->windowHandle();
        QWindow* over = target->window()->windowHandle();
        const WhenADragRuns rest([&] {
            const QPoint drop = AfterTheText(target);
            QTest::mouseMove(over, drop - QPoint(8, 0));
            QTest::mouseMove(over, drop);
            QTest::mouseRelease(over, Qt::LeftButton, {}, drop);
        });
        QTest::mouseMove(window, press);
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        for (const QPoint& to : moves)
            QTest::mouseMove(window, to); // the drag runs within one of them
        if (!rest.Ran())
            QTest::mouseRelease(window, Qt::LeftButton, {}, *std::prev(moves.end()));
        return rest.Ran();
    }

    // The first name of the name generator's list, copied by a drag onto `target`.
    QString DragAName(QWidget* target)
    {
        auto* list = Control<ListBox>(names, "NameListBox");
        if (list->ListCount() == 0)
            Click(Control<QPushButton>(names, "MoreButton"));
        if (list->ListCount() == 0)
            return QString();
        const QPoint row = InWindow(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center());
        if (!DragOnto(list, row, {row + QPoint(3, 0), row + QPoint(30, 0)}, target))
            return QString();
        return list->List(0);
    }

    // `text` typed into the experience calculator's awards, selected and moved by a drag onto
    // `target`: pressed at the start of the selection, the pointer out of the field to the left.
    bool DragAText(const char* text, QWidget* target)
    {
        auto* field = Control<TextArea>(awards, "ExperienceEdit");
        Click(field->viewport());
        QTest::keyClick(awards->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        Type(awards, text);
        QTest::keyClick(awards->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        const int line = field->cursorRect(QTextCursor(field->document())).center().y();
        return DragOnto(field, InWindow(field->viewport(), QPoint(5, line)),
                        {InWindow(field->viewport(), QPoint(-12, line))}, target);
    }

    QPointer<CombatManager> combat;
    QPointer<QWidget> names;
    QPointer<QWidget> awards;
};

// Two combatants, so that the group view's last two columns are empty; the second, B, is the one
// every drop goes to, in the group view and then in the single record detail.
TEST_F(FieldDropTest, ACombatantKeepsWhatADropPutIntoItsField)
{
    CombatRoster& roster = combat->Roster();
    for (const char* name : {"A", "B"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        r.HPtotal = r.HPDamage = QStringLiteral("10");
        r.Speed = QStringLiteral("30");
        roster.AppendCombatant(r, true);
    }
    auto* tabs = combat->TabPanel2;
    const auto control = [this](const char* name, int index = -1) {
        return index < 0 ? Control<QWidget>(combat, name) : Control<QWidget>(combat, name, index);
    };
    constexpr const char* kMoved = "fly 60 ft";
    struct Case {
        const char* what;
        int page;
        std::function<QWidget*()> target;
        bool aName;                                            // else kMoved, out of the awards
        std::function<QString(const CombatCharRecord&)> kept; // none: the field refuses the drop
    };
    const Case cases[] = {
        {"a name onto B's Name in the group view", kGroupPage, [&] { return control("CHnameEdit", 1); }, true,
         [](const CombatCharRecord& r) { return r.Name; }},
        {"a moved text onto B's Speed in the group view", kGroupPage, [&] { return control("SpeedEdit", 1); },
         false, [](const CombatCharRecord& r) { return r.Speed; }},
        {"a name onto an empty column's Name", kGroupPage, [&] { return control("CHnameEdit", 2); }, true, nullptr},
        {"a moved text onto an empty column's Speed", kGroupPage, [&] { return control("SpeedEdit", 3); }, false,
         nullptr},
        {"a name onto the detail's Name", kDetailPage, [&] { return control("SRD_NameEdit"); }, true,
         [](const CombatCharRecord& r) { return r.Name; }},
        {"a moved text onto the detail's Class", kDetailPage, [&] { return control("SRD_ClassEdit"); }, false,
         [](const CombatCharRecord& r) { return r.CharClass; }},
        {"a name onto the detail's second weapon", kDetailPage, [&] { return control("SRD_W2Name"); }, true,
         [](const CombatCharRecord& r) { return r.Weapon2.Name; }},
        {"a name onto the detail's special attack's properties", kDetailPage,
         [&] { return control("SRD_SASpecialProp"); }, true,
         [](const CombatCharRecord& r) { return r.SpecialAttack.SpecialProperties; }},
    };
    auto* awardsField = Control<TextArea>(awards, "ExperienceEdit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page, as the user shows it: the group view by its tab, B's detail by its column's
        // Detail button.
        ClickTab(tabs, kGroupPage);
        if (c.page == kDetailPage)
            Click(control("DetailButton", 1));
        ASSERT_EQ(tabs->currentIndex(), c.page);
        QWidget* target = c.target();
        const QString before = TextOf(target);

        QString dropped;
        if (c.aName) {
            dropped = DragAName(target);
            ASSERT_FALSE(dropped.isEmpty()) << "no name was dragged";
        } else {
            ASSERT_TRUE(DragAText(kMoved, target)) << "no text was dragged";
            dropped = QString::fromLatin1(kMoved);
        }
        if (!c.kept) {
            EXPECT_EQ(TextOf(target), before) << "an empty column took the drop";
            if (!c.aName)
                EXPECT_EQ(awardsField->Text(), dropped) << "the moved text left its field";
            continue;
        }
        const QString shown = before + dropped;
        EXPECT_EQ(TextOf(target), shown);
        if (!c.aName)
            EXPECT_EQ(awardsField->Text(), QString()) << "the text was moved";
        EXPECT_EQ(c.kept(*roster.Record(1)), shown) << "the combatant does not keep what its field shows";
        // A look at the list view, and back: the page is filled again from the combatant.
        ClickTab(tabs, kListPage);
        ClickTab(tabs, c.page);
        EXPECT_EQ(TextOf(c.target()), shown);
    }
}

} // namespace
