#pragma once
// The menu-list editor: one window for the three menu lists (MenuList), the one shown named by
// CharacterClassFileName. Opening it on a list (Retarget) reads the list file and appends every
// valid rules file of the kind that the list does not yet name; the user ticks the two flags,
// reorders, adds names by hand, adds separators and deletes rows; closing the window writes the
// list, without asking. Retargeting an open window writes the rows shown first, so switching lists
// loses nothing.
//
// A list that cannot be written is not lost silently: the user is told and may keep the window
// (and its rows) or go on without saving them. Quitting writes the list before anything closes and
// stops, the window open with its rows, when it cannot (DocumentWindow). A list file that was refused when the window opened
// on it (too large, not a regular file) is said so once and written over only when the user changed
// the list and agrees (ListEditorSupport::MayWrite).
#include "core/OutsideFiles.h"
#include "editors/lists/ListEditorSupport.h"
#include "platform/ControlMembers.h"
#include "rulesdata/MenuList.h"
#include "shell/DocumentWindow.h"
#include "shell/ToolWindow.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class ListBox;
class LittleArrows;

class ClassMenuSelector : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    ClassMenuSelector();

    // Opens the window on a list: writes the rows shown (when a list is shown), then sets the list
    // name, the title, the headings and column widths of ClassMenuList (empty ones restore the
    // class lists' "Random", "Multi", "ClassName" and "14%,14%"), removes every row and reads the
    // new list. The caller shows the window.
    void Retarget(const QString& listFileName, const QString& title, const QStringList& headings,
                              const QString& widths);
    // Gets the one window, opens it on `listFileName` with that list's title and columns, and shows
    // it in front: what the Customize menu items (through the shell's menu-list editor hook) and the
    // rules-file editors do after saving a new file.
    static ClassMenuSelector* OpenOnList(const QString& listFileName);

    QString CharacterClassFileName;

    // Appends the list file's entries to ClassMenuList, then runs AutoAddFiles; tells the user when
    // the file was refused.
    void OpenClassMenuList();
    // Writes every row to the list file; false when it was refused or could not be written (`why`
    // says which).
    bool SaveClassMenuList(OutsideFiles::Refusal* why = nullptr);
    // Appends every valid rules file of the kind that no row names yet.
    void AutoAddFiles();
    bool VerifyValidFile(const QString& path) const;
    bool VerifyExistance(const QString& name) const;
    // Adds the name typed in ClassNameEdit, after checking it.
    void AddClassNameToList();

    void ChooseClassFile_Action();
    void AddSeparatorButton_Action();
    void AddtoListButton_Action();
    void DeleteRowButton_Action();
    void HelpButton_Action();

protected:
    // Writes the list shown; true keeps the window open (the list could not be written and the
    // user keeps it).
    bool Event_CancelClose(bool appQuitting) override;
    // Closing asks nothing; at quit the list is written with the documents.
    Question UnsavedQuestion() override;
    bool AsksBeforeClosing() const override { return false; }

private:
    void BindControls();
    // Writes the list shown (ListEditorSupport::WriteOrAsk); true when the window may go on.
    bool SaveOrAsk(ListEditorSupport::Leaving leaving, const QString& goOnQuestion = QString());
    int AppendRow(const QString& name, bool first, bool second);
    QList<MenuListEntry> Entries() const;
    QString ListFile() const;

    // Why the list file was not read when the window opened on it (None when it was, or was
    // missing), and the rows it opened with: a refused file is written over only after a change.
    OutsideFiles::Refusal m_refused = OutsideFiles::Refusal::None;
    QList<MenuListEntry> m_opened;

    // The controls the code works with, a typed member each, bound by name (platform/ControlMembers.h).
#define CLASS_MENU_CONTROLS(C, A)                           \
    C(QLabel, MessageText)                                  \
    C(QLineEdit, ClassNameEdit)                             \
    C(ListBox, ClassMenuList)                               \
    C(LittleArrows, MoveArrows)                             \
    C(QPushButton, ChooseClassFile)                         \
    C(QPushButton, AddSeparatorButton)                      \
    C(QPushButton, AddtoListButton)                         \
    C(QPushButton, DeleteRowButton)                         \
    C(QPushButton, HelpButton)
    OAK_CONTROL_MEMBERS(CLASS_MENU_CONTROLS)
};
