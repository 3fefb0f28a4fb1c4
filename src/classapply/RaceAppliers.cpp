/*
 * Applies a race file to a character record in two passes, one on each side of the class. Each
 * pass is a table of section steps run by ReadSections: a step names the line that opens its
 * section, the shape of the lines and the function that takes them. The steps of a pass share one
 * state struct, through which they reach the Application with its record, texts and extra hit
 * points. ReadInitalRaceItems has to run before the class is applied and ReadFinalRaceItems after
 * it, since the second pass fills or adjusts what the class wrote.
 */
#include "classapply/RaceAppliers.h"

#include "classapply/Application.h"
#include "classapply/SharedSteps.h"
#include "core/AppCore.h"
#include "core/CharacterSlots.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Sections::Fields;
using Sections::ReadSections;
using Sections::SectionStep;
using Sections::Shape;

using namespace Qt::StringLiterals;

namespace ClassApply {
namespace {

const QString kRaceInfo = u"RaceInfoEdit"_s;
const QString kSpecialAbilities = u"SpecialAbilEdit"_s;

// --- Before the class -------------------------------------------------------------------------

struct FirstPass {
    Application& t;
    QString raceName;
    // Lives for the whole pass because two sections work on it: RNDpowersListStart fills its list,
    // and PowersByLevel draws from it.
    RacePowers powers;
};

QStringList Suffixed(const QStringList& lines, const QString& suffix)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines)
        out << line + suffix;
    return out;
}

// Rows "first;second" appended to a two-column list box.
void AddRows(ControlRecord& r, const QString& list, const QStringList& lines)
{
    for (const QString& line : lines) {
        // Fields are counted from 1 and cells from 0, so f(1) goes to column 0 and f(2) to column
        // 1.
        const Fields f(line, u';');
        const int row = r.AddRow(list, {f(1)});
        r.SetCell(list, row, 1, f(2));
    }
}

// A block of the race information: the bold label on a line of its own, then the lines in plain
// style, one per line.
void RaceInformation(Application& t, const QString& label, const QStringList& lines)
{
    // Only a text that already holds something gets a break first, so the first block starts at
    // the very top.
    if (!t.texts.IsEmpty(kRaceInfo))
        t.texts.AppendStyled(kRaceInfo, QString(kCR), false);
    t.texts.AppendStyled(kRaceInfo, label, true);
    // The break stands before each line, which also ends the label's line and leaves none after
    // the last. The next block therefore has to bring its own, and a block without lines is just
    // its label.
    QString plain;
    for (const QString& line : lines)
        plain += kCR + line;
    if (!plain.isEmpty())
        t.texts.AppendStyled(kRaceInfo, plain, false);
}

// A whole number from the lower to the higher of two bounds, every value as likely.
std::int64_t Between(const QString& first, const QString& second)
{
    // Held in 64 bits because the count of values between two 32-bit bounds may not fit in 32: the
    // full range holds 4294967296.
    std::int64_t low = ToInt32(Val(first));
    std::int64_t high = ToInt32(Val(second));
    // A file may give the bounds in either order.
    if (high < low)
        std::swap(low, high);
    // Both bounds count: 58 and 70 give a span of 13, and equal bounds a span of 1. The cap keeps
    // the cast to int below from overflowing; it shortens only ranges wider than an int can count.
    const std::int64_t span = std::min<std::int64_t>(high - low + 1, std::numeric_limits<std::int32_t>::max());
    return low + DrawRow(int(span));
}

void Height(FirstPass& run, const QStringList& lines)
{
    const std::int64_t inches = Between(lines[0], lines[1]);
    // Whole feet, with the rest left as inches: 67 inches give 5 and 67 - 60 = 7, written "5 ft. 7
    // in.".
    const std::int64_t feet = inches / 12;
    run.t.record.SetText(u"HeightEdit"_s, NumText(feet) + u" ft. "_s + NumText(inches - 12 * feet) + u" in."_s);
}

// Drawn independently of the height, so a tall character may turn out light. Reading lines[0] and
// lines[1] unchecked relies on the count of 2 in this section's table entry.
void Weight(FirstPass& run, const QStringList& lines)
{
    run.t.record.SetText(u"WeightEdit"_s, NumText(Between(lines[0], lines[1])) + u" lbs."_s);
}

// Rows "level;count": each row up to the character level draws its count of powers from the list.
void PowersByLevel(FirstPass& run, const QStringList& lines)
{
    QStringList drawn;
    for (const QString& line : lines) {
        // Asked once for every row, also for one above the character's level. A refusal ends the
        // list, but the powers drawn so far are still written below.
        if (!run.powers.TakeRow())
            break;
        const Fields f(line, u';');
        // A row above the level is passed over rather than ending the loop, so rows need no order.
        // At level 5, "1;1" and "4;2" draw while "6;1" does not.
        if (Val(f(1)) <= run.t.level)
            run.powers.Draw(Val(f(2)), drawn);
    }
    run.t.texts.Append(kSpecialAbilities, drawn);
}

void RaceNotes(FirstPass& run, const QStringList& lines)
{
    AppendNotes(run.t, u"Race Notes: "_s + run.raceName, lines);
}

// List sections run to their end marker and carry a count of 0; Values sections have no end marker
// and take the given number of lines. The functions capture nothing, so whatever one section
// leaves for another must go through FirstPass. Saves and armour class are added to the numbers
// already there, while size, height and weight replace the text.
constexpr SectionStep<FirstPass> kFirstPassSteps[] = {
    {u"SpecialAbilitiesStart", Shape::List, u"SpecialAbilitiesEnd", 0,
     [](FirstPass& run, const QStringList& lines) {
         run.t.texts.Append(kSpecialAbilities, Suffixed(lines, u" [Race Ability]"_s));
     }},
    {u"FeatsStart", Shape::List, u"FeatsEnd", 0,
     [](FirstPass& run, const QStringList& lines) {
         run.t.texts.Append(u"FeatsEdit"_s, Suffixed(lines, u" [Race Feat]"_s));
     }},
    {u"SavingThrowBonusesStart", Shape::Values, {}, 3,
     [](FirstPass& run, const QStringList& lines) {
         run.t.record.AddNumber(u"FortMiscModEdit"_s, Val(lines[0]));
         run.t.record.AddNumber(u"RefMiscModEdit"_s, Val(lines[1]));
         run.t.record.AddNumber(u"WillMiscModEdit"_s, Val(lines[2]));
     }},
    {u"CondSaveBonusesListStart", Shape::List, u"CondSaveBonusesListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { AddRows(run.t.record, u"CondSaveList"_s, lines); }},
    {u"VisionStart", Shape::List, u"VisionEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Vision:"_s, lines); }},
    {u"LanguagesStart", Shape::List, u"LanguagesEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Languages:"_s, lines); }},
    {u"EnemiesStart", Shape::List, u"EnemiesEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Racial Enemies:"_s, lines); }},
    {u"RaceSizeStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.record.SetText(u"SizeEdit"_s, lines[0]); }},
    {u"MovementListStart", Shape::List, u"MovementListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { AddRows(run.t.record, u"MovementModeList"_s, lines); }},
    {u"NaturalArmorStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.record.AddNumber(u"ACnaturalArEdit"_s, Val(lines[0])); }},
    {u"MiscACadjustmentStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.record.AddNumber(u"ACmiscModEdit"_s, Val(lines[0])); }},
    {u"MinMaxHeightStart", Shape::Values, {}, 2, &Height},
    {u"MinMaxWeightStart", Shape::Values, {}, 2, &Weight},
    {u"FavoredClassStart", Shape::List, u"FavoredClassEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Favored Class:"_s, lines); }},
    {u"SpellListStart", Shape::List, u"SpellListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { run.t.texts.Append(u"SpellListEdit"_s, lines); }},
    {u"RNDpowersListStart", Shape::List, u"RNDpowersListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { run.powers.list << lines; }},
    {u"RNDpowersPerLevelListStart", Shape::List, u"RNDpowersPerLevelListEnd", 0, &PowersByLevel},
    {u"NotesStart", Shape::List, u"NotesEnd", 0, &RaceNotes},
};

// --- After the class --------------------------------------------------------------------------

struct SecondPass {
    Application& t;
};

// Rows "X or 0;skill;adjustment": "X" makes the skill a class skill; the adjustment is added to
// the skill's miscellaneous modifier. The window's skill totals follow the rows written, as they
// follow every writer of them: they are worked out when the application's change ends.
void SkillAdjustments(SecondPass& run, const QStringList& lines)
{
    ControlRecord& r = run.t.record;
    const QString skills = u"SkillsListBox"_s;
    for (const QString& line : lines) {
        const Fields f(line, u';');
        const int row = r.FindRow(skills, 1, f(2));
        // A skill the sheet does not list is skipped; no row is added for it.
        if (row < 0)
            continue;
        // Any other mark leaves column 0 as it is, so a race never takes a class skill away.
        if (TextEquals(f(1), u"X"))
            r.SetCell(skills, row, 0, u"C"_s);
        // Applies to marked and unmarked rows alike: "X;Listen;2" on a modifier of 1 sets column 0
        // to "C" and column 6 to 3.
        r.SetCell(skills, row, 6, NumText(Val(r.Cell(skills, row, 6)) + Val(f(3))));
    }
}

void HitPointAdjustment(SecondPass& run, const QStringList& lines)
{
    // The section takes one line, whatever it is. When the section is empty that line is its end
    // marker, which must not be rolled as a formula.
    if (TextEquals(lines[0], u"HitPointAdjustmentEnd"))
        return;
    QString detail;
    // Added in 64 bits and then clamped, so an extreme roll stops at the 32-bit limits instead of
    // wrapping round. The detail text is required by the call and not used.
    const std::int64_t sum = std::int64_t(run.t.extraHitPoints) + App::RollParcerMain(lines[0], detail);
    run.t.extraHitPoints = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
}

// Rows "X or 0;name;damage;critical;range;type;special properties" go to weapon slots 3, 2 and 1:
// into an empty slot, or over the class's weapon when the row is marked "X".
void NaturalAttacks(SecondPass& run, const QStringList& lines)
{
    static const QString kControls[] = {u"WeaponNameEdit"_s,  u"WeaponDamageEdit"_s, u"WeaponCriticalEdit"_s,
                                        u"WeaponRangeEdit"_s, u"WeaponTypeEdit"_s,   u"WeaponSpecialPropertiesEdit"_s};
    Application& t = run.t;
    int slot = kCharacterSlots;
    for (const QString& line : lines) {
        if (slot < 1)
            break;
        const Fields f(line, u';');
        // Only the weapon's name decides whether a slot is empty.
        if (t.record.Text(kControls[0], slot).isEmpty() || TextEquals(f(1), u"X"))
            for (int n = 0; n < 6; ++n)
                t.record.SetText(kControls[n], f(n + 2), slot);
        // The slot is used up even when its row was not written: if the class filled slot 3, an
        // unmarked first row is dropped and the second row still goes to slot 2.
        --slot;
    }
}

// Rows "class;adjustment": every spell group of that class moves its caster level and reads its
// chart again.
void SpellLevelAdjustments(SecondPass& run, const QStringList& lines)
{
    for (const QString& line : lines)
        AdjustRaceCasterLevel(run.t, line);
}

// The natural attacks are limited to as many rows as there are weapon slots.
constexpr SectionStep<SecondPass> kSecondPassSteps[] = {
    {u"SkillAdjustmentListStart", Shape::List, u"SkillAdjustmentListEnd", 0, &SkillAdjustments},
    {u"WeaponProfStart", Shape::List, u"WeaponProfEnd", 0,
     [](SecondPass& run, const QStringList& lines) { run.t.texts.AppendMissing(u"WeaponProfEdit"_s, lines); }},
    {u"ArmorProfStart", Shape::List, u"ArmorProfEnd", 0,
     [](SecondPass& run, const QStringList& lines) { run.t.texts.AppendMissing(u"ArmorProfEdit"_s, lines); }},
    {u"HitPointAdjustmentStart", Shape::Values, {}, 1, &HitPointAdjustment},
    {u"NaturalAttackListStart", Shape::FirstRows, u"NaturalAttackListEnd", kCharacterSlots, &NaturalAttacks},
    {u"SpellLevelAdjustmentStart", Shape::List, u"SpellLevelAdjustmentEnd", 0, &SpellLevelAdjustments},
};

} // namespace

// The name may come from an editable field, so anything but a bare file name is turned away before
// a folder is searched. A shipped race file wins over a user's file of the same name.
QString FindRaceFile(const QString& raceName)
{
    if (!Paths::IsBareFileName(raceName))
        return QString();
    QString path = Orlek::FindFolderItem(raceName, u":OakenmirrorData:RaceFiles"_s);
    if (path.isEmpty())
        path = Orlek::FindFolderItem(raceName, u":OakenmirrorData:UserData:RaceFiles"_s);
    return path;
}

// The movement modes are emptied before the file is looked up, so a character without a race file
// keeps none from before. The line tested for the kind is used up whether or not it matches, and
// the sections are read from what follows.
void ReadInitalRaceItems(Application& target)
{
    FirstPass run{target, target.record.Text(u"RaceEdit"_s), {}};
    target.record.DeleteAllRows(u"MovementModeList"_s);
    const QString path = target.RaceFile();
    if (path.isEmpty())
        return;

    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
        QString line = in.ReadLine();
        while (TextBeginsWith(line, u"#"))
            line = in.ReadLine();
        // The kind line; the race type follows it. A file without it is still applied.
        if (TextEquals(line, u"RaceFile"))
            target.record.SetText(u"RaceTypeEdit"_s, in.ReadLine());
        ReadSections(in, kFirstPassSteps, run);
        in.Close();
    });
}

// Reads the file again from its start with the second table. The hit points gathered here stay in
// the Application, from which ReadClassFile copies them to its outcome once this pass is over.
void ReadFinalRaceItems(Application& target)
{
    const QString path = target.RaceFile();
    if (path.isEmpty())
        return;
    SecondPass run{target};
    target.WithTexts([&] {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
        in.ReadLine(); // the kind line or the Open Gaming Content line; no section opens there
        ReadSections(in, kSecondPassSteps, run);
        in.Close();
    });
}

} // namespace ClassApply
