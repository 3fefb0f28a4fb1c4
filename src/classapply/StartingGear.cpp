#include "classapply/StartingGear.h"

#include "classapply/ApplyTarget.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"
#include "shell/lists/ListFile.h"

#include <algorithm>

using Sections::Fields;

using namespace Qt::StringLiterals;

namespace ClassApply {
namespace {

constexpr int kSlots = CharacterW::kSlots;

constexpr std::string_view kWeaponName = "WeaponNameEdit";
constexpr std::string_view kWeaponRange = "WeaponRangeEdit";
constexpr std::string_view kWeaponRanged = "WeaponRangedCheckBox";
constexpr std::string_view kArmorName = "ArmorNameEdit";
constexpr std::string_view kArmorInUse = "ArmorInUseCheck";
constexpr std::string_view kArmorShield = "ArmorShieldCheck";
constexpr std::string_view kArmorBonus = "ArmorBonusEdit";

void FillWeapon(ApplyTarget& t, int slot, const QString& row)
{
    static constexpr std::string_view kControls[] = {kWeaponName,  "WeaponDamageEdit", "WeaponCriticalEdit",
                                                     kWeaponRange, "WeaponWeightEdit", "WeaponTypeEdit"};
    const Fields f(row, u',');
    for (int n = 0; n < 6; ++n)
        t.SetText(kControls[n], f(n + 1), slot);
}

void FillArmor(ApplyTarget& t, int slot, const QString& row)
{
    static constexpr std::string_view kControls[] = {kArmorName,        kArmorBonus,       "ArmorMaxDexBonusEdit",
                                                     "ArmorCheckPenaltyEdit", "ArmorSpellFailureEdit", "ArmorSpeedEdit",
                                                     "ArmorWeightEdit",   "ArmorTypeEdit"};
    const Fields f(row, u',');
    t.SetFlag(kArmorInUse, true, slot);
    for (int n = 0; n < 8; ++n)
        t.SetText(kControls[n], f(n + 1), slot);
    // Only ever ticked: a row that is no shield leaves the box as it was.
    if (TextEquals(f(9), u"Yes"))
        t.SetFlag(kArmorShield, true, slot);
}

// The slot fill rule of the draws.
bool MayFill(const ApplyTarget& t, std::string_view nameControl, int slot)
{
    return !t.options.startingGearWins || t.Text(nameControl, slot).isEmpty();
}

} // namespace

void StartingWeapons(ApplyTarget& t, const QStringList& rows)
{
    for (int slot = 1; slot <= kSlots && slot <= rows.size(); ++slot) {
        FillWeapon(t, slot, rows[slot - 1]);
        const QString range = t.Text(kWeaponRange, slot);
        if (!range.isEmpty() && !TextEquals(range, u"-"))
            t.SetFlag(kWeaponRanged, true, slot);
    }
}

void StartingArmor(ApplyTarget& t, const QStringList& rows)
{
    for (int slot = 1; slot <= kSlots && slot <= rows.size(); ++slot)
        FillArmor(t, slot, rows[slot - 1]);
}

void PreferredWeapons(ApplyTarget& t, const QStringList& rows)
{
    const int count = int(rows.size());
    for (int slot = 1; slot <= std::min(kSlots, count); ++slot) {
        // The die is rolled for every slot considered, also when the slot keeps its weapon.
        const QString& row = rows[DrawRow(count)];
        if (!MayFill(t, kWeaponName, slot))
            continue;
        FillWeapon(t, slot, row);
        // A drawn weapon never ticks the ranged box; one without range clears it.
        if (TextEquals(t.Text(kWeaponRange, slot), u"-"))
            t.SetFlag(kWeaponRanged, false, slot);
    }
}

void PreferredArmor(ApplyTarget& t, const QStringList& rows)
{
    QStringList armor = rows;
    if (!armor.isEmpty() && TextEquals(armor.first(), u"RandomShields")) {
        if (MayFill(t, kArmorName, 2))
            ReadRandomArmor(t, 2, u"Shields"_s);
        armor.removeFirst();
    }
    if (armor.isEmpty())
        return;
    const QString& row = armor[DrawRow(int(armor.size()))];
    if (MayFill(t, kArmorName, 1))
        FillArmor(t, 1, row);
}

void ReadRandomArmor(ApplyTarget& t, int slot, const QString& listName)
{
    QString path;
    if (Paths::IsBareFileName(listName)) {
        path = Orlek::FindFolderItem(listName, u":OakenmirrorData:Armor"_s);
        if (path.isEmpty())
            path = Orlek::FindFolderItem(listName, u":OakenmirrorData:UserData:Armor"_s);
    }
    if (path.isEmpty()) {
        MsgBox(kMissingArmorList);
        return;
    }
    // The list's rows: its lines outside the header block that are no "#" comments, blank ones
    // included; always split at ",", whatever the header says.
    const ListFileContent list = ListFile::Read(path, ListColumns{});
    if (list.rows.isEmpty())
        return;
    FillArmor(t, slot, list.rows[DrawRow(int(list.rows.size()))].raw);
}

void CheckArmorSlots(ApplyTarget& t)
{
    int armors = 0, shields = 0;
    QList<int> surplus;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!t.Flag(kArmorInUse, slot) || Val(t.Text(kArmorBonus, slot)) <= 0)
            continue;
        int& seen = t.Flag(kArmorShield, slot) ? shields : armors;
        if (++seen >= 2)
            surplus << slot;
    }
    for (auto it = surplus.crbegin(); it != surplus.crend(); ++it)
        t.SetFlag(kArmorInUse, false, *it);
    t.sheet->ACupdate();
}

} // namespace ClassApply

namespace App {

void ReadRandomArmor(CharacterW* sheet, int slot, const QString& listName)
{
    ClassApply::ApplyTarget target(sheet, GenerationOptions{});
    ClassApply::ReadRandomArmor(target, slot, listName);
}

void CheckArmorSlots(CharacterW* sheet)
{
    ClassApply::ApplyTarget target(sheet, GenerationOptions{});
    ClassApply::CheckArmorSlots(target);
}

} // namespace App
