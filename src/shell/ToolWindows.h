#pragma once
// The tool windows the menu commands show, by class name. Each is a single instance from
// WindowFactory; until its subsystem registers the real window, an empty stand-in with the right
// title is shown. A stand-in also keeps its Window-menu entry in step (added where the real window
// adds its own title when it opens, removed when it closes), so the menu follows the open windows.
#include <QString>

class QWidget;

namespace ToolWindows {

struct Row {
    const char* className;
    const char* title;
    bool addsOwnTitle; // the real window adds its title to the Window menu when it opens
};
const Row* Rows(int* count);

// Sets the stand-in titles of every tool window (done once, as the program's modules load).
void RegisterPlaceholderTitles();

// The single instance of `className`, shown as an ordinary window in front of the others.
QWidget* Show(const QString& className);

// True when `className` is still the empty stand-in.
bool IsPlaceholder(const QString& className);

} // namespace ToolWindows
