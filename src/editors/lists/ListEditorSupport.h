#pragma once
// What the two list editors (SkillListCustomWindow, ClassMenuSelector) share: deleting the selected
// row and the question asked when a list could not be written (their arrows move the selected row
// through their tables' MoveRow rows). Their controls are built from control tables (platform/ControlTable.h).
#include <QString>

class ListBox;
class QWidget;

namespace ListEditorSupport {

// Removes the selected row; nothing without a selection.
void DeleteSelectedRow(ListBox* list);

// True while the application quits: the shell then closes every tool window and quits even when
// one refuses, so a list that could not be written can only be reported, not kept.
bool Quitting();

// Tells the user that a list could not be written (`message`, CR between lines) and asks, with the
// shared confirmation (ConfirmD), whether to go on and lose the rows shown (`goOnCaption`) or keep
// them (`keepCaption`). True: go on. Its close box keeps them.
bool AskToGoOnWithoutSaving(QWidget* parent, const QString& message, const QString& goOnCaption,
                            const QString& keepCaption);

} // namespace ListEditorSupport
