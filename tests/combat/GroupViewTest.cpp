// The group view in the Combat Manager window over a roster of six: scrolling the four columns,
// editing hit points (arrows, amounts, percentages, the warning colour, a blank total), the fields
// stored into the column's record, keys refused in an empty column, the column buttons, deleting
// the last combatant while its field is being edited, and locating a name.
#include "CombatViewsTestSupport.h"

#include "platform/Controls.h"

#include <QCheckBox>

namespace {

class GroupViewTest : public CombatViewsTest {
protected:
    QStringList Column(int k)
    {
        GroupView& g = Group();
        return {g.ArrayCounter[k]->text(), g.CHnameEdit[k]->text(), g.TotalHPedit[k]->text(),
                g.DamageHPEdit[k]->text(), g.ArmorClassEdit[k]->text(), g.W1name[k]->text(),
                g.W1ToHit[k]->text()};
    }
    QStringList Numbers()
    {
        QStringList out;
        for (int k = 0; k < GroupView::kColumns; ++k)
            out << Group().ArrayCounter[k]->text();
        return out;
    }
};

TEST_F(GroupViewTest, ColumnsScrollThroughTheRoster)
{
    // Every array of the page has exactly the elements 0 to 3, on the "Group View" page.
    for (const char* name : {"CHnameEdit", "HPinputEdit", "SpeedEdit", "ArrayCounter", "HPpercentST", "W3ToHit",
                             "WeaponGroupBox2", "HParrows", "DetailButton", "RemoveCHbutton"}) {
        SCOPED_TRACE(name);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(window->TabPanel2->widget(0)->isAncestorOf(Control<QWidget>(window, name, k)));
        EXPECT_THROW(Control<QWidget>(window, name, 4), NilObjectException);
    }
    AddSix();
    ShowPage(CombatRoster::Page::Group);
    EXPECT_EQ(Column(0), (QStringList{"1", "A(1)", "10", "10", "15/f13/t12", "Longsword", "To Hit: "}));
    EXPECT_EQ(window->ScrollBarGV->maximum(), 2);
    window->ScrollBarGV->setValue(2);
    EXPECT_EQ(Numbers(), Split("3|4|5|6"));
    EXPECT_EQ(Column(3)[1], QStringLiteral("F(6)"));
    window->ScrollBarGV->setValue(5); // pinned at the maximum: the last four stay in view
    EXPECT_EQ(Roster().GroupViewPointer(), 2);

    // Two left: the two last columns are blank, their lines reset.
    for (int i = 0; i < 4; ++i)
        Roster().DeleteCHrecord(0, false);
    ShowPage(CombatRoster::Page::List);
    ShowPage(CombatRoster::Page::Group);
    EXPECT_EQ(Numbers(), (QStringList{"1", "2", "", ""}));
    EXPECT_EQ(Column(2), (QStringList{"", "", "", "", "", "", "To Hit: "}));
    EXPECT_EQ(window->ScrollBarGV->maximum(), 0);
}

TEST_F(GroupViewTest, HitPointArrowsAmountsPercentagesAndWarning)
{
    AddSix();
    ShowPage(CombatRoster::Page::Group);
    GroupView& g = Group();
    g.HPinputEdit[1]->setText(QStringLiteral("25"));
    g.HParrows[1]->ClickDown(); // B: 20 - 25
    EXPECT_EQ(g.DamageHPEdit[1]->text(), QStringLiteral("-5"));
    EXPECT_EQ(Roster().Record(1)->HPDamage, QStringLiteral("-5"));
    EXPECT_TRUE(g.HPinputEdit[1]->text().isEmpty()) << "an amount applies once";
    EXPECT_EQ(TextColour(g.DamageHPEdit[1], QPalette::Text), QColor(200, 0, 0));
    g.HParrows[1]->ClickUp(); // no amount: one
    g.HParrows[1]->ClickUp();
    g.HParrows[1]->ClickUp();
    g.HParrows[1]->ClickUp();
    g.HParrows[1]->ClickUp();
    EXPECT_EQ(Roster().Record(1)->HPDamage, QStringLiteral("0"));
    EXPECT_EQ(TextColour(g.DamageHPEdit[1], QPalette::Text), QColor(0, 0, 0)) << "0 is not below 0";

    // Below the subdual damage is red too; the record's subdual damage is shown before the colour
    // is decided, also for a column that comes to show another record.
    Roster().StoreField(2, RecordField::HPSubd, QStringLiteral("40"));
    window->ScrollBarGV->setValue(1); // C(3) now in column 1
    EXPECT_EQ(TextColour(g.DamageHPEdit[1], QPalette::Text), QColor(200, 0, 0));
    window->ScrollBarGV->setValue(0);
    EXPECT_EQ(TextColour(g.DamageHPEdit[1], QPalette::Text), QColor(0, 0, 0));

    // Percentages: with the option ticked, the label follows every change of either field; a blank
    // total shows the fixed text.
    EXPECT_EQ(g.HPpercentST[0]->text(), QString()) << "no percentage while the option is off";
    Control<QCheckBox>(window, "DisplayHPpercentCB")->setChecked(true);
    EXPECT_TRUE(Roster().ShowPercentHP());
    EXPECT_EQ(g.HPpercentST[2]->text(), QStringLiteral("100%"));
    g.DamageHPEdit[3]->setText(QStringLiteral("10")); // D: 10 of 40
    EXPECT_EQ(g.HPpercentST[3]->text(), QStringLiteral("25%"));
    g.TotalHPedit[3]->setText(QString());
    EXPECT_EQ(g.HPpercentST[3]->text(), QStringLiteral("--%"));
    EXPECT_EQ(Roster().Record(3)->HPtotal, QStringLiteral("40")) << "the total is stored when its field is left";
    g.HParrows[3]->ClickDown();
    EXPECT_EQ(g.HPpercentST[3]->text(), QStringLiteral("--%"));
    EXPECT_EQ(Roster().Record(3)->HPDamage, QStringLiteral("9"));

    // The option cleared again: no label keeps a percentage that no longer follows its record.
    Control<QCheckBox>(window, "DisplayHPpercentCB")->setChecked(false);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.HPpercentST[k]->text(), QString()) << "column " << k;
}

TEST_F(GroupViewTest, LeavingAFieldStoresItIntoTheColumnsRecord)
{
    AddSix();
    ShowPage(CombatRoster::Page::Group);
    window->ScrollBarGV->setValue(2);
    Activate();
    GroupView& g = Group();
    struct Case { QLineEdit* field; const char* typed; RecordField stored; const char* expected; };
    const Case cases[] = {
        {g.CHnameEdit[1], "Dire Wolf(4)", RecordField::Name, "Dire Wolf(4)"},
        {g.TotalHPedit[1], "45", RecordField::HPtotal, "45"},
        {g.SubdualHPedit[1], "3", RecordField::HPSubd, "3"},
        {g.InitiativeEdit[1], "+7", RecordField::Initiative, "+7"},
        {g.AttacksEdit[1], "2", RecordField::Nattacks, "2"},
        {g.ArmorClassEdit[1], "18/f16/t10", RecordField::ArmorClass, "18"},
        {g.SpeedEdit[1], "40 ft", RecordField::Speed, "40 ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.field->setFocus();
        ASSERT_TRUE(c.field->hasFocus());
        c.field->setText(QString::fromLatin1(c.typed));
        EXPECT_NE(FieldOf(*Roster().Record(3), c.stored), QString::fromLatin1(c.expected)) << "not before leaving";
        window->ScrollBarGV->setFocus(); // leave the field
        EXPECT_EQ(FieldOf(*Roster().Record(3), c.stored), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(Roster().Record(3)->FlatAC, QStringLiteral("13")) << "the armour class line stores only its first part";

    // The column shows the new values after a redraw; nothing else changed.
    window->ScrollBarGV->setValue(1);
    window->ScrollBarGV->setValue(2);
    EXPECT_EQ(g.ArmorClassEdit[1]->text(), QStringLiteral("18/f13/t12"));
    EXPECT_EQ(Roster().Record(2)->Name, QStringLiteral("C(3)"));
}

TEST_F(GroupViewTest, AnEmptyColumnTakesNoKeysAndItsButtonsDoNothing)
{
    Roster().AppendCombatant(Fighter(QStringLiteral("A"), "10", "10"), true);
    Roster().AppendCombatant(Fighter(QStringLiteral("B"), "20", "20"), true);
    ShowPage(CombatRoster::Page::Group);
    Activate();
    GroupView& g = Group();
    for (QLineEdit* field : {g.CHnameEdit[2], g.HPinputEdit[3], g.SpeedEdit[2]}) {
        field->setFocus();
        QTest::keyClicks(field, "12");
        EXPECT_TRUE(field->text().isEmpty());
    }
    QTest::keyClicks(g.HPinputEdit[1], "3"); // a filled column takes them
    EXPECT_EQ(g.HPinputEdit[1]->text(), QStringLiteral("3"));

    g.HParrows[2]->ClickUp();
    g.AttackAgain[3]->click();
    g.RemoveCHbutton[2]->click(); // no question is asked
    g.DetailButton[3]->click();
    EXPECT_EQ(Roster().Count(), 2);
    EXPECT_EQ(window->TabPanel2->currentIndex(), 0);

    // The buttons of a filled column: Attack Again rolls and redraws its lines; Detail opens it.
    Random::Script({19, 2});
    g.AttackAgain[1]->click();
    EXPECT_EQ(g.W1ToHit[1]->text(), QStringLiteral("To Hit: 24 (19)!"));
    EXPECT_EQ(g.W1Damage[1]->text(), QStringLiteral("Damage: 5"));
    EXPECT_EQ(g.W1ToHit[0]->text(), QStringLiteral("To Hit: "));
    g.DetailButton[1]->click();
    EXPECT_EQ(window->TabPanel2->currentIndex(), 2);
    EXPECT_EQ(Roster().DetailViewPointer(), 1);
}

TEST_F(GroupViewTest, RemovingTheLastCombatantWhileItsFieldIsEdited)
{
    AddSix();
    ShowPage(CombatRoster::Page::Group);
    window->ScrollBarGV->setValue(2);
    Activate();
    GroupView& g = Group();

    // Cancel keeps everything.
    AnswerConfirm(false);
    g.RemoveCHbutton[3]->click();
    EXPECT_EQ(Roster().Count(), 6);

    // C(3)'s name is being edited in column 0 when F(6) is removed in column 3: the edit is stored
    // into C before the deletion moves the view (pointer 2 -> 1) and the indexes under it.
    g.CHnameEdit[0]->setFocus();
    ASSERT_TRUE(g.CHnameEdit[0]->hasFocus());
    g.CHnameEdit[0]->setText(QStringLiteral("Renamed"));
    AnswerConfirm(true);
    g.RemoveCHbutton[3]->click();
    EXPECT_EQ(confirmed, QStringList(2, QStringLiteral("Delete this Character? This action cannot be undone.")));
    EXPECT_EQ(RosterNamesOf(), Split("A(1)|B(2)|Renamed|D(4)|E(5)"));
    EXPECT_EQ(window->ScrollBarGV->maximum(), 1);
    EXPECT_EQ(Numbers(), Split("2|3|4|5"));
    window->ScrollBarGV->setFocus();
    EXPECT_EQ(RosterNamesOf(), Split("A(1)|B(2)|Renamed|D(4)|E(5)"));

    // Down to one combatant, its name being edited as it goes: an empty roster, blank columns,
    // scroll bars at 0 and never -1.
    for (int i = 0; i < 4; ++i)
        Roster().DeleteCHrecord(0, true);
    g.RefreshGroupView();
    g.CHnameEdit[0]->setFocus();
    g.CHnameEdit[0]->setText(QStringLiteral("Last words"));
    AnswerConfirm(true);
    g.RemoveCHbutton[0]->click();
    EXPECT_EQ(Roster().Count(), 0);
    EXPECT_EQ(Numbers(), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(g.CHnameEdit[0]->text().isEmpty());
    EXPECT_EQ(window->ScrollBarGV->minimum(), 0);
    EXPECT_EQ(window->ScrollBarGV->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->value(), 0);
    window->ScrollBarGV->setFocus();
    QTest::keyClicks(g.CHnameEdit[0], "x");
    EXPECT_TRUE(g.CHnameEdit[0]->text().isEmpty());
    EXPECT_EQ(Roster().Count(), 0);
}

TEST_F(GroupViewTest, LocatingANameMarksItsColumn)
{
    AddSix();
    ShowPage(CombatRoster::Page::Group);
    GroupView& g = Group();
    const auto marks = [&] {
        QString out;
        for (int k = 0; k < 4; ++k) {
            const bool blue = TextColour(g.CHnameStatic[k], QPalette::WindowText) == QColor(0, 0, 200);
            const bool bold = g.CHnameStatic[k]->font().bold();
            out += blue && bold ? QLatin1Char('M') : (!blue && !bold ? QLatin1Char('-') : QLatin1Char('?'));
        }
        return out;
    };
    Roster().ShowCharacter(QStringLiteral("E(5)")); // among the last three: the bar stops at 2
    EXPECT_EQ(Roster().GroupViewPointer(), 2);
    EXPECT_EQ(marks(), QStringLiteral("--M-"));
    Roster().ShowCharacter(QStringLiteral("C(3)")); // already in column 0: the mark moves
    EXPECT_EQ(marks(), QStringLiteral("M---"));
    Roster().ShowCharacter(QStringLiteral("nobody"));
    EXPECT_EQ(marks(), QStringLiteral("M---"));
    window->ScrollBarGV->setValue(1); // a redraw turns the label black but leaves it bold
    EXPECT_EQ(TextColour(g.CHnameStatic[1], QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(g.CHnameStatic[0]->font().bold() || g.CHnameStatic[1]->font().bold());
}

} // namespace
