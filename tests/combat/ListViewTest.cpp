// The list view in the Combat Manager window over a roster of six: the page's controls, damage,
// healing and a saving throw on a selection through its buttons, selecting by result, the armour
// class shown, reordering and removing rows, opening a row in another view, locating a name, the
// AutoSelect preference, and a combatant added while the list is shown.
#include "CombatViewsTestSupport.h"

#include "common/FieldsByHand.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "core/EasyPrefs.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

class ListViewTest : public CombatViewsTest {
protected:
    void SetUp() override
    {
        CombatViewsTest::SetUp();
        AddSix();
        ShowPage(CombatRoster::Page::List);
    }
    QStringList ColumnOf(int column)
    {
        QStringList out;
        for (int r = 0; r < ListBoxOf()->ListCount(); ++r)
            out << ListBoxOf()->Cell(r, column);
        return out;
    }
};

TEST_F(ListViewTest, PageControlsAndRows)
{
    ListView& l = List();
    EXPECT_TRUE(window->TabPanel2->widget(1)->isAncestorOf(l.LV_CharacterListBox));
    EXPECT_EQ(ListBoxOf()->Heading(4), QStringLiteral("AC"));
    EXPECT_FALSE(l.LV_RollSaveButton->isEnabled());
    EXPECT_EQ(l.LV_SelectMade->text(), QStringLiteral("Select \"Made\""));
    EXPECT_EQ(Control<QLabel>(window, "StaticText3")->text(),
              QStringLiteral("\u2022 Double click to view character in Detail\n"
                             "\u2022 Alt (double) click to view character in Group View."));
    EXPECT_TRUE(l.LV_Weapon1Radio->isChecked());
    EXPECT_EQ(ListRows().first(), QStringLiteral("A(1)|TH:   Dmg: |10|10|15"));
    EXPECT_EQ(ListRows().size(), 6);

    // The armour class popup renames the column and rebuilds the rows (the selection goes).
    SelectRows({1});
    l.LV_ACdisplayPU->setCurrentIndex(1);
    EXPECT_EQ(ListBoxOf()->Heading(4), QStringLiteral("f AC"));
    EXPECT_EQ(ColumnOf(4), Split("13|13|13|13|13|13"));
    EXPECT_TRUE(ListSelection().empty());
    l.LV_ShowAttacks->setChecked(false);
    EXPECT_EQ(ColumnOf(1).first(), QStringLiteral("Fighter"));

    // The save menu enables Roll Save; a heading click never reorders.
    l.LV_SaveMenu->setCurrentIndex(2);
    EXPECT_TRUE(l.LV_RollSaveButton->isEnabled());
    l.LV_SaveMenu->setCurrentIndex(0);
    EXPECT_FALSE(l.LV_RollSaveButton->isEnabled());
    ASSERT_TRUE(ListTicks::ShowForHand(ListBoxOf()));
    EXPECT_TRUE(ListBoxOf()->header()->sectionsClickable());
    for (int column = ListBoxOf()->ColumnCount() - 1; column >= 0; --column)
        ListKeys::ClickHeading(ListBoxOf(), column);
    EXPECT_EQ(ColumnOf(0), Split("A(1)|B(2)|C(3)|D(4)|E(5)|F(6)"));
}

// Hit points in combat are read with their fraction, so the amount the Damage and Heal buttons
// apply keeps its half under its arrows. Typed and clicked by hand.
TEST_F(ListViewTest, TheDamageAmountKeepsItsFractionUnderItsArrows)
{
    ListView& l = List();
    ASSERT_TRUE(ListTicks::ShowForHand(l.LV_DamageEdit));
    ASSERT_TRUE(ListKeys::Activate(window));
    FieldsByHand::Retype(l.LV_DamageEdit, QString::fromUtf8("2\u00BD"));
    FieldsByHand::ClickArrow(l.LV_DamageEditArrows, true);
    EXPECT_EQ(l.LV_DamageEdit->text(), QStringLiteral("3.5"));
    FieldsByHand::ClickArrow(l.LV_DamageEditArrows, false);
    FieldsByHand::ClickArrow(l.LV_DamageEditArrows, false);
    EXPECT_EQ(l.LV_DamageEdit->text(), QStringLiteral("1.5"));
}

TEST_F(ListViewTest, FireballDamageThenAReflexSave)
{
    ListView& l = List();
    l.LV_DamageButton->click(); // nothing selected: nothing happens
    EXPECT_EQ(ColumnOf(3), Split("10|20|30|40|50|60"));

    SelectRows({0, 2, 3});
    l.LV_DamageEdit->setText(QStringLiteral("18"));
    l.LV_DamageButton->click();
    EXPECT_EQ(ColumnOf(3), Split("-8|20|12|22|50|60"));
    EXPECT_EQ(Roster().Record(3)->HPDamage, QStringLiteral("22"));
    EXPECT_EQ(ListSelection(), std::vector<int>({0, 2, 3}));
    l.LV_DamageEditArrows->ClickDown();
    EXPECT_EQ(l.LV_DamageEdit->text(), QStringLiteral("17"));
    l.LV_HealButton->click();
    EXPECT_EQ(ColumnOf(3), Split("9|20|29|39|50|60"));
    l.LV_DmgArrows->ClickDown();
    EXPECT_EQ(Roster().Record(0)->HPDamage, QStringLiteral("8"));

    // Reflex +1, DC 14: 13 makes it (14), 5 misses (6), 12 misses (13); AutoSelect keeps the missed.
    l.LV_SaveMenu->setCurrentIndex(2);
    l.LV_SaveDCedit->setText(QStringLiteral("14"));
    Random::Script({13, 5, 12});
    l.LV_RollSaveButton->click();
    EXPECT_EQ(ColumnOf(1).mid(0, 4), Split("Made (14)|TH:   Dmg: |Missed (6)|Missed (13)"));
    EXPECT_EQ(ListSelection(), std::vector<int>({2, 3}));
    l.LV_SelectMade->click();
    EXPECT_EQ(ListSelection(), std::vector<int>({0}));
    l.LV_SelectMissed->click();
    EXPECT_EQ(ListSelection(), std::vector<int>({2, 3}));
    l.LV_ClearInfoColumn->click(); // the attacks come back, the selection stays
    EXPECT_EQ(ColumnOf(1).first(), QStringLiteral("TH:   Dmg: "));
    EXPECT_EQ(ListSelection(), std::vector<int>({2, 3}));

    // Percentages: the option switches the "HP" column and disables its arrows.
    Control<QCheckBox>(window, "DisplayHPpercentCB")->setChecked(true);
    EXPECT_FALSE(l.LV_HParrows->isEnabled());
    EXPECT_EQ(ColumnOf(2).mid(0, 3), Split("80%|100%|93%"));
    Roster().StoreField(4, RecordField::HPtotal, QString());
    window->RefreshListView();
    EXPECT_EQ(ListBoxOf()->Cell(4, 2), QStringLiteral("--%"));
}

// Every number of the hit-point, current hit-point and armour-class columns is shown whole, never
// cut to "10...": percentages, large hit points and the narrower headings alike.
TEST_F(ListViewTest, NumbersAreNeverCut)
{
    ListBox* list = ListBoxOf();
    Roster().StoreField(1, RecordField::HPtotal, QStringLiteral("12500"));
    Roster().StoreField(1, RecordField::HPDamage, QStringLiteral("-1250"));
    Roster().StoreField(2, RecordField::ArmorClass, QStringLiteral("105"));
    for (const bool percentages : {true, false}) {
        SCOPED_TRACE(percentages ? "percentages" : "hit points");
        Control<QCheckBox>(window, "DisplayHPpercentCB")->setChecked(percentages);
        window->RefreshListView();
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int c = 2; c <= 4; ++c) {
            for (int r = 0; r < list->ListCount(); ++r) {
                QStyleOptionViewItem cell;
                cell.initFrom(list);
                cell.rect = list->visualRect(list->model()->index(r, c));
                cell.font = list->font();
                cell.features |= QStyleOptionViewItem::HasDisplay;
                cell.text = list->Cell(r, c);
                // The room the list's delegate draws the text in, less its margins on both sides.
                const int room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, list).width() - 2 * margin;
                EXPECT_LE(list->fontMetrics().horizontalAdvance(cell.text), room)
                    << "row " << r << " column " << c << ": " << cell.text.toStdString();
            }
        }
        EXPECT_EQ(ListBoxOf()->Cell(0, 2), percentages ? QStringLiteral("100%") : QStringLiteral("10"));
        // The name column keeps its room for names.
        EXPECT_GE(list->columnWidth(0), 100);
    }
}

TEST_F(ListViewTest, ReorderRemoveAndOpenRows)
{
    ListView& l = List();
    SelectRows({3});
    l.LV_PositionArrows->ClickUp();
    EXPECT_EQ(ColumnOf(0), Split("A(1)|B(2)|D(4)|C(3)|E(5)|F(6)"));
    EXPECT_EQ(ListSelection(), std::vector<int>({2}));
    l.LV_PositionArrows->ClickUp();
    EXPECT_EQ(RosterNamesOf(), Split("A(1)|D(4)|B(2)|C(3)|E(5)|F(6)"));
    SelectRows({1, 2});
    l.LV_PositionArrows->ClickDown(); // two selected: refused
    EXPECT_EQ(RosterNamesOf(), Split("A(1)|D(4)|B(2)|C(3)|E(5)|F(6)"));

    // Remove rows 1 and 3 after "Delete these Characters?"; Cancel first keeps them.
    Roster().AddNewInit(QStringLiteral("D(4)"), QStringLiteral("12"));
    SelectRows({1, 3});
    AnswerConfirm(false);
    l.LV_RemoveCharacterButton->click();
    EXPECT_EQ(Roster().Count(), 6);
    EXPECT_EQ(ListSelection(), std::vector<int>({1, 3}));
    AnswerConfirm(true);
    l.LV_RemoveCharacterButton->click();
    EXPECT_EQ(confirmed,
              QStringList(2, QStringLiteral("Delete these Characters? This action cannot be undone.")));
    EXPECT_EQ(RosterNamesOf(), Split("A(1)|B(2)|E(5)|F(6)"));
    EXPECT_EQ(ColumnOf(0), RosterNamesOf());
    EXPECT_EQ(Roster().Initiative().Count(), 0) << "its initiative row went with it";

    // Edit Character opens the detail view; Option and a double click the group view, at the
    // scroll bar's last position for one of the last records.
    SelectRows({0, 1});
    l.LV_EditCharacterButton->click();
    EXPECT_EQ(window->TabPanel2->currentIndex(), 1) << "two rows: only the alert";
    SelectRows({3});
    l.LV_EditCharacterButton->click();
    EXPECT_EQ(window->TabPanel2->currentIndex(), 2);
    EXPECT_EQ(Roster().DetailViewPointer(), 3);
    ShowPage(CombatRoster::Page::List);
    SelectRows({2});
    KeyState::SimulateOption(true);
    l.LV_CharacterListBox_DoubleClick();
    EXPECT_EQ(window->TabPanel2->currentIndex(), 0);
    EXPECT_EQ(window->ScrollBarGV->value(), 0);
    EXPECT_EQ(Group().CHnameEdit[2]->text(), QStringLiteral("E(5)"));
}

TEST_F(ListViewTest, LocatingAttacksAndACombatantAddedWhileShown)
{
    ListView& l = List();
    SelectRows({0, 4});
    Roster().ShowCharacter(QStringLiteral("D(4)"));
    EXPECT_EQ(ListSelection(), std::vector<int>({3}));

    // A combatant arrives while the list is shown (a sheet's "Combat Mgr." button): the next
    // in-place redraw rebuilds the rows instead of writing rows that do not exist.
    Roster().AppendCombatant(Fighter(QStringLiteral("G"), "7", "7"), true);
    EXPECT_EQ(ListBoxOf()->ListCount(), 6);
    SelectRows({1});
    Random::Script({20, 8});
    l.LV_AttackAgainButton->click();
    EXPECT_EQ(ListBoxOf()->ListCount(), 7);
    EXPECT_EQ(ListBoxOf()->Cell(6, 0), QStringLiteral("G(7)"));
    EXPECT_EQ(ListBoxOf()->Cell(1, 1), QStringLiteral("TH: 25 (20)!  Dmg: 11"));
    l.LV_Weapon2Radio->setChecked(true);
    EXPECT_TRUE(ListBoxOf()->Cell(1, 1).isEmpty());
}

TEST_F(ListViewTest, AutoSelectIsKeptInThePreferences)
{
    EXPECT_TRUE(List().LV_AutoSelectCheck->isChecked());
    List().LV_AutoSelectCheck->setChecked(false);
    window->close();
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("LV_AutoSelectCheck"), QString()), QStringLiteral("false"));
    window = new CombatManager();
    EXPECT_FALSE(List().LV_AutoSelectCheck->isChecked());
}

} // namespace
