#include "classapply/StartingGear.h"

#include "classapply/Application.h"
#include "core/CharacterSlots.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "rulesdata/Sections.h"
#include "shell/lists/ListFile.h"

#include <algorithm>

using Sections::Fields;

using namespace Qt::StringLiterals;

namespace ClassApply {
namespace {

const QString kWeaponName = u"WeaponNameEdit"_s;
const QString kWeaponRange = u"WeaponRangeEdit"_s;
const QString kWeaponRanged = u"WeaponRangedCheckBox"_s;
const QString kArmorName = u"ArmorNameEdit"_s;
const QString kArmorInUse = u"ArmorInUseCheck"_s;
const QString kArmorShield = u"ArmorShieldCheck"_s;
const QString kArmorBonus = u"ArmorBonusEdit"_s;

void FillWeapon(Application& t, int slot, const QString& row)
{
    static const QString kControls[] = {kWeaponName,  u"WeaponDamageEdit"_s, u"WeaponCriticalEdit"_s,
                                        kWeaponRange, u"WeaponWeightEdit"_s, u"WeaponTypeEdit"_s};
    const Fields f(row, u',');
    for (int n = 0; n < 6; ++n)
        t.record.SetText(kControls[n], f(n + 1), slot);
}

void FillArmor(Application& t, int slot, const QString& row)
{
    static const QString kControls[] = {kArmorName,
                                        kArmorBonus,
                                        u"ArmorMaxDexBonusEdit"_s,
                                        u"ArmorCheckPenaltyEdit"_s,
                                        u"ArmorSpellFailureEdit"_s,
                                        u"ArmorSpeedEdit"_s,
                                        u"ArmorWeightEdit"_s,
                                        u"ArmorTypeEdit"_s};
    const Fields f(row, u',');
    t.record.SetFlag(kArmorInUse, true, slot);
    for (int n = 0; n < 8; ++n)
        t.record.SetText(kControls[n], f(n + 1), slot);
    // Only ever ticked: a row that is no shield leaves the box as it was.
    if (TextEquals(f(9), u"Yes"))
        t.record.SetFlag(kArmorShield, true, slot);
}

// Whether a weapon of the given range is a ranged one: a range that is neither empty nor "-". The
// one rule for a starting weapon and a drawn one, so that the same weapon is ranged however it came.
bool HasRange(const QString& range)
{
    return !range.isEmpty() && !TextEquals(range, u"-");
}

// The slot fill rule of the draws.
bool MayFill(const Application& t, const QString& nameControl, int slot)
{
    return !t.options.startingGearWins || t.record.Text(nameControl, slot).isEmpty();
}

} // namespace

void StartingWeapons(Application& t, const QStringList& rows)
{
    for (int slot = 1; slot <= kCharacterSlots && slot <= rows.size(); ++slot) {
        FillWeapon(t, slot, rows[slot - 1]);
        if (HasRange(t.record.Text(kWeaponRange, slot)))
            t.record.SetFlag(kWeaponRanged, true, slot);
    }
}

void StartingArmor(Application& t, const QStringList& rows)
{
    for (int slot = 1; slot <= kCharacterSlots && slot <= rows.size(); ++slot)
        FillArmor(t, slot, rows[slot - 1]);
}

void PreferredWeapons(Application& t, const QStringList& rows)
{
    const int count = int(rows.size());
    for (int slot = 1; slot <= std::min(kCharacterSlots, count); ++slot) {
        // The die is rolled for every slot considered, also when the slot keeps its weapon.
        const QString& row = rows[DrawRow(count)];
        if (!MayFill(t, kWeaponName, slot))
            continue;
        FillWeapon(t, slot, row);
        // The box tells of the drawn weapon, not of one it replaced: ticked for a weapon with a
        // range, as a starting weapon's is, and cleared for one without.
        t.record.SetFlag(kWeaponRanged, HasRange(t.record.Text(kWeaponRange, slot)), slot);
    }
}

void PreferredArmor(Application& t, const QStringList& rows)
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

void ReadRandomArmor(Application& t, int slot, const QString& listName)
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

void CheckArmorSlots(Application& t)
{
    int armors = 0, shields = 0;
    QList<int> surplus;
    for (int slot = 1; slot <= kCharacterSlots; ++slot) {
        if (!t.record.Flag(kArmorInUse, slot) || Val(t.record.Text(kArmorBonus, slot)) <= 0)
            continue;
        int& seen = t.record.Flag(kArmorShield, slot) ? shields : armors;
        if (++seen >= 2)
            surplus << slot;
    }
    for (auto it = surplus.crbegin(); it != surplus.crend(); ++it)
        t.record.SetFlag(kArmorInUse, false, *it);
    t.Recomputing().ACupdate();
}

} // namespace ClassApply

namespace App {

void CheckArmorSlots(ControlRecord& character, CharacterRecompute& recompute)
{
    ClassApply::Application target(character, recompute, GenerationOptions{});
    ClassApply::CheckArmorSlots(target);
}

} // namespace App
