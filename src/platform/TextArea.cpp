#include "platform/TextArea.h"

#include "core/TextUtil.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Blanks where a line may always break. The no-break spaces are not among them.
bool IsBreakingBlank(QChar c)
{
    switch (c.unicode()) {
    case 0x00A0: // no-break space
    case 0x2007: // figure space
    case 0x202F: // narrow no-break space
        return false;
    default:
        return c.isSpace();
    }
}

// A stretch without breaking blanks: only one longer than kLongestWord needs Qt's line-break rules
// (hyphens, slashes and the like may still let it break).
bool RunHasLongWord(QStringView run)
{
    if (run.size() <= TextArea::kLongestWord)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, run.data(), run.size());
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - last > TextArea::kLongestWord)
            return true;
        last = at;
    }
    return run.size() - last > TextArea::kLongestWord;
}

// Calls `each(first, last, text)` for the lines from the one at `from` to the one at `from +
// length`, whole lines of about kPiece characters at a time, until it returns false. `text` holds
// the lines from `first` to `last`, joined by paragraph separators, one character to each position
// of the document: read in one pass, where asking each line for its text would look each one up
// anew, and a piece at a time, so that a long change is never copied whole.
constexpr int kPiece = 1 << 16;
template <class Each>
void ForLines(const QTextDocument* document, int from, int length, Each&& each)
{
    QTextBlock end = document->findBlock(from + length);
    if (!end.isValid())
        end = document->lastBlock();
    QTextBlock first = document->findBlock(from);
    while (first.isValid()) {
        QTextBlock last = document->findBlock(first.position() + kPiece);
        if (!last.isValid() || last.position() > end.position())
            last = end;
        QTextCursor lines(first);
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        if (!each(first, last, lines.selectedText()) || last == end)
            return;
        first = last.next();
    }
}

// A character that Qt's document takes otherwise than a key's text: a line or paragraph separator,
// or one of its frame marks.
bool IsSeparator(QChar c)
{
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
           c.unicode() == 0xFDD1;
}

bool HasSeparator(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsSeparator);
}

} // namespace

// Shows each line in the weight its rule gives it, over the weight its text has in the document,
// only where the two differ: such a line's layout gets one format over the whole line, and the line
// a mark (its user data) that it has one. What is laid over the text is no edit: the document,
// its undo record and its text stay as they are.
//
// Only the lines an edit changed are looked at again, and of those only a line that needs the
// weight laid over it, or had it, has its layout touched: every other line is laid out by Qt as in
// a plain field, when it is shown. (Qt's syntax highlighter would give every line a layout of its
// own as soon as it is changed, a field of many lines many times the memory of a plain one.) A
// text whose lines already have their weights, as the files and the program write them, costs a
// walk over its text and nothing more.
class TextArea::BoldLines : public QObject {
public:
    BoldLines(QTextDocument* document, std::function<bool(QStringView)> isBold)
        : QObject(document), m_document(document), m_isBold(std::move(isBold))
    {
        // Told of every change before the document lays out the changed text, so a line's new
        // format is laid out with the change.
        connect(document, &QTextDocument::contentsChange, this,
                [this](int from, int /*removed*/, int added) { ShowLines(from, added, false); });
        ShowLines(0, document->characterCount(), true);
    }

private:
    // The mark of a line whose layout lays a weight over its text. Qt keeps a line's user data and
    // its layout together, and they go together wherever an edit takes them: a line split in two
    // leaves both on the first part, a line joined to the next keeps its own, and an undo may put
    // them back on another line than the one they were on. The line's user state is no such mark:
    // a join gives the joined line the user state of the line after it beside its own layout.
    class WeightLaidOver : public QTextBlockUserData {};

    // The lines from the one at `from` to the one at `from + length`. A change lays out its own
    // lines again; lines shown otherwise are told to the document as changed.
    void ShowLines(int from, int length, bool outsideAChange)
    {
        ForLines(m_document, from, length, [&](QTextBlock block, const QTextBlock& last, const QString& text) {
            for (qsizetype start = 0;; block = block.next()) {
                const QStringView line = QStringView(text).mid(start, block.length() - 1);
                start += block.length();
                if (ShowLine(block, line) && outsideAChange)
                    m_document->markContentsDirty(block.position(), block.length());
                if (block == last)
                    return true;
            }
        });
    }

    // Whether the line's layout was changed. An empty line has no text to weigh.
    bool ShowLine(QTextBlock& block, QStringView line)
    {
        const bool bold = !line.isEmpty() && m_isBold(line);
        bool differs = false;
        if (!line.isEmpty())
            for (auto it = block.begin(); !it.atEnd() && !differs; ++it)
                differs = (it.fragment().charFormat().fontWeight() >= QFont::Bold) != bold;
        const bool laidOver = block.userData() != nullptr;
        if (!differs && !laidOver)
            return false;
        QList<QTextLayout::FormatRange> over;
        if (differs) {
            QTextLayout::FormatRange weight;
            weight.start = 0;
            weight.length = block.length() - 1;
            weight.format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
            over.append(weight);
        }
        if (differs != laidOver)
            block.setUserData(differs ? new WeightLaidOver : nullptr);
        QTextLayout* layout = block.layout();
        if (laidOver && layout->formats() == over)
            return false;
        layout->setFormats(over);
        return true;
    }

    QTextDocument* m_document;
    std::function<bool(QStringView)> m_isBold;
};

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next control, as in every field, so the keyboard never stays caught in
    // a field of several lines.
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &TextArea::TextChange);
    // Told of every change before the document lays out the changed text.
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::CheckLongWords);
}

void TextArea::SetBoldLines(std::function<bool(QStringView line)> isBold)
{
    delete m_boldLines;
    m_boldLines = new BoldLines(document(), std::move(isBold));
}

bool TextArea::HasLongWord(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsBreakingBlank(text[i])) {
            if (RunHasLongWord(text.sliced(start, i - start)))
                return true;
            start = i + 1;
        }
    }
    return RunHasLongWord(text.sliced(start));
}

void TextArea::SetWrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode =
        anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void TextArea::CheckLongWords(int from, int /*removed*/, int added)
{
    if (m_checked || wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    // A paragraph separator is a breaking blank, so lines are weighed together.
    ForLines(document(), from, added, [this](const QTextBlock&, const QTextBlock&, const QString& lines) {
        if (!HasLongWord(lines))
            return true;
        SetWrapAnywhere(true);
        return false;
    });
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() && !source->text().isEmpty();
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    insertPlainText(DocumentText(source->text()));
    ensureCursorVisible();
}

QMimeData* TextArea::createMimeDataFromSelection() const
{
    // A drag asks for its data as it starts (a copy or a cut never within a mouse move).
    if (m_inMouseMove)
        m_pressTaken = true;
    auto* data = new QMimeData;
    data->setText(CrToLf(LfToCr(textCursor().selectedText())));
    return data;
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    const QString typed = event->text();
    if (!isReadOnly() && HasSeparator(typed)) {
        insertPlainText(DocumentText(typed));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    m_pressTaken = false;
    QTextEdit::mousePressEvent(event);
}

void TextArea::mouseMoveEvent(QMouseEvent* event)
{
    // After a drag took the press, a move that claims the button is held is the auto-scroll
    // timer's, or the pointer's with the button still held after Escape: it would extend the
    // selection, start another drag or set the timer going.
    if (m_pressTaken && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> moving(m_inMouseMove, true);
    // A move that takes the pointer far enough with the button held on the selection starts a
    // drag, which runs until the drop or its cancel before this returns.
    QTextEdit::mouseMoveEvent(event);
    if (m_pressTaken)
        EndPress();
}

void TextArea::timerEvent(QTimerEvent* event)
{
    // Qt's editor runs one timer: the one that scrolls the field while the button is held with the
    // pointer outside it, moving the selection towards the pointer by a move of its own, and while a
    // drag is over the field.
    if (m_pressTaken && !m_dragOver) {
        // Within the drag (the move that started it has not returned) the tick does nothing; after
        // it, the timer stops.
        if (!m_inMouseMove)
            EndPress();
        return;
    }
    const bool taken = m_pressTaken;
    const int scrolled = verticalScrollBar()->value();
    QTextEdit::timerEvent(event);
    if (taken || !m_pressTaken)
        return;
    // The tick's move started a drag, over by now. Qt's editor went on to scroll the field a step
    // and set its timer again: the field stays where the drag left it, and the timer stops.
    verticalScrollBar()->setValue(scrolled);
    EndPress();
}

void TextArea::EndPress()
{
    // Where the cursor is; the cursor and the selection stay as the drop or the cancel left them.
    const QTextCursor left = textCursor();
    const QPointF at = cursorRect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QTextEdit::mouseReleaseEvent(&release);
    setTextCursor(left);
}

void TextArea::dragEnterEvent(QDragEnterEvent* event)
{
    m_dragOver = true;
    QTextEdit::dragEnterEvent(event);
}

void TextArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragOver = false;
    QTextEdit::dragLeaveEvent(event);
}

void TextArea::dropEvent(QDropEvent* event)
{
    m_dragOver = false;
    QTextEdit::dropEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    if (!HasSeparator(event->commitString())) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent lines(event->preeditString(), event->attributes());
    lines.setCommitString(DocumentText(event->commitString()), event->replacementStart(),
                          event->replacementLength());
    QTextEdit::inputMethodEvent(&lines);
    event->setAccepted(lines.isAccepted());
}

QString TextArea::DocumentText(const QString& text)
{
    QString lines = CrToLf(LfToCr(text));
    if (HasSeparator(lines)) // a frame mark: the line ends are LF by now
        std::replace_if(lines.begin(), lines.end(), IsSeparator, QChar(QChar::ReplacementCharacter));
    return lines;
}

QString TextArea::Text() const
{
    // The raw text: Qt's plain text turns no-break spaces into blanks. Lines are apart by
    // paragraph separators there.
    return LfToCr(document()->toRawText());
}

void TextArea::SetText(const QString& text)
{
    const QString lines = DocumentText(text);
    const bool anywhere = HasLongWord(lines);
    if (anywhere != (wordWrapMode() == QTextOption::WrapAnywhere)) {
        // The old text goes first, so it is not laid out again in the other mode.
        {
            const QSignalBlocker quiet(this);
            clear();
        }
        SetWrapAnywhere(anywhere);
    }
    const QScopedValueRollback<bool> checked(m_checked, true);
    setPlainText(lines);
}

void TextArea::ReplaceAsEdit(const QString& text)
{
    // One character of Text() to each position of the document, a line end to a line's end.
    const QString old = Text();
    const QString now = LfToCr(text);
    if (old == now)
        return;
    const auto [head, tail] = SameEnds(old, now);
    QTextCursor part(document());
    part.setPosition(int(head));
    part.setPosition(int(old.size() - tail), QTextCursor::KeepAnchor);
    part.beginEditBlock();
    part.insertText(DocumentText(now.mid(head, now.size() - head - tail)));
    part.endEditBlock();
}

void TextArea::AppendText(const QString& text)
{
    // Inserted at the end, so only the new text is laid out: a long text (a roll history, a log)
    // does not grow slower with every line added. The user's cursor and selection stay.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(DocumentText(text));
}
