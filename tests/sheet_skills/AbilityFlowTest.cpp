// Typing an ability score reaches the skills list and the spell groups keyed to that ability.
#include "SheetSkillsSupport.h"

#include "core/StartupItems.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Checks that a score typed into an ability field travels through its modifier to the skill rows
// and the spell group keyed to that ability. The startup file is read before a sheet opens, and
// that shared state is reset afterwards. One sheet serves the whole test, so each typed score must
// replace the results of the one before.
class SheetAbilityFlow : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    void TearDown() override
    {
        StartupItems::Reset();
        OakTest::TearDown();
    }
    static int RowOf(const ListBox* list, const QString& skill)
    {
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 1) == skill)
                return r;
        return -1;
    }
};

TEST_F(SheetAbilityFlow, TypedScoresReachSkillTotalsBonusSpellsAndDcs)
{
    SheetGuard sheet;
    ListBox* spells = sheet->SpellListBox;
    ASSERT_EQ(spells->ListCount(), 4) << "a new sheet has one empty spell group";
    spells->SetCell(0, 0, QStringLiteral("Cleric"));
    spells->SetCell(1, 0, QStringLiteral("Type:Divine"));
    spells->SetCell(2, 0, QStringLiteral("Spell Level:1"));
    // The last row of the group names its key ability, which ties the bonus spells in row 1 and
    // the DCs in this row to Wisdom.
    spells->SetCell(3, 0, QStringLiteral("WIS"));
    const int heal = RowOf(sheet->SkillsListBox, QStringLiteral("Heal"));
    const int hide = RowOf(sheet->SkillsListBox, QStringLiteral("Hide"));
    ASSERT_GE(heal, 0);
    ASSERT_GE(hide, 0);
    // Four ranks, so that the Heal total is 4 plus the modifier.
    sheet->SkillsListBox->SetCell(heal, 5, QStringLiteral("4"));

    struct Case {
        const char* wis;
        const char* mod;
        const char* healTotal;
        QStringList bonus1to3;
        const char* dc0;
    };
    // Wisdom 16 gives +3, so Heal is 4 + 3 = 7 and the level 0 DC is 10 + 3 = 13. With 9 the
    // modifier is -1 and the bonus spell cells are cleared, not set to 0.
    const Case cases[] = {
        {"16", "3", "7", {"1", "1", "1"}, "13"},
        {"20", "5", "9", {"2", "1", "1"}, "15"},
        {"9", "-1", "3", {"", "", ""}, "9"},
    };
    for (const Case& c : cases) {
        sheet->WISbaseEdit->setText(QLatin1String(c.wis));
        EXPECT_EQ(sheet->WISmodEdit->text(), QLatin1String(c.mod)) << c.wis;
        EXPECT_EQ(sheet->SkillsListBox->Cell(heal, 4), QLatin1String(c.mod)) << c.wis;
        EXPECT_EQ(sheet->SkillsListBox->Cell(heal, 3), QLatin1String(c.healTotal)) << c.wis;
        EXPECT_EQ((QStringList{spells->Cell(1, 3), spells->Cell(1, 4), spells->Cell(1, 5)}), c.bonus1to3) << c.wis;
        EXPECT_EQ(spells->Cell(3, 2), QLatin1String(c.dc0)) << c.wis;
    }
    // Dexterity 14 gives +2, all of Hide's total as it has no ranks. The DC stays at the 9 left by
    // the last Wisdom score.
    sheet->DEXbaseEdit->setText(QStringLiteral("14"));
    EXPECT_EQ(sheet->SkillsListBox->Cell(hide, 3), QStringLiteral("2"));
    EXPECT_EQ(spells->Cell(3, 2), QStringLiteral("9")) << "the WIS group keeps following WIS";
}

} // namespace
