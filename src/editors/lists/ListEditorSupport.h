#pragma once
// What the two list editors (SkillListCustomWindow, ClassMenuSelector) share: deleting the selected
// row, the question asked when a list could not be written, and the care taken of a list file that
// was refused when the window opened (their arrows move the selected row through their tables'
// MoveRow rows). Their controls are built from control tables (platform/ControlTable.h).
//
// A refused list file (too large, a pipe, a device, a folder) opens as an empty or partial list.
// Writing that list on closing, as a list editor does, would put a few bytes in place of the file,
// so the window says once that the file was not read, and writes it only when the user changed the
// list and agrees to replace the file.
#include "core/OutsideFiles.h"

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

// The message shown once when the list file `file` (a native path) was refused as the window opened.
QString NotReadMessage(const QString& file, OutsideFiles::Refusal why);

// Whether the list may be written over `file` now: always for a file that was read (`refused` None
// or Missing); for a refused one only when the list was `changed` and the user agrees to replace the
// file (asked with ConfirmD: "Replace" or "Don't Replace").
bool MayWrite(QWidget* parent, const QString& file, OutsideFiles::Refusal refused, bool changed);

// Whether a list that could not be written loses nothing: the user did not change it, and its file
// `file` is still there to hold it (a read-only file). The window then closes without a question and
// says nothing of lost changes; a file gone since the window opened would take the rows shown with it.
bool NothingLost(const QString& file, bool changed);

} // namespace ListEditorSupport
