#include "classapply/SharedSteps.h"

#include "classapply/ApplyTarget.h"
#include "classapply/Leveling.h"
#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SpellChart.h"

#include <QSet>

using Sections::Fields;

using namespace Qt::StringLiterals;

namespace ClassApply {

QString ClassFileKind(const QString& classFile)
{
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(classFile);
    QString kind;
    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        if (!TextBeginsWith(line, u"#")) {
            kind = std::move(line);
            break;
        }
    }
    in.Close();
    return kind;
}

void AddToSpeed(ApplyTarget& t, double gain)
{
    ListBox* moves = t.List("MovementModeList");
    if (moves->ListCount() == 0)
        return;
    moves->SetCell(0, 1, NumText(Val(moves->Cell(0, 1)) + gain));
}

void AppendMissingLines(ApplyTarget& t, std::string_view control, const QStringList& lines)
{
    QString text = t.Text(control);
    const QString before = text;
    for (const QString& line : lines)
        if (!TextContains(text, line))
            AppendLine(text, line);
    if (text != before)
        t.SetText(control, text);
}

void AppendNotes(ApplyTarget& t, const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    constexpr std::string_view control = "RaceandClassNotesEdit";
    QString notes = t.Text(control);
    if (!notes.isEmpty())
        notes += QString(2, kCR);
    notes += heading;
    for (const QString& line : lines)
        notes += kCR + line;
    t.SetText(control, notes);
}

void WriteUnarmedAttacks(ApplyTarget& t)
{
    t.SetText("SAtypeEdit", u"Monk"_s);
    const double base = t.Number("BaseAttackBonusEdit");
    std::int64_t b = ToInt32(base);
    const std::int64_t d = ToInt32(t.Number("MeleeAttackBonusEdit") - base);
    QString values = App::SignString(NumText(b + d));
    int count = 1;
    for (b -= 3; b >= 0 && count < App::kMaxIterativeAttacks; b -= 3, ++count)
        values += u'/' + App::SignString(NumText(b + d));
    t.SetText("SAspecialpropEdit", NumText(count) + u" Unarmed Attacks "_s + values);
    t.sheet->MonkUpdate();
}

std::int32_t KeyAbilityModifier(const ApplyTarget& t, const QString& key)
{
    static constexpr std::pair<QStringView, std::string_view> kModifiers[] = {
        {u"STR", "STRmodEdit"}, {u"DEX", "DEXmodEdit"}, {u"CON", "CONmodEdit"},
        {u"INT", "INTmodEdit"}, {u"WIS", "WISmodEdit"}, {u"CHA", "CHAmodEdit"},
    };
    for (const auto& [ability, control] : kModifiers)
        if (TextEquals(key, ability))
            return IntVal(t.Text(control));
    return 0;
}

std::int64_t BonusPowerPointsAtStep(std::int64_t m, std::int64_t step)
{
    if (m < 1 || step < 1 || step > m)
        return 0;
    // Walking down from step m, three of every four steps take 2 points off.
    const std::int64_t down = m - step;
    return 2 * m - 1 - 2 * (down - down / 4);
}

void AdjustRaceCasterLevel(ApplyTarget& t, const QString& row)
{
    const Fields f(row, u';');
    const QString className = f(1);
    ListBox* spells = t.List("SpellListBox");
    for (int first = 0; first + SpellChart::kLevelRow < spells->ListCount(); first += SpellChart::kGroupRows) {
        if (!TextEquals(spells->Cell(first, 0), className))
            continue;
        const int levelRow = first + SpellChart::kLevelRow;
        const int casterLevel = SpellChart::CasterLevel(spells->Cell(levelRow, 0));
        spells->SetCell(levelRow, 0, u"Spell Level:"_s + NumText(ToInt32(casterLevel + Val(f(2)))));
        App::ReadSpellChart(t.sheet, className);
    }
}

void MarkLevelClassSkills(ApplyTarget& t, const QStringList& names)
{
    ListBox* skills = t.List("SkillsListBox");
    QSet<QString> told;
    for (const QString& name : names) {
        bool found = false;
        for (int row = 0; row < skills->ListCount() && !found; ++row) {
            if (TextEquals(skills->Cell(row, 1), name)) {
                skills->SetCell(row, 0, u"C"_s);
                found = true;
            }
        }
        if (!found && !told.contains(name)) {
            told.insert(name);
            MsgBox(MissingSkillMessage(name), t.sheet);
        }
    }
}

void ApplySpecialAbilityRows(ApplyTarget& t, const QStringList& rows, double fromLevel, double toLevel)
{
    QStringList abilities, feats;
    int bonusFeats = 0;
    for (const QString& row : rows) {
        const Fields f(row, u',');
        const double level = Val(f(1));
        if (level < fromLevel || level > toLevel)
            continue;
        const QString text = f(2);
        if (!TextContains(text, u"Feat"))
            abilities << text;
        else if (TextEquals(text, u"Bonus Feat"))
            ++bonusFeats;
        else
            feats << text;
    }
    t.AppendLines("SpecialAbilEdit", abilities);
    t.AppendLines("FeatsEdit", feats);
    if (bonusFeats > 0)
        t.AddNumber("NumberOfFeatsEdit", bonusFeats);
}

} // namespace ClassApply
