#include "platform/StyledTextStuff.h"

#include "core/TextUtil.h"

#include <QTextCursor>
#include <QTextEdit>

namespace StyledTextStuff {

namespace {
void Insert(QTextEdit* field, QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(CrToLf(lines), format);
    field->setTextCursor(cursor);
}
} // namespace

void AddStyledText(QTextEdit* field, const QString& text, const QString& style)
{
    QTextCursor cursor = field->textCursor();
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
    Insert(field, cursor, text, format);
}

void AddRun(QTextEdit* field, const QString& text, bool bold, bool italic, bool underline)
{
    QTextCursor cursor = field->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = cursor.charFormat();
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    Insert(field, cursor, text, format);
}

} // namespace StyledTextStuff
