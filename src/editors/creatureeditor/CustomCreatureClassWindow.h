#pragma once
// The creature class editor, "Custom Creature Class" (Customize > Creature Class File): one creature
// type in the controls of five tabs, loaded from and saved to a creature class file
// (rulesdata/CreatureClassFile.h) through the rules editors' frame (editors/common).
//   - Hit die, base attack and saves: the base attack column follows one multiplier ("as Fighter"
//     1, "as Cleric" 0.75, "as Wizard" 0.5, or a typed "Custom" one): at n hit dice the whole part
//     of n times the multiplier, never below 0 (a new window shows the "as Cleric" column).
//   - Ability adjustments and hit points by size: one row per size of the size chart, stepped by
//     arrows, the ability columns editable while "Edit" is down; beside them the standard humanoid's
//     adjustments (Tables:StandardSize-AbilityBonuses).
//   - Natural attacks: each of claw, bite, slam and gore lists every damage of UserData:Tables:
//     DamageList; ticking a damage makes it the largest size's and labels the rows above with the
//     next smaller sizes.
//   - Skills and special abilities: the shared panels.
// Save is enabled while the class has a name and each natural attack list has a ticked damage;
// over the disabled Save button a hint says so.
#include "editors/common/RulesEditorWindow.h"
#include "platform/ControlMembers.h"

#include <array>

class ListBox;
class LittleArrows;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SkillMarksPanel;
class SpecialAbilitiesPanel;
class TextArea;

class CustomCreatureClassWindow : public RulesEditorWindow {
    Q_OBJECT
public:
    CustomCreatureClassWindow();

    // True when natural attack list `index` (0 claw, 1 bite, 2 slam, 3 gore) has a chosen damage.
    bool NaturalAttacksSelected(int index) const;
    // Enables Save for a named class whose four natural attacks have a chosen damage.
    void CheckSaveStatus();
    // Rewrites the base attack column from the multiplier.
    void CalculateBaseAttack();
    // Fills the four natural attack lists from the damage list.
    void PopulateNaturalAttacks();
    // Fills the three size tables from the size chart, and the standard humanoid's columns.
    void PopulateHDsizeList();
    void PopulateAbilitySizeAdj();
    void PopulateHitpointSizeAdj();
    // The whole-file load of the Load button: any file is read, without a reset; the "Standard"/
    // "User" choice follows the file's place (RulesEditorWindow::ChooseFolderOf).
    void LoadCreatureClassFile();

    // Handlers.
    void CreatureClassName_TextChange();
    void LoadButton_Action();
    void TabPanel1_Change();
    void BaseAttackRadio_Action(int index);
    void BaseAttackMultiplierEdit_TextChange();
    void LoadBaseAttack_Action();
    void NaturalAttackList_CellAction(int index, int row, int column);
    void LoadNaturalAttacksButton_Action();
    void AbilitySizeAdjArrows_Action(int index, int step);
    void EditAbilityAdjButton_Action();

protected:
    void Event_Open() override;
    Sections::Writer WriteFile(const ControlRecord& record) override;
    std::span<const QStringView> Markers() const override;

private:
    void BindControls();
    void SetUpLists();
    void StepAbility(int index, bool up);
    void RelabelSizes(ListBox* list);

    // The controls the code works with, a typed member each, bound by name (platform/ControlMembers.h).
#define CREATURE_CLASS_CONTROLS(C, A)                       \
    C(QTabWidget, TabPanel1)                                \
    A(QRadioButton, BaseAttackRadio, 0, 3)                  \
    C(QLineEdit, BaseAttackMultiplierEdit)                  \
    C(ListBox, BaseAttackListBox)                           \
    A(ListBox, NaturalAttackList, 0, 3)                     \
    C(ListBox, HDsizeList)                                  \
    C(ListBox, SizeAbilityAdjList)                          \
    C(ListBox, HPsizeAdjList)                               \
    C(QPushButton, EditAbilityAdjButton)                    \
    C(QLabel, SizeColumn)                                   \
    C(QLabel, STRcolumn)                                    \
    C(QLabel, DEXcolumn)                                    \
    C(QLabel, CONcolumn)
    OAK_CONTROL_MEMBERS(CREATURE_CLASS_CONTROLS)
    SkillMarksPanel* m_skills = nullptr;
    SpecialAbilitiesPanel* m_abilities = nullptr;
};
