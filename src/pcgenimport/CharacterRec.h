#pragma once
// One race of a PCGen race file on its way from the reader (RaceFileReader, RaceTags) to the sheet
// builder (RaceSheetBuilder). A plain record: the tag handlers write its fields, the builder reads
// them, and it lives only while its race line is imported.
//
// Text fields hold the tag values in the forms the tag handlers give them; several entries in one
// field are a line list (CR between lines, none at either end). Numbers are 32-bit and were made
// whole by ToInt32 (truncated toward zero, saturated).
#include "combat/roster/WeaponRecord.h"

#include <QString>

#include <array>
#include <cstdint>

struct CharacterRec {
    static constexpr int kNaturalAttacks = 4;
    static constexpr std::int32_t kNoAbilityBonus = 10;

    QString CharacterName; // never filled: the sheet's name is MainName
    QString FavoredClass;
    std::int32_t StartingFeats = 0;
    QString Size; // "Fine" to "Colossal", or empty
    QString MovementModes; // lines "mode:speed"
    QString Reach;
    QString Vision; // "Vision Modes: " and the modes joined by ", "
    QString Height; // "M:least-greatest/F:least-greatest"
    QString Weight; // the same form
    QString Age;    // "least-greatest"
    QString RequiredAlignment; // never filled: the alignment tag fills Alignment
    QString AutomaticLang; // names separated by ","
    QString BonusLang;     // names separated by ","
    QString WeaponProf;    // names separated by "|"
    std::int32_t STRattribute = kNoAbilityBonus;
    std::int32_t DEXattribute = kNoAbilityBonus;
    std::int32_t CONattribute = kNoAbilityBonus;
    std::int32_t INTattribute = kNoAbilityBonus;
    std::int32_t WISattribute = kNoAbilityBonus;
    std::int32_t CHAattribute = kNoAbilityBonus;
    std::int32_t ACNaturalArmor = 0;
    std::int32_t ACDeflection = 0;
    std::int32_t BaseAttackBonus = 0;
    std::int32_t BaseFortSave = 0;
    std::int32_t BaseReflexSave = 0;
    std::int32_t BaseWillSave = 0;
    QString ClassSkills; // names separated by "|"
    QString MFeats;      // never filled: every feat tag fills Feats
    QString Feats;       // one feat per line
    QString NumberOfAttacks;
    // Elements 0 to 3: the race's first four natural attacks in file order; of each only Name
    // ("Claw X2") and Damage are set, and an element with an empty Name holds no attack.
    std::array<WeaponRecord, kNaturalAttacks> NaturalAttack;
    QString RaceName; // kept, but nothing reads it
    QString SpecialAbilities; // one ability per line
    QString HitDice;          // "2D8"
    QString SpellResistance;
    QString DamageReduction;
    QString MonsterClass_Level; // "class,level"
    QString RaceType;
    QString HitDiceAdvancement; // items separated by ","
    QString ChallengeRating;
    QString Spells; // items separated by "|", in threes: name, uses per day ("-1" at will), kind
    QString SkillRanks; // lines "skill:ranks"
    QString MainName;   // field 1 of the race line
    QString Alignment;
    QString Template;
};
