// The name, size and level fields; hit point colours, damage and healing; the movement modes list.
#include "RecordFixture.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "sheet/logic/RecordSupport.h"

#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/MenuText.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>

namespace {
// Drives the name, size, level, hit point and movement fields of a fresh sheet by text, clicks and
// keys, and checks what follows: title, window menu entry, size parts and totals, maximum ranks,
// warning colours and list cells. The table tests run their cases on one sheet, so a case can rest
// on values the one before left. The window menu is reached through App and not through the sheet,
// so its test resets the shell before and after.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
} // namespace

TEST_F(RecordTest, TheTitleIsThePrefixFollowedDirectlyByTheName)
{
    sheet->NameEdit->setText("Ragnar");
    EXPECT_EQ(sheet->windowTitle(), "Character Record:Ragnar");
    sheet->NameEdit->setText("");
    EXPECT_EQ(sheet->windowTitle(), "Character Record:");
}

TEST_F(RecordTest, TheSheetsOwnWindowMenuEntryFollowsItsName)
{
    AppShell::Reset();
    auto entryText = [](int index) {
        const QAction* entry = App::ViewWindowName(index);
        return entry ? MenuText::Caption(entry) : QStringLiteral("(none)");
    };
    auto focusName = [this] {
        // A hand-made FocusIn sent straight to the field. sendEvent delivers it before returning,
        // so the test does not depend on the window really being active.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(sheet->NameEdit, &focus);
    };
    sheet->NameEdit->setText("Ragnar");
    // ASSERT, because the checks below read the entries by these fixed indices.
    ASSERT_EQ(App::AddMenu(sheet), 0) << "the first entry has index 0";
    // Another window of the sheet's title has an entry of its own.
    QWidget other;
    other.setWindowTitle("Character Record:Ragnar");
    ASSERT_EQ(App::AddMenu(&other), 1);

    // Renamed, by the program or the user: the sheet's own entry follows, and only it.
    sheet->NameEdit->setText("Ragnarok");
    EXPECT_EQ(sheet->windowTitle(), "Character Record:Ragnarok");
    EXPECT_EQ(entryText(0), "Character Record:Ragnarok");
    EXPECT_EQ(entryText(1), "Character Record:Ragnar");
    EXPECT_EQ(entryText(-1), "WindowName") << "the hidden template is never renamed";

    // The focus finds the sheet's own entry, whichever has its title.
    sheet->NameEdit->setText("Ragnar");
    focusName();
    // Both entries now read "Character Record:Ragnar", so a search by caption could land on index
    // 1; the position has to come from the window itself.
    EXPECT_EQ(sheet->NamePosition, 0);

    // Without an entry, the position found before is kept, and a rename adds none.
    App::DeleteMenu(sheet);
    focusName();
    EXPECT_EQ(sheet->NamePosition, 0);
    sheet->NameEdit->setText("Astrid");
    // The freed index stays empty, and the other window's entry keeps index 1 instead of moving
    // down.
    EXPECT_EQ(entryText(0), "(none)");
    EXPECT_EQ(entryText(1), "Character Record:Ragnar");
    AppShell::Reset();
}

TEST_F(RecordTest, ASizeInTheChartSetsAllThreeSizePartsAndTheirTotals)
{
    sheet->BaseAttackBonusEdit->setText("2");
    struct Case {
        const char* size;
        const char* part;
        const char* ac;
        const char* melee;
    };
    // The order matters: Huge leaves -2, and the two names outside the chart must keep it, where a
    // match ignoring case would give +1. Only base attack 2 and the size part count here, so Small
    // gives 2+1=3 for melee and ranged alike.
    const Case cases[] = {
        {"Small", "+1", "11", "3"},
        {"Huge", "-2", "8", "0"},
        {"Gigantic", "-2", "8", "0"}, // not in the chart: the parts keep their values
        {"small", "-2", "8", "0"},    // letter case counts
        {"Medium", "+0", "10", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        sheet->SizeEdit->setText(c.size);
        EXPECT_EQ(sheet->ACsizeModEdit->text(), c.part);
        EXPECT_EQ(sheet->MeleeSizeModEdit->text(), c.part);
        EXPECT_EQ(sheet->RangeSizeModEdit->text(), c.part);
        EXPECT_EQ(sheet->ACtotalEdit->text(), c.ac);
        EXPECT_EQ(sheet->MeleeAttackBonusEdit->text(), c.melee);
        EXPECT_EQ(sheet->RangedAttackBonusEdit->text(), c.melee);
    }
}

TEST_F(RecordTest, TheLevelSetsTheMaximumRanks)
{
    struct Case {
        const char* level;
        const char* main;
        const char* cross;
    };
    // Main is the level plus 3 and cross is half of that: level 2 gives 5 and 2.5. Text without a
    // number counts as level 0, and negative levels are not clamped: -5 gives -2 and -1.
    const Case cases[] = {{"1", "4", "2"}, {"2", "5", "2.5"}, {"", "3", "1.5"}, {"abc", "3", "1.5"}, {"-5", "-2", "-1"},
                          {"20", "23", "11.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Makes sure the next line changes the text, even if the field already held it; otherwise
        // no change signal would come.
        sheet->LevelEdit->setText("x");
        sheet->LevelEdit->setText(c.level);
        EXPECT_EQ(sheet->MaxRanksMainEdit->text(), c.main);
        EXPECT_EQ(sheet->MaxRanksCSEdit->text(), c.cross);
    }
}

TEST_F(RecordTest, CurrentHitPointsAndSubdualDamageTurnRedAsWarnings)
{
    struct Case {
        const char* what;
        const char* current;
        const char* subdual;
        QColor currentColour;
        QColor subdualColour;
    };
    // Current is red at 0 or below, subdual once it is at least as high as current. So 0 against
    // -3 is red, but -4 against -3 is black.
    const Case cases[] = {
        {"1 hit point", "1", "0", kBlack, kBlack},
        {"0 hit points", "0", "0", kRed, kRed},
        {"negative", "-3", "0", kRed, kRed},
        {"subdual above current", "-3", "-4", kRed, kBlack},
        {"subdual reaches current", "5", "5", kBlack, kRed},
        {"subdual below current", "6", "5", kBlack, kBlack},
        {"current lowered onto subdual", "5", "5", kBlack, kRed},
        {"no number counts 0", "abc", "", kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From 6 and 5 to 5 and 5 the subdual text stays the same, so the edit of the current
        // points has to recolour the subdual field as well.
        sheet->SubdualDamageEdit->setText(c.subdual);
        sheet->HitPointsCurrentEdit->setText(c.current);
        EXPECT_EQ(RecordSupport::TextColour(sheet->HitPointsCurrentEdit), c.currentColour);
        EXPECT_EQ(RecordSupport::TextColour(sheet->SubdualDamageEdit), c.subdualColour);
        EXPECT_EQ(sheet->SubdualDamageEdit->text(), c.subdual) << "colours never change the text";
    }
}

TEST_F(RecordTest, HealAndDamageApplyTheAmountOrOnePointAndResetTheAmount)
{
    struct Case {
        const char* what;
        const char* current;
        const char* amount;
        bool heal;
        const char* after;
    };
    // Only the exact text "0" stands for one point. An empty amount and "00" are also worth 0 but
    // leave the hit points at 10.
    const Case cases[] = {
        {"heal 5", "10", "5", true, "15"},
        {"damage 5", "10", "5", false, "5"},
        {"untouched amount heals 1", "10", "0", true, "11"},
        {"untouched amount damages 1", "10", "0", false, "9"},
        {"empty amount is not \"0\": adds nothing", "10", "", true, "10"},
        {"\"00\" is not \"0\"", "10", "00", false, "10"},
        {"no cap by the maximum", "10", "500", true, "510"},
        {"below zero without limit", "2", "12", false, "-10"},
        {"a fractional amount", "10", "2.5", true, "12.5"},
    };
    // A maximum of 12 is set to show that healing ignores it: 10+500 gives 510.
    sheet->HitPointsTotalEdit->setText("12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet->HitPointsCurrentEdit->setText(c.current);
        sheet->DamageEdit->setText(c.amount);
        (c.heal ? sheet->HealButton : sheet->DamageButton)->click();
        EXPECT_EQ(sheet->HitPointsCurrentEdit->text(), c.after);
        // Back at "0", so another click without typing moves a single point.
        EXPECT_EQ(sheet->DamageEdit->text(), "0");
    }
    sheet->HitPointsCurrentEdit->setText("10");
    sheet->SubdualDamageEdit->setText("9");
    sheet->DamageEdit->setText("1");
    sheet->DamageButton->click(); // 10 -> 9: subdual 9 reaches it
    EXPECT_EQ(RecordSupport::TextColour(sheet->SubdualDamageEdit), kRed);
    sheet->DamageButton->click(); // amount "0" again: one more point
    EXPECT_EQ(sheet->HitPointsCurrentEdit->text(), "8");
}

TEST_F(RecordTest, MovementSpeedsStepByFiveAndDownStopsOnlyAtZeroOrBelow)
{
    ListBox* list = sheet->MovementModeList;
    ASSERT_EQ(list->ListCount(), 5);
    struct Case {
        const char* what;
        int row;
        const char* speed;
        bool up;
        const char* after;
    };
    // Down looks only at the speed before the step: anything above 0 loses a full 5, so 3 becomes
    // -2, while 0, -2 and an empty speed stay as they are.
    const Case cases[] = {
        {"up on an empty speed", 1, "", true, "5"},
        {"down on an empty speed does nothing", 2, "", false, ""},
        {"30 up", 0, "30", true, "35"},
        {"30 down", 0, "30", false, "25"},
        {"5 down", 3, "5", false, "0"},
        {"0 down does nothing", 3, "0", false, "0"},
        {"3 down goes below 0", 4, "3", false, "-2"},
        {"-2 down does nothing", 4, "-2", false, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->SetCell(c.row, 1, c.speed);
        list->SetListIndex(c.row);
        if (c.up)
            sheet->MovementListArrows->ClickUp();
        else
            sheet->MovementListArrows->ClickDown();
        EXPECT_EQ(list->Cell(c.row, 1), c.after);
    }
    list->SetListIndex(-1);
    list->SetCell(1, 1, "10");
    sheet->MovementListArrows->ClickUp();
    sheet->MovementListArrows->ClickDown();
    EXPECT_EQ(list->Cell(1, 1), "10") << "no selection, no change";
}

TEST_F(RecordTest, MovementRowsAreAddedAndRemovedButStandardStays)
{
    ListBox* list = sheet->MovementModeList;
    sheet->NewMovementMode->click();
    sheet->NewMovementMode->click();
    ASSERT_EQ(list->ListCount(), 7);
    // New rows go to the end, after the five modes a fresh sheet starts with.
    for (int row : {5, 6}) {
        EXPECT_EQ(list->Cell(row, 0), "");
        EXPECT_EQ(list->Cell(row, 1), "0");
    }
    EXPECT_EQ(list->ListIndex(), -1);

    list->SetListIndex(0);
    sheet->DeleteMovementMode->click();
    EXPECT_EQ(list->ListCount(), 7) << "Standard is never removed";
    list->SetListIndex(3);
    sheet->DeleteMovementMode->click();
    ASSERT_EQ(list->ListCount(), 6);
    // Swim was row 4 and moves up into the gap.
    EXPECT_EQ(list->Cell(3, 0), "Swim");
    // Cleared explicitly, so that the check does not depend on what the list selects after a
    // removal.
    list->SetListIndex(-1);
    sheet->DeleteMovementMode->click();
    EXPECT_EQ(list->ListCount(), 6);

    // A click on a heading never reorders the rows (the heading takes it: it is pressed).
    ASSERT_TRUE(ListTicks::ShowForHand(list));
    EXPECT_TRUE(list->header()->sectionsClickable());
    ListKeys::ClickHeading(list, 0);
    ListKeys::ClickHeading(list, 1);
    // Sorting by name would put Burrow ahead of Standard, so this order shows that the rows stayed
    // put.
    EXPECT_EQ(list->Cell(0, 0), "Standard");
    EXPECT_EQ(list->Cell(1, 0), "Burrow");
}

// By the keyboard alone: Right and Left reach a row's speed and name; F2 opens a name, Tab goes on
// to the next row's name (the speeds change only by the arrows), Return stores it.
TEST_F(RecordTest, MovementModesAreNamedByTheKeyboardAlone)
{
    ListBox* list = sheet->MovementModeList;
    // Adds row 5, so that row 4 has a next row for Tab to reach.
    sheet->NewMovementMode->click();
    ASSERT_EQ(list->ListCount(), 6);
    ASSERT_TRUE(ListTicks::ShowForHand(list));
    ASSERT_TRUE(ListKeys::Activate(sheet.data()));
    ASSERT_TRUE(ListKeys::TabTo(list));
    ASSERT_TRUE(ListKeys::ToCell(list, 4, 1));
    ListKeys::Key(Qt::Key_F2);
    EXPECT_FALSE(ListTicks::EditorOpen(list)) << "a speed is not typed into";
    ListKeys::Key(Qt::Key_Left);
    ListKeys::Key(Qt::Key_F2);
    // Typing replaces the old name instead of adding to it.
    ListKeys::Type(QStringLiteral("Paddle"));
    ListKeys::Key(Qt::Key_Tab);
    EXPECT_EQ(list->currentIndex().row(), 5);
    // No F2 here: Tab has already opened the editor on row 5.
    ListKeys::Type(QStringLiteral("Glide"));
    ListKeys::Key(Qt::Key_Return);
    // Lets queued events run before the check that no editor is open.
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    // Name and speed are joined by a tab: row 4 still has its empty speed, and the added row its
    // starting 0.
    EXPECT_EQ(list->RowText(4), QStringLiteral("Paddle\t"));
    EXPECT_EQ(list->RowText(5), QStringLiteral("Glide\t0"));
}
