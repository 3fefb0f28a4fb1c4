#include "classapply/SharedSteps.h"

#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "core/AppCore.h"
#include "core/ControlRecord.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "rulesdata/Sections.h"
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

void AddToSpeed(ControlRecord& r, double gain)
{
    const QString moves = u"MovementModeList"_s;
    if (r.RowCount(moves) == 0)
        return;
    r.SetCell(moves, 0, 1, NumText(Val(r.Cell(moves, 0, 1)) + gain));
}

void AppendMissingLines(ControlRecord& r, const QString& control, const QStringList& lines)
{
    QString text = r.Text(control);
    const QString before = text;
    for (const QString& line : lines)
        if (!TextContains(text, line))
            AppendLine(text, line);
    if (text != before)
        r.SetText(control, text);
}

void AppendNotes(ControlRecord& r, const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const QString control = u"RaceandClassNotesEdit"_s;
    QString notes = r.Text(control);
    if (!notes.isEmpty())
        notes += QString(2, kCR);
    notes += heading;
    for (const QString& line : lines)
        notes += kCR + line;
    r.SetText(control, notes);
}

void WriteUnarmedAttacks(Application& t)
{
    ControlRecord& r = t.record;
    r.SetText(u"SAtypeEdit"_s, u"Monk"_s);
    const double base = r.Number(u"BaseAttackBonusEdit"_s);
    std::int64_t b = ToInt32(base);
    const std::int64_t d = ToInt32(r.Number(u"MeleeAttackBonusEdit"_s) - base);
    QString values = App::SignString(NumText(b + d));
    int count = 1;
    for (b -= 3; b >= 0 && count < App::kMaxIterativeAttacks; b -= 3, ++count)
        values += u'/' + App::SignString(NumText(b + d));
    r.SetText(u"SAspecialpropEdit"_s, NumText(count) + u" Unarmed Attacks "_s + values);
    t.recompute.MonkUpdate();
}

std::int32_t KeyAbilityModifier(const ControlRecord& r, const QString& key)
{
    static constexpr std::pair<QStringView, QStringView> kModifiers[] = {
        {u"STR", u"STRmodEdit"}, {u"DEX", u"DEXmodEdit"}, {u"CON", u"CONmodEdit"},
        {u"INT", u"INTmodEdit"}, {u"WIS", u"WISmodEdit"}, {u"CHA", u"CHAmodEdit"},
    };
    for (const auto& [ability, control] : kModifiers)
        if (TextEquals(key, ability))
            return IntVal(r.Text(control.toString()));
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

void AdjustRaceCasterLevel(ControlRecord& r, const QString& row)
{
    const Fields f(row, u';');
    const QString className = f(1);
    const QString spells = u"SpellListBox"_s;
    for (int first = 0; first + SpellChart::kLevelRow < r.RowCount(spells); first += SpellChart::kGroupRows) {
        if (!TextEquals(r.Cell(spells, first, 0), className))
            continue;
        const int levelRow = first + SpellChart::kLevelRow;
        const int casterLevel = SpellChart::CasterLevel(r.Cell(spells, levelRow, 0));
        r.SetCell(spells, levelRow, 0, u"Spell Level:"_s + NumText(ToInt32(casterLevel + Val(f(2)))));
        App::ReadSpellChart(r, className);
    }
}

void MarkLevelClassSkills(Application& t, const QStringList& names)
{
    ControlRecord& r = t.record;
    const QString skills = u"SkillsListBox"_s;
    QSet<QString> told;
    for (const QString& name : names) {
        const int row = r.FindRow(skills, 1, name);
        if (row >= 0) {
            r.SetCell(skills, row, 0, u"C"_s);
        } else if (!told.contains(name)) {
            told.insert(name);
            MsgBox(MissingSkillMessage(name), t.recompute.Window());
        }
    }
}

void ApplySpecialAbilityRows(ControlRecord& r, const QStringList& rows, double fromLevel, double toLevel)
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
    r.AppendLines(u"SpecialAbilEdit"_s, abilities);
    r.AppendLines(u"FeatsEdit"_s, feats);
    if (bonusFeats > 0)
        r.AddNumber(u"NumberOfFeatsEdit"_s, bonusFeats);
}

} // namespace ClassApply
