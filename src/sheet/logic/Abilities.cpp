// The six ability scores: score and modifier labels from the base and adjustment fields, and the
// modifier pushed into every part of the sheet that depends on it (skills, spells, saves, melee
// attack and damage, initiative, ranged attack, the armour class's DEX part, the monk rules).
// Also what the sheet shows but a character file does not hold, worked out once the file's values
// are put back: the modifiers of the scores as saved, and the armour class's shown figures.
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "core/formula/Formula.h"
#include "sheet/layout/CharacterW.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// The modifier of the score its label shows, into the modifier label. Returns the modifier text.
// A formula that fails throws before the modifier label is touched.
QString ModifierOfScore(CharacterW& sheet, const QLabel* score, QLabel* mod)
{
    const int modifier = sheet.CalcAbilityMod(ToInt32(Val(score->text())));
    mod->setText(QString::number(modifier));
    return mod->text();
}

// Steps shared by the six abilities: the score (base + adjustment) into its label, then the
// modifier of that score into its label. Returns the modifier text. A formula that fails throws
// before the modifier label is touched, so nothing downstream runs.
QString ScoreAndModifier(CharacterW& sheet, const QLineEdit* base, const QLineEdit* adjust, QLabel* score, QLabel* mod)
{
    score->setText(NumText(Val(base->text()) + Val(adjust->text())));
    return ModifierOfScore(sheet, score, mod);
}

} // namespace

void CharacterW::STRbaseEdit_TextChange() { STRengthUpdate(); }
void CharacterW::STRadjustEdit_TextChange() { STRengthUpdate(); }
void CharacterW::DEXbaseEdit_TextChange() { DEXterityUpdate(); }
void CharacterW::DEXadjustEdit_TextChange() { DEXterityUpdate(); }
void CharacterW::CONbaseEdit_TextChange() { CONstitutionUpdate(); }
void CharacterW::CONadjustEdit_TextChange() { CONstitutionUpdate(); }
void CharacterW::INTbaseEdit_TextChange() { INTelligenceUpdate(); }
void CharacterW::INTadjustEdit_TextChange() { INTelligenceUpdate(); }
void CharacterW::WISbaseEdit_TextChange() { WISdomUpdate(); }
void CharacterW::WISadjustEdit_TextChange() { WISdomUpdate(); }
void CharacterW::CHAbaseEdit_TextChange() { CHArismaUpdate(); }
void CharacterW::CHAadjustEdit_TextChange() { CHArismaUpdate(); }

void CharacterW::STRengthUpdate()
{
    const QString mod = ScoreAndModifier(*this, STRbaseEdit, STRadjustEdit, STRengthEdit, STRmodEdit);
    SkillUpdate();
    MeleeSTRmodEdit->setText(mod);
    DamageModUpdate();
    SpellAbilityChange();
    UpdateSavingThrows_Bonuses(QStringLiteral("STR"), mod);
}

void CharacterW::DEXterityUpdate()
{
    const QString mod = ScoreAndModifier(*this, DEXbaseEdit, DEXadjustEdit, DEXerityEdit, DEXmodEdit);
    MaxDexBonusChange();
    SkillUpdate();
    UpdateSavingThrows_Bonuses(QStringLiteral("DEX"), mod);
    InitDexModEdit->setText(mod);
    RangeDexModEdit->setText(mod);
    SpellAbilityChange();
    ACupdate();
}

void CharacterW::CONstitutionUpdate()
{
    const QString mod = ScoreAndModifier(*this, CONbaseEdit, CONadjustEdit, CONstitutionEdit, CONmodEdit);
    SkillUpdate();
    UpdateSavingThrows_Bonuses(QStringLiteral("CON"), mod);
    SpellAbilityChange();
}

void CharacterW::INTelligenceUpdate()
{
    const QString mod = ScoreAndModifier(*this, INTbaseEdit, INTadjustEdit, INTelligenceEdit, INTmodEdit);
    SkillUpdate();
    SpellAbilityChange();
    UpdateSavingThrows_Bonuses(QStringLiteral("INT"), mod);
}

void CharacterW::WISdomUpdate()
{
    const QString mod = ScoreAndModifier(*this, WISbaseEdit, WISadjustEdit, WISdomEdit, WISmodEdit);
    SkillUpdate();
    UpdateSavingThrows_Bonuses(QStringLiteral("WIS"), mod);
    SpellAbilityChange();
    MonkUpdate();
}

void CharacterW::CHArismaUpdate()
{
    const QString mod = ScoreAndModifier(*this, CHAbaseEdit, CHAadjustEdit, CHArismaEdit, CHAmodEdit);
    SkillUpdate();
    SpellAbilityChange();
    UpdateSavingThrows_Bonuses(QStringLiteral("CHA"), mod);
}

void CharacterW::ShownFiguresUpdate()
{
    for (const auto& [score, mod] : {std::pair{STRengthEdit, STRmodEdit}, std::pair{DEXerityEdit, DEXmodEdit},
                                     std::pair{CONstitutionEdit, CONmodEdit}, std::pair{INTelligenceEdit, INTmodEdit},
                                     std::pair{WISdomEdit, WISmodEdit}, std::pair{CHArismaEdit, CHAmodEdit}})
        ModifierOfScore(*this, score, mod);
    // After the modifiers: the red of a capped DEX part compares with the Dexterity modifier.
    ArmorClassShownUpdate();
}

int CharacterW::CalcAbilityMod(int abilityScore)
{
    // Rounded down and saturated to 32 bits; a value that is no finite number (a formula dividing
    // by zero) is an evaluator error like a syntax error, and stops the chain the same way.
    return Formula::EvaluateFloor(StartupItems::AbilityModFormula,
                                  {{QStringLiteral("AbilityScore"), double(abilityScore)}});
}

void CharacterW::UpdateSavingThrows_Bonuses(const QString& abilityCode, const QString& modifierText)
{
    const QString key = abilityCode + QStringLiteral("mod");
    if (TextEquals(StartupItems::FortSaveMod, key))
        FortAbilModEdit->setText(modifierText);
    if (TextEquals(StartupItems::ReflexSaveMod, key))
        RefAbilModEdit->setText(modifierText);
    if (TextEquals(StartupItems::WillSaveMod, key))
        WillAbilModEdit->setText(modifierText);
}
