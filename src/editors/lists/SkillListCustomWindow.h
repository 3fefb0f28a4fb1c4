#pragma once
// The skill-list editor ("Customize Skill List", Customize > Skill List): one row per skill of the
// skill list file (SkillList), which the user adds, ticks or unticks, reorders and deletes. The
// window reads the file when it is created and writes it back, without asking, when it closes; the
// rows in the window are the only state in between. One instance at a time (WindowFactory); closing
// destroys it, so the next use reads the file again.
//
// A list that cannot be written is not lost silently: the user is told and may keep the window
// open (the close is refused) or close it without saving. Quitting writes the list before anything
// closes and stops, the window open with its rows, when it cannot (DocumentWindow). A skill list file that was refused when
// the window opened (too large, not a regular file) is said so once and written over only when the
// user changed the list and agrees (ListEditorSupport::MayWrite).
#include "core/OutsideFiles.h"
#include "editors/lists/ListEditorSupport.h"
#include "platform/ControlMembers.h"
#include "rulesdata/SkillList.h"
#include "shell/DocumentWindow.h"
#include "shell/ToolWindow.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class ListBox;
class LittleArrows;

class SkillListCustomWindow : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    SkillListCustomWindow();

    // Adds one row per skill line of the skill list file to SkillsListBox; tells the user when the
    // file was refused.
    void ReadListFile();
    // Writes the skill list file from SkillsListBox; false when it was refused or could not be
    // written (`why` says which).
    bool SaveListFile(OutsideFiles::Refusal* why = nullptr);
    // Adds the skill typed in SkillEdit with the chosen key ability (nothing without both). A name
    // the files cannot keep, or one the list already holds, is refused, saying why, and stays in the
    // field.
    void AddItemToList();

    void AddSkillButton_Action();
    void DeleteSkillButton_Action();

protected:
    void Event_Open() override;
    // Writes the list; true keeps the window open (the list could not be written and the user
    // keeps it).
    bool Event_CancelClose(bool appQuitting) override;
    // Closing asks nothing; at quit the list is written with the documents.
    Question UnsavedQuestion() override;
    bool AsksBeforeClosing() const override { return false; }

private:
    void BindControls();
    // Writes the list shown (ListEditorSupport::WriteOrAsk); true when the window may go on.
    bool SaveOrAsk(ListEditorSupport::Leaving leaving, const QString& goOnQuestion = QString());
    QList<SkillRecord> Rows() const;

    // Why the file was not read when the window opened (None when it was, or was missing), and the
    // rows it opened with: a refused file is written over only after a change.
    OutsideFiles::Refusal m_refused = OutsideFiles::Refusal::None;
    QList<SkillRecord> m_opened;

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
