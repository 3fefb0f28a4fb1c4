#include "platform/ValueField.h"

#include "core/TextUtil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

ValueField::ValueField(QWidget* parent, QString refused) : QLineEdit(parent), m_refused(std::move(refused))
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (now == 0 || m_input > 0 || hasFocus())
            return;
        m_touched = false;
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            if (!m_touched && !hasFocus())
                setCursorPosition(0);
        });
    });
}

std::optional<QString> ValueField::Taken(const QString& text) const
{
    QString taken = OneLineInput(text);
    for (QChar c : taken) {
        if (m_refused.contains(c) || (m_keysRefuse && m_keysRefuse(c)))
            return std::nullopt;
    }
    return taken;
}

std::optional<QString> ValueField::TakenOrTold(const QString& text)
{
    std::optional<QString> taken = Taken(text);
    if (!taken) {
        const auto refused = std::find_if(text.begin(), text.end(), [this](QChar c) { return m_refused.contains(c); });
        if (refused != text.end())
            emit CharacterRefused(*refused);
    }
    return taken;
}

void ValueField::PartUndoSteps()
{
    // Qt's field starts a new step for Undo when its cursor moves; it has no call of its own for it.
    // A selection was made by moving the cursor, and an empty field has nothing before to part from.
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

void ValueField::InsertAsStep(const QString& text)
{
    m_touched = true;
    ++m_input;
    PartUndoSteps();
    insert(text);
    PartUndoSteps();
    --m_input;
}

void ValueField::Paste(bool selection)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (clip.isEmpty() && !hasSelectedText())
        return;
    const std::optional<QString> taken = TakenOrTold(clip);
    if (!taken) {
        QApplication::beep();
        return;
    }
    InsertAsStep(*taken);
}

void ValueField::ReplaceAsEdit(const QString& text)
{
    const QString old = this->text();
    if (old == text)
        return;
    const auto [head, tail] = SameEnds(old, text);
    if (isReadOnly()) {
        setText(text);
        return;
    }
    // The cursor stays by the text it was by: after the part replaced, it moves with it.
    int cursor = cursorPosition();
    if (cursor >= old.size() - tail)
        cursor += int(text.size() - old.size());
    else if (cursor > head)
        cursor = int(text.size() - tail);
    ++m_input;
    setSelection(int(head), int(old.size() - head - tail));
    insert(text.mid(head, text.size() - head - tail));
    setCursorPosition(cursor);
    PartUndoSteps();
    --m_input;
}

bool ValueField::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Drop: {
        m_touched = true;
        ++m_input;
        const bool handled = QLineEdit::event(e);
        --m_input;
        return handled;
    }
    default:
        return QLineEdit::event(e);
    }
}

void ValueField::keyPressEvent(QKeyEvent* e)
{
    if (e == QKeySequence::Paste && !isReadOnly()) {
        Paste();
        e->accept();
        return;
    }
    // A key that types a character the field never takes types nothing, and the field says why.
    // (What the key handlers refuse never reaches the field.)
    const QString typed = e->text();
    const auto refused = std::find_if(typed.begin(), typed.end(), [this](QChar c) { return m_refused.contains(c); });
    if (!isReadOnly() && refused != typed.end()) {
        emit CharacterRefused(*refused);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ValueField::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the window system's selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // The press put the cursor where the text goes.
        deselect();
        Paste(true);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void ValueField::contextMenuEvent(QContextMenuEvent* e)
{
    const QPointer<QMenu> menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste goes the way every other paste goes. (Qt names the item by its text alone.)
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste") || a->text().startsWith(paste)) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this] { Paste(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

bool ValueField::TakesDrag(const QMimeData* data) const
{
    // While a drag passes over, only what the field never takes is judged: the key handlers may
    // do more than judge (mark the field as the user's), which only a drop may set off.
    if (isReadOnly() || !data || !data->hasText())
        return false;
    const QString text = data->text();
    return std::none_of(text.begin(), text.end(), [this](QChar c) { return m_refused.contains(c); });
}

void ValueField::dragEnterEvent(QDragEnterEvent* e)
{
    if (!TakesDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void ValueField::dragMoveEvent(QDragMoveEvent* e)
{
    if (!TakesDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
}

void ValueField::dropEvent(QDropEvent* e)
{
    if (isReadOnly() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const QString text = e->mimeData()->text();
    const std::optional<QString> takes = TakenOrTold(text);
    if (!takes) {
        e->ignore();
        return;
    }
    QString taken = *takes;
    // More than the field's length allows (a text moved within the field is already counted): the
    // field takes what fits, and the text stays whole where it came from.
    const qsizetype room = qMax<qsizetype>(0, maxLength() - this->text().size());
    const bool cut = e->source() != this && taken.size() > room;
    if (cut)
        taken.truncate(room);
    if (taken == text && !cut) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData data;
    data.setText(taken);
    QDropEvent made(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers());
    made.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&made);
    e->setDropAction(cut ? Qt::CopyAction : made.dropAction());
    e->setAccepted(made.isAccepted());
}

void ValueField::inputMethodEvent(QInputMethodEvent* e)
{
    const QString commit = e->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const std::optional<QString> taken = TakenOrTold(commit);
    if (taken == commit) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    if (!taken)
        QApplication::beep();
    QInputMethodEvent made(e->preeditString(), e->attributes());
    made.setCommitString(taken.value_or(QString()), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&made);
    e->setAccepted(made.isAccepted());
}
