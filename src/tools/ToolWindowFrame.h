#pragma once
// The frame the tool windows of this folder share: a top-level window whose content area is built
// by the control-table builder, the File menu's "Close Window" enabled while it is in front, and the
// bounds a window keeps in the preferences (restored with the top edge at least 165 pixels down).
// A window derives from it, builds its tables into Table() and binds its members and handlers.
#include <QMainWindow>
#include <QSize>
#include <QString>

namespace ControlTable {
class Table;
}

class ToolWindowFrame : public QMainWindow {
    Q_OBJECT
public:
    // Tool windows open with their top edge this far down the screen, at least.
    static constexpr int kWindowTop = 165;

protected:
    // A window titled `title` whose content area is designed at `design` and may be sized between
    // `minimum` and `maximum` (equal sizes: a fixed window). `usualSize` is the font pixel size most
    // controls use. Only a close box sits in the title bar. The window is deleted when it closes.
    ToolWindowFrame(const QString& title, QSize design, QSize minimum, QSize maximum, int usualSize);
    ~ToolWindowFrame() override;

    ControlTable::Table& Table() const { return *m_table; }
    QWidget* Content() const { return m_content; }

    // The bounds stored under `prefName` (none stored: as built), the top moved down to kWindowTop.
    void RestoreBounds(const QString& prefName);
    void StoreBounds(const QString& prefName) const;
    // The top edge at kWindowTop, the window centred across the screen.
    void PlaceAtTop();

    // Enables "Close Window" (the window's menu-enabling handler).
    static void EnableCloseWindowItem();

private:
    QWidget* m_content = nullptr;
    ControlTable::Table* m_table = nullptr;
};
