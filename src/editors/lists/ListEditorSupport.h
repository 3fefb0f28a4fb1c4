#pragma once
// What the two list editors (SkillListCustomWindow, ClassMenuSelector) share: their row commands
// (move the selected row up or down, delete it), where they open, and the question asked when a
// list could not be written. Their controls are built from control tables (platform/ControlTable.h).
#include <QString>

class ListBox;
class QWidget;

namespace ListEditorSupport {

// Places a list editor centred across the screen, its top edge as high as the character sheets open
// (ToolWindow::kWindowTop).
void PlaceAtTop(QWidget* window);

// Moves the selected row of `list` one place up (step -1) or down (step +1), every cell's text and
// check mark with it, and keeps it selected; nothing without a selection or at the end it moves
// towards.
void MoveSelectedRow(ListBox* list, int step);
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
