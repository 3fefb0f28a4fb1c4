#include "platform/TextArea.h"

#include "core/TextUtil.h"

#include <QMimeData>
#include <QScopedValueRollback>
#include <QSyntaxHighlighter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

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

} // namespace

// Shows each line in the weight its rule gives it, over the weight its text has in the document,
// only where the two differ (a line of text that already has its weight costs nothing). What is
// laid over the text is no edit: the document, its undo record and its text stay as they are.
class TextArea::BoldLines : public QSyntaxHighlighter {
public:
    BoldLines(QTextDocument* document, std::function<bool(QStringView)> isBold)
        : QSyntaxHighlighter(document), m_isBold(std::move(isBold))
    {
    }

protected:
    void highlightBlock(const QString& text) override
    {
        const bool bold = m_isBold(text);
        const QTextBlock block = currentBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if ((it.fragment().charFormat().fontWeight() >= QFont::Bold) != bold) {
                QTextCharFormat weight;
                weight.setFontWeight(bold ? QFont::Bold : QFont::Normal);
                setFormat(0, int(text.size()), weight);
                return;
            }
        }
    }

private:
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
    const QTextDocument* doc = document();
    const QTextBlock last = doc->findBlock(from + added);
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        if (HasLongWord(b.text())) {
            SetWrapAnywhere(true);
            return;
        }
        if (b == last)
            break;
    }
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() && !source->text().isEmpty();
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

QString TextArea::Text() const
{
    return LfToCr(toPlainText());
}

void TextArea::SetText(const QString& text)
{
    const QString lines = CrToLf(LfToCr(text));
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

void TextArea::AppendText(const QString& text)
{
    // Inserted at the end, so only the new text is laid out: a long text (a roll history, a log)
    // does not grow slower with every line added. The user's cursor and selection stay.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(CrToLf(LfToCr(text)));
}
