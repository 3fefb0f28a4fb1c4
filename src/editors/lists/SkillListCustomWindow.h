#pragma once
// The skill-list editor ("Customize Skill List", Customize > Skill List): one row per skill of the
// skill list file (SkillList), which the user adds, ticks or unticks, reorders and deletes. The
// window reads the file when it is created and writes it back, without asking, when it closes; the
// rows in the window are the only state in between. One instance at a time (WindowFactory); closing
// destroys it, so the next use reads the file again.
//
// A list that cannot be written is not lost silently: the user is told and may keep the window
// open (the close is refused) or close it without saving.
#include "platform/ControlMembers.h"
#include "shell/ToolWindow.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class ListBox;
class LittleArrows;

class SkillListCustomWindow : public ToolWindow {
    Q_OBJECT
public:
    SkillListCustomWindow();

    // Adds one row per skill line of the skill list file to SkillsListBox.
    void ReadListFile();
    // Writes the skill list file from SkillsListBox; false when it could not be written.
    bool SaveListFile();
    // Adds the skill typed in SkillEdit with the chosen key ability (nothing without both).
    void AddItemToList();

    void AddSkillButton_Action();
    void DeleteSkillButton_Action();

protected:
    void Event_Open() override;
    // Writes the list; true keeps the window open (the list could not be written and the user
    // keeps it).
    bool Event_CancelClose(bool appQuitting) override;

private:
    void BindControls();

    // The controls the code works with, a typed member each, bound by name (platform/ControlMembers.h).
#define SKILL_LIST_CONTROLS(C, A)                           \
    A(QRadioButton, KeyAbilityRadio, 0, 5)                  \
    C(LittleArrows, MoveSkillButtons)                       \
    C(QPushButton, AddSkillButton)                          \
    C(QPushButton, DeleteSkillButton)                       \
    C(QLineEdit, SkillEdit)                                 \
    C(ListBox, SkillsListBox)
    OAK_CONTROL_MEMBERS(SKILL_LIST_CONTROLS)
};
