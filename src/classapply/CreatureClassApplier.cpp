#include "classapply/CreatureClassApplier.h"

#include "classapply/ApplyTarget.h"
#include "classapply/ClassAppliers.h"
#include "classapply/Leveling.h"
#include "classapply/SharedSteps.h"
#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

class MonsterGenWindow;
#include <cstdint>

using Sections::Fields;
using Sections::ReadSections;
using Sections::SectionStep;
using Sections::Shape;

using namespace Qt::StringLiterals;

namespace ClassApply {
namespace {

// The chart holds one row per hit die up to 20; above, base attack and saves follow formulas.
constexpr int kChartRows = 20;
// A creature gains a feat at every third hit die.
constexpr int kHitDicePerFeat = 3;

// "whole": the value with its fraction dropped.
std::int64_t Whole(double value)
{
    return ToInt32(value);
}

// One run of the creature class applier at creation.
struct CreatureRun {
    ApplyTarget& t;
    const NaturalAttackTicks& ticks;
    QString className;    // the class file's name, for the notes
    double multiplier = 0; // base attack per hit die, used above 20 hit dice
    int nextSlot = 1;      // the weapon slot the next natural attack takes
};

// --- Hit die, skills, skill points -----------------------------------------------------------

void HitDie(CreatureRun& run, const QStringList& lines)
{
    run.t.SetText("HitPointsTotalEdit", lines[0]);
}

// Line 1, the first hit die: form;number;flag. Line 2, each further hit die: "0;number;flag" (any
// other form gives none). Flag "X" adds the Intelligence modifier, at least 1 point in all.
void SkillPoints(CreatureRun& run, const QStringList& lines)
{
    ApplyTarget& t = run.t;
    const double intMod = t.Number("INTmodEdit");
    const Fields first(lines[0], u';');
    const Fields later(lines[1], u';');
    const double number = Val(first(2));
    std::int64_t points = 0;
    if (TextEquals(first(1), u"0"))
        points = Whole(number * t.Number("INTbaseEdit"));
    else if (TextEquals(first(1), u"1") || TextEquals(first(1), u"3"))
        points = Whole(number);
    else if (TextEquals(first(1), u"2"))
        points = std::max<std::int64_t>(1, Whole(number + intMod));
    if (TextEquals(first(3), u"X"))
        points = std::max<std::int64_t>(1, Whole(double(points) + intMod));

    std::int64_t perHitDie = 0;
    if (TextEquals(later(1), u"0")) {
        perHitDie = Whole(Val(later(2)));
        if (TextEquals(later(3), u"X"))
            perHitDie = std::max<std::int64_t>(1, Whole(double(perHitDie) + intMod));
    }
    // A creature of less than one whole hit die has no further hit dice.
    const std::int64_t furtherHitDice = std::max<std::int64_t>(0, Whole(t.level) - 1);
    t.SetText("SkillPointsEdit", NumText(points + perHitDie * furtherHitDice));
}

void BaseAttackMultiplier(CreatureRun& run, const QStringList& lines)
{
    run.multiplier = Val(lines[0]);
}

// Up to 20 hit dice, row L copied as it stands: attacks, base attack, Fortitude, Reflex, Will.
// Above, row 1 tells only which saves are good ("2"); the numbers follow from the hit dice.
void AttackSaveChart(CreatureRun& run, const QStringList& rows)
{
    ApplyTarget& t = run.t;
    const double level = t.level;
    if (level > kChartRows) {
        const Fields kinds(rows.value(0), u',');
        const std::int64_t hitDice = Whole(std::floor(level));
        const double baseAttack = std::floor(run.multiplier * level);
        t.SetText("BaseAttackBonusEdit", NumText(baseAttack));
        const double written = t.Number("BaseAttackBonusEdit");
        t.SetText("NumberAttacksEdit", NumText(std::ceil(written / 5)));
        const auto save = [hitDice](const QString& kind) {
            return TextEquals(kind, u"2") ? hitDice / 2 + 2 : hitDice / 3;
        };
        t.SetText("FortBaseSaveEdit", NumText(save(kinds(3))));
        t.SetText("RefBaseSaveEdit", NumText(save(kinds(4))));
        t.SetText("WillBaseSaveEdit", NumText(save(kinds(5))));
        return;
    }
    for (int n = 1; n <= int(std::min<qsizetype>(rows.size(), kChartRows)); ++n) {
        if (level != n)
            continue;
        const Fields f(rows[n - 1], u',');
        t.SetText("NumberAttacksEdit", f(1));
        t.SetText("BaseAttackBonusEdit", f(2));
        t.SetText("FortBaseSaveEdit", f(3));
        t.SetText("RefBaseSaveEdit", f(4));
        t.SetText("WillBaseSaveEdit", f(5));
        return;
    }
}

void SpecialAbilities(CreatureRun& run, const QStringList& rows)
{
    ApplySpecialAbilityRows(run.t, rows, std::numeric_limits<double>::lowest(), run.t.level);
}

// --- Natural attacks ------------------------------------------------------------------------

struct NaturalAttack {
    const char16_t* name;
    const char16_t* damageType;
};
constexpr NaturalAttack kNaturalAttacks[kNaturalAttackKinds] = {
    {u"Claw", u"Slashing"},
    {u"Bite", u"Slashing/Piercing"},
    {u"Slam", u"Crushing"},
    {u"Gore", u"Piercing"},
};

void WriteSlot(ApplyTarget& t, int slot, const NaturalAttack& attack, const QString& damage)
{
    t.SetText("WeaponNameEdit", QString::fromUtf16(attack.name), slot);
    t.SetText("WeaponCriticalEdit", u"X2"_s, slot);
    t.SetText("WeaponDamageEdit", damage, slot);
    t.SetText("WeaponTypeEdit", QString::fromUtf16(attack.damageType), slot);
}

// Rows "mark;size;damage": the last row of the creature's size gives the damage; without one the
// attack still takes its slot, with damage "0". The sheet has three slots: an attack past them
// (the generator lets no more than three be ticked) is left out.
template <int Kind>
void NaturalAttackRows(CreatureRun& run, const QStringList& rows)
{
    ApplyTarget& t = run.t;
    const NaturalAttack& attack = kNaturalAttacks[Kind];
    const int slot = run.nextSlot++;
    if (slot > CharacterW::kSlots)
        return;
    const QString size = t.Text("SizeEdit");
    for (const QString& row : rows) {
        const Fields f(row, u';');
        if (TextEquals(f(2), size))
            WriteSlot(t, slot, attack, f(3));
    }
    if (t.Text("WeaponDamageEdit", slot).isEmpty())
        WriteSlot(t, slot, attack, u"0"_s);
}

template <int Kind>
bool NaturalAttackTicked(const CreatureRun& run)
{
    return run.ticks && run.ticks(Kind);
}

// --- Feats, hit points by size, notes -------------------------------------------------------

// "0;n": n feats; "1;n": n plus the Intelligence modifier, at least 1; "2;None": none. Each form
// that gives feats adds one per three hit dice (a creature has 1 + 1 per 3 hit dice), on top of
// the "Bonus Feat" entries already counted.
void StartingFeats(CreatureRun& run, const QStringList& lines)
{
    ApplyTarget& t = run.t;
    const Fields f(lines[0], u';');
    const std::int64_t perThreeHitDice = Whole(std::floor(t.level / kHitDicePerFeat));
    if (TextEquals(f(1), u"0")) {
        t.AddNumber("NumberOfFeatsEdit", double(Whole(Val(f(2)))) + double(perThreeHitDice));
    } else if (TextEquals(f(1), u"1")) {
        const std::int64_t feats = std::max<std::int64_t>(1, Whole(Val(f(2)) + t.Number("INTmodEdit")));
        t.AddNumber("NumberOfFeatsEdit", double(feats + perThreeHitDice));
    }
}

// Rows "size;hit points": the last row of the creature's size. The hit points count once for the
// creature, beside its hit die (never as part of it).
void HitPointSizeAdjustment(CreatureRun& run, const QStringList& rows)
{
    const QString size = run.t.Text("SizeEdit");
    std::int32_t adjustment = 0;
    for (const QString& row : rows) {
        const Fields f(row, u';');
        if (TextEquals(f(1), size))
            adjustment = IntVal(f(2));
    }
    run.t.extraHitPoints = std::int32_t(std::clamp<std::int64_t>(
        std::int64_t(run.t.extraHitPoints) + adjustment, INT32_MIN, INT32_MAX));
}

void Notes(CreatureRun& run, const QStringList& lines)
{
    AppendNotes(run.t, u"Creature Class Notes: "_s + run.className, lines);
}

constexpr SectionStep<CreatureRun> kCreatureSteps[] = {
    {u"HitDieStart", Shape::Values, {}, 1, &HitDie},
    {u"StartClassSkills", Shape::List, u"EndClassSkills", 0,
     [](CreatureRun& run, const QStringList& lines) { MarkClassSkills(run.t, lines, u"C"_s); }},
    {u"StartCrossClassSkills", Shape::List, u"EndCrossClassSkills", 0,
     [](CreatureRun& run, const QStringList& lines) { MarkClassSkills(run.t, lines, u"X"_s); }},
    {u"CreatureSkillPointsStart", Shape::Values, {}, 2, &SkillPoints},
    {u"BaseAttackMultiplierStart", Shape::Values, {}, 1, &BaseAttackMultiplier},
    {u"AttackRolls/SaveChartStart", Shape::List, u"AttackRolls/SaveChartEnd", 0, &AttackSaveChart},
    {u"SpecialAbilStart", Shape::List, u"SpecialAbilEnd", 0, &SpecialAbilities},
    {u"ClawAttackStart", Shape::List, u"ClawAttackEnd", 0, &NaturalAttackRows<0>, &NaturalAttackTicked<0>},
    {u"BiteAttackStart", Shape::List, u"BiteAttackEnd", 0, &NaturalAttackRows<1>, &NaturalAttackTicked<1>},
    {u"SlamAttackStart", Shape::List, u"SlamAttackEnd", 0, &NaturalAttackRows<2>, &NaturalAttackTicked<2>},
    {u"GoreAttackStart", Shape::List, u"GoreAttackEnd", 0, &NaturalAttackRows<3>, &NaturalAttackTicked<3>},
    {u"StartingFeatsStart", Shape::Values, {}, 1, &StartingFeats},
    {u"HitpointSizeAdjustmentStart", Shape::List, u"HitpointSizeAdjustmentEnd", 0, &HitPointSizeAdjustment},
    {u"NotesStart", Shape::List, u"NotesEnd", 0, &Notes},
};

// --- One further hit die (Level+) -----------------------------------------------------------

struct HitDieRun {
    ApplyTarget& t;
    int classLevel = 1;
    QString className;
    double raceBonus = 0; // the race's skill points per level
};

// The hit die rolled by the remembered hit-point rule, the same for every kind of class.
void OneHitDie(HitDieRun& run, const QStringList& lines)
{
    const int hitPoints = RollLevelHitPoints(lines[0], run.t.Number("CONmodEdit"));
    run.t.AddNumber("HitPointsTotalEdit", hitPoints);
    run.t.AddNumber("HitPointsCurrentEdit", hitPoints);
}

void OneHitDieSkillPoints(HitDieRun& run, const QStringList& lines)
{
    ApplyTarget& t = run.t;
    const Fields later(lines[1], u';');
    double points = 0;
    if (TextEquals(later(1), u"0")) {
        points = double(Whole(Val(later(2))));
        if (TextEquals(later(3), u"X"))
            points = std::max(1.0, points + t.Number("INTmodEdit"));
    }
    t.AddNumber("SkillPointsEdit", points + run.raceBonus);
}

// True when the total level in LevelEdit is a whole multiple of `step`.
bool EveryLevels(const ApplyTarget& t, int step)
{
    const std::int64_t level = Whole(t.Number("LevelEdit"));
    return level != 0 && level % step == 0;
}

// A class that gives feats gives one more at every third hit die of the total.
void OneHitDieFeats(HitDieRun& run, const QStringList& lines)
{
    const Fields f(lines[0], u';');
    if ((TextEquals(f(1), u"0") || TextEquals(f(1), u"1")) && EveryLevels(run.t, kHitDicePerFeat))
        run.t.AddNumber("NumberOfFeatsEdit", 1);
}

constexpr SectionStep<HitDieRun> kHitDieSteps[] = {
    {u"HitDieStart", Shape::Values, {}, 1, &OneHitDie},
    {u"StartClassSkills", Shape::List, u"EndClassSkills", 0,
     [](HitDieRun& run, const QStringList& names) { MarkLevelClassSkills(run.t, names); }},
    {u"CreatureSkillPointsStart", Shape::Values, {}, 2, &OneHitDieSkillPoints},
    {u"SpecialAbilStart", Shape::List, u"SpecialAbilEnd", 0,
     [](HitDieRun& run, const QStringList& rows) { ApplySpecialAbilityRows(run.t, rows, run.classLevel, run.classLevel); }},
    {u"StartingFeatsStart", Shape::Values, {}, 1, &OneHitDieFeats},
    {u"NotesStart", Shape::List, u"NotesEnd", 0,
     [](HitDieRun& run, const QStringList& lines) { AppendNotes(run.t, u"Creature Class Notes: "_s + run.className, lines); },
     [](const HitDieRun& run) { return run.classLevel == 1; }},
};

} // namespace

bool MonsterGeneratorTicks(int index)
{
    if (const QWidget* generator = WindowFactory::ExistingWindow(WindowFactory::KeyOf<MonsterGenWindow>()))
        if (const auto* box = FindControl<QCheckBox>(generator, u"NAcheck"_s, index))
            return box->isChecked();
    return index == 0 || index == 1;
}

void ReadCRclassFile(ApplyTarget& target, const QString& classFile)
{
    ReadCRclassFile(target, classFile, &MonsterGeneratorTicks);
}

void ReadCRclassFile(ApplyTarget& target, const QString& classFile, const NaturalAttackTicks& ticks)
{
    CreatureRun run{target, ticks, QFileInfo(classFile).fileName()};
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile);
    ReadSections(in, kCreatureSteps, run);
    in.Close();
    // One ability point per four hit dice.
    target.SetText("BonusAbilityEdit", NumText(std::floor(target.Number("LevelEdit") / 4)));
}

void LevelCreatureHitDie(CharacterW& sheet, int classLevel, const QString& classFile)
{
    ApplyTarget target(&sheet, GenerationOptions{});
    const Fields bonus(App::ReadRaceSkillPointsNfeats(target.Text("RaceEdit")), u';');
    HitDieRun run{target, classLevel, QFileInfo(classFile).fileName(), Val(bonus(2))};
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile);
    ReadSections(in, kHitDieSteps, run);
    in.Close();
    if (EveryLevels(target, 4))
        target.AddNumber("BonusAbilityEdit", 1);
}

} // namespace ClassApply
