/*
 * Keeps one list of the character sheet's controls as a macro that takes two other macros, C and
 * A, and calls one of them per control. Nothing is declared by including the header: the text
 * becomes code only where CHARACTER_CONTROLS is expanded, and each expansion gives the entries
 * whatever meaning its C and A have. Declaring the members and binding them are two expansions of
 * the same list, so the two cannot drift apart in class, name or array bounds. The entries run in
 * the order of the sheet, the top area first and then tab by tab.
 */
#pragma once
// The sheet's controls that its code and its neighbours work with, one line each: the class, the
// name and, for the weapon and armour slots, the members 1 to kCharacterSlots of a control array.
// CharacterW declares a typed member per line (OAK_CONTROL_MEMBERS) and binds them all as it is
// made (OAK_BIND_CONTROLS), so a control is added here and nowhere else. Each name is the control's
// name in the sheet's layout tables and in the character record. Labels that never change,
// separators and group boxes are reached by name only and are not listed.
#include "core/CharacterSlots.h"
#include "platform/ControlMembers.h"

// C receives a class and a name; A also receives the first and last index, so WeaponNameEdit
// starts at 1 and has no member 0. No separator stands between entries, so C and A must bring
// their own semicolons. Every line but the last needs its closing backslash, or the list ends
// there, and notes inside must be block comments, since a // would swallow all the joined lines
// after it. A renamed entry must also be renamed where it is spelled as a string, which the
// compiler does not check: SheetFiles.cpp asks for "SkillsListBox" that way.
#define CHARACTER_CONTROLS(C, A)                                                                    \
    /* The top area */                                                                              \
    C(QLineEdit, NameEdit)                                                                          \
    C(QLineEdit, SizeEdit)                                                                          \
    C(QLineEdit, GenderEdit)                                                                        \
    C(QLineEdit, AgeEdit)                                                                           \
    C(QLineEdit, HeightEdit)                                                                        \
    C(QLineEdit, WeightEdit)                                                                        \
    C(QLineEdit, AlignmentEdit)                                                                     \
    C(QLineEdit, RaceEdit)                                                                          \
    C(QLineEdit, RaceTypeEdit)                                                                      \
    C(QLineEdit, ClassEdit)                                                                         \
    C(QLineEdit, LevelEdit)                                                                         \
    C(ListBox, ClassListBox)                                                                        \
    C(QPushButton, LevelUpButton)                                                                   \
    C(QPushButton, MultiClassButton)                                                                \
    C(QLabel, STRengthEdit)                                                                         \
    C(QLineEdit, STRbaseEdit)                                                                       \
    C(QLineEdit, STRadjustEdit)                                                                     \
    C(QLabel, STRmodEdit)                                                                           \
    C(QLabel, DEXerityEdit)                                                                         \
    C(QLineEdit, DEXbaseEdit)                                                                       \
    C(QLineEdit, DEXadjustEdit)                                                                     \
    C(QLabel, DEXmodEdit)                                                                           \
    C(QLabel, CONstitutionEdit)                                                                     \
    C(QLineEdit, CONbaseEdit)                                                                       \
    C(QLineEdit, CONadjustEdit)                                                                     \
    C(QLabel, CONmodEdit)                                                                           \
    C(QLabel, INTelligenceEdit)                                                                     \
    C(QLineEdit, INTbaseEdit)                                                                       \
    C(QLineEdit, INTadjustEdit)                                                                     \
    C(QLabel, INTmodEdit)                                                                           \
    C(QLabel, WISdomEdit)                                                                           \
    C(QLineEdit, WISbaseEdit)                                                                       \
    C(QLineEdit, WISadjustEdit)                                                                     \
    C(QLabel, WISmodEdit)                                                                           \
    C(QLabel, CHArismaEdit)                                                                         \
    C(QLineEdit, CHAbaseEdit)                                                                       \
    C(QLineEdit, CHAadjustEdit)                                                                     \
    C(QLabel, CHAmodEdit)                                                                           \
    C(QLineEdit, BonusAbilityEdit)                                                                  \
    C(QLineEdit, CombatTrackerEdit)                                                                 \
    C(QPushButton, CombatMgrButton)                                                                 \
    C(QTabWidget, TabPanel1)                                                                        \
    C(QComboBox, CharacterMenu)                                                                     \
    C(QPushButton, CloseCharacterButton)                                                            \
    /* The "Combat" tab */                                                                          \
    C(QLabel, FORTtotalEdit)                                                                        \
    C(QLineEdit, FortBaseSaveEdit)                                                                  \
    C(QLineEdit, FortAbilModEdit)                                                                   \
    C(QLineEdit, FortMagicModEdit)                                                                  \
    C(QLineEdit, FortMiscModEdit)                                                                   \
    C(QLineEdit, FortTempModEdit)                                                                   \
    C(QLabel, REFtotalEdit)                                                                         \
    C(QLineEdit, RefBaseSaveEdit)                                                                   \
    C(QLineEdit, RefAbilModEdit)                                                                    \
    C(QLineEdit, RefMagicModEdit)                                                                   \
    C(QLineEdit, RefMiscModEdit)                                                                    \
    C(QLineEdit, RefTempModEdit)                                                                    \
    C(QLabel, WILLtotalEdit)                                                                        \
    C(QLineEdit, WillBaseSaveEdit)                                                                  \
    C(QLineEdit, WillAbilModEdit)                                                                   \
    C(QLineEdit, WillMagicModEdit)                                                                  \
    C(QLineEdit, WillMiscModEdit)                                                                   \
    C(QLineEdit, WillTempModEdit)                                                                   \
    C(ListBox, CondSaveList)                                                                        \
    C(QPushButton, NewCondSave)                                                                     \
    C(QPushButton, DeleteCondSave)                                                                  \
    C(LittleArrows, CondSaveArrows)                                                                 \
    C(QLineEdit, ACtotalEdit)                                                                       \
    C(QLineEdit, ACarmorBonusEdit)                                                                  \
    C(QLineEdit, ACshieldBonusEdit)                                                                 \
    C(QLineEdit, ACdexModEdit)                                                                      \
    C(QLineEdit, ACsizeModEdit)                                                                     \
    C(QLineEdit, ACnaturalArEdit)                                                                   \
    C(QLineEdit, ACmiscModEdit)                                                                     \
    C(QLineEdit, ACMonkLvLEdit)                                                                     \
    C(QLineEdit, ACMonkWisEdit)                                                                     \
    C(QLineEdit, InitTotalEdit)                                                                     \
    C(QLineEdit, InitDexModEdit)                                                                    \
    C(QLineEdit, InitMiscModEdit)                                                                   \
    C(QLineEdit, HitPointsTotalEdit)                                                                \
    C(QLineEdit, HitPointsCurrentEdit)                                                              \
    C(QLineEdit, SubdualDamageEdit)                                                                 \
    C(QLineEdit, DamageEdit)                                                                        \
    C(QLineEdit, DamageReductionEdit)                                                               \
    C(ListBox, MovementModeList)                                                                    \
    C(QPushButton, NewMovementMode)                                                                 \
    C(QPushButton, DeleteMovementMode)                                                              \
    C(LittleArrows, MovementListArrows)                                                             \
    C(QLabel, BaseACstatic)                                                                         \
    C(QPushButton, HealButton)                                                                      \
    C(QPushButton, DamageButton)                                                                    \
    C(QLabel, FlatFootedST)                                                                         \
    C(QLabel, TouchST)                                                                              \
    /* The "Attacks" tab */                                                                         \
    C(QLineEdit, MeleeAttackBonusEdit)                                                              \
    C(QLineEdit, MeleeSTRmodEdit)                                                                   \
    C(QLineEdit, MeleeBaseAttackBonusEdit)                                                          \
    C(QLineEdit, MeleeSizeModEdit)                                                                  \
    C(QLineEdit, MeleeMiscModEdit)                                                                  \
    C(QLineEdit, MeleeTempModEdit)                                                                  \
    C(QLineEdit, RangedAttackBonusEdit)                                                             \
    C(QLineEdit, RangeBaseAttackBonusEdit)                                                          \
    C(QLineEdit, RangeDexModEdit)                                                                   \
    C(QLineEdit, RangeSizeModEdit)                                                                  \
    C(QLineEdit, RangeMiscModEdit)                                                                  \
    C(QLineEdit, RangeTempModEdit)                                                                  \
    C(QLineEdit, BaseAttackBonusEdit)                                                               \
    C(QLineEdit, NumberAttacksEdit)                                                                 \
    C(QLineEdit, SpecialAttackEdit)                                                                 \
    C(QLineEdit, SAtotalAttackBonusEdit)                                                            \
    C(QLineEdit, SAfeatBonusEdit)                                                                   \
    C(QLineEdit, SAdamageEdit)                                                                      \
    C(QLineEdit, SAdamageBonusEdit)                                                                 \
    C(QLineEdit, SArangeEdit)                                                                       \
    C(QLineEdit, SAweightEdit)                                                                      \
    C(QLineEdit, SAtypeEdit)                                                                        \
    C(QLineEdit, SAcriticalEdit)                                                                    \
    C(QCheckBox, SArangedCheckBox)                                                                  \
    C(TextArea, SAspecialpropEdit)                                                                  \
    C(QLineEdit, ChallengeRatingEdit)                                                               \
    C(QLineEdit, FaceReachEdit)                                                                     \
    C(TextArea, WeaponProfEdit)                                                                     \
    C(TextArea, ArmorProfEdit)                                                                      \
    /* The "Weapons" tab */                                                                         \
    A(QLineEdit, WeaponNameEdit, 1, kCharacterSlots)                                                \
    A(QLineEdit, WeaponTotalAttackBonusEdit, 1, kCharacterSlots)                                    \
    A(QLineEdit, WeaponDamageEdit, 1, kCharacterSlots)                                              \
    A(QLineEdit, WeaponDamageBonusEdit, 1, kCharacterSlots)                                         \
    A(QLineEdit, WeaponRangeEdit, 1, kCharacterSlots)                                               \
    A(QLineEdit, WeaponWeightEdit, 1, kCharacterSlots)                                              \
    A(QLineEdit, WeaponTypeEdit, 1, kCharacterSlots)                                                \
    A(QLineEdit, WeaponCriticalEdit, 1, kCharacterSlots)                                            \
    A(QCheckBox, WeaponRangedCheckBox, 1, kCharacterSlots)                                          \
    A(TextArea, WeaponSpecialPropertiesEdit, 1, kCharacterSlots)                                    \
    A(QPushButton, ChooseWeaponButton, 1, kCharacterSlots)                                          \
    A(QLineEdit, WeaponFeatBonusEdit, 1, kCharacterSlots)                                           \
    A(QLabel, DmgStaticText, 1, kCharacterSlots)                                                    \
    /* The "Armor" tab */                                                                           \
    A(QLineEdit, ArmorNameEdit, 1, kCharacterSlots)                                                 \
    A(QLineEdit, ArmorBonusEdit, 1, kCharacterSlots)                                                \
    A(QLineEdit, ArmorMagicBonusEdit, 1, kCharacterSlots)                                           \
    A(QLineEdit, ArmorSpeedEdit, 1, kCharacterSlots)                                                \
    A(QLineEdit, ArmorCheckPenaltyEdit, 1, kCharacterSlots)                                         \
    A(QLineEdit, ArmorMaxDexBonusEdit, 1, kCharacterSlots)                                          \
    A(QLineEdit, ArmorWeightEdit, 1, kCharacterSlots)                                               \
    A(QLineEdit, ArmorTypeEdit, 1, kCharacterSlots)                                                 \
    A(QLineEdit, ArmorSpellFailureEdit, 1, kCharacterSlots)                                         \
    A(QCheckBox, ArmorShieldCheck, 1, kCharacterSlots)                                              \
    A(TextArea, ArmorSpecialPropEdit, 1, kCharacterSlots)                                           \
    A(QPushButton, ChooseArmorButton, 1, kCharacterSlots)                                           \
    A(QCheckBox, ArmorInUseCheck, 1, kCharacterSlots)                                               \
    /* The "Equip." tab */                                                                          \
    C(TextArea, EquipmentEdit)                                                                      \
    C(TextArea, TreasureEdit)                                                                       \
    C(QLineEdit, PlatinumEdit)                                                                      \
    C(QLineEdit, GoldEdit)                                                                          \
    C(QLineEdit, SilverEdit)                                                                        \
    C(QLineEdit, CopperEdit)                                                                        \
    C(QLineEdit, ClimateTerrainEdit)                                                                \
    C(QLineEdit, SocialStatusEdit)                                                                  \
    C(TextArea, DescriptionEdit)                                                                    \
    /* The "Skills" tab */                                                                          \
    C(ListBox, SkillsListBox)                                                                       \
    C(QPushButton, RanksUpButton)                                                                   \
    C(QPushButton, RanksDownButton)                                                                 \
    C(QPushButton, MaxRanksButton)                                                                  \
    C(QPushButton, RescanSkillsButton)                                                              \
    C(QLineEdit, SkillPointsEdit)                                                                   \
    C(QLineEdit, SkillPointsUsedEdit)                                                               \
    C(QLineEdit, MaxRanksMainEdit)                                                                  \
    C(QLineEdit, MaxRanksCSEdit)                                                                    \
    C(QPushButton, ChooseSpecialButton)                                                             \
    C(TextArea, SpecialAbilEdit)                                                                    \
    C(QPushButton, FeatChooseButton)                                                                \
    C(QLineEdit, NumberOfFeatsEdit)                                                                 \
    C(TextArea, FeatsEdit)                                                                          \
    /* The "Spells/Powers" tab */                                                                   \
    C(ListBox, SpellListBox)                                                                        \
    C(QLineEdit, SpellAdjustmentEdit)                                                               \
    C(LittleArrows, SLAarrows)                                                                      \
    C(QPushButton, SLAapply)                                                                        \
    C(TextArea, SpellListEdit)                                                                      \
    C(QPushButton, BevelButton1)                                                                    \
    C(QLineEdit, PsionicPointsTotalEdit)                                                            \
    C(QLineEdit, PsionicPointsRemainEdit)                                                           \
    /* The "Race / Class Info" tab */                                                               \
    C(TextArea, RaceInfoEdit)                                                                       \
    C(TextArea, RaceandClassNotesEdit)
