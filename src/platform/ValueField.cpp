#include "platform/ValueField.h"

#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "platform/RefusalTip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The field's own validator: the lines of a text the program sets or inserts joined into one (see
// ValueField.h). It never refuses.
class OneLineText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        if (!HasLineBreak(input) && !input.contains(QLatin1Char('\t')))
            return Acceptable;
        const QString joined = OneLineInput(input);
        // The cursor stays after the same text; a break just before it became the blank.
        const QStringView before = QStringView(input).left(qBound(0, pos, int(input.size())));
        int newPos = int(OneLine(before).size());
        if (newPos > 0 && newPos < joined.size() && !before.isEmpty() && IsLineBreak(before.back()))
            ++newPos;
        input = joined;
        pos = qMin(newPos, int(joined.size()));
        return Acceptable;
    }
};

// The one validator of every field (it keeps nothing of a field's own).
QValidator* SharedOneLineText()
{
    static QPointer<OneLineText> shared;
    if (!shared)
        shared = new OneLineText(QCoreApplication::instance());
    return shared;
}

// The length of the character at `i` of `text`: 2 for a surrogate pair, else 1.
qsizetype CharacterLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// A text as a message names it: one character by CharacterNamed, more in quotes.
QString Named(QStringView text)
{
    if (text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate()))
        return CharacterNamed(text);
    return QLatin1Char('"') + text.toString() + QLatin1Char('"');
}

} // namespace

ValueField::ValueField(QWidget* parent, QString refused, QString refusedWhy, QString called)
    : QLineEdit(parent), m_refused(std::move(refused)), m_refusedWhy(std::move(refusedWhy)), m_called(std::move(called))
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(SharedOneLineText());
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

void ValueField::SetKeysRefuse(KeysRefuse rule, QString why)
{
    m_keysRefuse = std::move(rule);
    m_keysWhy = std::move(why);
}

QString ValueField::Sentence(QStringView character, const QString& why) const
{
    return QStringLiteral("%1 cannot hold %2: %3.").arg(m_called, CharacterNamed(character), why);
}

ValueField::Refusal ValueField::KeyRefusal(const QString& key) const
{
    return {key, Sentence(key, m_keysWhy.isEmpty() ? QStringLiteral("its keys do not type it") : m_keysWhy)};
}

std::optional<ValueField::Refusal> ValueField::Refuses(QStringView text) const
{
    const QString line = OneLineInput(text);
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length = CharacterLength(line, i);
        const QStringView c = QStringView(line).mid(i, length);
        i += length;
        if (length == 1 && m_refused.contains(c[0]))
            return Refusal{c.toString(), Sentence(c, m_refusedWhy)};
        // What a file would hold in its place: a character whose plain form holds a refused one
        // would come back as that one (a Greek question mark as ";").
        if (!m_refused.isEmpty() && (length == 2 || c[0].unicode() >= 0x80)) {
            const QString plain = MacRoman::Plain(c);
            if (std::any_of(plain.begin(), plain.end(), [this](QChar p) { return m_refused.contains(p); }))
                return Refusal{c.toString(),
                               QStringLiteral("%1 cannot hold %2, which its file would hold as %3: %4.")
                                   .arg(m_called, CharacterNamed(c), Named(plain), m_refusedWhy)};
        }
        if (m_keysRefuse) {
            const QString key = c.toString();
            if (KeyRefused(key))
                return KeyRefusal(key);
        }
    }
    return std::nullopt;
}

QString ValueField::KeysPlainForm(QStringView character) const
{
    if (!m_keysRefuse || character.isEmpty() || (character.size() == 1 && character[0].unicode() < 0x80))
        return QString();
    const QString plain = MacRoman::Plain(character);
    if (plain.isEmpty() || plain == character)
        return QString();
    // Only a character whose plain form joins the digits before it as the character itself does: a
    // full-width "５" after "1" reads 15 either way, while a superscript "²" after "5" is an exponent
    // ("5^2" in the files), which as "2" would make 52.
    const QString digit = QStringLiteral("0");
    if (MacRoman::Plain(digit + character.toString()) != digit + plain)
        return QString();
    for (QChar p : plain)
        if (m_keysRefuse(QString(p)))
            return QString();
    return plain;
}

QString ValueField::InKeysForm(const QString& line) const
{
    if (!m_keysRefuse)
        return line;
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length = CharacterLength(line, i);
        const QStringView c = QStringView(line).mid(i, length);
        i += length;
        const QString plain = m_keysRefuse(c.toString()) ? KeysPlainForm(c) : QString();
        out += plain.isEmpty() ? c : QStringView(plain);
    }
    return out;
}

std::optional<QString> ValueField::Taken(const QString& text) const
{
    if (Refuses(text))
        return std::nullopt;
    return InKeysForm(OneLineInput(text));
}

std::optional<QString> ValueField::TakenOrTold(const QString& text)
{
    if (const std::optional<Refusal> refusal = Refuses(text)) {
        Tell(*refusal);
        return std::nullopt;
    }
    return InKeysForm(OneLineInput(text));
}

RefusalTip& ValueField::Tip()
{
    if (!m_tip)
        m_tip = new RefusalTip(this);
    return *m_tip;
}

void ValueField::Tell(const Refusal& refusal)
{
    Tip().Tell(refusal.message);
    emit CharacterRefused(refusal.character, refusal.message);
}

void ValueField::PartUndoSteps()
{
    // Qt's field starts a new step for Undo when its cursor moves; it has no call of its own for it.
    // A selection was made by moving the cursor. In an empty field the cursor cannot move, but
    // Qt's clear parts the steps there (and changes nothing else): what comes next is not taken
    // back with a deletion that emptied the field.
    if (hasSelectedText())
        return;
    if (text().isEmpty()) {
        if (isUndoAvailable())
            clear();
        return;
    }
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
    if (const std::optional<QString> taken = TakenOrTold(clip))
        InsertAsStep(*taken);
}

void ValueField::ReplaceAsEdit(const QString& given)
{
    const QString text = HasLineBreak(given) || given.contains(QLatin1Char('\t')) ? OneLineInput(given) : given;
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

void ValueField::GrowFrom(int least)
{
    if (m_least <= 0)
        connect(this, &QLineEdit::textChanged, this, &ValueField::FitToText);
    m_least = qMax(1, least);
    FitToText();
}

int ValueField::WidthForText() const
{
    // As Qt's own cell editor measures it: the text, its margins, the field's two pixels each side
    // and the cursor, within the frame the style draws.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int inner = fontMetrics().horizontalAdvance(displayText()) + text.left() + text.right() + contents.left()
        + contents.right() + 4 + style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this) + 1;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, height()), this).width();
}

void ValueField::FitToText()
{
    const QWidget* room = parentWidget();
    if (!room || m_least <= 0)
        return;
    const int most = qMax(m_least, room->width() - x());
    const int width = qBound(m_least, WidthForText(), most);
    if (width != this->width())
        resize(width, height());
}

bool ValueField::event(QEvent* e)
{
    // A key that types or works the field, or a click in it: the user goes on, the tip of a refusal
    // before has been read.
    if (m_tip && m_tip->Told()
        && (e->type() == QEvent::MouseButtonPress
            || (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())))
        m_tip->Hide();
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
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
    // A key that types a character the field refuses types nothing, and the field says why. (What
    // the keys' rule refuses never reaches the field: the control table drops it.)
    const QString typed = e->text();
    if (!isReadOnly() && !typed.isEmpty() && typed.front().isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (const std::optional<Refusal> refusal = Refuses(typed)) {
            Tell(*refusal);
            e->accept();
            return;
        }
        // A key that types a stand-in for what the keys type (a full-width digit) types that.
        if (const QString inKeysForm = InKeysForm(typed); inKeysForm != typed) {
            insert(inKeysForm);
            e->accept();
            return;
        }
        // A line or paragraph separator typed goes in as a blank, as the words it parts are
        // parted in a paste.
        if (std::any_of(typed.begin(), typed.end(), [](QChar c) { return IsLineBreak(c) || c == u'\t'; })) {
            QString line = typed;
            std::replace_if(line.begin(), line.end(), [](QChar c) { return IsLineBreak(c) || c == u'\t'; }, u' ');
            insert(line);
            e->accept();
            return;
        }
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

ValueField::Drop ValueField::JudgeDrop(const QDropEvent* e) const
{
    Drop drop;
    const QString text = e->mimeData()->text();
    drop.refusal = Refuses(text);
    if (drop.refusal)
        return drop;
    drop.taken = InKeysForm(OneLineInput(text));
    // More than the field's length allows (a text moved within the field is already counted): the
    // field takes what fits, as a copy, so the text stays whole where it came from; a drag that
    // offers no copy it refuses.
    const qsizetype room = qMax<qsizetype>(0, maxLength() - this->text().size());
    drop.cut = e->source() != this && drop.taken.size() > room;
    if (drop.cut) {
        if (!(e->possibleActions() & Qt::CopyAction)) {
            const QString first = drop.taken.mid(room, CharacterLength(drop.taken, room));
            drop.refusal = Refusal{first, QStringLiteral("%1 cannot hold all of the text: it holds %2 characters at most.")
                                              .arg(m_called)
                                              .arg(maxLength())};
            return drop;
        }
        drop.taken.truncate(room);
    }
    return drop;
}

void ValueField::RefuseDrag(const Refusal& refusal)
{
    if (m_dragRefused)
        return;
    m_dragRefused = true;
    Tip().TellWhileDragOver(refusal.message);
    emit CharacterRefused(refusal.character, refusal.message);
}

void ValueField::DragOver(QDragMoveEvent* e, bool entering)
{
    if (entering)
        m_dragRefused = false;
    if (isReadOnly() || !e->mimeData()->hasText()) {
        QLineEdit::dragMoveEvent(e);
        return;
    }
    // What the field will refuse it refuses while the drag hovers: the pointer shows that it
    // cannot drop there, and the source, told no drop is taken, keeps its text.
    const Drop drop = JudgeDrop(e);
    if (drop.refusal) {
        RefuseDrag(*drop.refusal);
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
    if (drop.cut && e->isAccepted()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void ValueField::dragEnterEvent(QDragEnterEvent* e)
{
    DragOver(e, true);
}

void ValueField::dragMoveEvent(QDragMoveEvent* e)
{
    DragOver(e, false);
}

void ValueField::dropEvent(QDropEvent* e)
{
    if (isReadOnly() || !e->mimeData()->hasText()) {
        m_dragRefused = false;
        QLineEdit::dropEvent(e);
        return;
    }
    // A platform may hand over a drop the field refused while it hovered.
    const Drop drop = JudgeDrop(e);
    if (drop.refusal) {
        if (!std::exchange(m_dragRefused, false))
            emit CharacterRefused(drop.refusal->character, drop.refusal->message);
        Tip().TellDropRefused(drop.refusal->message);
        e->ignore();
        return;
    }
    m_dragRefused = false;
    // A drop is a step of its own for Undo, as a paste is.
    PartUndoSteps();
    if (drop.taken == e->mimeData()->text() && !drop.cut) {
        QLineEdit::dropEvent(e);
        PartUndoSteps();
        return;
    }
    QMimeData data;
    data.setText(drop.taken);
    QDropEvent made(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers());
    made.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&made);
    PartUndoSteps();
    e->setDropAction(drop.cut ? Qt::CopyAction : made.dropAction());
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
    QInputMethodEvent made(e->preeditString(), e->attributes());
    made.setCommitString(taken.value_or(QString()), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&made);
    e->setAccepted(made.isAccepted());
}
