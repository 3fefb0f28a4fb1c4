#include "classapply/Leveling.h"

#include "classapply/Application.h"
#include "classapply/ClassAppliers.h"
#include "classapply/CreatureClassApplier.h"
#include "classapply/RaceAppliers.h"
#include "classapply/ReadClassFile.h"
#include "classapply/SharedSteps.h"
#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"
#include "core/formula/Formula.h"
#include "platform/DialogService.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"
#include "sheet/logic/SpellChart.h"
#include "shell/App.h"
#include "shell/CharacterWindow.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using Sections::Fields;
using Sections::ReadSections;
using Sections::SectionStep;
using Sections::Shape;

using namespace Qt::StringLiterals;

namespace ClassApply {

const QString kMissingClassesMessage =
    u"One or more Class files are missing. Please make sure your Class files are named correctly and in the "
    u"correct folder. (Missing Classes have been changed to italics in the list)"_s;
const QString kClassFileNotFoundMessage =
    u"This Class File could not be located. Please move the class file to the OakenmirrorData:UserData:ClassFiles "
    u"or OakenmirrorData:UserData:CreatureClassFiles folder to Level up."_s;
const QString kInvalidClassFileMessage = u"The class file you wish to level is invalid!!! The class will not be leveled."_s;

QString NoClassRowMessage(const QString& mainClass)
{
    return u"Please select the class to level in the class list: no row of the list holds the class \"%1\"."_s.arg(
        mainClass);
}

QString LevelFailedMessage(const QString& className, const QString& error)
{
    return u"The new level of %1 could not be completed: a skill point formula of the startup rules could not be "
           u"evaluated (%2)."_s
        .arg(className, error);
}

QString MissingSkillMessage(const QString& skill)
{
    return skill
        + u" was not found in the skill list. Make sure this skill is added to the main skill list before creating a "
          u"character or the skill may not be available."_s;
}

namespace {

// The per-level rows of the monk and psionic sections: class levels 1 to 20; rows beyond the
// twentieth are never used, whatever the file holds.
constexpr int kLevelRows = SpellChart::kChartLines;
// A hit die is rolled again at most this many times, whatever the die source answers.
constexpr int kMaxRerolls = 1000;

void AddHitPoints(Application& t, const QString& hitDie)
{
    const int points = RollLevelHitPoints(hitDie, t.record.Number(u"CONmodEdit"_s));
    t.record.AddNumber(u"HitPointsTotalEdit"_s, points);
    t.record.AddNumber(u"HitPointsCurrentEdit"_s, points);
}

const QString kSpells = u"SpellListBox"_s;
const QString kClasses = u"ClassListBox"_s;

// The caster level of the spell group whose first row is `first`, and writing it back.
int GroupCasterLevel(const ControlRecord& r, int first)
{
    return SpellChart::CasterLevel(r.Cell(kSpells, first + SpellChart::kLevelRow, 0));
}
void SetGroupCasterLevel(ControlRecord& r, int first, double level)
{
    r.SetCell(kSpells, first + SpellChart::kLevelRow, 0, u"Spell Level:"_s + NumText(ToInt32(level)));
}

// The first rows of the spell list's whole groups.
QList<int> GroupRows(const ControlRecord& r)
{
    QList<int> rows;
    for (int first = 0; first + SpellChart::kAbilityRow < r.RowCount(kSpells); first += SpellChart::kGroupRows)
        rows << first;
    return rows;
}

// --- One level of a standard or prestige class ------------------------------------------------

struct LevelRun {
    Application& t;
    TextInputStream_QZ& in;
    QString className;
    int classLevel;
    QString fileName;  // the class file's name, for the notes
    QString raceBonus; // "L1;L2;feats" of the race
    int newGroup = -1; // first row of the spell group this level added
    // The adjusted-class list, by class name: how many entries of that name it holds.
    QHash<QString, std::int64_t> adjustedClasses;
    bool bonusPowerPoints = false;
};

void LevelHitDie(LevelRun& run, const QStringList& lines)
{
    AddHitPoints(run.t, lines[0]);
}

// The second of the two equal lines is the later levels' number; the race's per-level bonus joins
// it before the startup rules' formula for later levels.
void LevelSkillPoints(LevelRun& run, const QStringList& lines)
{
    Application& t = run.t;
    const double num = std::trunc(IntVal(lines[1]) + Val(Fields(run.raceBonus, u';')(2)));
    int points = Formula::EvaluateFloor(StartupItems::SkillPts2ndFormula,
                                        {{u"INTmod"_s, t.record.Number(u"INTmodEdit"_s)}, {u"Num"_s, num}});
    if (points < 1)
        points = 1;
    t.record.AddNumber(u"SkillPointsEdit"_s, points);
}

// Row n is monk level n; only the row of the class level gained applies. Above level 20 the last
// row's damage and armour-class bonus stand, and the speed stays.
void LevelMonkRows(LevelRun& run, const QStringList& lines)
{
    Application& t = run.t;
    static const QStringList kSmallSizes = {u"Fine"_s, u"Diminutive"_s, u"Tiny"_s, u"Small"_s};
    const int rows = int(std::min<qsizetype>(lines.size(), kLevelRows));
    const bool pastLast = run.classLevel > kLevelRows;
    const int row = pastLast ? rows : (run.classLevel >= 1 && run.classLevel <= rows ? run.classLevel : 0);
    if (row > 0) {
        const Fields f(lines[row - 1], u';');
        const bool small = kSmallSizes.contains(t.record.Text(u"SizeEdit"_s));
        t.record.SetText(u"SpecialAttackEdit"_s, u"Unarmed Attack(s) / Flurry of Blows"_s);
        t.record.SetText(u"SAdamageEdit"_s, f(small ? 1 : 2));
        if (!pastLast)
            AddToSpeed(t.record, Val(f(small ? 4 : 5)));
        t.record.SetText(u"ACMonkLvLEdit"_s, NumText(Val(f(3))));
    }
    WriteUnarmedAttacks(t);
}

void LevelMonkWisdom(LevelRun& run, const QStringList&)
{
    const QString abilities = u"SpecialAbilEdit"_s;
    if (!run.t.texts.Contains(abilities, u"WIS mod to AC"))
        run.t.texts.Prepend(abilities, u"WIS mod to AC"_s);
}

// Line n holds the power points gained at class level n.
void LevelPowerPoints(LevelRun& run, const QStringList& lines)
{
    const int rows = int(std::min<qsizetype>(lines.size(), kLevelRows));
    if (run.classLevel < 1 || run.classLevel > rows)
        return;
    const double points = Val(lines[run.classLevel - 1]);
    run.t.record.AddNumber(u"PsionicPointsTotalEdit"_s, points);
    run.t.record.AddNumber(u"PsionicPointsRemainEdit"_s, points);
}

// Rows "level;gain" of the class level gained raise the standard speed.
void LevelSpeed(LevelRun& run, const QStringList& lines)
{
    for (const QString& line : lines) {
        const Fields f(line, u';');
        if (Val(f(1)) == run.classLevel)
            AddToSpeed(run.t.record, Val(f(2)));
    }
}

// The class's spell group gains a caster level; a class without one gets a new group at the end of
// the spell list, at caster level 1, whose key ability is the section's line.
void LevelAbilityForSpells(LevelRun& run, const QStringList&)
{
    ControlRecord& r = run.t.record;
    bool found = false;
    for (const int first : GroupRows(r)) {
        if (!TextEquals(r.Cell(kSpells, first, 0), run.className))
            continue;
        found = true;
        SetGroupCasterLevel(r, first, GroupCasterLevel(r, first) + 1.0);
        run.t.ReadSpellChart(r.Cell(kSpells, first, 0));
    }
    if (found)
        return;

    const int first = r.RowCount(kSpells);
    r.AddRow(kSpells, {run.className, u"Spells per Day"_s});
    r.AddRow(kSpells, {QString(), u"Bonus Spells"_s});
    r.AddRow(kSpells, {u"Spell Level:1"_s, u"Spells Known"_s});
    r.AddRow(kSpells, {QString(), u"Spell Save DC"_s});
    r.SetCellBold(kSpells, first, 0, true);
    run.newGroup = first;
    const QString key = run.in.ReadLine();
    if (!TextEquals(key, u"AbilityForSpellsEnd"))
        r.SetCell(kSpells, first + SpellChart::kAbilityRow, 0, key);
}

bool HasNewGroup(const LevelRun& run)
{
    return run.newGroup >= 0;
}

// The new group's chart line: its caster level's, or the last of the twenty above level 20.
void LevelSpellsChart(LevelRun& run, const QStringList& lines)
{
    ControlRecord& r = run.t.record;
    const int casterLevel = GroupCasterLevel(r, run.newGroup);
    const int usable = int(std::min<qsizetype>(lines.size(), SpellChart::kChartLines));
    const int n = casterLevel > SpellChart::kChartLines ? usable : casterLevel;
    if (n < 1 || n > usable)
        return;
    const Fields f(lines[n - 1], u',');
    QStringList perDay, known;
    for (int k = 0; k < SpellChart::kLevels; ++k) {
        perDay << f(k + 1);
        known << f(k + 1 + SpellChart::kLevels);
    }
    r.SetCells(kSpells, run.newGroup, SpellChart::kLevel0Column, perDay);
    r.SetCells(kSpells, run.newGroup + SpellChart::kLevelRow, SpellChart::kLevel0Column, known);
}

void LevelSpellType(LevelRun& run, const QStringList& lines)
{
    run.t.record.SetCell(kSpells, run.newGroup + SpellChart::kTypeRow, 0, SpellTypeCell(lines[0]));
    run.t.Recomputing().SpellAbilityChange();
}

// Rows "level;adjustment" of the class level gained move the caster level of every group of a
// listed class by the adjustment's whole levels (once per listing); then every group reads its
// chart again.
void LevelSpellLevelAdjustments(LevelRun& run, const QStringList& lines)
{
    ControlRecord& r = run.t.record;
    const QList<int> groups = GroupRows(r);
    for (const QString& line : lines) {
        const Fields f(line, u';');
        if (Val(f(1)) != run.classLevel)
            continue;
        const std::int32_t adjustment = SpellChart::AdjustmentLevels(f(2));
        for (const int first : groups)
            if (const std::int64_t listings = run.adjustedClasses.value(r.Cell(kSpells, first, 0)))
                SetGroupCasterLevel(r, first, MoveCasterLevel(GroupCasterLevel(r, first), adjustment, listings));
    }
    for (const int first : groups)
        run.t.ReadSpellChart(r.Cell(kSpells, first, 0));
}

bool FirstClassLevel(const LevelRun& run)
{
    return run.classLevel == 1;
}

constexpr SectionStep<LevelRun> kLevelSteps[] = {
    {u"HitDieStart", Shape::Values, {}, 1, &LevelHitDie},
    {u"SkillPointsStart", Shape::Values, {}, 2, &LevelSkillPoints},
    {u"SpecialAbilStart", Shape::List, u"SpecialAbilEnd", 0,
     [](LevelRun& run, const QStringList& rows) { ApplySpecialAbilityRows(run.t, rows, run.classLevel, run.classLevel); }},
    {u"MonkSpecialStart", Shape::List, u"MonkSpecialEnd", 0, &LevelMonkRows},
    {u"MonkWISmodACcheck", Shape::Lone, {}, 0, &LevelMonkWisdom},
    {u"PsionSpecialStart", Shape::List, u"PsionSpecialEnd", 0, &LevelPowerPoints},
    {u"WeaponPStart", Shape::List, u"WeaponPEnd", 0,
     [](LevelRun& run, const QStringList& lines) { run.t.texts.AppendMissing(u"WeaponProfEdit"_s, lines); }},
    {u"ArmorPStart", Shape::List, u"ArmorPEnd", 0,
     [](LevelRun& run, const QStringList& lines) { run.t.texts.AppendMissing(u"ArmorProfEdit"_s, lines); }},
    {u"StartClassSkills", Shape::List, u"EndClassSkills", 0,
     [](LevelRun& run, const QStringList& lines) { MarkLevelClassSkills(run.t, lines); }},
    {u"AllowBonusPsionicPoints", Shape::Lone, {}, 0,
     [](LevelRun& run, const QStringList&) { run.bonusPowerPoints = true; }},
    {u"SpeedAdjustmentListStart", Shape::List, u"SpeedAdjustmentListEnd", 0, &LevelSpeed},
    // Reads its one line itself, and only when it adds a group.
    {u"AbilityForSpellsStart", Shape::Lone, {}, 0, &LevelAbilityForSpells},
    {u"SpellsChartStart", Shape::List, u"SpellsChartEnd", 0, &LevelSpellsChart, &HasNewGroup},
    {u"SpellTypeStart", Shape::Values, {}, 1, &LevelSpellType, &HasNewGroup},
    {u"SLAclassListStart", Shape::List, u"SLAclassListEnd", 0,
     [](LevelRun& run, const QStringList& lines) {
         for (const QString& line : lines)
             ++run.adjustedClasses[line];
     }},
    {u"SpellLevelAdjustmentListStart", Shape::List, u"SpellLevelAdjustmentListEnd", 0, &LevelSpellLevelAdjustments},
    {u"NotesStart", Shape::List, u"NotesEnd", 0,
     [](LevelRun& run, const QStringList& lines) { AppendNotes(run.t, u"Class Notes: "_s + run.fileName, lines); },
     &FirstClassLevel},
};

// The raised class's groups gain the bonus power points of the key ability at the step of its
// class level.
void LevelBonusPowerPoints(LevelRun& run)
{
    ControlRecord& r = run.t.record;
    const std::int64_t step = std::int64_t(std::ceil(run.classLevel / 2.0));
    for (const int first : GroupRows(r)) {
        if (!TextEquals(r.Cell(kSpells, first, 0), run.className))
            continue;
        const std::int64_t m = KeyAbilityModifier(r, r.Cell(kSpells, first + SpellChart::kAbilityRow, 0));
        const std::int64_t points = BonusPowerPointsAtStep(m, step);
        if (points == 0)
            continue;
        r.AddNumber(u"PsionicPointsTotalEdit"_s, double(points));
        r.AddNumber(u"PsionicPointsRemainEdit"_s, double(points));
    }
}

// --- The race's items of a level ---------------------------------------------------------------

struct RaceLevelRun {
    Application& t;
    QString className;
    int classLevel;
    RacePowers powers;
};

void RaceCasterLevels(RaceLevelRun& run, const QStringList& rows)
{
    if (run.classLevel != 1)
        return;
    for (const QString& row : rows)
        if (TextEquals(Fields(row, u';')(1), run.className))
            AdjustRaceCasterLevel(run.t, row);
}

// Rows "level;count" of the new total level draw their count of powers from the list.
void RacePowersOfTheLevel(RaceLevelRun& run, const QStringList& rows)
{
    if (run.powers.list.isEmpty())
        return;
    QStringList drawn;
    for (const QString& row : rows) {
        if (!run.powers.TakeRow())
            break;
        const Fields f(row, u';');
        if (Val(f(1)) == run.t.level)
            run.powers.Draw(Val(f(2)), drawn);
    }
    run.t.texts.Append(u"SpecialAbilEdit"_s, drawn);
}

constexpr SectionStep<RaceLevelRun> kRaceLevelSteps[] = {
    {u"SpellLevelAdjustmentStart", Shape::List, u"SpellLevelAdjustmentEnd", 0, &RaceCasterLevels},
    {u"RNDpowersListStart", Shape::List, u"RNDpowersListEnd", 0,
     [](RaceLevelRun& run, const QStringList& lines) { run.powers.list = lines; }},
    {u"RNDpowersPerLevelListStart", Shape::List, u"RNDpowersPerLevelListEnd", 0, &RacePowersOfTheLevel},
};

// --- Base attack and saves over all classes ----------------------------------------------------

struct ChartRun {
    ControlRecord& r;
    double level;
    double multiplier = 0;
};

// Row L of the chart (row 20 above level 20) adds base attack and saves; a class above 20 hit dice
// with a multiplier grows by its formulas instead: the multiplier per hit die, and per save half
// the hit dice plus 2 when row 1 marks it high ("2"), a third otherwise.
void ChartOfTheLevel(ChartRun& run, const QStringList& rows)
{
    ControlRecord& r = run.r;
    static const QString kSaves[] = {u"FortBaseSaveEdit"_s, u"RefBaseSaveEdit"_s, u"WillBaseSaveEdit"_s};
    const double level = run.level;
    if (level > SpellChart::kChartLines && run.multiplier != 0) {
        const Fields first(rows.value(0), u',');
        r.AddNumber(u"BaseAttackBonusEdit"_s, std::floor(run.multiplier * level));
        for (int s = 0; s < 3; ++s)
            r.AddNumber(kSaves[s], TextEquals(first(3 + s), u"2") ? std::floor(level / 2) + 2 : std::floor(level / 3));
        return;
    }
    const int wanted = level > SpellChart::kChartLines ? SpellChart::kChartLines : int(std::floor(level));
    if (wanted < 1 || wanted > rows.size())
        return;
    const Fields f(rows[wanted - 1], u',');
    r.AddNumber(u"BaseAttackBonusEdit"_s, Val(f(2)));
    for (int s = 0; s < 3; ++s)
        r.AddNumber(kSaves[s], Val(f(3 + s)));
}

constexpr SectionStep<ChartRun> kChartSteps[] = {
    {u"BaseAttackMultiplierStart", Shape::Values, {}, 1,
     [](ChartRun& run, const QStringList& lines) { run.multiplier = BaseAttackMultiplier(lines[0]).value_or(0); }},
    {u"AttackRolls/SaveChartStart", Shape::List, u"AttackRolls/SaveChartEnd", 0, &ChartOfTheLevel},
};

} // namespace

int RollLevelHitPoints(const QString& hitDie, double conModifier)
{
    const std::int32_t die = IntVal(hitDie);
    // The reroll divisor; any other stored value rolls as "Unadjusted Rolls" (one roll).
    const QString rule = EasyPrefs::GetPrefString(u"HProllAdjust"_s, u"Unadjusted Rolls"_s);
    double divisor = die;
    if (TextEquals(rule, u"25%  (1/4)"))
        divisor = 4;
    else if (TextEquals(rule, u"33%  (1/3)"))
        divisor = 3;
    else if (TextEquals(rule, u"50%  (1/2)"))
        divisor = 2;
    std::int64_t roll = 0;
    if (die > 0) {
        const double threshold = double(die) / divisor;
        for (int rolls = 0; roll < threshold && rolls <= kMaxRerolls; ++rolls)
            roll = App::DieRoll(die);
    }
    return int(std::clamp<std::int64_t>(roll + ToInt32(conModifier), 1, std::numeric_limits<std::int32_t>::max()));
}

bool OKtoLevel(ControlRecord& character, LevelRefusals* refusals)
{
    bool allFound = true;
    for (int row = 0; row < character.RowCount(kClasses); ++row) {
        const App::RulesFileToApply file = App::FindClassFileToApply(character.Cell(kClasses, row, 0));
        const bool found = !file.path.isEmpty();
        character.SetCellItalic(kClasses, row, 0, !found);
        allFound = allFound && found;
        if (found || !refusals)
            continue;
        (file.holdsNoClass ? refusals->invalid : refusals->missing) = true;
        if (!file.refusal.isEmpty() && !refusals->why.contains(file.refusal))
            refusals->why.append(file.refusal);
    }
    return allFound;
}

void LevelUp(ControlRecord& character, CharacterRecompute& recompute)
{
    QWidget* const window = recompute.Window();
    if (LevelRefusals refusals; !OKtoLevel(character, &refusals)) {
        // Why each file cannot be used, then what that means for the level.
        if (refusals.missing)
            refusals.why << kMissingClassesMessage;
        if (refusals.invalid)
            refusals.why << kInvalidClassFileMessage;
        MsgBox(refusals.why.join(QLatin1Char(' ')), window);
        return;
    }
    recompute.AddLostSkills();

    if (character.SelectedRow(kClasses) < 0) {
        // The main class's row (the last one, should the name stand twice).
        const QString mainClass = character.Text(u"ClassEdit"_s);
        int mainRow = -1;
        for (int row = 0; row < character.RowCount(kClasses); ++row)
            if (TextEquals(character.Cell(kClasses, row, 0), mainClass))
                mainRow = row;
        if (mainRow < 0) {
            MsgBox(NoClassRowMessage(mainClass), window);
            return;
        }
        character.SelectRow(kClasses, mainRow);
    }
    const int row = character.SelectedRow(kClasses);
    if (row < 0 || row >= character.RowCount(kClasses))
        return;
    const QString className = character.Cell(kClasses, row, 0);
    // A file that went bad since the rows were checked is told as the check tells it.
    const App::RulesFileToApply found = App::FindClassFileToApply(className);
    const QString& classFile = found.path;
    if (classFile.isEmpty()) {
        MsgBox(found.refusal.isEmpty() ? kClassFileNotFoundMessage : found.refusal, window);
        return;
    }
    // A file that can be used names its kind of class; a creature class must also give a base
    // attack multiplier the level can use.
    const bool creature = found.kind == QLatin1String(RulesFile::kCreatureClassType);
    if (creature && !ValidBaseAttackMultiplier(classFile)) {
        MsgBox(kInvalidClassFileMessage, window);
        return;
    }
    // A race file the program refuses to read gives the level nothing, as a missing one; the user
    // hears why, once.
    if (const QString refusal = App::FindRaceFileToApply(character.Text(u"RaceEdit"_s)).refusal; !refusal.isEmpty())
        MsgBox(refusal, window);
    // No upper limit: past the charts' twentieth row a class level keeps that row's base attack,
    // saves, spells and monk values, and a creature grows by its base attack multiplier.
    const std::int32_t classLevel = IntVal(character.Cell(kClasses, row, 1));
    const std::int32_t newLevel = std::int32_t(
        std::clamp<std::int64_t>(std::int64_t(classLevel) + 1, 1, std::numeric_limits<std::int32_t>::max()));
    character.SetText(u"LevelEdit"_s, NumText(std::int64_t(IntVal(character.Text(u"LevelEdit"_s))) + 1));
    character.SetCell(kClasses, row, 1, NumText(newLevel));
    try {
        if (creature)
            LevelCRclass(character, recompute, className, newLevel, classFile);
        else
            LevelCHclass(character, recompute, className, newLevel, classFile);
    } catch (const ExpressionError& error) {
        // What the level wrote before the failure stays; the race's items are not added.
        MsgBox(LevelFailedMessage(className, error.getText()), window);
        return;
    }
    LevelRaceItems(character, recompute, className, newLevel);
}

void MultiClass(ControlRecord& character, CharacterRecompute& recompute)
{
    const ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(recompute.Window(), u"Classes"_s);
    if (!choice.chosen || choice.item.isEmpty() || character.FindRow(kClasses, 0, choice.item) >= 0)
        return;
    // A class whose file cannot be used could never be leveled: one gone since the chooser listed it,
    // or something else put in its place (a folder, a pipe: the lookup passes over them, so what
    // stands where the chooser listed the file says why), refused, not the user's to read, or holding
    // no class. It is not added, and the user hears why.
    if (const App::RulesFileToApply found = App::FindClassFileToApply(choice.item); found.path.isEmpty()) {
        QString why = found.refusal;
        if (why.isEmpty()) {
            OutsideFiles::Refusal refusal = OutsideFiles::Refusal::Missing;
            if (!choice.path.isEmpty() && OutsideFiles::Check(choice.path, OutsideFiles::Kind::RulesData)
                                              == OutsideFiles::Refusal::NotAFile)
                refusal = OutsideFiles::Refusal::NotAFile;
            why = OutsideFiles::RefusalMessage(choice.item, OutsideFiles::Kind::RulesData, refusal);
        }
        MsgBox(why, recompute.Window());
        return;
    }
    character.SelectRow(kClasses, character.AddRow(kClasses, {choice.item, u"0"_s}));
}

void LevelCHclass(ControlRecord& character, CharacterRecompute& recompute, const QString& className, int classLevel,
                  const QString& classFile)
{
    Application target(character, recompute, GenerationOptions{});
    const QString raceBonus = RaceBonusTextOf(target.RaceFile());
    // The feat and ability point of the total level: every third and every fourth.
    const std::int32_t total = IntVal(character.Text(u"LevelEdit"_s));
    if (total > 0 && total % 3 == 0)
        character.AddNumber(u"NumberOfFeatsEdit"_s, 1);
    if (total > 0 && total % 4 == 0)
        character.AddNumber(u"BonusAbilityEdit"_s, 1);

    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile, OutsideFiles::Kind::RulesData);
    LevelRun run{target, in, className, classLevel, QFileInfo(classFile).fileName(), raceBonus, -1, {}, false};
    target.WithTexts([&] { ReadSections(in, kLevelSteps, run); });
    in.Close();

    LevelBaseAttacksAndSaves(character);
    if (run.bonusPowerPoints)
        LevelBonusPowerPoints(run);
    recompute.ClassListChange();
    recompute.MonkUpdate();
}

void LevelCRclass(ControlRecord& character, CharacterRecompute& recompute, const QString& /*className*/, int classLevel,
                  const QString& classFile)
{
    Application target(character, recompute, GenerationOptions{});
    LevelCreatureHitDie(target, classLevel, classFile);
    LevelBaseAttacksAndSaves(character);
}

void LevelRaceItems(ControlRecord& character, CharacterRecompute& recompute, const QString& className, int classLevel)
{
    Application target(character, recompute, GenerationOptions{});
    const QString path = target.RaceFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    RaceLevelRun run{target, className, classLevel, {}};
    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
        ReadSections(in, kRaceLevelSteps, run);
        in.Close();
    });
}

void LevelBaseAttacksAndSaves(ControlRecord& character)
{
    for (const char16_t* control : {u"FortBaseSaveEdit", u"RefBaseSaveEdit", u"WillBaseSaveEdit",
                                    u"NumberAttacksEdit", u"BaseAttackBonusEdit"})
        character.SetText(QString::fromUtf16(control), u"0"_s);
    for (int row = 0; row < character.RowCount(kClasses); ++row) {
        const double level = Val(character.Cell(kClasses, row, 1));
        if (!(level > 0))
            continue;
        const QString file = App::FindClassFileToApply(character.Cell(kClasses, row, 0)).path;
        if (file.isEmpty())
            continue;
        ChartRun run{character, level};
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(file, OutsideFiles::Kind::RulesData);
        ReadSections(in, kChartSteps, run);
        in.Close();
    }
    const double base = character.Number(u"BaseAttackBonusEdit"_s);
    character.SetText(u"NumberAttacksEdit"_s, base == 0 ? u"1"_s : NumText(std::ceil(base / 5)));
}

} // namespace ClassApply

namespace {
// The sheet's Level+ and Multi Class buttons hand their sheet here.
const bool kLevelingRegistered = [] {
    App::SetLevelUpHandler(
        [](CharacterWindow* sheet) { ClassApply::LevelUp(sheet->Record(), sheet->Recomputing()); });
    App::SetMultiClassHandler(
        [](CharacterWindow* sheet) { ClassApply::MultiClass(sheet->Record(), sheet->Recomputing()); });
    return true;
}();
} // namespace
