#pragma once
// The frame every single-instance window of the program shares (the generators, the combat manager,
// the dice and experience tools, the campaign window, the list editors, the help page): a top-level
// window whose content area is built by the control-table builder, and the life every such window
// leads, written once here:
//   - the title, the content area's designed, least and largest size (equal sizes: a fixed
//     window), the usual font size, and only a close box in the title bar; the menu bar the shell
//     gives every window comes on top of the content area (the window is the bar taller, and at
//     least as wide as the bar), so the content keeps its designed size;
//   - where it opens: its top edge kWindowTop down the screen, at its own left edge or centred
//     across the screen, or where the user left it (the content area's bounds kept in the
//     preferences); and, as it first shows (its menu bar on), moved up or aside as far as needed
//     to lie whole on the screen's available area (KeepOnScreen, which the sheets use too);
//   - opening (Open, at the end of the window's constructor): the placement, the remembered
//     choices restored (platform/RememberedControls.h), the controls' open handlers in table
//     order, then the window's own Event_Open; a window that keeps its own entry adds itself
//     to the Window menu;
//   - "Close Window" enabled while it is in front (Event_EnableMenuItems, which a window with menu
//     items of its own extends);
//   - closing: Event_CancelClose may keep the window open (a run under way, a document that asks
//     to be saved); otherwise, once however often a close is asked for, the remembered choices are
//     stored, the controls' close handlers run in table order, then the window's Event_Close, its
//     Window-menu entry is removed and its bounds are stored. The window is deleted when it closes, so the next
//     opening builds it afresh.
// Every connection from a control to the window is cut before the window goes, so no control's
// last signal reaches a half-destroyed window.
//
// A window derives from it and, in its constructor, builds its tables, binds its members,
// connects its handler rows and then opens:
//
//     ExampleW::ExampleW() : ToolWindow(kFrame) {
//         Table().Build(kControls);
//         Table().Bind(TitleEdit, "TitleEdit");
//         Connect(this, kHandlers);     // values first: building raised no handler
//         Remember(kRemembered);        // optional: the choices that outlive the window
//         Open();
//     }
//
// Windows are found by type (shell/WindowFactory.h), never by title or class-name string.
#include "platform/ControlTable.h"
#include "platform/RememberedControls.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <span>

// The closing steps of a window built from a control table, run once however often a close is
// asked for: the remembered choices stored, the controls' close handlers in table order, the
// window's own Event_Close, its Window-menu entry removed, its bounds stored (under `boundsKey`,
// when it keeps them), and the window forgotten by WindowFactory, so that the next opening builds
// it afresh. ToolWindow runs them for every window of the frame; a window that must be a QDialog
// (the preferences dialog) keeps one and runs it from its closeEvent.
class CloseSequence {
public:
    explicit CloseSequence(QWidget* window) : m_window(window) {}

    // True from the start of the steps on.
    bool Ran() const { return m_ran; }
    // Runs the steps, unless they ran before.
    void Run(ControlTable::Table& table, std::span<const RememberedControls::Row> remembered,
             const std::function<void()>& eventClose, const char* boundsKey = nullptr);

private:
    QWidget* m_window;
    bool m_ran = false;
};

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    // Windows open with their top edge this far down the screen (the character sheets too).
    static constexpr int kWindowTop = 165;

    // Where the window opens.
    enum class Placement {
        AsBuilt,      // where Qt puts it; the window places itself in Event_Open
        AtTop,        // its own left edge, the top edge at kWindowTop
        CentredAtTop, // centred across the primary screen, the top edge at kWindowTop
    };
    // What becomes of the bounds the window keeps under `boundsKey`.
    enum class KeptBounds {
        AsStored,     // restored as stored
        BelowTop,     // restored with the top edge at least kWindowTop down
    };

    struct Frame {
        const char* title;
        QSize design;  // the content area as designed
        QSize minimum; // the least and largest content area; equal to `design` for a fixed window
        QSize maximum;
        int usualSize;                // font pixel size most controls use
        Placement placement = Placement::AtTop;
        const char* boundsKey = nullptr; // preference that keeps the window's bounds; null: none
        KeptBounds kept = KeptBounds::BelowTop;
        bool ownMenuEntry = false; // adds itself to the Window menu as it opens
    };

    ~ToolWindow() override;

    // Moves a top-level window about to show so that it lies whole, frame and all, on the
    // available area of its screen: up from kWindowTop (or from where it was left) and aside only
    // as far as needed. A window larger than the area that can shrink is made smaller; one that
    // cannot keeps its top left corner on the area. The frame is the one the window system gives
    // the window, or, before it has one, that of another window shown, or a usual title bar's.
    static void KeepOnScreen(QWidget* window);

    // True from the start of the closing steps on (a run under way that finds it set stops).
    bool IsClosed() const { return m_closing.Ran(); }

protected:
    explicit ToolWindow(const Frame& frame);

    ControlTable::Table& Table() const { return *m_table; }
    QWidget* Content() const { return m_content; }

    // Binds the window's handler rows (the wiring wrapper catches every failure).
    template <class W>
    void Connect(W* window, std::span<const ControlTable::Handler<W>> handlers)
    {
        m_table->Connect(window, handlers, Guard());
    }
    template <class W, std::size_t N>
    void Connect(W* window, const ControlTable::Handler<W> (&handlers)[N])
    {
        Connect(window, std::span<const ControlTable::Handler<W>>(handlers));
    }
    // The controls whose values outlive the window (restored as it opens, stored as it closes).
    void Remember(std::span<const RememberedControls::Row> rows) { m_remembered = rows; }

    // Opens the window (see the top of this file); the last step of the window's constructor.
    void Open();

    // The window's own steps. Event_CancelClose returns true to keep the window open.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_CancelClose(bool appQuitting);
    // Enables "Close Window"; a window with menu items of its own enables them too.
    virtual void Event_EnableMenuItems();

    // The top edge at kWindowTop, the window centred across the screen.
    void PlaceAtTop();

    void closeEvent(QCloseEvent* event) final;
    void showEvent(QShowEvent* event) override;

private:
    static ControlTable::Guard Guard();
    void RestoreBounds();

    Frame m_frame;
    QWidget* m_content = nullptr;
    ControlTable::Table* m_table = nullptr;
    std::span<const RememberedControls::Row> m_remembered;
    CloseSequence m_closing{this};
    bool m_placed = false; // kept on the screen as it first showed
};
