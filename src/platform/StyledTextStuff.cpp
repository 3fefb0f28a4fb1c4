#include "platform/StyledTextStuff.h"

#include "core/TextUtil.h"
#include "platform/TextArea.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace StyledTextStuff {

namespace {
// Inserts `text` (lines separated by CR) at the cursor in `format`.
void Insert(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    cursor.insertText(TextArea::DocumentText(text), format);
}
} // namespace

void AddStyledText(QTextCursor& cursor, const QString& text, const QString& style)
{
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = cursor.charFormat();
    if (TextContains(style, u"bold"))
        format.setFontWeight(QFont::Bold);
    if (TextContains(style, u"italic"))
        format.setFontItalic(true);
    if (TextContains(style, u"underline"))
        format.setFontUnderline(true);
    if (style.isEmpty() || TextEquals(style, u"plain")) {
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
    }
    Insert(cursor, text, format);
}

void AddStyledText(QTextEdit* field, const QString& text, const QString& style)
{
    QTextCursor cursor = field->textCursor();
    AddStyledText(cursor, text, style);
    field->setTextCursor(cursor);
}

void AddRun(QTextEdit* field, const QString& text, bool bold, bool italic, bool underline)
{
    AddRuns(field, {Run{text, bold, italic, underline}});
}

void AddRuns(QTextEdit* field, const QList<Run>& runs)
{
    QTextCursor end(field->document());
    end.movePosition(QTextCursor::End);
    const QTextCursor own = field->textCursor();
    const bool carried = !own.hasSelection() && own.position() == end.position();
    // What the program appends is no edit of the user's to undo, as with a text the program sets:
    // the field keeps no undo record of it (which for a long text would hold every line).
    QTextDocument* doc = field->document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    end.beginEditBlock();
    // An empty field takes the runs as a new text, as when its text is set whole: the field then
    // lays the text out a stretch at a time, as it is shown, rather than all of it at once.
    if (doc->isEmpty())
        doc->clear();
    for (const Run& run : runs) {
        QTextCharFormat format = end.charFormat();
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        Insert(end, run.text, format);
    }
    end.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    if (!carried)
        field->setTextCursor(end);
}

} // namespace StyledTextStuff
