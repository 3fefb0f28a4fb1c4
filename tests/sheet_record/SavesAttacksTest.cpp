// Saving throw totals and the conditional save list; initiative and the attack totals with the
// base attack bonus copied into both rows.
#include "RecordFixture.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>

// Fills the parts of saves and attacks and reads the totals the sheet derives at once, with no
// call to recompute. Tables of field pointers let one loop run the same cases over all three
// saves, or over the melee and ranged rows. The attack totals feed further: weapon slots and the
// special attack each take the melee or ranged total by their own box and add a feat bonus.
TEST_F(RecordTest, EachSaveTotalIsTheSumOfItsFiveParts)
{
    struct Case {
        const char* what;
        const char* parts[5]; // base, ability, magic, misc, temporary
        const char* total;
    };
    // A number must lead the text to count: "x5" is worth 0, so the last case gives 0+2=2.
    const Case cases[] = {
        {"4 + 2 + 1, rest empty", {"4", "2", "1", "", ""}, "7"},
        {"a negative part lowers it", {"4", "2", "1", "-3", ""}, "4"},
        {"a fraction is kept", {"1", "0.5", "", "", ""}, "1.5"},
        {"text without a number counts 0", {"abc", "2", "", "", "x5"}, "2"},
    };
    struct Save {
        QLineEdit* parts[5];
        QLabel* total;
    };
    const Save saves[] = {
        {{sheet->FortBaseSaveEdit, sheet->FortAbilModEdit, sheet->FortMagicModEdit, sheet->FortMiscModEdit,
          sheet->FortTempModEdit},
         sheet->FORTtotalEdit},
        {{sheet->RefBaseSaveEdit, sheet->RefAbilModEdit, sheet->RefMagicModEdit, sheet->RefMiscModEdit,
          sheet->RefTempModEdit},
         sheet->REFtotalEdit},
        {{sheet->WillBaseSaveEdit, sheet->WillAbilModEdit, sheet->WillMagicModEdit, sheet->WillMiscModEdit,
          sheet->WillTempModEdit},
         sheet->WILLtotalEdit},
    };
    for (const Save& save : saves) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + save.total->objectName().toStdString());
            // All five are set, the empty ones too, or a part from the case before would stay in
            // the sum.
            for (int p = 0; p < 5; ++p)
                save.parts[p]->setText(c.parts[p]);
            EXPECT_EQ(save.total->text(), c.total);
        }
    }
}

TEST_F(RecordTest, ConditionalSavesAreAddedRemovedAndSteppedWithoutTouchingTotals)
{
    ListBox* list = sheet->CondSaveList;
    sheet->FortBaseSaveEdit->setText("3");
    ASSERT_EQ(list->ListCount(), 0);

    sheet->NewCondSave->click();
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "");
    EXPECT_EQ(list->Cell(0, 1), "0");
    EXPECT_EQ(list->ListIndex(), -1) << "the new row is not selected";

    // No selection: the arrows and Delete change nothing.
    sheet->CondSaveArrows->ClickUp();
    sheet->DeleteCondSave->click();
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 1), "0");

    list->SetCell(0, 0, "vs. poison");
    // The arrows act on the selected row only, and a new row is not selected, so the test selects
    // it itself.
    list->SetListIndex(0);
    sheet->CondSaveArrows->ClickDown();
    EXPECT_EQ(list->Cell(0, 1), "-1");
    sheet->CondSaveArrows->ClickDown();
    EXPECT_EQ(list->Cell(0, 1), "-2") << "no lower bound";
    list->SetCell(0, 1, "2");
    sheet->CondSaveArrows->ClickUp();
    EXPECT_EQ(list->Cell(0, 1), "3");
    // Text without a number counts as 0, so one step up replaces it with 1.
    list->SetCell(0, 1, "abc");
    sheet->CondSaveArrows->ClickUp();
    EXPECT_EQ(list->Cell(0, 1), "1");
    // Still just the base 3: the conditional rows do not enter the save total.
    EXPECT_EQ(sheet->FORTtotalEdit->text(), "3");

    sheet->NewCondSave->click();
    list->SetCell(1, 0, "vs. fear");
    // With two rows present, "vs. fear" moving up from row 1 shows that the selected row was
    // removed and not the last one.
    list->SetListIndex(0);
    sheet->DeleteCondSave->click();
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), "vs. fear");
}

TEST_F(RecordTest, AttackTotalsSumTheirPartsAndTheBaseAttackIsCopiedUnchanged)
{
    struct Case {
        const char* what;
        const char* bab;
        const char* meleeParts[4]; // STR, size, misc, temp
        const char* rangedParts[4]; // DEX, size, misc, temp
        const char* melee;
        const char* ranged;
    };
    // All parts: melee 6+3+1+2-2=10, ranged 6+2+1+1=10. The base attack is copied as raw text and
    // turned into a number only for the sum, where "+4 and 1" counts as its leading 4.
    const Case cases[] = {
        {"base 6 only", "6", {"", "", "", ""}, {"", "", "", ""}, "6", "6"},
        {"all parts", "6", {"3", "+1", "2", "-2"}, {"2", "+1", "1", ""}, "10", "10"},
        {"text copied as typed", "+4 and 1", {"", "", "", ""}, {"", "", "", ""}, "4", "4"},
        {"fractional part", "1", {"0.5", "", "", ""}, {"", "", "", "x"}, "1.5", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* mp[] = {sheet->MeleeSTRmodEdit, sheet->MeleeSizeModEdit, sheet->MeleeMiscModEdit,
                                 sheet->MeleeTempModEdit};
        QLineEdit* rp[] = {sheet->RangeDexModEdit, sheet->RangeSizeModEdit, sheet->RangeMiscModEdit,
                                 sheet->RangeTempModEdit};
        for (int p = 0; p < 4; ++p) {
            mp[p]->setText(c.meleeParts[p]);
            rp[p]->setText(c.rangedParts[p]);
        }
        sheet->BaseAttackBonusEdit->setText(c.bab);
        EXPECT_EQ(sheet->MeleeBaseAttackBonusEdit->text(), c.bab);
        EXPECT_EQ(sheet->RangeBaseAttackBonusEdit->text(), c.bab);
        EXPECT_EQ(sheet->MeleeAttackBonusEdit->text(), c.melee);
        EXPECT_EQ(sheet->RangedAttackBonusEdit->text(), c.ranged);
        // Each slot follows the total its "Ranged" box picks; an empty slot shows the melee total.
        EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[1]->text(), c.melee);
    }
}

TEST_F(RecordTest, FeatBonusesAndRangedBoxesPickEachSlotsTotal)
{
    sheet->BaseAttackBonusEdit->setText("5");
    sheet->RangeMiscModEdit->setText("2"); // melee 5, ranged 7
    sheet->WeaponFeatBonusEdit[1]->setText("1");
    sheet->WeaponRangedCheckBox[2]->setChecked(true);
    sheet->SAfeatBonusEdit->setText("2");
    // Slot 1 is melee 5 plus feat 1, slot 2 takes ranged 7, the untouched slot 3 shows melee 5,
    // and the special attack is melee 5 plus feat 2.
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[1]->text(), "6");
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[2]->text(), "7");
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[3]->text(), "5");
    EXPECT_EQ(sheet->SAtotalAttackBonusEdit->text(), "7");

    // Taken before the box is ticked: switching to ranged lifts the attack to 7+2=9 but must leave
    // the damage alone.
    const QString damageBefore = sheet->SAdamageBonusEdit->text();
    sheet->SArangedCheckBox->setChecked(true);
    EXPECT_EQ(sheet->SAtotalAttackBonusEdit->text(), "9");
    EXPECT_EQ(sheet->SAdamageBonusEdit->text(), damageBefore);
}
