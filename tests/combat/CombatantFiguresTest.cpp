// A character's armour class figures in the combat manager are those its sheet shows, whichever way
// it comes in: its sheet's "Combat Mgr." button, the Add Character(s) page from the open sheets or
// from its file's folder, and the sheet File > Open makes of that file. The group, list and detail
// views show them.
#include "AddTestSupport.h"
#include "CombatantSheetTestSupport.h"
#include "combat/window/GroupView.h"
#include "combat/window/ListView.h"
#include "common/ListTicks.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QDir>
#include <QScrollBar>

#include <functional>
#include <vector>

namespace {

// What the user does on the sheet, in order: types `text` into the field `control` (member `index`
// of an array, -1 for a plain control), or clicks the check box `control` when `text` is null.
struct Step {
    const char* control;
    int index;
    const char* text;
};

// A character typed into a sheet, and the armour class it shows: total, flat-footed, touch.
struct Character {
    const char* name;
    std::vector<Step> steps;
    const char* total;
    const char* flat;
    const char* touch;
};

class CombatantFigures : public CombatantSheetByHand {
protected:
    // Shows the control's tab and clicks into it, selects its text and types `text` over it; or
    // clicks the check box.
    void Do(CharacterW* sheet, const Step& step)
    {
        QWidget* control = sheet->NamedControl(step.control, step.index);
        ASSERT_TRUE(control) << step.control;
        ASSERT_TRUE(ListTicks::ShowForHand(control)) << step.control;
        if (!step.text) {
            auto* box = qobject_cast<QCheckBox*>(control);
            ASSERT_TRUE(box) << step.control;
            const bool was = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_NE(box->isChecked(), was) << step.control;
            return;
        }
        auto* field = qobject_cast<QLineEdit*>(control);
        ASSERT_TRUE(field) << step.control;
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(step.text));
        ASSERT_EQ(field->text(), QString::fromLatin1(step.text)) << step.control;
    }

    static void ExpectShows(CharacterW* sheet, const Character& c)
    {
        EXPECT_EQ(sheet->ACtotalEdit->text(), c.total);
        EXPECT_EQ(sheet->FlatFootedST->text(), c.flat);
        EXPECT_EQ(sheet->TouchST->text(), c.touch);
    }

    // Opens `file` by File > Open Character from the manager, as the user does, and checks that the
    // sheet shows `c`'s armour class; the sheet, or null.
    CharacterW* OpenByMenu(const QString& file, const Character& c)
    {
        ToFront(window);
        dialogs->AnswerOpenFile(file);
        MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("FileOpenCharacter")));
        CharacterW* opened = Keep(CharacterW::FromWindow(App::FrontWindow()));
        EXPECT_TRUE(opened);
        if (!opened)
            return nullptr;
        EXPECT_EQ(opened->CharacterFileName, file);
        ExpectShows(opened, c);
        return opened;
    }

    // A click on the tab of one of the manager's views.
    void ShowView(CombatRoster::Page view)
    {
        QTabBar* tabs = window->TabPanel2->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(int(view)).center());
        ASSERT_EQ(window->TabPanel2->currentIndex(), int(view));
    }
};

TEST_F(CombatantFigures, ACharacterHasTheArmorClassItsSheetShowsWhicheverWayItComesIn)
{
    // The shipped rules: a base armour class of 10, a modifier of (score - 10) / 2.
    const Character characters[] = {
        // Touch and flat-footed come off the total as shown, typed by hand too.
        {"Typed", {{"DEXbaseEdit", -1, "12"}, {"ACnaturalArEdit", -1, "3"}, {"ACtotalEdit", -1, "25"}}, "25", "24", "22"},
        // A part typed after the total works the total out again from the parts.
        {"Retyped",
         {{"DEXbaseEdit", -1, "12"}, {"ACnaturalArEdit", -1, "3"}, {"ACtotalEdit", -1, "25"}, {"ACmiscModEdit", -1, "1"}},
         "15", "14", "12"},
        {"Parts", {{"DEXbaseEdit", -1, "14"}, {"ACnaturalArEdit", -1, "1"}, {"ACmiscModEdit", -1, "1"}}, "14", "12", "13"},
        {"Clumsy", {{"DEXbaseEdit", -1, "8"}, {"ACnaturalArEdit", -1, "2"}}, "11", "11", "9"},
        {"Armored",
         {{"DEXbaseEdit", -1, "14"},
          {"ArmorBonusEdit", 1, "4"},
          {"ArmorMaxDexBonusEdit", 1, "1"},
          {"ArmorInUseCheck", 1, nullptr},
          {"ArmorBonusEdit", 2, "2"},
          {"ArmorMagicBonusEdit", 2, "1"},
          {"ArmorShieldCheck", 2, nullptr},
          {"ArmorInUseCheck", 2, nullptr}},
         "18", "17", "11"},
        {"Heavy",
         {{"DEXbaseEdit", -1, "8"},
          {"ArmorBonusEdit", 1, "5"},
          {"ArmorInUseCheck", 1, nullptr},
          {"ACtotalEdit", -1, "12"}},
         "12", "12", "7"},
    };
    const QString folder = appDir.filePath(QStringLiteral("party"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList ways = {"its sheet's Combat Mgr. button", "the Add Character(s) page, from the open sheets",
                              "the Add Character(s) page, from its file's folder",
                              "the Combat Mgr. button of the sheet File > Open makes of its file"};

    for (const Character& c : characters) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        CharacterW* typed = TypedSheet(name);
        for (const Step& step : c.steps)
            ASSERT_NO_FATAL_FAILURE(Do(typed, step));
        ExpectShows(typed, c);

        ASSERT_NO_FATAL_FAILURE(AddByButton(typed));
        ASSERT_NO_FATAL_FAILURE(AddByPage(typed));
        const QString file = QDir(folder).filePath(name);
        ASSERT_NO_FATAL_FAILURE(SaveAs(typed, file));
        ASSERT_NO_FATAL_FAILURE(ToFront(typed));
        ASSERT_NO_FATAL_FAILURE(AddFileByPage(folder, name));
        CloseSheet(typed);

        CharacterW* opened = OpenByMenu(file, c);
        ASSERT_TRUE(opened);
        ASSERT_NO_FATAL_FAILURE(AddByButton(opened));

        ASSERT_EQ(Combat().Count(), ways.size());
        for (int i = 0; i < ways.size(); ++i) {
            SCOPED_TRACE(ways[i].toStdString());
            const CombatCharRecord& r = *Combat().Record(i);
            EXPECT_EQ(r.Name, QStringLiteral("%1(%2)").arg(name).arg(i + 1));
            EXPECT_EQ(r.ArmorClass, c.total);
            EXPECT_EQ(r.FlatAC, c.flat);
            EXPECT_EQ(r.TouchAC, c.touch);
        }

        // The group view: the four of them side by side, each as total/f flat-footed/t touch.
        ToFront(window);
        ShowView(CombatRoster::Page::Group);
        const QString line = QStringLiteral("%1/f%2/t%3").arg(c.total, c.flat, c.touch);
        for (int k = 0; k < GroupView::kColumns; ++k)
            EXPECT_EQ(window->Group().ArmorClassEdit[k]->text(), line) << "column " << k;

        // The list view: its AC column, each of the three armour classes its menu offers.
        ShowView(CombatRoster::Page::List);
        ListView& list = window->List();
        const std::pair<const char*, const char*> shown[] = {
            {"Flatfooted AC", c.flat}, {"Touch AC", c.touch}, {"Total AC", c.total}};
        for (const auto& [choice, expected] : shown) {
            MenuByHand::Choose(list.LV_ACdisplayPU, QString::fromLatin1(choice));
            ASSERT_EQ(list.LV_CharacterListBox->ListCount(), ways.size());
            for (int row = 0; row < ways.size(); ++row)
                EXPECT_EQ(list.LV_CharacterListBox->Cell(row, 4), expected) << choice << ", row " << row;
        }

        // The detail view: each of them in turn, from the first (Home) by the scroll bar's arrow.
        ShowView(CombatRoster::Page::Detail);
        QScrollBar* bar = window->SRD_ScrollBar;
        const QPoint nextArrow = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() - 4, bar->height() / 2)
                                                                      : QPoint(bar->width() / 2, bar->height() - 4);
        QTest::keyClick(bar, Qt::Key_Home);
        for (int i = 0; i < ways.size(); ++i) {
            SCOPED_TRACE(ways[i].toStdString());
            if (i > 0)
                QTest::mouseClick(bar, Qt::LeftButton, {}, nextArrow);
            ASSERT_EQ(bar->value(), i);
            EXPECT_EQ(Text("SRD_ACedit"), c.total);
            EXPECT_EQ(Text("SRD_FlatACEdit"), c.flat);
            EXPECT_EQ(Text("SRD_TouchACEdit"), c.touch);
        }

        CloseSheet(opened);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A file another program wrote, whose armour class total (17) is not what its parts give (10 + 4
// armour + 1 shield + 2 DEX - 1 size + 3 natural = 19): touch and flat-footed come off its total, on
// the sheet File > Open makes of it and for every combatant it gives.
TEST_F(CombatantFigures, AFileWhoseTotalIsNotItsPartsSumGivesTouchAndFlatFootedOffItsTotal)
{
    const QString folder = appDir.filePath(QStringLiteral("others"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Gobbo"));
    TestEnv::WriteFile(file, AddTest::GoblinBytes(QStringLiteral("Gobbo")));
    const Character expected{"Gobbo", {}, "17", "15", "9"};

    CharacterW* blank = Keep(CharacterW::OpenNew());
    ASSERT_NO_FATAL_FAILURE(ToFront(blank));
    ASSERT_NO_FATAL_FAILURE(AddFileByPage(folder, QStringLiteral("Gobbo")));
    CharacterW* opened = OpenByMenu(file, expected);
    ASSERT_TRUE(opened);
    ASSERT_NO_FATAL_FAILURE(AddByButton(opened));
    ASSERT_NO_FATAL_FAILURE(AddByPage(opened));

    const QStringList ways = {"the Add Character(s) page, from its file's folder", "the sheet's Combat Mgr. button",
                              "the Add Character(s) page, from the open sheets"};
    ASSERT_EQ(Combat().Count(), ways.size());
    for (int i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(ways[i].toStdString());
        const CombatCharRecord& r = *Combat().Record(i);
        EXPECT_EQ(r.ArmorClass, expected.total);
        EXPECT_EQ(r.FlatAC, expected.flat);
        EXPECT_EQ(r.TouchAC, expected.touch);
    }
    CloseSheet(opened);
    CloseSheet(blank);
}

} // namespace
