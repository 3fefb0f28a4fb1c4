// The skills list of the sheet: filling it from the skill list file, adding the active skills a
// sheet lacks, keeping the Ability Mod and Skill Mod columns in step with the abilities, the rank
// buttons and the count of skill points used.
//
// A row of SkillsListBox holds seven text cells: class mark ("C", "X" or empty), skill name, key
// ability code, skill total, key ability modifier, ranks, miscellaneous modifier. The skill list
// file is read anew at every fill and every rescan; the sheet keeps no copy of it.
//
// A total is in step with its row whoever changed the row: the totals and the points used are a
// figure (platform/Figures.h) that follows the rows' marks, Ability Mod, Ranks and Misc mod. A value
// the user stores (Return, Tab, a click elsewhere, a command that stores the open cell), a rank
// button, and a row the program writes (Level+ marking class skills, race application, an import's
// feats) or adds or removes make them stale, and they are worked out once when that change ends,
// before a command that stored the open cell goes on. What the sheet, the file, the stat block and
// the printed page show is what the cells hold.
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "rulesdata/SkillList.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/layout/SkillColumns.h"
#include "sheet/logic/KeyAbility.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

using namespace SkillColumns;

// The rows' totals (Ability Mod + Ranks + Misc mod) as text, one row after another: a total alike to
// the one before shares its text, so a long list of like rows holds one text of a total, not one a
// row, and working it out costs no new text.
class Totals {
public:
    // The total of `row`, whose Ranks read as `ranks`.
    const QString& Of(const ListBox* list, int row, double ranks)
    {
        const double sum = Val(list->Cell(row, kAbilityMod)) + ranks + Val(list->Cell(row, kMisc));
        if (m_text.isNull() || sum != m_sum) {
            m_sum = sum;
            m_text = NumText(sum);
        }
        return m_text;
    }
    const QString& Of(const ListBox* list, int row) { return Of(list, row, Val(list->Cell(row, kRanks))); }

private:
    double m_sum = 0;
    QString m_text;
};

// Whether the row's Skill Mod shows `total`, its sum: the sum's own text, or an empty cell for a sum
// of 0 (an empty cell counts 0, as a file's rows of empty cells hold it; writing "0" into each of
// them would cost a long list room for the cells up to it in every row).
bool ShowsTotal(const ListBox* list, int row, const QString& total)
{
    const QString shown = list->Cell(row, kTotal);
    return shown == total || (shown.isEmpty() && total == u"0");
}

} // namespace

void CharacterW::SkillsListBox_Open()
{
    PopulateSkillsList();
}

void CharacterW::PopulateSkillsList()
{
    const QString zero = QStringLiteral("0");
    for (const SkillRecord& skill : SkillList::ReadActive())
        SkillsListBox->AddRow({QString(), skill.name, skill.ability, zero, zero, zero, zero});
}

void CharacterW::AddLostSkills(int firstFigured)
{
    const QString zero = QStringLiteral("0");
    // The names the list holds, gathered once: a long list is gone over once, not once a skill.
    QSet<QString> held;
    const int rows = SkillsListBox->ListCount();
    held.reserve(rows);
    for (int row = 0; row < rows; ++row)
        held.insert(SkillsListBox->Cell(row, kName));
    for (const SkillRecord& skill : SkillList::ReadActive()) {
        if (held.contains(skill.name))
            continue;
        // Added rows take their Ability Mod and Skill Mod from SkillUpdate below.
        SkillsListBox->AddRow({QString(), skill.name, skill.ability, QString(), QString(), zero, zero});
        held.insert(skill.name);
    }
    SkillUpdate(firstFigured);
}

void CharacterW::RescanSkillsButton_Action()
{
    AddLostSkills();
}

void CharacterW::SkillUpdate(int firstRow)
{
    const int rows = SkillsListBox->ListCount();
    Totals totals;
    for (int row = std::max(firstRow, 0); row < rows; ++row) {
        if (const QLabel* mod = KeyAbility::ModifierLabel(this, SkillsListBox->Cell(row, kAbility)))
            SkillsListBox->SetCell(row, kAbilityMod, mod->text());
        SkillsListBox->SetCell(row, kTotal, totals.Of(SkillsListBox, row));
    }
}

void CharacterW::UpdateSkillListbox()
{
    // A cross-class rank costs two points; the count stays whole after every row. Only a total that
    // does not show its sum is written: the row just stored, or a file's total saved wrong.
    m_skillTotals.Worked();
    std::int32_t used = 0;
    const int rows = SkillsListBox->ListCount();
    Totals totals;
    for (int row = 0; row < rows; ++row) {
        const double ranks = Val(SkillsListBox->Cell(row, kRanks));
        const QString& total = totals.Of(SkillsListBox, row, ranks);
        if (!ShowsTotal(SkillsListBox, row, total))
            SkillsListBox->SetCell(row, kTotal, total);
        const double cost = TextEquals(SkillsListBox->Cell(row, kMark), u"X") ? 2 * ranks : ranks;
        used = ToInt32(double(used) + cost);
    }
    SkillPointsUsedEdit->setText(NumText(used));
}

void CharacterW::RanksUpButton_Action()
{
    const int row = SkillsListBox->ListIndex();
    if (row < 0)
        return;
    SkillsListBox->SetCell(row, kRanks, NumText(Val(SkillsListBox->Cell(row, kRanks)) + 1));
}

void CharacterW::RanksDownButton_Action()
{
    const int row = SkillsListBox->ListIndex();
    if (row < 0)
        return;
    SkillsListBox->SetCell(row, kRanks, NumText(Val(SkillsListBox->Cell(row, kRanks)) - 1));
}

void CharacterW::MaxRanksButton_Action()
{
    const int row = SkillsListBox->ListIndex();
    if (row < 0)
        return;
    const bool crossClass = TextEquals(SkillsListBox->Cell(row, kMark), u"X");
    SkillsListBox->SetCell(row, kRanks, (crossClass ? MaxRanksCSEdit : MaxRanksMainEdit)->text());
}
