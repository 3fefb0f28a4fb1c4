// The sheet's spell groups: bonus spells and spell save DCs that follow each group's key ability,
// and the caster level adjustment with its Apply button.
//
// A group is kGroupRows rows of SpellListBox starting at a row index divisible by it (see SpellChart.h);
// the order of the rows is the structure, so the list is never sorted.
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/KeyAbility.h"
#include "sheet/logic/SpellChart.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace SpellChart;

void CharacterW::SpellListBox_SortColumn(int /*column*/) {}

void CharacterW::SpellAbilityChange()
{
    const int rows = SpellListBox->ListCount();
    // Only whole groups are computed: a trailing group of fewer rows is left alone.
    for (int r = 0; r + kAbilityRow < rows; r += kGroupRows) {
        // A group without one of the six codes has no modifier of its own: its DCs count 0.
        int m = 0;
        if (const QLabel* mod = KeyAbility::ModifierLabel(this, SpellListBox->Cell(r + kAbilityRow, 0))) {
            m = IntVal(mod->text());
            BonusSpells(m, r);
        }
        const int base = TextContains(SpellListBox->Cell(r + kTypeRow, 0), u"Psionics") ? 0 : 10;
        for (int level = 0; level < kLevels; ++level)
            SpellListBox->SetCell(r + kAbilityRow, level + kLevel0Column, NumText(std::int64_t(base) + level + m));
    }
}

void CharacterW::BonusSpells(int abilityMod, int groupFirstRow)
{
    const int row = groupFirstRow + kTypeRow;
    for (int level = kLevels - 1; level >= 1; --level)
        SpellListBox->SetCell(row, level + kLevel0Column, QString());
    const QString className = SpellListBox->Cell(groupFirstRow, 0);
    if (TextContains(className, u"Psion") || TextContains(className, u"Psychic"))
        return;
    // The bonus-spells table extended without limit: level L gets 1 + (m - L) / 4 for L up to m.
    const int top = std::min(abilityMod, kLevels - 1);
    for (int level = 1; level <= top; ++level)
        SpellListBox->SetCell(row, level + kLevel0Column, NumText(1 + (abilityMod - level) / 4));
}

void CharacterW::SLAapply_Action()
{
    const int first = SpellListBox->ListIndex();
    if (first < 0 || first % kGroupRows != 0 || first + kLevelRow >= SpellListBox->ListCount())
        return;
    const QString name = SpellListBox->Cell(first, 0);
    const int levelRow = first + kLevelRow;
    const QString prefix = QStringLiteral("Spell Level:");

    bool ownClass = false;
    for (int row = 0; row < ClassListBox->ListCount() && !ownClass; ++row)
        ownClass = TextEquals(ClassListBox->Cell(row, 0), name);
    if (ownClass) {
        // The adjustment counts whole levels, as a race's or a class's does ("2½" is 2), and the
        // level shown is the level whose chart line the group shows.
        const std::int32_t level =
            SpellChart::MovedCasterLevel(SpellChart::CasterLevel(SpellListBox->Cell(levelRow, 0)),
                                         SpellChart::AdjustmentLevels(SpellAdjustmentEdit->text()));
        SpellListBox->SetCell(levelRow, 0, prefix + NumText(level));
    }
    if (SpellChart::CasterLevel(SpellListBox->Cell(levelRow, 0)) < 1)
        SpellListBox->SetCell(levelRow, 0, prefix + QStringLiteral("1"));
    SpellAdjustmentEdit->setText(QStringLiteral("0"));
    App::ReadSpellChart(Record(), name);
}
