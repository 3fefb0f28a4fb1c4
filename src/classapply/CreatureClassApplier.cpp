#include "classapply/CreatureClassApplier.h"

#include "classapply/Application.h"
#include "classapply/ClassAppliers.h"
#include "classapply/Leveling.h"
#include "classapply/SharedSteps.h"
#include "core/AppCore.h"
#include "core/CharacterSlots.h"
#include "core/EasyPrefs.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
    Application& t;
    QString className;    // the class file's name, for the notes
    double multiplier = 0; // base attack per hit die, used above 20 hit dice
    int nextSlot = 1;      // the weapon slot the next natural attack takes
};

// --- Hit die, skills, skill points -----------------------------------------------------------

void HitDie(CreatureRun& run, const QStringList& lines)
{
    run.t.record.SetText(u"HitPointsTotalEdit"_s, lines[0]);
}

// Line 1, the first hit die: form;number;flag. Line 2, each further hit die: "0;number;flag" (any
// other form gives none). Flag "X" adds the Intelligence modifier, at least 1 point in all.
void SkillPoints(CreatureRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const double intMod = t.record.Number(u"INTmodEdit"_s);
    const Fields first(lines[0], u';');
    const Fields later(lines[1], u';');
    const double number = Val(first(2));
    std::int64_t points = 0;
    if (TextEquals(first(1), u"0"))
        points = Whole(number * t.record.Number(u"INTbaseEdit"_s));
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
    t.record.SetText(u"SkillPointsEdit"_s, NumText(points + perHitDie * furtherHitDice));
}

void Multiplier(CreatureRun& run, const QStringList& lines)
{
    run.multiplier = BaseAttackMultiplier(lines[0]).value_or(0);
}

// Up to 20 hit dice, row L copied as it stands: attacks, base attack, Fortitude, Reflex, Will.
// Above, row 1 tells only which saves are good ("2"); the numbers follow from the hit dice.
void AttackSaveChart(CreatureRun& run, const QStringList& rows)
{
    Application& t = run.t;
    const double level = t.level;
    if (level > kChartRows) {
        const Fields kinds(rows.value(0), u',');
        const std::int64_t hitDice = Whole(std::floor(level));
        const double baseAttack = std::floor(run.multiplier * level);
        t.record.SetText(u"BaseAttackBonusEdit"_s, NumText(baseAttack));
        const double written = t.record.Number(u"BaseAttackBonusEdit"_s);
        t.record.SetText(u"NumberAttacksEdit"_s, NumText(std::ceil(written / 5)));
        const auto save = [hitDice](const QString& kind) {
            return TextEquals(kind, u"2") ? hitDice / 2 + 2 : hitDice / 3;
        };
        t.record.SetText(u"FortBaseSaveEdit"_s, NumText(save(kinds(3))));
        t.record.SetText(u"RefBaseSaveEdit"_s, NumText(save(kinds(4))));
        t.record.SetText(u"WillBaseSaveEdit"_s, NumText(save(kinds(5))));
        return;
    }
    for (int n = 1; n <= int(std::min<qsizetype>(rows.size(), kChartRows)); ++n) {
        if (level != n)
            continue;
        const Fields f(rows[n - 1], u',');
        t.record.SetText(u"NumberAttacksEdit"_s, f(1));
        t.record.SetText(u"BaseAttackBonusEdit"_s, f(2));
        t.record.SetText(u"FortBaseSaveEdit"_s, f(3));
        t.record.SetText(u"RefBaseSaveEdit"_s, f(4));
        t.record.SetText(u"WillBaseSaveEdit"_s, f(5));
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

void WriteSlot(Application& t, int slot, const NaturalAttack& attack, const QString& damage)
{
    t.record.SetText(u"WeaponNameEdit"_s, QString::fromUtf16(attack.name), slot);
    t.record.SetText(u"WeaponCriticalEdit"_s, u"X2"_s, slot);
    t.record.SetText(u"WeaponDamageEdit"_s, damage, slot);
    t.record.SetText(u"WeaponTypeEdit"_s, QString::fromUtf16(attack.damageType), slot);
}

// Rows "mark;size;damage": the last row of the creature's size gives the damage; without one the
// attack still takes its slot, with damage "0". The sheet has three slots: an attack past them
// (the generator lets no more than three be ticked) is left out.
template <int Kind>
void NaturalAttackRows(CreatureRun& run, const QStringList& rows)
{
    Application& t = run.t;
    const NaturalAttack& attack = kNaturalAttacks[Kind];
    const int slot = run.nextSlot++;
    if (slot > kCharacterSlots)
        return;
    const QString size = t.record.Text(u"SizeEdit"_s);
    for (const QString& row : rows) {
        const Fields f(row, u';');
        if (TextEquals(f(2), size))
            WriteSlot(t, slot, attack, f(3));
    }
    if (t.record.Text(u"WeaponDamageEdit"_s, slot).isEmpty())
        WriteSlot(t, slot, attack, u"0"_s);
}

template <int Kind>
bool NaturalAttackTicked(const CreatureRun& run)
{
    return run.t.options.naturalAttacks[Kind];
}

// --- Feats, hit points by size, notes -------------------------------------------------------

// "0;n": n feats; "1;n": n plus the Intelligence modifier, at least 1; "2;None": none. Each form
// that gives feats adds one per three hit dice (a creature has 1 + 1 per 3 hit dice), on top of
// the "Bonus Feat" entries already counted.
void StartingFeats(CreatureRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const Fields f(lines[0], u';');
    const std::int64_t perThreeHitDice = Whole(std::floor(t.level / kHitDicePerFeat));
    if (TextEquals(f(1), u"0")) {
        t.record.AddNumber(u"NumberOfFeatsEdit"_s, double(Whole(Val(f(2)))) + double(perThreeHitDice));
    } else if (TextEquals(f(1), u"1")) {
        const std::int64_t feats = std::max<std::int64_t>(1, Whole(Val(f(2)) + t.record.Number(u"INTmodEdit"_s)));
        t.record.AddNumber(u"NumberOfFeatsEdit"_s, double(feats + perThreeHitDice));
    }
}

// Rows "size;hit points": the last row of the creature's size. The hit points count once for the
// creature, beside its hit die (never as part of it).
void HitPointSizeAdjustment(CreatureRun& run, const QStringList& rows)
{
    const QString size = run.t.record.Text(u"SizeEdit"_s);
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
     [](CreatureRun& run, const QStringList& lines) { MarkClassSkills(run.t.record, lines, u"C"_s); }},
    {u"StartCrossClassSkills", Shape::List, u"EndCrossClassSkills", 0,
     [](CreatureRun& run, const QStringList& lines) { MarkClassSkills(run.t.record, lines, u"X"_s); }},
    {u"CreatureSkillPointsStart", Shape::Values, {}, 2, &SkillPoints},
    {u"BaseAttackMultiplierStart", Shape::Values, {}, 1, &Multiplier},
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
    Application& t;
    int classLevel = 1;
    QString className;
    double raceBonus = 0; // the race's skill points per level
};

// The hit die rolled by the remembered hit-point rule, the same for every kind of class.
void OneHitDie(HitDieRun& run, const QStringList& lines)
{
    const int hitPoints = RollLevelHitPoints(lines[0], run.t.record.Number(u"CONmodEdit"_s));
    run.t.record.AddNumber(u"HitPointsTotalEdit"_s, hitPoints);
    run.t.record.AddNumber(u"HitPointsCurrentEdit"_s, hitPoints);
}

void OneHitDieSkillPoints(HitDieRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const Fields later(lines[1], u';');
    double points = 0;
    if (TextEquals(later(1), u"0")) {
        points = double(Whole(Val(later(2))));
        if (TextEquals(later(3), u"X"))
            points = std::max(1.0, points + t.record.Number(u"INTmodEdit"_s));
    }
    t.record.AddNumber(u"SkillPointsEdit"_s, points + run.raceBonus);
}

// True when the total level in LevelEdit is a whole multiple of `step`.
bool EveryLevels(const Application& t, int step)
{
    const std::int64_t level = Whole(t.record.Number(u"LevelEdit"_s));
    return level != 0 && level % step == 0;
}

// A class that gives feats gives one more at every third hit die of the total.
void OneHitDieFeats(HitDieRun& run, const QStringList& lines)
{
    const Fields f(lines[0], u';');
    if ((TextEquals(f(1), u"0") || TextEquals(f(1), u"1")) && EveryLevels(run.t, kHitDicePerFeat))
        run.t.record.AddNumber(u"NumberOfFeatsEdit"_s, 1);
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

// --- The multiplier's test ------------------------------------------------------------------

struct MultiplierTest {
    bool valid = true;
};

constexpr SectionStep<MultiplierTest> kMultiplierSteps[] = {
    {u"BaseAttackMultiplierStart", Shape::Values, {}, 1,
     [](MultiplierTest& test, const QStringList& lines) { test.valid = test.valid && BaseAttackMultiplier(lines[0]); }},
};

} // namespace

std::optional<double> BaseAttackMultiplier(const QString& line)
{
    const double multiplier = Val(line);
    if (!std::isfinite(multiplier) || multiplier < 0 || multiplier > kMaxBaseAttackMultiplier)
        return std::nullopt;
    return multiplier;
}

bool ValidBaseAttackMultiplier(const QString& classFile)
{
    MultiplierTest test;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile, OutsideFiles::Kind::RulesData);
    ReadSections(in, kMultiplierSteps, test, [](const MultiplierTest& t) { return !t.valid; });
    in.Close();
    return test.valid;
}

QString InvalidMultiplierMessage(const QString& className)
{
    return u"The creature class file \"%1\" is invalid: its base attack multiplier must be a number from 0 to %2. "
           u"The creature was not completed."_s
        .arg(className, NumText(kMaxBaseAttackMultiplier));
}

void ReadCRclassFile(Application& target, const QString& classFile)
{
    CreatureRun run{target, QFileInfo(classFile).fileName()};
    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile, OutsideFiles::Kind::RulesData);
        ReadSections(in, kCreatureSteps, run);
        in.Close();
    });
    // One ability point per four hit dice.
    target.record.SetText(u"BonusAbilityEdit"_s, NumText(std::floor(target.record.Number(u"LevelEdit"_s) / 4)));
}

void LevelCreatureHitDie(Application& target, int classLevel, const QString& classFile)
{
    const Fields bonus(App::ReadRaceSkillPointsNfeats(target.record.Text(u"RaceEdit"_s)), u';');
    HitDieRun run{target, classLevel, QFileInfo(classFile).fileName(), Val(bonus(2))};
    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile, OutsideFiles::Kind::RulesData);
        ReadSections(in, kHitDieSteps, run);
        in.Close();
    });
    if (EveryLevels(target, 4))
        target.record.AddNumber(u"BonusAbilityEdit"_s, 1);
}

} // namespace ClassApply
