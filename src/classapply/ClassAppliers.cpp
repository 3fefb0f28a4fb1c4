#include "classapply/ClassAppliers.h"

#include "classapply/Application.h"
#include "classapply/RaceAppliers.h"
#include "classapply/ReadClassFile.h"
#include "classapply/SharedSteps.h"
#include "classapply/StartingGear.h"
#include "core/AppCore.h"
#include "core/CharacterSlots.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "core/formula/Formula.h"
#include "rulesdata/Sections.h"
#include "shell/lists/ListFile.h"
#include "sheet/logic/SpellChart.h"

#include <QFileInfo>
#include <QHash>

#include <array>
#include <cmath>
#include <limits>

using Sections::Fields;
using Sections::ReadSections;
using Sections::SectionStep;
using Sections::Shape;

using namespace Qt::StringLiterals;

namespace ClassApply {
namespace {

// The chart, spell chart and monk sections hold one row per class level, 1 to 20; rows beyond
// the twentieth are never used, whatever the file holds.
constexpr int kChartRows = SpellChart::kChartLines;
// Random equipment draws at most this many lines, whatever count was typed.
constexpr int kMaxEquipmentDraws = 1000;

// One run of the standard class applier.
struct ClassRun {
    Application& t;
    QString className;   // the class file's name, for the notes
    QString raceBonus;   // "L1;L2;feats" of the race
    // The adjusted-class list, by class name: how many entries of that name it holds.
    QHash<QString, std::int64_t> adjustedClasses;
    bool bonusPowerPoints = false;
};

// The chart row (1 to 20) a character level L takes from a positional chart of `rows` rows: row
// L, or the last row when L is above 20; 0 when no row matches.
int ChartRow(double level, qsizetype rows)
{
    const int usable = int(std::min<qsizetype>(rows, kChartRows));
    if (level > kChartRows)
        return usable;
    for (int n = 1; n <= usable; ++n)
        if (level == n)
            return n;
    return 0;
}

// The rows of the new sheet's template spell group, the one a class at creation fills.
constexpr int kNameRow = 0;
using SpellChart::kAbilityRow;
using SpellChart::kLevel0Column;
using SpellChart::kLevelRow;
using SpellChart::kLevels;
using SpellChart::kTypeRow;

const QString kSpells = u"SpellListBox"_s;
const QString kSkills = u"SkillsListBox"_s;
const QString kClasses = u"ClassListBox"_s;

bool HasSpellGroup(const ControlRecord& r)
{
    return r.RowCount(kSpells) >= SpellChart::kGroupRows;
}

// Marks the first skill row of each name; a name without a row marks nothing.
void MarkSkills(ControlRecord& r, const QStringList& names, const QString& mark)
{
    QHash<QString, int> firstRow;
    for (int row = r.RowCount(kSkills) - 1; row >= 0; --row)
        firstRow.insert(r.Cell(kSkills, row, 1), row);
    for (const QString& name : names)
        if (const auto it = firstRow.constFind(name); it != firstRow.cend())
            r.SetCell(kSkills, *it, 0, mark);
}

// --- Hit die, skills, skill points, proficiencies ------------------------------------------------

void HitDie(ClassRun& run, const QStringList& lines)
{
    run.t.record.SetText(u"HitPointsTotalEdit"_s, lines[0]);
}

void ClassSkills(ClassRun& run, const QStringList& lines)
{
    MarkSkills(run.t.record, lines, u"C"_s);
}

void CrossClassSkills(ClassRun& run, const QStringList& lines)
{
    MarkSkills(run.t.record, lines, u"X"_s);
}

// First level: max(4, Floor(first formula) + first-level race bonus); each later level adds
// max(1, Floor(later formula) + per-level race bonus).
void SkillPoints(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const double num = Val(lines[0]);
    const double intMod = t.record.Number(u"INTmodEdit"_s);
    const Fields bonus(run.raceBonus, u';');
    double points = Formula::EvaluateFloor(StartupItems::SkillPts1stFormula, {{u"INTmod"_s, intMod}, {u"Num"_s, num}});
    points += std::floor(Val(bonus(1)));
    if (points < 4)
        points = 4;
    double perLevel = Formula::EvaluateFloor(StartupItems::SkillPts2ndFormula, {{u"INTmod"_s, intMod}, {u"Num"_s, num}});
    perLevel += std::floor(Val(bonus(2)));
    if (perLevel < 1)
        perLevel = 1;
    const double laterLevels = std::max(0.0, std::floor(t.level) - 1);
    t.record.SetText(u"SkillPointsEdit"_s, NumText(ToInt32(points + perLevel * laterLevels)));
}

void WeaponProficiencies(ClassRun& run, const QStringList& lines)
{
    run.t.texts.Append(u"WeaponProfEdit"_s, lines);
}

void ArmorProficiencies(ClassRun& run, const QStringList& lines)
{
    run.t.texts.Append(u"ArmorProfEdit"_s, lines);
}

// --- Special abilities, feats, attack and save chart --------------------------------------------

// Rows "level,text" up to the character level.
void SpecialAbilities(ClassRun& run, const QStringList& lines)
{
    ApplySpecialAbilityRows(run.t, lines, std::numeric_limits<double>::lowest(), run.t.level);
}

// Row n of the chart is class level n: attacks, base attack bonus, Fortitude, Reflex, Will, copied
// as they stand.
void AttackSaveChart(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const int row = ChartRow(t.level, lines.size());
    if (row == 0)
        return;
    const Fields f(lines[row - 1], u',');
    t.record.SetText(u"NumberAttacksEdit"_s, f(1));
    t.record.SetText(u"BaseAttackBonusEdit"_s, f(2));
    t.record.SetText(u"FortBaseSaveEdit"_s, f(3));
    t.record.SetText(u"RefBaseSaveEdit"_s, f(4));
    t.record.SetText(u"WillBaseSaveEdit"_s, f(5));
}

// --- Spellcasting -----------------------------------------------------------------------------
// The template spell group of a new sheet (rows 0 to 3) becomes the class's: class name (bold),
// "Type:" and the spell type, "Spell Level:" and the caster level, the key ability.

void AbilityForSpells(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    ControlRecord& r = t.record;
    if (!HasSpellGroup(r))
        return;
    if (!TextEquals(lines[0], u"AbilityForSpellsEnd"))
        r.SetCell(kSpells, kAbilityRow, 0, lines[0]);
    // The caster level is the character's level, a whole number (added to what adjustments standing
    // before this section made of it).
    const QString shown = r.Cell(kSpells, kLevelRow, 0);
    const std::int32_t level = ToInt32(t.level);
    const std::int32_t casterLevel =
        shown.isEmpty() ? level : SpellChart::MovedCasterLevel(SpellChart::CasterLevel(shown), level);
    r.SetCell(kSpells, kLevelRow, 0, u"Spell Level:"_s + NumText(casterLevel));
}

// The chart row of the character level: spells per day of levels 0 to 9, then spells known.
void SpellsChart(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const int row = ChartRow(t.level, lines.size());
    if (row == 0 || !HasSpellGroup(t.record))
        return;
    const Fields f(lines[row - 1], u',');
    QStringList perDay, known;
    for (int k = 0; k < kLevels; ++k) {
        perDay << f(k + 1);
        known << f(k + 1 + kLevels);
    }
    t.record.SetCells(kSpells, kNameRow, kLevel0Column, perDay);
    t.record.SetCells(kSpells, kLevelRow, kLevel0Column, known);
}

void SpellType(ClassRun& run, const QStringList& lines)
{
    ControlRecord& r = run.t.record;
    if (!HasSpellGroup(r))
        return;
    r.SetCell(kSpells, kTypeRow, 0, SpellTypeCell(lines[0]));
    r.SetCellBold(kSpells, kNameRow, 0, true);
    r.SetCell(kSpells, kNameRow, 0, r.Text(u"ClassEdit"_s));
}

// How many rows of the class list bear each class name.
QHash<QString, std::int64_t> ClassRowsByName(const ControlRecord& r)
{
    QHash<QString, std::int64_t> rows;
    for (int row = 0; row < r.RowCount(kClasses); ++row)
        ++rows[r.Cell(kClasses, row, 0)];
    return rows;
}

// Each listed class enters the adjusted list once for every class row of that name.
void AdjustedClasses(ClassRun& run, const QStringList& lines)
{
    const QHash<QString, std::int64_t> rows = ClassRowsByName(run.t.record);
    for (const QString& line : lines)
        if (const std::int64_t n = rows.value(line))
            run.adjustedClasses[line] += n;
}

// Rows "level;adjustment" up to the character level move the caster level by the adjustment's
// whole levels (SpellChart::AdjustmentLevels), once for every pair of a class row and an equal
// adjusted-list entry; then the chart is read again for the new level.
void SpellLevelAdjustments(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    ControlRecord& r = t.record;
    if (HasSpellGroup(r)) {
        std::int64_t moves = 0;
        for (int row = 0; row < r.RowCount(kClasses); ++row)
            moves += run.adjustedClasses.value(r.Cell(kClasses, row, 0));
        for (const QString& line : lines) {
            const Fields f(line, u';');
            if (moves == 0 || Val(f(1)) > t.level)
                continue;
            const int casterLevel = SpellChart::CasterLevel(r.Cell(kSpells, kLevelRow, 0));
            const std::int32_t moved = MoveCasterLevel(casterLevel, SpellChart::AdjustmentLevels(f(2)), moves);
            r.SetCell(kSpells, kLevelRow, 0, u"Spell Level:"_s + NumText(moved));
        }
    }
    t.ReadSpellChart(r.Text(u"ClassEdit"_s));
}

// --- Speed, monk, psionics ----------------------------------------------------------------------

// Rows "level;gain": every gain up to the character level raises the standard speed.
void SpeedAdjustments(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    for (const QString& line : lines) {
        const Fields f(line, u';');
        if (Val(f(1)) <= t.level)
            AddToSpeed(t.record, Val(f(2)));
    }
}

void MonkWisdomToAC(ClassRun& run, const QStringList&)
{
    run.t.texts.Prepend(u"SpecialAbilEdit"_s, u"WIS mod to AC"_s);
}

// Row n is monk level n: unarmed damage (small sizes; larger sizes), armour-class bonus, speed
// gained (small; larger). Every row up to the level applies: the last one's damage and bonus
// stay, the speed gains add up. Then the unarmed attack line and the monk update.
void MonkSpecial(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    static const QStringList kSmallSizes = {u"Fine"_s, u"Diminutive"_s, u"Tiny"_s, u"Small"_s};
    const bool small = kSmallSizes.contains(t.record.Text(u"SizeEdit"_s));
    const int rows = int(std::min<qsizetype>(lines.size(), kChartRows));
    int last = 0;
    double speed = 0;
    for (int n = 1; n <= rows; ++n) {
        if (n > t.level && t.level <= kChartRows)
            break;
        last = n;
        speed += Val(Fields(lines[n - 1], u';')(small ? 4 : 5));
    }
    if (last > 0) {
        const Fields f(lines[last - 1], u';');
        t.record.SetText(u"SpecialAttackEdit"_s, u"Unarmed Attack(s) / Flurry of Blows"_s);
        t.record.SetText(u"SAdamageEdit"_s, f(small ? 1 : 2));
        AddToSpeed(t.record, speed);
        t.record.SetText(u"ACMonkLvLEdit"_s, NumText(Val(f(3))));
    }
    WriteUnarmedAttacks(t);
}

void AllowBonusPowerPoints(ClassRun& run, const QStringList&)
{
    run.bonusPowerPoints = true;
}

// Line n holds the power points of class level n; lines 1 to L add up.
void PowerPoints(ClassRun& run, const QStringList& lines)
{
    Application& t = run.t;
    double points = 0;
    bool any = false;
    for (qsizetype n = 1; n <= lines.size() && n <= t.level; ++n) {
        points += Val(lines[n - 1]);
        any = true;
    }
    if (!any)
        return;
    t.record.AddNumber(u"PsionicPointsTotalEdit"_s, points);
    t.record.AddNumber(u"PsionicPointsRemainEdit"_s, points);
}

// --- Notes ------------------------------------------------------------------------------------

void Notes(ClassRun& run, const QStringList& lines)
{
    AppendNotes(run.t, u"Class Notes: "_s + run.className, lines);
}

// --- The section table ------------------------------------------------------------------------

bool DrawsWeapons(const ClassRun& run) { return run.t.options.randomWeapons; }
bool DrawsArmor(const ClassRun& run) { return run.t.options.randomArmor; }

constexpr SectionStep<ClassRun> kClassSteps[] = {
    {u"HitDieStart", Shape::Values, {}, 1, &HitDie},
    {u"StartClassSkills", Shape::List, u"EndClassSkills", 0, &ClassSkills},
    {u"StartCrossClassSkills", Shape::List, u"EndCrossClassSkills", 0, &CrossClassSkills},
    // Two equal lines: the first is the first level's, the second the one Level+ reads.
    {u"SkillPointsStart", Shape::Values, {}, 1, &SkillPoints},
    {u"WeaponPStart", Shape::List, u"WeaponPEnd", 0, &WeaponProficiencies},
    {u"ArmorPStart", Shape::List, u"ArmorPEnd", 0, &ArmorProficiencies},
    {u"StartingWeaponsStart", Shape::FirstRows, u"StartingWeaponsEnd", kCharacterSlots,
     [](ClassRun& run, const QStringList& rows) { StartingWeapons(run.t, rows); }},
    {u"StartingArmorStart", Shape::FirstRows, u"StartingArmorEnd", kCharacterSlots,
     [](ClassRun& run, const QStringList& rows) { StartingArmor(run.t, rows); }},
    {u"SpecialAbilStart", Shape::List, u"SpecialAbilEnd", 0, &SpecialAbilities},
    {u"AttackRolls/SaveChartStart", Shape::List, u"AttackRolls/SaveChartEnd", 0, &AttackSaveChart},
    {u"AbilityForSpellsStart", Shape::Values, {}, 1, &AbilityForSpells},
    {u"SpellsChartStart", Shape::List, u"SpellsChartEnd", 0, &SpellsChart},
    {u"SpellTypeStart", Shape::Values, {}, 1, &SpellType},
    {u"SLAclassListStart", Shape::List, u"SLAclassListEnd", 0, &AdjustedClasses},
    {u"SpellLevelAdjustmentListStart", Shape::List, u"SpellLevelAdjustmentListEnd", 0, &SpellLevelAdjustments},
    {u"SpeedAdjustmentListStart", Shape::List, u"SpeedAdjustmentListEnd", 0, &SpeedAdjustments},
    {u"MonkSpecialStart", Shape::List, u"MonkSpecialEnd", 0, &MonkSpecial},
    {u"MonkWISmodACcheck", Shape::Lone, {}, 0, &MonkWisdomToAC},
    {u"AllowBonusPsionicPoints", Shape::Lone, {}, 0, &AllowBonusPowerPoints},
    {u"PsionSpecialStart", Shape::List, u"PsionSpecialEnd", 0, &PowerPoints},
    {u"StartingGoldStart", Shape::Values, {}, 1,
     [](ClassRun& run, const QStringList& lines) { run.t.record.SetText(u"GoldEdit"_s, lines[0]); }},
    {u"PreferredWeaponsStart", Shape::List, u"PreferredWeaponsEnd", 0,
     [](ClassRun& run, const QStringList& rows) { PreferredWeapons(run.t, rows); }, &DrawsWeapons},
    {u"PreferredArmorStart", Shape::List, u"PreferredArmorEnd", 0,
     [](ClassRun& run, const QStringList& rows) { PreferredArmor(run.t, rows); }, &DrawsArmor},
    {u"NotesStart", Shape::List, u"NotesEnd", 0, &Notes},
};

// --- Finishing steps --------------------------------------------------------------------------

// Lines of the equipment list drawn at random, each followed by a CR. Comment lines and a list
// header are never drawn; an equipment list without items draws nothing.
void RandomEquipment(Application& t)
{
    const int draws = std::min(IntVal(t.options.equipmentCount), kMaxEquipmentDraws);
    if (draws <= 0)
        return;
    const ListFileContent list =
        ListFile::Read(Paths::Native(u":OakenmirrorData:Equipment:Equipment.txt"_s), ListColumns{});
    if (list.rows.isEmpty())
        return;
    const QString control = u"EquipmentEdit"_s;
    QString equipment = t.record.Text(control);
    for (int i = 0; i < draws; ++i)
        equipment += list.rows[DrawRow(int(list.rows.size()))].raw + kCR;
    t.record.SetText(control, equipment);
}

// The key ability's modifier m gives 2m - 1 points, then a ladder down by 2 (held every fourth
// step), each step counting once Ceil(L / 2) reaches it.
void BonusPowerPoints(Application& t)
{
    const std::int64_t m =
        HasSpellGroup(t.record) ? KeyAbilityModifier(t.record, t.record.Cell(kSpells, kAbilityRow, 0)) : 0;
    // Every step up to Ceil(L / 2) counts once.
    const double reached = std::ceil(t.level / 2);
    std::int64_t points = 0;
    bool any = false;
    for (std::int64_t step = 1; step <= m && step <= reached; ++step) {
        points += BonusPowerPointsAtStep(m, step);
        any = true;
    }
    if (!any)
        return;
    t.record.AddNumber(u"PsionicPointsTotalEdit"_s, double(points));
    t.record.AddNumber(u"PsionicPointsRemainEdit"_s, double(points));
}

void Finish(ClassRun& run)
{
    Application& t = run.t;
    const double raceFeats = std::floor(Val(Fields(run.raceBonus, u';')(3)));
    t.record.AddNumber(u"NumberOfFeatsEdit"_s, std::floor(t.level / 3) + 1 + raceFeats);
    t.record.SetText(u"BonusAbilityEdit"_s, NumText(std::floor(t.level / 4)));
    CheckArmorSlots(t);
    if (t.options.randomEquipment)
        RandomEquipment(t);
    if (run.bonusPowerPoints)
        BonusPowerPoints(t);
}

// --- The race bonus text ------------------------------------------------------------------------

struct BonusRun {
    std::array<QString, 3> values;
    bool found = false;
};

template <int Slot>
void BonusValue(BonusRun& run, const QStringList& lines)
{
    run.values[Slot] = lines[0];
    run.found = true;
}

constexpr SectionStep<BonusRun> kBonusSteps[] = {
    {u"BonusSkillPointsL1Start", Shape::Values, {}, 1, &BonusValue<0>},
    {u"BonusSkillPointsL2Start", Shape::Values, {}, 1, &BonusValue<1>},
    {u"BonusFeatsStart", Shape::Values, {}, 1, &BonusValue<2>},
};

} // namespace

QString RaceBonusText(const QString& raceName)
{
    return RaceBonusTextOf(App::FindRaceFileToApply(raceName).path);
}

QString RaceBonusTextOf(const QString& path)
{
    if (path.isEmpty())
        return QString();
    BonusRun run;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
    ReadSections(in, kBonusSteps, run);
    in.Close();
    if (!run.found)
        return QString();
    return run.values[0] + u';' + run.values[1] + u';' + run.values[2];
}

void MarkClassSkills(ControlRecord& record, const QStringList& names, const QString& mark)
{
    MarkSkills(record, names, mark);
}

void ReadCHclassFile(Application& target, const QString& classFile)
{
    ClassRun run{target, QFileInfo(classFile).fileName(), RaceBonusTextOf(target.RaceFile()), {}, false};
    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile, OutsideFiles::Kind::RulesData);
        ReadSections(in, kClassSteps, run);
        in.Close();
        Finish(run);
    });
}

} // namespace ClassApply

namespace App {

QString ReadRaceSkillPointsNfeats(const QString& raceName)
{
    return ClassApply::RaceBonusText(raceName);
}

} // namespace App
