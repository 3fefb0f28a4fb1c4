#pragma once
// The tip under a one-line field that says why the field refused what came in (ValueField::Tell).
//
// It stays until the user goes on: a key that types or works the field, a click in it, the focus
// elsewhere, or a while. Qt hides a tip with many of the events around it, so the tip comes back
// where those events were not the user going on:
// - A paste from the Edit menu or the field's own menu is refused while the menus still hold the
//   keys, or before the window has the focus back from them: the tip shows again once the field
//   and its window have the focus back.
// - A drag refused over the field shows the tip while it hovers there, and goes when the drag
//   moves on. Qt tells a widget that refused a drag nothing more of it, so the tip watches the
//   drag over the field's window. A drag let go over the field (or cancelled there) ends with
//   events of its own (the button's release, the pointer leaving and entering windows, a window
//   given the focus back), which hide it: it shows again until they are through, while the
//   pointer rests over the field.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWindow>

class QWidget;

class RefusalTip : public QObject {
public:
    // The tip of `field`, which owns it.
    explicit RefusalTip(QWidget* field);

    // Shows `message` under the field, and again once the menus have given the keys back to the
    // field and its window, where they hold them now.
    void Tell(const QString& message);
    // Shows `message` under the field while a drag it refuses hovers over it: the tip goes while
    // the drag is off the field, and shows again once the drag is over when it ends over the
    // field (let go, or cancelled there).
    void TellWhileDragOver(const QString& message);
    // A drop the field refused (`message` says why) was let go over it: the tip shows once the
    // drag is over.
    void TellDropRefused(const QString& message);
    // Hides the tip, when it is the one shown: the user went on.
    void Hide();
    // Whether a refusal is told, its tip shown or to be shown again.
    bool Told() const { return !m_told.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the tip of the last refusal under the field.
    void Show();
    // Hides it, when it is the one shown, keeping what it says.
    void HideShown();
    // Shows the tip of the last refusal again once the menus give the keys back to the field and
    // its window.
    void ShowAgainWhenBack();
    // The drag over the field's window ended: over the field, the tip shows once the drag is
    // over; elsewhere it goes.
    void DragEnded();
    // Shows the tip again while the events that end a drag come (AfterDragTick, every few
    // moments), while the pointer rests over the field.
    void ShowAfterDrag();
    void AfterDragTick();
    // Stops showing it again after a drag.
    void EndAfterDrag();
    // Stops watching the drag over the field's window.
    void EndDragWatch();

    QWidget* m_field;
    QString m_told;            // the tip of the last refusal
    bool m_tellAgain = false;  // show it again when the menus give the keys back
    QElapsedTimer m_tellSince; // since it was told
    QMetaObject::Connection m_focusWatch, m_windowWatch;
    QPointer<QWindow> m_dragWindow; // the field's window, while a refused drag is over it
    bool m_dragOverField = false;   // and over the field
    QTimer m_afterDrag;        // shows it again while the events that end a drag come
    QElapsedTimer m_dragEnded; // since the drag ended
};
