// Typing an ability's base and adjustment: the score and modifier labels, and every total that
// takes the modifier (saves, initiative, attacks, weapons, armour class).
#include "RecordFixture.h"
#include "sheet/logic/RecordSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Borrowed pointers to one ability's controls. The sheet owns them, so an Ability must not be used
// after the sheet is gone.
struct Ability {
    QLineEdit* base;
    QLineEdit* adjust;
    QLabel* score;
    QLabel* mod;
};

// Maps a three-letter code to its controls. A code that matches none of the five comparisons gets
// the Charisma controls, which is why "CHA" has no comparison of its own.
Ability Of(CharacterW* s, const QString& code)
{
    if (code == "STR")
        return {s->STRbaseEdit, s->STRadjustEdit, s->STRengthEdit, s->STRmodEdit};
    if (code == "DEX")
        return {s->DEXbaseEdit, s->DEXadjustEdit, s->DEXerityEdit, s->DEXmodEdit};
    if (code == "CON")
        return {s->CONbaseEdit, s->CONadjustEdit, s->CONstitutionEdit, s->CONmodEdit};
    if (code == "INT")
        return {s->INTbaseEdit, s->INTadjustEdit, s->INTelligenceEdit, s->INTmodEdit};
    if (code == "WIS")
        return {s->WISbaseEdit, s->WISadjustEdit, s->WISdomEdit, s->WISmodEdit};
    return {s->CHAbaseEdit, s->CHAadjustEdit, s->CHArismaEdit, s->CHAmodEdit};
}

} // namespace

TEST_F(RecordTest, ABaseAndAdjustmentGiveTheScoreAndTheRoundedDownModifier)
{
    struct Case {
        const char* what;
        const char* code;
        const char* base;
        const char* adjust;
        const char* score;
        const char* mod;
    };
    // The expected modifiers are half the distance of the score from 10, rounded towards minus
    // infinity: 9 gives -0.5 and so -1, 12.5 gives 1.25 and so 1. Two empty fields make score 0
    // and modifier -5.
    const Case cases[] = {
        {"14 + 2", "STR", "14", "2", "16", "3"},
        {"14 - 4", "DEX", "14", "-4", "10", "0"},
        {"both empty: score 0", "CON", "", "", "0", "-5"},
        {"trailing words are ignored", "INT", "15 and more", "", "15", "2"},
        {"no leading number counts as 0", "WIS", "abc", "3", "3", "-4"},
        {"-0.5 rounds down to -1", "CHA", "9", "", "9", "-1"},
        {"1.5 rounds down to 1", "STR", "13", "", "13", "1"},
        {"a fractional score", "DEX", "12.5", "", "12.5", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ability a = Of(sheet, c.code);
        // Both fields are set in each case because the cases share one sheet. The second STR case,
        // for example, has to clear the adjustment 2 left by the first, or 13 would score 15.
        a.base->setText(c.base);
        a.adjust->setText(c.adjust);
        // A change of either field runs the whole update, so the end state is the same.
        EXPECT_EQ(a.score->text(), c.score);
        EXPECT_EQ(a.mod->text(), c.mod);
    }
}

TEST_F(RecordTest, StrengthFlowsIntoMeleeWeaponAndDamageTotalsOnly)
{
    sheet->BaseAttackBonusEdit->setText("6");
    sheet->WeaponRangedCheckBox[2]->setChecked(true);
    sheet->WeaponFeatBonusEdit[3]->setText("1");
    // Read after the base attack bonus is set, so that a later difference could come only from the
    // strength fields.
    const QString rangedBefore = sheet->RangedAttackBonusEdit->text();

    sheet->STRbaseEdit->setText("16");
    sheet->STRadjustEdit->setText("2");

    // 16 + 2 is score 18, modifier 4. Melee is then 6 + 4 = 10, and slot 3 adds its feat bonus of
    // 1 for 11. Slot 2 is marked ranged and stays at the base attack of 6.
    EXPECT_EQ(sheet->STRmodEdit->text(), "4");
    EXPECT_EQ(sheet->MeleeSTRmodEdit->text(), "4");
    EXPECT_EQ(sheet->MeleeAttackBonusEdit->text(), "10");
    EXPECT_EQ(sheet->RangedAttackBonusEdit->text(), rangedBefore);
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[1]->text(), "10");
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[2]->text(), "6") << "a ranged slot uses the ranged total";
    EXPECT_EQ(sheet->WeaponTotalAttackBonusEdit[3]->text(), "11");
    EXPECT_EQ(sheet->SAtotalAttackBonusEdit->text(), "10");
    // The slots are numbered from 1. Unlike the attack total, the damage bonus takes the strength
    // modifier even in slot 2, which is marked ranged.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(sheet->WeaponDamageBonusEdit[size_t(i)]->text(), "4") << "slot " << i << ", ranged too";
    EXPECT_EQ(sheet->SAdamageBonusEdit->text(), "4");
}

TEST_F(RecordTest, DexterityFlowsIntoInitiativeRangedReflexAndArmourClass)
{
    sheet->BaseAttackBonusEdit->setText("6");
    sheet->InitMiscModEdit->setText("4");
    sheet->RefBaseSaveEdit->setText("2");

    sheet->DEXbaseEdit->setText("16");

    // Score 16 gives modifier 3, so initiative is 3 + 4 = 7, ranged attack 6 + 3 = 9 and Reflex 2
    // + 3 = 5. Armour class and touch rise from 10 to 13, while the flat-footed value leaves
    // dexterity out and stays at 10.
    EXPECT_EQ(sheet->DEXmodEdit->text(), "3");
    EXPECT_EQ(sheet->InitDexModEdit->text(), "3");
    EXPECT_EQ(sheet->InitTotalEdit->text(), "7");
    EXPECT_EQ(sheet->RangeDexModEdit->text(), "3");
    EXPECT_EQ(sheet->RangedAttackBonusEdit->text(), "9");
    EXPECT_EQ(sheet->RefAbilModEdit->text(), "3");
    EXPECT_EQ(sheet->REFtotalEdit->text(), "5");
    EXPECT_EQ(sheet->ACdexModEdit->text(), "3");
    EXPECT_EQ(sheet->ACtotalEdit->text(), "13");
    EXPECT_EQ(sheet->TouchST->text(), "13");
    EXPECT_EQ(sheet->FlatFootedST->text(), "10");

    // An emptied part counts as 0 and its change reruns the total, leaving just the dexterity
    // modifier.
    sheet->InitMiscModEdit->setText("");
    EXPECT_EQ(sheet->InitTotalEdit->text(), "3");
}

TEST_F(RecordTest, SaveKeysChooseWhichAbilityPartsAModifierIsWrittenInto)
{
    struct Case {
        const char* what;
        const char* fort;
        const char* ref;
        const char* will;
        const char* fortPart;
        const char* refPart;
        const char* willPart;
    };
    // Constitution 14 (modifier 2) is typed; parts start as "x" so an untouched part shows.
    const Case cases[] = {
        {"the shipped keys: Fortitude only", "CONmod", "DEXmod", "WISmod", "2", "x", "x"},
        {"two saves on one ability", "CONmod", "DEXmod", "CONmod", "2", "x", "2"},
        {"a blank around the key matches nothing", " CONmod", "CONmod ", "conmod", "x", "x", "x"},
        {"a key naming no ability", "Luck", "Luck", "Luck", "x", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartupItems::FortSaveMod = c.fort;
        StartupItems::ReflexSaveMod = c.ref;
        StartupItems::WillSaveMod = c.will;
        // Emptying the field first makes typing 14 a real change in every round, since setting a
        // line edit to the text it already holds emits no change signal. It has to come before the
        // "x" marks, because this change also runs the update and could overwrite them.
        sheet->CONbaseEdit->setText("");
        for (QLineEdit* part : {sheet->FortAbilModEdit, sheet->RefAbilModEdit, sheet->WillAbilModEdit})
            part->setText("x");
        sheet->CONbaseEdit->setText("14");
        EXPECT_EQ(sheet->FortAbilModEdit->text(), c.fortPart);
        EXPECT_EQ(sheet->RefAbilModEdit->text(), c.refPart);
        EXPECT_EQ(sheet->WillAbilModEdit->text(), c.willPart);
    }
    // A save part written by an ability runs that save's total.
    StartupItems::FortSaveMod = "CONmod";
    // The key is set back to Constitution just above because the last case left one that names no
    // ability. Constitution 8 gives modifier -1, so the total is 4 - 1 = 3.
    sheet->FortBaseSaveEdit->setText("4");
    sheet->CONbaseEdit->setText("8");
    EXPECT_EQ(sheet->FORTtotalEdit->text(), "3");
}

TEST_F(RecordTest, AFailingFormulaStopsTheChainAfterTheScoreAndIsReportedOnce)
{
    dialogs->SetMessagesAllowed(true);
    // Sets a known starting point with a working formula: score 12, modifier 1. The checks below
    // look for this 1 to show that nothing after the score was rewritten.
    sheet->STRbaseEdit->setText("12");
    ASSERT_EQ(sheet->STRmodEdit->text(), "1");
    ASSERT_EQ(sheet->MeleeSTRmodEdit->text(), "1");

    struct Case {
        const char* what;
        const char* formula;
    };
    const Case cases[] = {
        {"empty formula", ""},
        {"syntax error", "(AbilityScore-10"},
        {"unknown variable", "Score/2"},
        {"division by zero is no number", "AbilityScore/0"},
        {"square root of a negative", "sqrt(-1-AbilityScore)"},
    };
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartupItems::AbilityModFormula = c.formula;
        // The base differs in each round (20, 21, 22 and so on) so that every round triggers an
        // update. With a working formula 20 would give modifier 5, so a modifier that still reads
        // 1 was not recalculated.
        sheet->STRbaseEdit->setText(QString::number(20 + shown));
        ++shown;
        EXPECT_EQ(sheet->STRengthEdit->text(), QString::number(20 + shown - 1));
        EXPECT_EQ(sheet->STRmodEdit->text(), "1") << "the modifier keeps its text";
        EXPECT_EQ(sheet->MeleeSTRmodEdit->text(), "1") << "no dependant runs";
        // Messages pile up over the rounds, so a total equal to the number of rounds means one
        // report for each failure, not one for each dependent field.
        EXPECT_EQ(dialogs->messages.size(), shown);
    }
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(RecordTest, AHugeFormulaValueSaturatesInsteadOfWrapping)
{
    // A score of 3 gives 3,000,000,000,000, far beyond a 32-bit signed integer. The result has to
    // stop at the nearest limit, the largest value for 3 and the smallest for -3.
    StartupItems::AbilityModFormula = "AbilityScore*1000000000000";
    sheet->STRbaseEdit->setText("3");
    EXPECT_EQ(sheet->STRmodEdit->text(), "2147483647");
    sheet->STRbaseEdit->setText("-3");
    EXPECT_EQ(sheet->STRmodEdit->text(), "-2147483648");
}
