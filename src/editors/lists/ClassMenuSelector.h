#pragma once
// The menu-list editor: one window for the three menu lists (MenuList), the one shown named by
// CharacterClassFileName. Opening it on a list (Retarget) reads the list file and appends every
// valid rules file of the kind that the list does not yet name; the user ticks the two flags,
// reorders, adds names by hand, adds separators and deletes rows; closing the window writes the
// list, without asking. Retargeting an open window writes the rows shown first, so switching lists
// loses nothing.
//
// A list that cannot be written is not lost silently: the user is told and may keep the window
// (and its rows) or go on without saving them.
#include "platform/ControlMembers.h"
#include "shell/ToolWindow.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class ListBox;
class LittleArrows;

class ClassMenuSelector : public ToolWindow {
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

    // Appends the list file's entries to ClassMenuList, then runs AutoAddFiles.
    void OpenClassMenuList();
    // Writes every row to the list file; false when it could not be written.
    bool SaveClassMenuList();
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

private:
    void BindControls();
    bool SaveOrAsk(const QString& goOnQuestion);
    int AppendRow(const QString& name, bool first, bool second);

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
