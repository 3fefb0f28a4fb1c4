/*
 * Keeps a text as an ordered list of styled runs, answers questions about the joined text and
 * pours it into a Qt document. Run borders carry no meaning for lines or separators: both may
 * stretch over several runs, so the searches work across them. Filling a document and asking for
 * its soft wraps are separate steps, and the wraps depend on the width the document has by then.
 */
#include "statblock/StyledRuns.h"

#include "core/TextUtil.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

void StyledText::Append(const QString& text, RunStyle style)
{
    m_runs.push_back({text, style});
}

void StyledText::Append(const StyledText& more)
{
    m_runs.insert(m_runs.end(), more.m_runs.begin(), more.m_runs.end());
}

// Runs without characters do not count, so the list itself may hold runs when this is true.
bool StyledText::IsEmpty() const
{
    for (const Run& r : m_runs)
        if (!r.text.isEmpty())
            return false;
    return true;
}

QString StyledText::PlainText() const
{
    qsizetype size = 0;
    for (const Run& r : m_runs)
        size += r.text.size();
    QString out;
    out.reserve(size);
    for (const Run& r : m_runs)
        out += r.text;
    return out;
}

// Collects from the back until a run contains a CR. The runs "a", CR, "b" in one and "c" in the
// next give "bc"; a text ending in a CR gives an empty line.
QString StyledText::LastLine() const
{
    QString line;
    for (auto r = m_runs.rbegin(); r != m_runs.rend(); ++r) {
        const qsizetype cr = r->text.lastIndexOf(kCR);
        line.prepend(cr < 0 ? r->text : r->text.mid(cr + 1));
        if (cr >= 0)
            break;
    }
    return line;
}

// The ends are found in the joined text, so a separator that spans two runs is seen too; then the
// runs are cut there. "ab|cd|ef" split at "|" has ends 3 and 6, the last is moved to 8, and the
// pieces are "ab|" and "cd|ef".
std::vector<StyledText> StyledText::SplitAfter(const QString& separator) const
{
    std::vector<StyledText> pieces;
    const QString plain = PlainText();
    if (plain.isEmpty())
        return pieces;
    // Where each piece ends in the plain text.
    std::vector<qsizetype> ends;
    // An empty separator ends the loop at once, as it could otherwise match without end; the text
    // then stays one piece.
    for (qsizetype at = TextFind(plain, separator); !separator.isEmpty() && at >= 0;
         at = TextFind(plain, separator, at + separator.size()))
        ends.push_back(at + separator.size());
    if (ends.empty() || ends.back() < plain.size()) {
        if (ends.empty())
            ends.push_back(plain.size());
        else
            ends.back() = plain.size(); // what follows the last separator belongs to the last piece
    }
    pieces.resize(ends.size());
    size_t piece = 0;
    qsizetype pos = 0; // start of the current run in the plain text
    for (const Run& r : m_runs) {
        qsizetype from = 0;
        // The second condition lets an empty run through once, so it is kept in the current piece.
        while (from < r.text.size() || (r.text.isEmpty() && from == 0)) {
            // A position equal to an end belongs to the next piece. The last piece is never left,
            // which also takes in empty runs at the very end.
            while (piece + 1 < ends.size() && pos + from >= ends[piece])
                ++piece;
            const qsizetype take = r.text.isEmpty() ? 0 : std::min(r.text.size() - from, ends[piece] - (pos + from));
            pieces[piece].Append(r.text.mid(from, take), r.style);
            if (take == 0)
                break;
            from += take;
        }
        pos += r.text.size();
    }
    return pieces;
}

QString StyleName(RunStyle style)
{
    switch (style) {
    case RunStyle::Bold:
        return QStringLiteral("bold");
    case RunStyle::Italic:
        return QStringLiteral("italic");
    case RunStyle::Plain:
        break;
    }
    return QStringLiteral("plain");
}

void FillDocument(QTextDocument& document, const StyledText& text, const QFont& font)
{
    document.clear();
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (const Run& r : text.Runs()) {
        QTextCharFormat format;
        // Weight and slant are set for each run after the font, so a bold or italic base font does
        // not show through.
        format.setFont(font);
        format.setFontWeight(r.style == RunStyle::Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(r.style == RunStyle::Italic);
        format.setForeground(Qt::black);
        // Each CR ends a paragraph; QTextCursor takes "\n" for that.
        cursor.insertText(CrToLf(r.text), format);
    }
}

std::vector<qsizetype> SoftWraps(const QTextDocument& document)
{
    std::vector<qsizetype> wraps;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Asking for the last block's place lays out every block up to it.
    (void)layout->blockBoundingRect(document.lastBlock());
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* lines = b.layout();
        // Starts at 1 because a block's first line follows a paragraph end, not a wrap. A block at
        // 20 whose second line starts at 35 gives 55.
        for (int i = 1; i < lines->lineCount(); ++i)
            wraps.push_back(b.position() + lines->lineAt(i).textStart());
    }
    return wraps;
}
