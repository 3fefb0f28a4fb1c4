#pragma once
// The character class editor, "Custom Character Class" (Customize > Class File): one class in the
// controls of seven tabs, loaded from and saved to a class file (rulesdata/ClassFile.h) through the
// rules editors' frame (editors/common).
//   - Combat Related: hit die, saves, proficiencies, starting weapons and armour (three lines at
//     most, picked in the list chooser), and the base attack column, copied from the shipped
//     Fighter, Cleric or Wizard, loaded from any file, or typed after "Custom".
//   - Skills: the skill marks and the special abilities by level (the shared panels).
//   - Spells: "Enable" switches the spell chart (per day and known, levels 1-20, spell levels 0-9)
//     with its arrows and buttons, the key ability and the spell type; "Psionics" switches the
//     psionic points on.
//   - SLA - Speed Bonus: the spell level adjustment with the classes it applies to, and the speed
//     adjustment, each switched by its "Enable".
//   - Psionics / Monks / Gold: the psionic points (copied from the shipped psion or psychic
//     warrior, loaded, or typed), the monk table, the starting gold.
//   - Weapon/Armor List and Notes: preferred gear for random choice, and free notes.
// A switched-off part keeps its values and is left out of the saved file. Save is enabled while the
// class has a name; over the disabled Save button a hint says so.
#include "editors/common/RulesEditorWindow.h"
#include "platform/ControlMembers.h"

#include <array>

class ListBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SkillMarksPanel;
class SpecialAbilitiesPanel;
class TextArea;

class CustomChClassWindow : public RulesEditorWindow {
    Q_OBJECT
public:
    CustomChClassWindow();

    // The whole-file load of the Load button: the file picked must be a regular file (the dialog
    // refuses anything else, saying why), and a class file lying in, or named after one in, the
    // class folders ("Invalid Class File!" otherwise); then the reset and every reader. True when a
    // class was loaded.
    bool LoadClassFile();
    // Fills the spell level adjustment's class menu from the class menu list.
    void PopulateSLAClassList();
    // Empties the base attack column, the psionic points column; resets the spell chart to "-".
    void ClearAttackBonus();
    void ClearPsionicPoints();
    void ClearAllSpells();
    // Enables or disables the psionic controls together.
    void EnablePsionics();
    void DisablePsionics();

    // Handlers: the strip above the tabs and the combat tab.
    void ClassNameEdit_TextChange();
    void LoadClassFileButton_Action();
    void TabPanel1_Change();
    void BaseAttackRadio_Action(int index);
    void LoadBaseAttack_Action();
    void SpecialWP_Action();
    void SpecialAPCheck_Action();
    void ChooseWeaponButton_Action();
    void ChooseArmorButton_Action();
    // Spells.
    void SpellArrows_Action(int index, int step);
    void CopySpells_Action();
    void ClearRowSpells_Action();
    void ClearAllSpellsButton_Action();
    void EditSpells_Action();
    void SpellTypeRadio_Action(int index);
    // Spell level and speed adjustments.
    void SLAClassMenu_Change();
    void DeleteSLAclassButton_Action();
    void ClearSLAButton_Action();
    void SLAcopyButton_Action();
    void ClearSpeedAdjButton_Action();
    void SpeedAdjCopyButton_Action();
    // Psionic points, monk table, starting gold.
    void PsionicPointsRadio_Action(int index);
    void GroupBox6_MouseEnter();
    void GroupBox6_MouseExit();
    void CustomizeMonkSpecial_Action();
    void ClearMonkSpecial_Action();
    // Preferred weapons and armour.
    void PreferredWAhelp_Action();
    void ChoosePrefWeapons_Action();
    void ChoosePrefArmor_Action();

protected:
    void Event_Open() override;
    Sections::Writer WriteFile(const ControlRecord& record) override;
    std::span<const QStringView> Markers() const override;

private:
    void BindControls();
    void SetUpLists();
    // Copies a column from a shipped class file, or says it is missing.
    bool ReadShippedClass(const QString& className, void (*read)(ControlRecord&, const QStringList&));
    void ChooseStartingGear(TextArea* edit, const char* itemType, const char* fullMessage);
    void ChoosePreferred(TextArea* edit, const char* itemType);
    void StepSpell(int column, bool up);
    void CopyToAll(ListBox* list);
    void ClearAdjustments(ListBox* list);

    // The controls the code works with, a typed member each, bound by name (platform/ControlMembers.h).
#define CLASS_EDITOR_CONTROLS(C, A)                         \
    C(QTabWidget, TabPanel1)                                \
    A(QRadioButton, BaseAttackRadio, 1, 4)                  \
    C(QCheckBox, ClearAttackCheck)                          \
    C(ListBox, BaseAttackListBox)                           \
    C(QCheckBox, SpecialWP)                                 \
    C(TextArea, SpecialWPEdit)                              \
    C(QCheckBox, SpecialAPCheck)                            \
    C(TextArea, SpecialAPEdit)                              \
    C(TextArea, StartingWeaponsEdit)                        \
    C(TextArea, StartingArmorEdit)                          \
    C(ListBox, SpellListbox)                                \
    A(QRadioButton, SpellTypeRadio, 0, 3)                   \
    C(QPushButton, EditSpells)                              \
    C(QComboBox, SLAClassMenu)                              \
    C(ListBox, SLAclassList)                                \
    C(ListBox, SpellLevelAdjustmentList)                    \
    C(ListBox, SpeedAdjustmentList)                         \
    A(QRadioButton, PsionicPointsRadio, 0, 2)               \
    C(QCheckBox, ClearPsionicCheck)                         \
    C(ListBox, PsionicPointsListBox)                        \
    C(QWidget, PsiPopupArrow1)                              \
    C(ListBox, MonkSpecialListBox)                          \
    C(QPushButton, CustomizeMonkSpecial)                    \
    C(TextArea, PreferredWeaponsEdit)                       \
    C(TextArea, PreferredArmorEdit)
    OAK_CONTROL_MEMBERS(CLASS_EDITOR_CONTROLS)
    SkillMarksPanel* m_skills = nullptr;
    SpecialAbilitiesPanel* m_abilities = nullptr;
};
