#include "platform/ListBoxCells.h"

#include "platform/ListBox.h"
#include "platform/MenuFocus.h"
#include "platform/ValueField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include <utility>

using ListBoxCells::DrawKeyboardFrame;

void ListBoxCells::DrawKeyboardFrame(QPainter* painter, const QRect& rect, const QColor& color)
{
    painter->save();
    QPen pen(color, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

namespace {
// Cell editor: a cell stays one line and cannot hold a separator of the file that keeps its list,
// nor a character the file would hold as one (a typed, pasted or dropped one is refused, and the
// editor names it in a tip); it holds a text of any length (Qt's line field would cut one longer
// than 32,767 characters when the cell is opened, and store it cut), and grows with its text up to
// the list's edge, so what is typed shows from its start. It also frames the keyboard's current
// cell: the whole row shows selected, so without the frame a user could not tell which cell F2,
// Space and the typing go to.
//
// An open cell is a field like any other for the menus: the keys going to the menu bar (Alt alone,
// Alt and a title's letter, F10 and Escape from its menu) leave the editor open with its text and
// cursor, as a click on a title does, so that the Edit items act on it and the keys come back to it
// when the menus close. Qt's delegate would store and close it at the focus leaving it. It is
// stored and closed when the focus goes on from the menus to anything but the editor, and when the
// menus give the focus back to an editor no longer on screen (stored meanwhile, or on a page
// hidden): the keys then go to a control the user sees, never into a hidden editor.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    ~CellDelegate() override { QObject::disconnect(m_watch); }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every cell holds text.
        auto* edit = new ValueField(parent, m_list->CellSeparators(),
                                    QStringLiteral("the file that keeps the list puts it between the values of a row"),
                                    QStringLiteral("A cell of this list"));
        edit->setFrame(edit->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, edit));
        return edit;
    }
    // Placed on its cell (when it opens, and again when the list lays out its cells), the editor
    // grows from the cell's width to show its text.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        if (auto* field = qobject_cast<ValueField*>(editor))
            field->GrowFrom(field->width());
    }
    // The menus give the keys back to the editor that had them before: a parked editor closed
    // meanwhile (its cell stored by a command, or its page hidden) stays until they do, handing
    // them on to the list.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor && editor == m_parked) {
            editor->setFocusProxy(m_list);
            m_spent = editor;
            return;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!m_list->hasFocus() || m_list->KeyboardHeading() >= 0 || index != m_list->KeyboardCell())
            return;
        const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
        const bool selected = option.state & QStyle::State_Selected;
        DrawKeyboardFrame(painter, option.rect,
                          option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && object->isWidgetType()
            && MenuFocus::IsMenus(QApplication::focusWidget())) {
            Park(static_cast<QWidget*>(object));
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Keeps `editor` open while the menus have the keys, and watches where the focus goes next.
    void Park(QWidget* editor)
    {
        m_parked = editor;
        if (!m_watch)
            m_watch = QObject::connect(qApp, &QApplication::focusChanged, this,
                                       [this](QWidget*, QWidget* now) { FocusMoved(now); });
    }

    void FocusMoved(QWidget* now)
    {
        if (MenuFocus::IsMenus(now))
            return; // from the bar into a menu and back: still the menus
        QObject::disconnect(m_watch);
        m_watch = {};
        const QPointer<QWidget> editor = m_parked;
        m_parked.clear();
        if (const QPointer<QWidget> spent = std::exchange(m_spent, nullptr)) {
            // Stored and closed while the menus had the keys: they gave them to the list (see
            // destroyEditor), or elsewhere.
            spent->deleteLater();
            Leave();
            return;
        }
        if (!editor)
            return;
        for (const QWidget* w = now; w; w = w->parentWidget()) {
            if (w != editor)
                continue;
            if (editor->isVisible())
                return; // back to the editor (Escape, a menu item chosen)
            m_list->StoreOpenCell();
            Leave();
            return;
        }
        // Elsewhere, or the window no longer active: stored and closed as at any focus-out, by Qt's
        // own rule (a window left gives the focus back to the list for its return).
        QFocusEvent out(QEvent::FocusOut, now ? Qt::OtherFocusReason : Qt::ActiveWindowFocusReason);
        QStyledItemDelegate::eventFilter(editor, &out);
    }

    // The menus gave the keys back to the parked editor while it is off the screen, or to the list
    // in its stead: the focus goes to the list, or, with the list off the screen too, to no control.
    // Done once the focus change in progress has ended.
    void Leave()
    {
        QMetaObject::invokeMethod(
            m_list,
            [list = m_list] {
                QWidget* focus = QApplication::focusWidget();
                if (focus && focus->isVisible())
                    return;
                if (list->isVisible())
                    list->setFocus(Qt::OtherFocusReason);
                else if (focus)
                    focus->clearFocus();
            },
            Qt::QueuedConnection);
    }

    ListBox* m_list;
    QPointer<QWidget> m_parked;
    mutable QPointer<QWidget> m_spent; // the parked editor, closed
    QMetaObject::Connection m_watch;
};
} // namespace

QStyledItemDelegate* ListBoxCells::NewDelegate(ListBox* list)
{
    return new CellDelegate(list);
}
