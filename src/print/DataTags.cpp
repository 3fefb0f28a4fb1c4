/*
 * Turns a data tag, the words that name one value of a character sheet, into that value's text.
 * Two constant tables pair tags with control names; on first use they are unfolded into one list
 * of entries and a hash from tag to list position, which every later lookup shares and none
 * changes. GatherDataText finds the entry through Find, then reads the control through the
 * ControlRecord it is given, so nothing here depends on a window. An unknown tag or a missing
 * control gives an empty string rather than an error.
 */
#include "print/DataTags.h"

#include "core/ControlRecord.h"
#include "core/Exceptions.h"

#include <QHash>

namespace DataTags {

namespace {

// One row of either table below. In kSingles the tag is complete; in kSlotFamilies it is only the
// words before the slot number, and one row yields an entry for each slot.
struct Single {
    // Compared letter for letter, case included, so a changed spelling here stops existing uses of
    // the tag from being found.
    const char* tag;
    // The name the record looks the control up by; the members of a slot family share it and
    // differ only in index.
    const char* control;
    // Decides how the value is read: CheckBox goes through Flag, while Edit and StaticText are
    // both read through Text.
    Kind kind;
};

constexpr Kind E = Kind::Edit;
constexpr Kind S = Kind::StaticText;
constexpr Kind C = Kind::CheckBox;

// BEGIN single controls
constexpr Single kSingles[] = {
    // Character and size
    {"Name", "NameEdit", E},
    {"Race", "RaceEdit", E},
    {"Race Type", "RaceTypeEdit", E},
    {"Class", "ClassEdit", E},
    {"Level (Total)", "LevelEdit", E},
    {"Alignment", "AlignmentEdit", E},
    {"Gender", "GenderEdit", E},
    {"Age", "AgeEdit", E},
    {"Height", "HeightEdit", E},
    {"Weight", "WeightEdit", E},
    {"Size", "SizeEdit", E},
    {"Bonus Ability", "BonusAbilityEdit", E},
    // Ability scores
    {"Strength Base Score", "STRbaseEdit", E},
    {"Strength Adjustment", "STRadjustEdit", E},
    {"Strength Total Score", "STRengthEdit", S},
    {"Strength Modifier", "STRmodEdit", S},
    {"Dexterity Base Score", "DEXbaseEdit", E},
    {"Dexterity Adjustment", "DEXadjustEdit", E},
    {"Dexterity Total Score", "DEXerityEdit", S},
    {"Dexterity Modifier", "DEXmodEdit", S},
    {"Constitution Base Score", "CONbaseEdit", E},
    {"Constitution Adjustment", "CONadjustEdit", E},
    {"Constitution Total Score", "CONstitutionEdit", S},
    {"Constitution Modifier", "CONmodEdit", S},
    {"Intelligence Base Score", "INTbaseEdit", E},
    {"Intelligence Adjustment", "INTadjustEdit", E},
    {"Intelligence Total Score", "INTelligenceEdit", S},
    {"Intelligence Modifier", "INTmodEdit", S},
    {"Wisdom Base Score", "WISbaseEdit", E},
    {"Wisdom Adjustment", "WISadjustEdit", E},
    {"Wisdom Total Score", "WISdomEdit", S},
    {"Wisdom Modifier", "WISmodEdit", S},
    {"Charisma Base Score", "CHAbaseEdit", E},
    {"Charisma Adjustment", "CHAadjustEdit", E},
    {"Charisma Total Score", "CHArismaEdit", S},
    {"Charisma Modifier", "CHAmodEdit", S},
    // Saving throws
    {"Fortitude Base Save", "FortBaseSaveEdit", E},
    {"Fortitude Ability Modifier", "FortAbilModEdit", E},
    {"Fortitude Magic Modifier", "FortMagicModEdit", E},
    {"Fortitude Misc Modifier", "FortMiscModEdit", E},
    {"Fortitude Temp Modifier", "FortTempModEdit", E},
    {"Fortitude Total", "FORTtotalEdit", S},
    {"Reflex Base Save", "RefBaseSaveEdit", E},
    {"Reflex Abil Modifier", "RefAbilModEdit", E},
    {"Reflex Magic Modifier", "RefMagicModEdit", E},
    {"Reflex Misc Modifier", "RefMiscModEdit", E},
    {"Reflex Temp Modifier", "RefTempModEdit", E},
    {"Reflex Total", "REFtotalEdit", S},
    {"Will Base Modifier", "WillBaseSaveEdit", E},
    {"Will Ability Modifier", "WillAbilModEdit", E},
    {"Will Magic Modifier", "WillMagicModEdit", E},
    {"Will Misc Modifier", "WillMiscModEdit", E},
    {"Will Temp Modifier", "WillTempModEdit", E},
    {"Will Total", "WILLtotalEdit", S},
    // Armour class, initiative and hit points
    {"AC Total", "ACtotalEdit", E},
    {"AC Armor Bonus", "ACarmorBonusEdit", E},
    {"AC Shield Bonus", "ACshieldBonusEdit", E},
    {"AC Dexterity Modifier", "ACdexModEdit", E},
    {"AC Size Modifier", "ACsizeModEdit", E},
    {"AC Natural", "ACnaturalArEdit", E},
    {"AC Misc Modifier", "ACmiscModEdit", E},
    {"AC Monk Level", "ACMonkLvLEdit", E},
    {"AC Monk Wisdom", "ACMonkWisEdit", E},
    {"Initiative Total", "InitTotalEdit", E},
    {"Initiative Dex Modifier", "InitDexModEdit", E},
    {"Initiative Misc Modifier", "InitMiscModEdit", E},
    {"Hit Points Total", "HitPointsTotalEdit", E},
    {"Hit Points Current", "HitPointsCurrentEdit", E},
    {"Subdual Damage", "SubdualDamageEdit", E},
    {"Damage Reduction", "DamageReductionEdit", E},
    // Attack bonuses (the ranged tags begin with "Range")
    {"Melee Attack Bonus Total", "MeleeAttackBonusEdit", E},
    {"Melee Base Attack Bonus", "MeleeBaseAttackBonusEdit", E},
    {"Melee Strength Modifier", "MeleeSTRmodEdit", E},
    {"Melee Size Modifier", "MeleeSizeModEdit", E},
    {"Melee Misc Modifier", "MeleeMiscModEdit", E},
    {"Melee Temp Modifier", "MeleeTempModEdit", E},
    {"Range Attack Bonus Total", "RangedAttackBonusEdit", E},
    {"Range Base Attack Bonus", "RangeBaseAttackBonusEdit", E},
    {"Range Dexterity Modifier", "RangeDexModEdit", E},
    {"Range Size Modifier", "RangeSizeModEdit", E},
    {"Range Misc Modifier", "RangeMiscModEdit", E},
    {"Range Temp Modifier", "RangeTempModEdit", E},
    // Other single values
    {"Base Attack Bonus", "BaseAttackBonusEdit", E},
    {"Number of Attacks", "NumberAttacksEdit", E},
    {"Challenge Rating", "ChallengeRatingEdit", E},
    {"Face Reach", "FaceReachEdit", E},
    {"Platinum Pieces", "PlatinumEdit", E},
    {"Gold Pieces", "GoldEdit", E},
    {"Silver Pieces", "SilverEdit", E},
    {"Copper Pieces", "CopperEdit", E},
    {"Skill Points", "SkillPointsEdit", E},
    {"Skill Points Used", "SkillPointsUsedEdit", E},
    {"Max Ranks Class Skills", "MaxRanksMainEdit", E},
    {"Max Ranks Cross-Class Skills", "MaxRanksCSEdit", E},
    {"Number of Feats", "NumberOfFeatsEdit", E},
    {"Psionic Points Total", "PsionicPointsTotalEdit", E},
    {"Psionic Points Remain", "PsionicPointsRemainEdit", E},
    {"Social Status", "SocialStatusEdit", E},
    {"Climate Terrain", "ClimateTerrainEdit", E},
    // The special attack
    {"Special Attack (Name)", "SpecialAttackEdit", E},
    {"Special Attack Total Attack Bonus", "SAtotalAttackBonusEdit", E},
    {"Special Attack Damage", "SAdamageEdit", E},
    {"Special Attack Damage Bonus", "SAdamageBonusEdit", E},
    {"Special Attack Feat Bonus", "SAfeatBonusEdit", E},
    {"Special Attack Critical", "SAcriticalEdit", E},
    {"Special Attack Range", "SArangeEdit", E},
    {"Special Attack Type", "SAtypeEdit", E},
    {"Special Attack Weight", "SAweightEdit", E},
    {"Special Attack Special Properties", "SAspecialpropEdit", E},
};
// END single controls

// BEGIN slot families: the tag is the family's words, a blank and the slot number
constexpr Single kSlotFamilies[] = {
    {"Weapon Name", "WeaponNameEdit", E},
    {"Weapon Total Attack Bonus", "WeaponTotalAttackBonusEdit", E},
    {"Weapon Damage", "WeaponDamageEdit", E},
    {"Weapon Damage Bonus", "WeaponDamageBonusEdit", E},
    {"Weapon Feat Bonus", "WeaponFeatBonusEdit", E},
    {"Weapon Critical", "WeaponCriticalEdit", E},
    {"Weapon Range", "WeaponRangeEdit", E},
    {"Weapon Type", "WeaponTypeEdit", E},
    {"Weapon Weight", "WeaponWeightEdit", E},
    {"Weapon Special Properties", "WeaponSpecialPropertiesEdit", E},
    {"Armor Name", "ArmorNameEdit", E},
    {"Armor Type", "ArmorTypeEdit", E},
    {"Armor Bonus", "ArmorBonusEdit", E},
    {"Armor Magic Bonus", "ArmorMagicBonusEdit", E},
    {"Armor Max Dexterity Bonus", "ArmorMaxDexBonusEdit", E},
    {"Armor Check Penalty", "ArmorCheckPenaltyEdit", E},
    {"Armor Spell Failure", "ArmorSpellFailureEdit", E},
    {"Armor Speed", "ArmorSpeedEdit", E},
    {"Armor Weight", "ArmorWeightEdit", E},
    {"Armor Special Properties", "ArmorSpecialPropEdit", E},
    {"Armor In Use (checkbox)", "ArmorInUseCheck", C},
};
// END slot families

constexpr int kSlots = 3;

// The entries and their lookup are built together and must stay in step: byTag holds positions in
// entries, so reordering or removing an entry afterwards would make tags lead to the wrong
// control.
struct Index {
    QList<Entry> entries;
    QHash<QString, qsizetype> byTag;

    Index()
    {
        // Index -1 marks a control that is no member of an array; WindowRecord then looks for the
        // plain name.
        for (const Single& s : kSingles)
            entries.append({QString::fromLatin1(s.tag), QString::fromLatin1(s.control), -1, s.kind});
        // Slots count from 1, in the tag and in the control index alike. "Weapon Name" gives
        // "Weapon Name 1" to "Weapon Name 3", all on WeaponNameEdit with indexes 1 to 3. The three
        // slots of a family stand next to each other in the list, after all single controls.
        for (const Single& s : kSlotFamilies)
            for (int slot = 1; slot <= kSlots; ++slot)
                entries.append({QString::fromLatin1(s.tag) + QLatin1Char(' ') + QString::number(slot),
                                QString::fromLatin1(s.control), slot, s.kind});
        // Runs once the list is complete. A tag entered twice would keep both entries in the list,
        // but the hash would lead to the later one, since insert replaces the value.
        for (qsizetype i = 0; i < entries.size(); ++i)
            byTag.insert(entries[i].tag, i);
    }
};

const Index& TheIndex()
{
    // Built on the first call and kept until the program ends; C++ guarantees a single
    // construction even if threads arrive together.
    static const Index index;
    return index;
}

} // namespace

// Entries come in table order, singles first. The reference stays good for the life of the
// program.
const QList<Entry>& Table()
{
    return TheIndex().entries;
}

// The result points into the shared list, so the caller must not delete it; null means the tag is
// unknown.
const Entry* Find(const QString& tag)
{
    qsizetype start = 0;
    // Only leading white space is forgiven: "  Armor Name 1" is found from position 2 on, but a
    // trailing blank or a doubled inner one makes the tag unknown. A tag of nothing but blanks
    // ends up empty and matches no entry.
    while (start < tag.size() && tag[start].isSpace())
        ++start;
    const Index& index = TheIndex();
    const auto it = index.byTag.constFind(start == 0 ? tag : tag.mid(start));
    // The list is reached through a const reference, so indexing it never detaches it, and the
    // address belongs to the shared entry, not to a copy.
    return it == index.byTag.cend() ? nullptr : &index.entries[*it];
}

// The caller cannot tell an unknown tag, a missing control, a cleared check box and an empty field
// apart: each gives empty text. Where that matters, ask Find first.
QString GatherDataText(const ControlRecord& sheet, const QString& tag)
{
    const Entry* e = Find(tag);
    if (!e)
        return QString();
    // The tables name controls as plain text, so a wrong name shows up only here, when the record
    // looks for the control.
    try {
        // A ticked box gives "X" and a cleared one nothing. "Armor In Use (checkbox) 2" reads
        // ArmorInUseCheck with index 2.
        if (e->kind == Kind::CheckBox)
            return sheet.Flag(e->control, e->index) ? QStringLiteral("X") : QString();
        return sheet.Text(e->control, e->index);
    } catch (const NilObjectException&) {
        // One control that is absent, or that WindowRecord finds to be of the wrong kind, costs
        // only its own value and the caller can go on to the next tag. Exceptions of unrelated
        // types still pass through.
        return QString();
    }
}

} // namespace DataTags
