#pragma once
// What the two list editors (SkillListCustomWindow, ClassMenuSelector) share: building their
// controls from a table of rows, and the question asked when a list could not be written.
#include <QString>

#include <span>

class QWidget;

namespace ListEditorSupport {

enum class Kind { Label, LineEdit, PushButton, RadioButton, GroupBox, ListBox, LittleArrows };

struct Row {
    const char* name;
    Kind kind;
    const char* caption;
    int x, y, w, h;            // relative to the window's content area
    int index = -1;            // member of a control array when >= 0
    const char* parent = "";   // name of the group box that holds it (listed before it)
};

// Creates every row's control in `window`, text at the given pixel size.
void Build(QWidget* window, std::span<const Row> rows, int fontPixelSize);

// Places a window's top edge `top` pixels below the top of the screen, centred across it.
void PlaceAtTop(QWidget* window, int top);

// Tells the user that a list could not be written (`message`, CR between lines) and asks, with the
// shared confirmation (ConfirmD), whether to go on and lose the rows shown (`goOnCaption`) or keep
// them (`keepCaption`). True: go on. Its close box keeps them.
// True while the application quits: the shell then closes every tool window and quits even when
// one refuses, so a list that could not be written can only be reported, not kept.
bool Quitting();

bool AskToGoOnWithoutSaving(QWidget* parent, const QString& message, const QString& goOnCaption,
                            const QString& keepCaption);

} // namespace ListEditorSupport
