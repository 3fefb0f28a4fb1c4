#include "classapply/RaceAppliers.h"

#include "classapply/ApplyTarget.h"
#include "classapply/SharedSteps.h"
#include "core/AppCore.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SpellChart.h"

#include <QTextCursor>
#include <QTextEdit>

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

// One row of random powers draws at most this many, whatever count the file gives.
constexpr int kMaxPowerDraws = 100;

constexpr std::string_view kRaceInfo = "RaceInfoEdit";
constexpr std::string_view kSpecialAbilities = "SpecialAbilEdit";

// --- Before the class -------------------------------------------------------------------------

struct FirstPass {
    ApplyTarget& t;
    QString raceName;
    QStringList powers; // the random powers read so far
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
void AddRows(ApplyTarget& t, std::string_view list, const QStringList& lines)
{
    ListBox* rows = t.List(list);
    for (const QString& line : lines) {
        const Fields f(line, u';');
        const int row = rows->AddRow({f(1)});
        rows->SetCell(row, 1, f(2));
    }
}

// A block of the race information: the bold label on a line of its own, then the lines in plain
// style, one per line.
void RaceInformation(ApplyTarget& t, const QString& label, const QStringList& lines)
{
    if (!t.Text(kRaceInfo).isEmpty())
        t.AppendStyled(kRaceInfo, QString(kCR), false);
    t.AppendStyled(kRaceInfo, label, true);
    QString plain;
    for (const QString& line : lines)
        plain += kCR + line;
    if (!plain.isEmpty())
        t.AppendStyled(kRaceInfo, plain, false);
}

// A whole number from the lower to the higher of two bounds, every value as likely.
std::int64_t Between(const QString& first, const QString& second)
{
    std::int64_t low = ToInt32(Val(first));
    std::int64_t high = ToInt32(Val(second));
    if (high < low)
        std::swap(low, high);
    const std::int64_t span = std::min<std::int64_t>(high - low + 1, std::numeric_limits<std::int32_t>::max());
    return low + DrawRow(int(span));
}

void Height(FirstPass& run, const QStringList& lines)
{
    const std::int64_t inches = Between(lines[0], lines[1]);
    const std::int64_t feet = inches / 12;
    run.t.SetText("HeightEdit", NumText(feet) + u" ft. "_s + NumText(inches - 12 * feet) + u" in."_s);
}

void Weight(FirstPass& run, const QStringList& lines)
{
    run.t.SetText("WeightEdit", NumText(Between(lines[0], lines[1])) + u" lbs."_s);
}

// Rows "level;count": each row up to the character level draws its count of powers from the list.
void PowersByLevel(FirstPass& run, const QStringList& lines)
{
    QStringList drawn;
    for (const QString& line : lines) {
        const Fields f(line, u';');
        if (Val(f(1)) > run.t.level || run.powers.isEmpty())
            continue;
        const double count = std::min<double>(std::floor(Val(f(2))), kMaxPowerDraws);
        for (int i = 1; i <= count; ++i)
            drawn << run.powers[DrawRow(int(run.powers.size()))] + u" [Race Ability]"_s;
    }
    run.t.AppendLines(kSpecialAbilities, drawn);
}

void RaceNotes(FirstPass& run, const QStringList& lines)
{
    AppendNotes(run.t, u"Race Notes: "_s + run.raceName, lines);
}

constexpr SectionStep<FirstPass> kFirstPassSteps[] = {
    {u"SpecialAbilitiesStart", Shape::List, u"SpecialAbilitiesEnd", 0,
     [](FirstPass& run, const QStringList& lines) {
         run.t.AppendLines(kSpecialAbilities, Suffixed(lines, u" [Race Ability]"_s));
     }},
    {u"FeatsStart", Shape::List, u"FeatsEnd", 0,
     [](FirstPass& run, const QStringList& lines) {
         run.t.AppendLines("FeatsEdit", Suffixed(lines, u" [Race Feat]"_s));
     }},
    {u"SavingThrowBonusesStart", Shape::Values, {}, 3,
     [](FirstPass& run, const QStringList& lines) {
         run.t.AddNumber("FortMiscModEdit", Val(lines[0]));
         run.t.AddNumber("RefMiscModEdit", Val(lines[1]));
         run.t.AddNumber("WillMiscModEdit", Val(lines[2]));
     }},
    {u"CondSaveBonusesListStart", Shape::List, u"CondSaveBonusesListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { AddRows(run.t, "CondSaveList", lines); }},
    {u"VisionStart", Shape::List, u"VisionEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Vision:"_s, lines); }},
    {u"LanguagesStart", Shape::List, u"LanguagesEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Languages:"_s, lines); }},
    {u"EnemiesStart", Shape::List, u"EnemiesEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Racial Enemies:"_s, lines); }},
    {u"RaceSizeStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.SetText("SizeEdit", lines[0]); }},
    {u"MovementListStart", Shape::List, u"MovementListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { AddRows(run.t, "MovementModeList", lines); }},
    {u"NaturalArmorStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.AddNumber("ACnaturalArEdit", Val(lines[0])); }},
    {u"MiscACadjustmentStart", Shape::Values, {}, 1,
     [](FirstPass& run, const QStringList& lines) { run.t.AddNumber("ACmiscModEdit", Val(lines[0])); }},
    {u"MinMaxHeightStart", Shape::Values, {}, 2, &Height},
    {u"MinMaxWeightStart", Shape::Values, {}, 2, &Weight},
    {u"FavoredClassStart", Shape::List, u"FavoredClassEnd", 0,
     [](FirstPass& run, const QStringList& lines) { RaceInformation(run.t, u"Favored Class:"_s, lines); }},
    {u"SpellListStart", Shape::List, u"SpellListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { run.t.AppendLines("SpellListEdit", lines); }},
    {u"RNDpowersListStart", Shape::List, u"RNDpowersListEnd", 0,
     [](FirstPass& run, const QStringList& lines) { run.powers << lines; }},
    {u"RNDpowersPerLevelListStart", Shape::List, u"RNDpowersPerLevelListEnd", 0, &PowersByLevel},
    {u"NotesStart", Shape::List, u"NotesEnd", 0, &RaceNotes},
};

// New text in the race information starts without bold, italic or underline.
void PlainInsertion(ApplyTarget& t)
{
    auto* info = t.Find<QTextEdit>(kRaceInfo);
    QTextCursor cursor = info->textCursor();
    cursor.movePosition(QTextCursor::End);
    info->setTextCursor(cursor);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    info->mergeCurrentCharFormat(plain);
}

// --- After the class --------------------------------------------------------------------------

struct SecondPass {
    ApplyTarget& t;
};

// Rows "X or 0;skill;adjustment": "X" makes the skill a class skill; the adjustment is added to
// the skill's miscellaneous modifier. Then the sheet recomputes its skill totals.
void SkillAdjustments(SecondPass& run, const QStringList& lines)
{
    ApplyTarget& t = run.t;
    ListBox* skills = t.List("SkillsListBox");
    const int rows = skills->ListCount();
    for (const QString& line : lines) {
        const Fields f(line, u';');
        const QString skill = f(2);
        for (int row = 0; row < rows; ++row) {
            if (!TextEquals(skills->Cell(row, 1), skill))
                continue;
            if (TextEquals(f(1), u"X"))
                skills->SetCell(row, 0, u"C"_s);
            skills->SetCell(row, 6, NumText(Val(skills->Cell(row, 6)) + Val(f(3))));
            break;
        }
    }
    t.sheet->UpdateSkillListbox();
}

void HitPointAdjustment(SecondPass& run, const QStringList& lines)
{
    if (TextEquals(lines[0], u"HitPointAdjustmentEnd"))
        return;
    QString detail;
    const std::int64_t sum = std::int64_t(run.t.extraHitPoints) + App::RollParcerMain(lines[0], detail);
    run.t.extraHitPoints = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
}

// Rows "X or 0;name;damage;critical;range;type;special properties" go to weapon slots 3, 2 and 1:
// into an empty slot, or over the class's weapon when the row is marked "X".
void NaturalAttacks(SecondPass& run, const QStringList& lines)
{
    static constexpr std::string_view kControls[] = {"WeaponNameEdit",  "WeaponDamageEdit", "WeaponCriticalEdit",
                                                     "WeaponRangeEdit", "WeaponTypeEdit",   "WeaponSpecialPropertiesEdit"};
    ApplyTarget& t = run.t;
    int slot = CharacterW::kSlots;
    for (const QString& line : lines) {
        if (slot < 1)
            break;
        const Fields f(line, u';');
        if (t.Text(kControls[0], slot).isEmpty() || TextEquals(f(1), u"X"))
            for (int n = 0; n < 6; ++n)
                t.SetText(kControls[n], f(n + 2), slot);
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

constexpr SectionStep<SecondPass> kSecondPassSteps[] = {
    {u"SkillAdjustmentListStart", Shape::List, u"SkillAdjustmentListEnd", 0, &SkillAdjustments},
    {u"WeaponProfStart", Shape::List, u"WeaponProfEnd", 0,
     [](SecondPass& run, const QStringList& lines) { AppendMissingLines(run.t, "WeaponProfEdit", lines); }},
    {u"ArmorProfStart", Shape::List, u"ArmorProfEnd", 0,
     [](SecondPass& run, const QStringList& lines) { AppendMissingLines(run.t, "ArmorProfEdit", lines); }},
    {u"HitPointAdjustmentStart", Shape::Values, {}, 1, &HitPointAdjustment},
    {u"NaturalAttackListStart", Shape::FirstRows, u"NaturalAttackListEnd", CharacterW::kSlots, &NaturalAttacks},
    {u"SpellLevelAdjustmentStart", Shape::List, u"SpellLevelAdjustmentEnd", 0, &SpellLevelAdjustments},
};

} // namespace

QString FindRaceFile(const QString& raceName)
{
    if (!Paths::IsBareFileName(raceName))
        return QString();
    QString path = Orlek::FindFolderItem(raceName, u":OakenmirrorData:RaceFiles"_s);
    if (path.isEmpty())
        path = Orlek::FindFolderItem(raceName, u":OakenmirrorData:UserData:RaceFiles"_s);
    return path;
}

void ReadInitalRaceItems(ApplyTarget& target)
{
    FirstPass run{target, target.Text("RaceEdit"), {}};
    target.List("MovementModeList")->DeleteAllRows();
    PlainInsertion(target);
    const QString path = target.RaceFile();
    if (path.isEmpty())
        return;

    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path);
    QString line = in.ReadLine();
    while (TextBeginsWith(line, u"#"))
        line = in.ReadLine();
    // The kind line; the race type follows it. A file without it is still applied.
    if (TextEquals(line, u"RaceFile"))
        target.SetText("RaceTypeEdit", in.ReadLine());
    ReadSections(in, kFirstPassSteps, run);
    in.Close();
}

void ReadFinalRaceItems(ApplyTarget& target)
{
    const QString path = target.RaceFile();
    if (path.isEmpty())
        return;
    SecondPass run{target};
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path);
    in.ReadLine(); // the kind line or the Open Gaming Content line; no section opens there
    ReadSections(in, kSecondPassSteps, run);
    in.Close();
}

} // namespace ClassApply
