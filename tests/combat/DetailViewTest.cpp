// The single record detail page over a small roster: paging, every field's edit stored into the
// shown record (and only there), the hit-point percentage and warning colours, the damage arrows,
// New Blank Character, deleting the shown record while a field is being edited, Attack Again,
// View in Group View, and the tips of the scroll bar and the pop-up arrows.
#include "CombatTestSupport.h"
#include "DetailViewTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

// Drives the detail page through its own widgets and compares what the page shows with what the
// roster holds. Most tests fill the roster with AddThree, which also takes the snapshot that later
// comparisons rest on, and then open the page and pick a record with the scroll bar. An edit is
// usually a sequence: Focus, SetText, and then something that ends it, be it LeaveField, a move of
// the bar or a button. Where a test ends an edit by deleting, removing or sorting, it checks which
// record, if any, received the pending text. Confirmations and dice rolls are scripted before the
// click that needs them.
class DetailViewTest : public CombatWindowTest {
protected:
    // Three combatants with a value in every field: the text of a field is "<field>-<n>" for the
    // record's number n (1 to 3), so a value in the wrong record shows at once.
    void AddThree()
    {
        for (int n = 1; n <= 3; ++n) {
            CombatCharRecord r;
            // Gives record 2 the name "SRD_NameEdit-2", for example. The hit-point lines below
            // replace some of these texts and so have to come after this loop.
            for (const FieldMapping& m : kFieldMappings)
                m.Of(r) = QString::fromLatin1(m.control) + QLatin1Char('-') + QString::number(n);
            // The percentage, the colours and the damage arrows need numbers here. The records get
            // 7 of 10, 17 of 20 and 27 of 30, with no subdual damage, so they start out without a
            // warning colour.
            r.HPtotal = QString::number(10 * n);
            r.HPDamage = QString::number(10 * n - 3);
            r.HPSubd = QStringLiteral("0");
            // The abilities, the weapons' special properties and the current rolls have no entry
            // in kFieldMappings, so they are filled separately. Record 2 gets "STR: 12 (0) ".
            r.Abilities = QStringLiteral("STR: 1%1 (0) ").arg(n);
            // Slot first, record second: the first weapon of record 2 gets "Keen12". The special
            // attack is left out because the table has already filled its special properties.
            for (int slot = 0; slot < 3; ++slot)
                AttackSlot(r, slot).SpecialProperties = QStringLiteral("Keen%1%2").arg(slot + 1).arg(n);
            r.Weapon1.CurrentToHitRoll = QStringLiteral("1%1 (9)").arg(n);
            r.Weapon1.CurrentDamageRoll = QStringLiteral("%1").arg(n);
            Combat().AppendCombatant(r, false);
        }
        // Read back from the roster instead of being collected from r, so the baseline is the
        // records as the roster holds them after appending.
        original = Combat().Records();
    }

    // Copy of the roster as AddThree left it, with record n at index n - 1. Later edits do not
    // reach it, so it serves as the expected value for records that must stay untouched.
    std::vector<CombatCharRecord> original;
};

TEST_F(DetailViewTest, PagesThroughTheRoster)
{
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("Record #: ")) << "until the page is first shown";
    ShowDetailPage();
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("0 Characters"));
    EXPECT_EQ(Text("SRD_W1CurrentRoll"), QString()) << "an empty page has no roll prefixes";
    EXPECT_EQ(Text("SRD_HPpercent"), QString());

    AddThree();
    // The records were added while the page was already open, so no tab change follows that would
    // draw them; the test asks for the redraw itself.
    Combat().RefreshShownView();
    struct Page { int value; const char* header; };
    // A scroll bar already at 0 emits no signal for setValue(0), so the first page may rest on the
    // refresh above alone. Ending on index 1 leaves "2 of 3" on the page for the hidden-page check
    // below.
    for (const Page p : {Page{0, "1 of 3"}, Page{2, "3 of 3"}, Page{1, "2 of 3"}}) {
        window->SRD_ScrollBar->setValue(p.value);
        SCOPED_TRACE(p.header);
        EXPECT_EQ(Combat().DetailViewPointer(), p.value);
        EXPECT_EQ(Text("SRD_RecordNumber"), QString::fromLatin1(p.header));
        const CombatCharRecord& shown = original[std::size_t(p.value)];
        for (const FieldMapping& m : kFieldMappings)
            EXPECT_EQ(Text(m.control), m.Of(shown)) << m.control;
        // The roll labels put a prefix before the stored roll, so they cannot be compared through
        // the table. The special attack was given no roll and shows the bare prefix, unlike the
        // empty page, which shows nothing.
        EXPECT_EQ(Text("SRD_W1CurrentRoll"), QStringLiteral("To Hit Roll: ") + shown.Weapon1.CurrentToHitRoll);
        EXPECT_EQ(Text("SRD_W1CurrentDamage"), QStringLiteral("Damage: ") + shown.Weapon1.CurrentDamageRoll);
        EXPECT_EQ(Text("SRD_SACurrentRoll"), QStringLiteral("To Hit Roll: "));
    }
    EXPECT_EQ(Combat().Records(), original) << "showing a record changes none";

    // Another page shown: moving the pointer leaves the detail page as it was.
    window->TabPanel2->setCurrentIndex(1);
    window->SRD_ScrollBar->setValue(0);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("2 of 3"));
    // Returning to the page is what redraws it, from the pointer that moved while it was hidden.
    window->TabPanel2->setCurrentIndex(2);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("1 of 3"));
}

TEST_F(DetailViewTest, EveryFieldIsStoredIntoTheShownRecordOnly)
{
    AddThree();
    ShowDetailPage();
    // The middle record is used so that a store one place off in either direction would change a
    // neighbour, and both neighbours are compared whole after each field.
    window->SRD_ScrollBar->setValue(1);
    for (const FieldMapping& m : kFieldMappings) {
        SCOPED_TRACE(m.control);
        const QString typed = QStringLiteral("typed ") + QString::fromLatin1(m.control);
        // LeaveField clears the focus of whichever widget has it, so the field must be focused
        // first or it would never be told that it was left.
        Focus(m.control);
        SetText(m.control, typed);
        if (m.storedAtEveryChange) {
            EXPECT_EQ(m.Of(Combat().Records()[1]), typed);
        } else {
            EXPECT_EQ(m.Of(Combat().Records()[1]), m.Of(original[1])) << "stored before the field is left";
        }
        LeaveField();
        EXPECT_EQ(m.Of(Combat().Records()[1]), typed);
        EXPECT_EQ(Combat().Records()[0], original[0]);
        EXPECT_EQ(Combat().Records()[2], original[2]);
    }

    // Typed text is stored unchanged, also an empty field; typing into the current hit points
    // stores each change without leaving the field.
    Focus("SRD_FortEdit");
    SetText("SRD_FortEdit", QStringLiteral("abc"));
    // Moving the focus to another field ends the edit just as LeaveField does. This stores "abc"
    // as the fortitude save, and the next Focus stores the emptied critical.
    Focus("SRD_W3Critical");
    SetText("SRD_W3Critical", QString());
    Focus("SRD_DmgEdit");
    SetText("SRD_DmgEdit", QString());
    // Real key presses on an emptied field, so the record must follow each one: "1" first, then
    // "12".
    QTest::keyClicks(Field("SRD_DmgEdit"), QStringLiteral("1"));
    EXPECT_EQ(Combat().Records()[1].HPDamage, QStringLiteral("1"));
    QTest::keyClicks(Field("SRD_DmgEdit"), QStringLiteral("2"));
    EXPECT_EQ(Combat().Records()[1].HPDamage, QStringLiteral("12"));
    EXPECT_EQ(Combat().Records()[1].SAVEfort, QStringLiteral("abc"));
    EXPECT_EQ(Combat().Records()[1].Weapon3.Critical, QString());

    // Tab leaves the special properties (it is no text there) and so stores them.
    Focus("SRD_SASpecialProp");
    // The line break is a carriage return, and the record must receive that same character.
    SetText("SRD_SASpecialProp", QStringLiteral("Poison\rDC 12"));
    QTest::keyClick(Field("SRD_SASpecialProp"), Qt::Key_Tab);
    EXPECT_FALSE(Field("SRD_SASpecialProp")->hasFocus());
    EXPECT_EQ(Combat().Records()[1].SpecialAttack.SpecialProperties, QStringLiteral("Poison\rDC 12"));

    // An edit left pending when the scroll bar moves goes into the record it was typed for.
    Focus("SRD_NameEdit");
    SetText("SRD_NameEdit", QStringLiteral("Renamed"));
    // setValue takes no focus away, so the name field gets no leave event here. The page itself
    // has to store the text while its pointer still names index 1.
    window->SRD_ScrollBar->setValue(2);
    EXPECT_EQ(Combat().Records()[1].Name, QStringLiteral("Renamed"));
    EXPECT_EQ(Combat().Records()[2].Name, original[2].Name);
    EXPECT_EQ(Text("SRD_NameEdit"), original[2].Name);
}

TEST_F(DetailViewTest, NothingIsStoredWithAnEmptyRoster)
{
    ShowDetailPage();
    Focus("SRD_NameEdit");
    SetText("SRD_NameEdit", QStringLiteral("Nobody"));
    // The two fields take different paths: the hit points are stored at every change, the name
    // only when its field is left. Neither may reach for a record that does not exist.
    SetText("SRD_DmgEdit", QStringLiteral("5"));
    LeaveField();
    QTest::mouseClick(Control<QPushButton>(window, "SRD_DeleteRecordButton"), Qt::LeftButton); // no question
    // With a record shown this click would step 5 to 6; without one the text has to stay as typed.
    Arrows("SRD_DamageArrows")->ClickUp();
    EXPECT_EQ(Text("SRD_DmgEdit"), QStringLiteral("5"));
    EXPECT_EQ(Combat().Count(), 0);
    EXPECT_EQ(Text("SRD_NameEdit"), QStringLiteral("Nobody")) << "stays until the next refresh";
}

TEST_F(DetailViewTest, HitPointPercentageAndWarningColours)
{
    AddThree();
    ShowDetailPage();
    EXPECT_EQ(Text("SRD_HPpercent"), QString()) << "the percentage option is off";
    window->OptionBoxes[std::size_t(CombatOption::DisplayHPpercentCB)]->setChecked(true);
    EXPECT_EQ(Text("SRD_HPpercent"), QStringLiteral("70%")) << "7 of 10, shown at once";

    struct Case { const char* total; const char* current; const char* percent; };
    // Current divided by total, with the fraction cut off and not rounded: 7 of 9 is 77.7 and
    // shows 77%, 7 of 30 shows 23%. Negative and over-full values pass through, as -4 of 40 gives
    // -10% and 50 of 40 gives 125%. A total of zero or no number gives "--%" instead of a
    // division.
    const Case cases[] = {
        {"40", "10", "25%"}, {"40", "-4", "-10%"}, {"40", "50", "125%"}, {"30", "7", "23%"},
        {"9", "7", "77%"}, {"10", "-3", "-30%"}, {"0", "5", "--%"}, {"", "", "--%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.total);
        // The total is only typed, not left, so the percentage has to follow the text on the page
        // and cannot wait for the total to be stored.
        SetText("SRD_TotalHPedit", QString::fromLatin1(c.total));
        SetText("SRD_DmgEdit", QString::fromLatin1(c.current));
        EXPECT_EQ(Text("SRD_HPpercent"), QString::fromLatin1(c.percent));
    }

    struct Colours { const char* current; const char* subdual; bool currentRed; bool subdualRed; };
    // Subdual is red when it is greater than the current hit points; current is red in that case
    // too, and also whenever it is negative. So 5 against 5 stays black on both sides, while -1
    // against -4 reddens only the current hit points.
    const Colours colours[] = {
        {"5", "6", true, true}, {"5", "5", false, false}, {"-1", "0", true, true}, {"-1", "-4", true, false},
    };
    for (const Colours& c : colours) {
        SCOPED_TRACE(testing::Message() << c.current << " / " << c.subdual);
        // Subdual is set first, so the colours are read after a change of the current hit points.
        // The block after this loop covers the other direction.
        SetText("SRD_SubdualEdit", QString::fromLatin1(c.subdual));
        SetText("SRD_DmgEdit", QString::fromLatin1(c.current));
        EXPECT_EQ(TextColour("SRD_DmgEdit"), c.currentRed ? kRed : kBlack);
        EXPECT_EQ(TextColour("SRD_SubdualEdit"), c.subdualRed ? kRed : kBlack);
    }
    // The subdual damage alone changes: both colours follow it.
    SetText("SRD_DmgEdit", QStringLiteral("5"));
    SetText("SRD_SubdualEdit", QStringLiteral("3"));
    EXPECT_EQ(TextColour("SRD_DmgEdit"), kBlack);
    SetText("SRD_SubdualEdit", QStringLiteral("8"));
    EXPECT_EQ(TextColour("SRD_SubdualEdit"), kRed);
    EXPECT_EQ(TextColour("SRD_DmgEdit"), kRed);
    EXPECT_EQ(Combat().Records()[0].HPSubd, QStringLiteral("0")) << "stored only when the field is left";
    // Showing another record colours both fields by its own values.
    window->SRD_ScrollBar->setValue(1);
    // The fields were red from 5 against 8. Record 2 has 17 and 0, so black here shows that they
    // were coloured anew for it.
    EXPECT_EQ(TextColour("SRD_DmgEdit"), kBlack);
    EXPECT_EQ(TextColour("SRD_SubdualEdit"), kBlack);

    window->OptionBoxes[std::size_t(CombatOption::DisplayHPpercentCB)]->setChecked(false);
    EXPECT_EQ(Text("SRD_HPpercent"), QString()) << "no percentage once the option is cleared";
    // A change of the current hit points normally recalculates the percentage, so this checks that
    // path too with the option off.
    SetText("SRD_DmgEdit", QStringLiteral("1"));
    window->SRD_ScrollBar->setValue(2);
    EXPECT_EQ(Text("SRD_HPpercent"), QString()) << "nor for another record";
}

TEST_F(DetailViewTest, DamageArrowsStepTheCurrentHitPoints)
{
    AddThree();
    ShowDetailPage();
    struct Step { const char* amount; bool up; const char* current; };
    // The steps build on each other from record 1's 7. An empty amount counts as 1, so the value
    // goes to 8 and back to 7; then 5 down gives 2, 1 down gives 1, 4 down gives -3 and 20 up
    // gives 17. An amount that is no number moves nothing but is still cleared.
    const Step steps[] = {
        {"", true, "8"}, {"", false, "7"}, {"5", false, "2"}, {"", false, "1"}, {"4", false, "-3"},
        {"20", true, "17"}, {"x", true, "17"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.up ? "up " : "down ") << s.amount);
        SetText("SRD_DamageInputEdit", QString::fromLatin1(s.amount));
        EXPECT_EQ(Combat().Records()[0].HPDamage, Text("SRD_DmgEdit")) << "typing an amount changes nothing";
        s.up ? Arrows("SRD_DamageArrows")->ClickUp() : Arrows("SRD_DamageArrows")->ClickDown();
        EXPECT_EQ(Text("SRD_DmgEdit"), QString::fromLatin1(s.current));
        EXPECT_EQ(Combat().Records()[0].HPDamage, QString::fromLatin1(s.current));
        EXPECT_EQ(Text("SRD_DamageInputEdit"), QString()) << "an amount is used once";
    }
}

TEST_F(DetailViewTest, NewBlankCharacterStoresThePendingEditAndShowsTheBlank)
{
    AddThree();
    // One initiative row exists beforehand, so the count of 1 at the end shows that the blanks
    // added none.
    Combat().AddNewInit(original[0].Name, QStringLiteral("12"));
    ShowDetailPage();
    window->SRD_ScrollBar->setValue(1);
    Focus("SRD_ClassEdit");
    SetText("SRD_ClassEdit", QStringLiteral("Paladin"));
    const int counter = Combat().CharacterCounter();
    // The first click leaves a record with a pending edit, the second leaves a blank. Both new
    // records must be equal to a plain "Blank", which also shows that the pending class did not
    // land in them.
    for (int expected = 4; expected <= 5; ++expected) {
        QTest::mouseClick(Control<QPushButton>(window, "SRD_NewCharacterButton"), Qt::LeftButton);
        ASSERT_EQ(Combat().Count(), expected);
        CombatCharRecord blank;
        blank.Name = QStringLiteral("Blank");
        EXPECT_EQ(Combat().Records().back(), blank);
        // arg replaces both occurrences of %1, giving "4 of 4" and then "5 of 5".
        EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("%1 of %1").arg(expected));
        EXPECT_EQ(Text("SRD_NameEdit"), QStringLiteral("Blank"));
        EXPECT_EQ(window->SRD_ScrollBar->maximum(), expected - 1);
        EXPECT_EQ(window->SRD_ScrollBar->value(), expected - 1);
        // The group view's bar ends at the record count less 4, and not below zero: 0 with four
        // records, 1 with five.
        EXPECT_EQ(window->ScrollBarGV->maximum(), std::max(0, expected - 4));
    }
    EXPECT_EQ(Combat().Records()[1].CharClass, QStringLiteral("Paladin"));
    EXPECT_EQ(Combat().CharacterCounter(), counter) << "blank combatants get no running number";
    EXPECT_EQ(Combat().Initiative().Count(), 1) << "nor an initiative row";
}

TEST_F(DetailViewTest, DeletingTheShownRecordWhileAFieldIsEdited)
{
    AddThree();
    ShowDetailPage();
    // The middle record, its name being edited: it goes, the next one is shown, and the pending
    // text never reaches the record that moves into its place.
    window->SRD_ScrollBar->setValue(1);
    Focus("SRD_NameEdit");
    SetText("SRD_NameEdit", QStringLiteral("Zed"));
    // The answer has to be arranged before the click, because the question opens while the click
    // is being handled.
    AnswerConfirm(true);
    QTest::mouseClick(Control<QPushButton>(window, "SRD_DeleteRecordButton"), Qt::LeftButton);
    EXPECT_EQ(confirmed, QStringList{QStringLiteral("Delete this Character? This action cannot be undone.")});
    ASSERT_EQ(Combat().Count(), 2);
    EXPECT_EQ(Combat().Records()[0], original[0]);
    EXPECT_EQ(Combat().Records()[1], original[2]);
    // The pointer stays at index 1, where the former third record now stands, so the page reads "2
    // of 2".
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("2 of 2"));
    EXPECT_EQ(Text("SRD_NameEdit"), original[2].Name);
    // Leaving the field is the moment at which a leftover "Zed" would be stored, now into the
    // wrong record. That is why the roster is compared again afterwards.
    LeaveField();
    EXPECT_EQ(Combat().Records()[1], original[2]);

    // The last record, a weapon field being edited: the view steps back to the new last record.
    Focus("SRD_W2Damage");
    SetText("SRD_W2Damage", QStringLiteral("9d9"));
    AnswerConfirm(true);
    QTest::mouseClick(Control<QPushButton>(window, "SRD_DeleteRecordButton"), Qt::LeftButton);
    ASSERT_EQ(Combat().Count(), 1);
    EXPECT_EQ(Combat().Records()[0], original[0]);
    // Index 1 no longer exists with one record left, so the pointer has to step back to 0.
    EXPECT_EQ(Combat().DetailViewPointer(), 0);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("1 of 1"));
    LeaveField();
    EXPECT_EQ(Combat().Records()[0], original[0]);

    // Cancel keeps the record and the edit in progress.
    Focus("SRD_SpeedEdit");
    SetText("SRD_SpeedEdit", QStringLiteral("40"));
    AnswerConfirm(false);
    QTest::mouseClick(Control<QPushButton>(window, "SRD_DeleteRecordButton"), Qt::LeftButton);
    EXPECT_EQ(Combat().Count(), 1);
    EXPECT_EQ(Text("SRD_SpeedEdit"), QStringLiteral("40"));
    // The edit must still be live after Cancel: leaving the field now stores the 40 as usual.
    LeaveField();
    EXPECT_EQ(Combat().Records()[0].Speed, QStringLiteral("40"));

    // The only record: an empty page and scroll bars at 0, never -1.
    Focus("SRD_InitEdit");
    SetText("SRD_InitEdit", QStringLiteral("+9"));
    AnswerConfirm(true);
    QTest::mouseClick(Control<QPushButton>(window, "SRD_DeleteRecordButton"), Qt::LeftButton);
    EXPECT_EQ(Combat().Count(), 0);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("0 Characters"));
    EXPECT_EQ(Text("SRD_InitEdit"), QString());
    // Leaving the field with no record left must not try to store into index 0.
    LeaveField();
    EXPECT_EQ(window->SRD_ScrollBar->minimum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->value(), 0);
}

TEST_F(DetailViewTest, RemoveAllOnTheInitiativeTabStoresThePendingEditFirst)
{
    AddThree();
    // With this option on, Remove All also takes the combatants in the initiative list out of the
    // roster. Only the first record has a row at this point, so it alone goes.
    window->OptionBoxes[std::size_t(CombatOption::ManagerRemoveCheck)]->setChecked(true);
    Combat().AddNewInit(original[0].Name, QStringLiteral("12"));
    ShowDetailPage();
    // The third record is shown and its class edited; Remove All takes the first record out of
    // the fight, so the third moves down to index 1 under the edit.
    window->SRD_ScrollBar->setValue(2);
    Focus("SRD_ClassEdit");
    SetText("SRD_ClassEdit", QStringLiteral("Wizard"));
    AnswerConfirm(true);
    // The pending class has to be stored before the removal. Afterwards the pointer's old index 2
    // lies past the end of a roster of two.
    QTest::mouseClick(window->ClearAllinit, Qt::LeftButton);
    ASSERT_EQ(Combat().Count(), 2);
    EXPECT_EQ(Combat().Records()[0], original[1]);
    EXPECT_EQ(Combat().Records()[1].Name, original[2].Name);
    EXPECT_EQ(Combat().Records()[1].CharClass, QStringLiteral("Wizard"));
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("2 of 2"));
    EXPECT_EQ(Text("SRD_ClassEdit"), QStringLiteral("Wizard"));

    // Everything removed while a field of the last record is being edited.
    Combat().AddNewInit(original[1].Name, QStringLiteral("10"));
    // Both remaining records now have a row, so the next Remove All empties the roster while the
    // edit is still open.
    Combat().AddNewInit(original[2].Name, QStringLiteral("8"));
    Focus("SRD_W1ToHit");
    SetText("SRD_W1ToHit", QStringLiteral("+12"));
    AnswerConfirm(true);
    QTest::mouseClick(window->ClearAllinit, Qt::LeftButton);
    EXPECT_EQ(Combat().Count(), 0);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("0 Characters"));
    LeaveField();
    EXPECT_EQ(Combat().Count(), 0);
}

TEST_F(DetailViewTest, SortingStoresThePendingEditIntoItsOwnRecord)
{
    AddThree();
    // The initiatives run against the roster order, the last record having the highest, so that
    // sorting moves the record being edited away from index 0.
    Combat().AddNewInit(original[2].Name, QStringLiteral("20"));
    Combat().AddNewInit(original[1].Name, QStringLiteral("15"));
    Combat().AddNewInit(original[0].Name, QStringLiteral("10"));
    ShowDetailPage();
    window->SRD_ScrollBar->setValue(0);
    Focus("SRD_ClassEdit");
    SetText("SRD_ClassEdit", QStringLiteral("Wizard"));
    QTest::mouseClick(window->SortbyInitButton, Qt::LeftButton);
    LeaveField();
    ASSERT_EQ(Combat().Count(), 3);
    // Compares two truths for each record: it is a Wizard exactly when it is the one that was
    // edited. This holds wherever the sort put the records.
    for (const CombatCharRecord& r : Combat().Records())
        EXPECT_EQ(r.CharClass == QStringLiteral("Wizard"), r.Name == original[0].Name) << r.Name.toStdString();

    Focus("SRD_ClassEdit");
    SetText("SRD_ClassEdit", QStringLiteral("Monk"));
    QTest::mouseClick(window->SortByNumButton, Qt::LeftButton);
    LeaveField();
    // Which record is shown after the first sort is left open here, so the Monks are counted.
    // Exactly one means that the edit was neither lost nor stored twice.
    const int monks = int(std::count_if(Combat().Records().begin(), Combat().Records().end(),
                                        [](const CombatCharRecord& r) { return r.CharClass == QStringLiteral("Monk"); }));
    EXPECT_EQ(monks, 1);
}

TEST_F(DetailViewTest, AttackAgainRollsTheShownCombatantWithItsPendingEdit)
{
    AddThree();
    ShowDetailPage();
    window->SRD_ScrollBar->setValue(1);
    // Clearing these names leaves the first weapon as the only attack to roll, so the two scripted
    // numbers are enough.
    SetText("SRD_W2Name", QString());
    SetText("SRD_W3Name", QString());
    SetText("SRD_SAName", QString());
    // The texts were set without focus. Focusing and leaving each field is what stores them in the
    // record.
    for (const char* name : {"SRD_W2Name", "SRD_W3Name", "SRD_SAName"}) {
        Focus(name);
        LeaveField();
    }
    SetText("SRD_W1Damage", QStringLiteral("1d6"));
    SetText("SRD_W1DamageBonus", QStringLiteral("+1"));
    SetText("SRD_W1Critical", QStringLiteral("19-20/x2"));
    for (const char* name : {"SRD_W1Damage", "SRD_W1DamageBonus", "SRD_W1Critical"}) {
        Focus(name);
        LeaveField();
    }
    Focus("SRD_W1ToHit");
    SetText("SRD_W1ToHit", QStringLiteral("+5")); // still being edited when the button is pressed
    SetText("SRD_TotalHPedit", QStringLiteral("99")); // a field the roll does not rewrite
    // The first number is the to-hit die, the second the damage die. 19 with the pending +5 makes
    // 24, and 19 lies in the critical range 19-20, hence the "!". 4 with the bonus of +1 makes 5
    // damage.
    Random::Script({19, 4});
    QTest::mouseClick(Control<QPushButton>(window, "SRD_AttackAgainButton"), Qt::LeftButton);
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(Combat().Records()[1].Weapon1.ToHit, QStringLiteral("+5"));
    EXPECT_EQ(Text("SRD_W1CurrentRoll"), QStringLiteral("To Hit Roll: 24 (19)!"));
    EXPECT_EQ(Text("SRD_W1CurrentDamage"), QStringLiteral("Damage: 5"));
    EXPECT_EQ(Combat().Records()[0], original[0]);
    EXPECT_EQ(Combat().Records()[2], original[2]);
    EXPECT_EQ(Text("SRD_TotalHPedit"), QStringLiteral("99")) << "only the roll labels are rewritten";
}

TEST_F(DetailViewTest, ViewInGroupViewStartsTheGroupAtTheShownRecord)
{
    for (int i = 0; i < 6; ++i)
        Combat().AppendCombatant({}, true);
    ShowDetailPage();
    struct Case { int shown; int groupStart; };
    // Six records let the group view's bar go up to 6 - 4 = 2. Record index 1 can therefore start
    // the group, while index 4 is held at 2.
    for (const Case c : {Case{1, 1}, Case{4, 2}}) {
        // The button switches to the group page, so each case has to return to the detail page
        // first.
        window->TabPanel2->setCurrentIndex(2);
        window->SRD_ScrollBar->setValue(c.shown);
        QTest::mouseClick(Control<QPushButton>(window, "SRD_ViewGroupButton"), Qt::LeftButton);
        EXPECT_EQ(window->TabPanel2->currentIndex(), 0);
        EXPECT_EQ(window->ScrollBarGV->value(), c.groupStart);
        EXPECT_EQ(Combat().GroupViewPointer(), c.groupStart);
    }
}

TEST_F(DetailViewTest, ScrollBarTipNamesTheRecordUnderThePointer)
{
    // Appending with true adds a running number to the name. It counts combatants and not equal
    // names, so the Elf after two Orcs becomes "Elf(3)".
    for (const char* name : {"Orc", "Orc", "Elf", "Kobold"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        Combat().AppendCombatant(r, true);
    }
    ShowDetailPage();
    QScrollBar* bar = window->SRD_ScrollBar;
    // The x positions below are measured against this width and would name other records on a
    // wider or narrower bar.
    ASSERT_EQ(bar->width(), 596); // within the page
    struct Case { int x; const char* tip; int pageStep; };
    // The track runs from x 8 to 563, 556 pixels or 139 for each of the four records, so the
    // second begins at 8 + 139 = 147. One pixel outside either end there is no tip. The page step
    // is the index of the record under the pointer but at least 1, so one page from 0 reaches it:
    // index 2 at x 300 gives 2.
    const Case cases[] = {
        {8, "Orc(1)\nCharacter 1", 1},    {146, "Orc(1)\nCharacter 1", 1}, {147, "Orc(2)\nCharacter 2", 1},
        {300, "Elf(3)\nCharacter 3", 2},  {563, "Kobold(4)\nCharacter 4", 3}, {564, nullptr, 4},
        {7, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QMouseEvent move(QEvent::MouseMove, QPointF(c.x, 8), bar->mapToGlobal(QPointF(c.x, 8)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        EXPECT_EQ(window->PopupInfoBack->isHidden(), c.tip == nullptr);
        if (c.tip)
            EXPECT_EQ(window->PopupInfoText->text(), QString::fromLatin1(c.tip));
        EXPECT_EQ(Detail().TrackPageStep(), c.pageStep);
    }
    // Over the third record (x 300): the tip stands at 330 + 300 / 1.5 = 530, 20 below the bar.
    Detail().SRD_ScrollBar_MouseMove(300, 8);
    // Positions are taken relative to DesignOrigin, so the expected numbers do not depend on where
    // the window places its contents. The added 8 and 2 are the same distance the weapon tips keep
    // from the pointer.
    EXPECT_EQ(window->PopupInfoBack->pos() - DesignOrigin(), QPoint(530 + 8, 446 + 20 + 2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    EXPECT_TRUE(window->PopupInfoBack->isHidden());

    // A click in the track lands on the record the tip named.
    Detail().SRD_ScrollBar_MouseMove(563, 8);
    // The move before this click set the page step to 3. Clicking in the track beyond the handle
    // pages once, from 0 straight to 3, so the click depends on that move having come first.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(540, 8));
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(Text("SRD_RecordNumber"), QStringLiteral("4 of 4"));
}

TEST_F(DetailViewTest, ArrowTipsShowSpecialPropertiesAndAbilities)
{
    ShowDetailPage();
    Detail().AbilityPopupArrow_MouseMove(2, 3);
    EXPECT_TRUE(window->PopupInfoBack->isHidden()) << "no tips without combatants";

    AddThree();
    // setValue is limited to the bar's range. Appending must therefore have widened it already, or
    // the page would stay on the first record and show its abilities.
    window->SRD_ScrollBar->setValue(1);
    Detail().AbilityPopupArrow_MouseMove(2, 3);
    EXPECT_EQ(window->PopupInfoText->text(), original[1].Abilities);
    EXPECT_EQ(window->PopupInfoBack->pos() - DesignOrigin(), QPoint(505, 90));
    // The text stands 4 pixels inside its background in both directions and has to move along with
    // it.
    EXPECT_EQ(window->PopupInfoText->pos() - DesignOrigin(), QPoint(509, 94));
    Detail().AbilityPopupArrow_MouseExit();
    EXPECT_TRUE(window->PopupInfoBack->isHidden());
    // Leaving does more than hide the tip: its background also goes back to a fixed resting place.
    EXPECT_EQ(window->PopupInfoBack->pos() - DesignOrigin(), QPoint(720, 507));

    struct Case { int index; QPoint arrow; };
    for (const Case c : {Case{1, {495, 240}}, Case{2, {495, 311}}, Case{3, {497, 382}}}) {
        // The arrows are numbered from 1 and the attack slots from 0, hence the index - 1 below.
        // The first arrow over record 2 must show "Keen12".
        QLabel* arrow = Control<QLabel>(window, "SRD_WeaponSpecialProperties", c.index);
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), arrow->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(arrow, &move);
        EXPECT_EQ(window->PopupInfoText->text(), AttackSlot(original[1], c.index - 1).SpecialProperties);
        // The tip stands at the arrow's corner plus the pointer's position in it, plus 8 across
        // and 2 down. For the first arrow that is 495 + 1 + 8 = 504 and 240 + 1 + 2 = 243.
        EXPECT_EQ(window->PopupInfoBack->pos() - DesignOrigin(), c.arrow + QPoint(1 + 8, 1 + 2));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(arrow, &leave);
        EXPECT_TRUE(window->PopupInfoBack->isHidden());
    }
}

} // namespace
