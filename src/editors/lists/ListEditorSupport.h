#pragma once
// What the two list editors (SkillListCustomWindow, ClassMenuSelector) share: deleting the selected
// row, the writing of the list as the window goes (and what the user is told or asked when it could
// not be written), and the care taken of a list file that was refused when the window opened (their arrows move the selected row through their tables'
// MoveRow rows). Their controls are built from control tables (platform/ControlTable.h).
//
// A refused list file (too large, a pipe, a device, a folder) opens as an empty or partial list.
// Writing that list on closing, as a list editor does, would put a few bytes in place of the file,
// so the window says once that the file was not read, and writes it only when the user changed the
// list and agrees to replace the file.
#include "core/OutsideFiles.h"

#include <QString>

#include <functional>

class ListBox;
class QWidget;

namespace ListEditorSupport {

// Removes the selected row; nothing without a selection.
void DeleteSelectedRow(ListBox* list);

// Why the list is written: the window goes on to something else (closes, opens another list), or
// the program quits.
enum class Leaving { GoingOn, Quitting };

// Writes the list shown in `window` over `file` with `write` (false, saying why, when it could
// not), as the window closes, opens another list, or the program quits, taking the care below: a
// refused file is written over only after a change the user agrees to (MayWrite); a list that
// could not be written is given up silently only when nothing is lost (NothingLost). Otherwise the
// user is told. Going on, `goOnQuestion` ("Close the window anyway and lose your changes?") is asked
// too, with the shared confirmation (ConfirmD): "Discard" goes on, "Keep Open" (or its close box)
// keeps the rows. Quitting, the window comes in front and the user is told that it stays open with
// the changes. True when the window may go on without the rows shown.
bool WriteOrAsk(QWidget* window, const QString& file, OutsideFiles::Refusal refused, bool changed,
                const std::function<bool(OutsideFiles::Refusal*)>& write, Leaving leaving,
                const QString& goOnQuestion = QString());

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
