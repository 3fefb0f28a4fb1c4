// The monk's rules: the Wisdom bonus to armour class ("WIS mod to AC" among the special abilities)
// and the flurry of blows line ("Flurry of Blows" as the special attack), built from the monk
// level, the flurry table, the base attack bonus and the special attack total.
#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

inline const QString kFlurryTable = QStringLiteral(":OakenmirrorData:Tables:Monk(3.5)FlurryTable");
constexpr int kTableLevels = 20;

struct FlurryRow {
    std::int32_t modifier = 0;
    std::int32_t extra = 0;
};

// Data line `level` of the flurry table ("#" lines are not counted); zeros when the table is
// missing or shorter, or the level is below 1.
FlurryRow ReadFlurryRow(int level)
{
    FlurryRow row;
    if (level < 1)
        return row;
    TextInputStream_QZ in =
        InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(kFlurryTable), OutsideFiles::Kind::RulesData);
    int count = 0;
    while (!in.AtEOF()) {
        const QString line = in.ReadLine();
        if (TextBeginsWith(line, QStringLiteral("#")))
            continue;
        if (++count == level) {
            const QStringList fields = line.split(QLatin1Char(';'));
            row.modifier = IntVal(fields.value(0));
            row.extra = fields.size() > 1 ? IntVal(fields[1]) : 0;
            break;
        }
    }
    in.Close();
    return row;
}

// The level of the first class row naming a monk; 1 without one.
int MonkLevel(const ListBox* classes)
{
    for (int row = 0; row < classes->ListCount(); ++row)
        if (TextContains(classes->Cell(row, 0), QStringLiteral("Monk")))
            return IntVal(classes->Cell(row, 1));
    return 1;
}

} // namespace

void CharacterW::MonkUpdate()
{
    if (TextContains(SpecialAbilEdit->Text(), QStringLiteral("WIS mod to AC"))) {
        const double wisdom = Val(WISmodEdit->text());
        ACMonkWisEdit->setText(wisdom <= 0 ? QStringLiteral("0") : NumText(wisdom));
    }

    if (!TextContains(SpecialAttackEdit->text(), QStringLiteral("Flurry of Blows")))
        return;
    const FlurryRow row = ReadFlurryRow(std::min(MonkLevel(ClassListBox), kTableLevels));
    QString attacks = App::AttackInteration(IntVal(BaseAttackBonusEdit->text()),
                                            IntVal(SAtotalAttackBonusEdit->text()), row.modifier);
    // Each extra attack repeats the highest bonus in front. The count comes from a data file, so it
    // is held to the most attacks a line is ever written with.
    const int extra = std::min<std::int32_t>(row.extra, App::kMaxIterativeAttacks);
    const QString highest = attacks.section(QLatin1Char('/'), 0, 0);
    for (int n = 0; n < extra; ++n)
        attacks = highest + QLatin1Char('/') + attacks;
    SAspecialpropEdit->SetText(QString::number(attacks.count(QLatin1Char('/')) + 1) + QStringLiteral(" Flurry Attacks ")
                               + attacks);
}
