/*
 * Turns section rows into changes of a character's record. Most functions take the Application,
 * read cells and numbers through its record, and append longer text through its texts; the others
 * only compute a value from their arguments. RacePowers is the exception that keeps state between
 * calls: its row and draw counters run across one whole application, so the same object has to
 * serve all of that application's rows.
 */
#include "classapply/SharedSteps.h"

#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "core/AppCore.h"
#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "rulesdata/Sections.h"
#include "sheet/logic/SpellChart.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using Sections::Fields;

using namespace Qt::StringLiterals;

namespace ClassApply {

QString SpellTypeCell(const QString& valueLine)
{
    return u"Type:"_s + (valueLine == u"SpellTypeEnd" ? QString() : valueLine);
}

void AddToSpeed(ControlRecord& r, double gain)
{
    const QString moves = u"MovementModeList"_s;
    if (r.RowCount(moves) == 0)
        return;
    r.SetCell(moves, 0, 1, NumText(Val(r.Cell(moves, 0, 1)) + gain));
}

void AppendNotes(Application& t, const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const QString control = u"RaceandClassNotesEdit"_s;
    // Earlier notes end with a blank line before the heading.
    QStringList block;
    if (!t.texts.IsEmpty(control))
        block << QString();
    block << heading << lines;
    t.texts.Append(control, block);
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
    // Only the base decides how many attacks there are; the melee modifiers in d shift each value.
    // With a base of 8 and a melee bonus of 10, d is 2 and b runs 8, 5, 2, giving 10, 7 and 4,
    // unless the cap ends the row sooner. The first value stands even when the base is negative.
    for (b -= 3; b >= 0 && count < App::kMaxIterativeAttacks; b -= 3, ++count)
        values += u'/' + App::SignString(NumText(b + d));
    r.SetText(u"SAspecialpropEdit"_s, NumText(count) + u" Unarmed Attacks "_s + values);
    t.Recomputing().MonkUpdate();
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
    // For m = 6, steps 6 down to 1 give 11, 9, 7, 5, 5 and 3: at step 2 down reaches 4, down / 4
    // becomes 1 and cancels that step's 2 points.
    return 2 * m - 1 - 2 * (down - down / 4);
}

void AdjustRaceCasterLevel(Application& t, const QString& row)
{
    ControlRecord& r = t.record;
    const Fields f(row, u';');
    const QString className = f(1);
    const QString spells = u"SpellListBox"_s;
    // The bound tests the level row rather than the group's first row, so a cut-off last group
    // without one is left alone. The search goes on after a match, since a class may have several
    // groups.
    for (int first = 0; first + SpellChart::kLevelRow < r.RowCount(spells); first += SpellChart::kGroupRows) {
        if (!TextEquals(r.Cell(spells, first, 0), className))
            continue;
        const int levelRow = first + SpellChart::kLevelRow;
        const int casterLevel = SpellChart::CasterLevel(r.Cell(spells, levelRow, 0));
        const std::int32_t moved = SpellChart::MovedCasterLevel(casterLevel, SpellChart::AdjustmentLevels(f(2)));
        r.SetCell(spells, levelRow, 0, u"Spell Level:"_s + NumText(moved));
        t.ReadSpellChart(className);
    }
}

// Level 5 moved 3 times by -1 gives 2. Both factors become doubles before multiplying, so the
// product cannot overflow an integer.
std::int32_t MoveCasterLevel(std::int32_t level, std::int32_t levels, std::int64_t steps)
{
    // Every move is the same whole number, so the moves add up; a sum too large for a double's
    // exact digits is far outside 32 bits, where it is held anyway.
    return ToInt32(double(level) + double(levels) * double(steps));
}

void MarkLevelClassSkills(Application& t, const QStringList& names)
{
    ControlRecord& r = t.record;
    const QString skills = u"SkillsListBox"_s;
    // Lives for this call only, so a name missing at one level is reported again by a later call.
    QSet<QString> told;
    for (const QString& name : names) {
        const int row = r.FindRow(skills, 1, name);
        if (row >= 0) {
            r.SetCell(skills, row, 0, u"C"_s);
        } else if (!told.contains(name)) {
            told.insert(name);
            MsgBox(MissingSkillMessage(name), t.Window());
        }
    }
}

void ApplySpecialAbilityRows(Application& t, const QStringList& rows, double fromLevel, double toLevel)
{
    QStringList abilities, feats;
    int bonusFeats = 0;
    for (const QString& row : rows) {
        const Fields f(row, u',');
        const double level = Val(f(1));
        if (level < fromLevel || level > toLevel)
            continue;
        const QString text = f(2);
        // The order of the tests matters: "Bonus Feat" contains "Feat" too, so it must be matched
        // whole before the last branch, which would otherwise list it as a feat by name instead of
        // counting it.
        if (!TextContains(text, u"Feat"))
            abilities << text;
        else if (TextEquals(text, u"Bonus Feat"))
            ++bonusFeats;
        else
            feats << text;
    }
    t.texts.Append(u"SpecialAbilEdit"_s, abilities);
    t.texts.Append(u"FeatsEdit"_s, feats);
    if (bonusFeats > 0)
        t.record.AddNumber(u"NumberOfFeatsEdit"_s, bonusFeats);
}

bool RacePowers::TakeRow()
{
    if (rows >= kMaxPowerRows)
        return false;
    ++rows;
    return true;
}

void RacePowers::Draw(double count, QStringList& drawn)
{
    if (list.isEmpty())
        return;
    // Held to the row limit while still a double, so a huge count never reaches the conversion to
    // int.
    const double wanted = std::min<double>(std::floor(count), kMaxPowerDrawsPerRow);
    // With 1950 powers drawn and a count of 120, the row limit gives 100 and the remaining total
    // gives 50, so 50 are drawn. As n never exceeds what remains, draws stays within
    // kMaxPowerDraws and the difference never turns negative.
    const int n = std::min(wanted > 0 ? int(wanted) : 0, kMaxPowerDraws - draws);
    // Nothing is taken out of the list, so the same power can be drawn more than once.
    for (int i = 0; i < n; ++i)
        drawn << list[DrawRow(int(list.size()))] + u" [Race Ability]"_s;
    draws += n;
}

} // namespace ClassApply
