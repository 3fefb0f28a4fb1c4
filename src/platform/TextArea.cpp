#include "platform/TextArea.h"

#include "core/TextUtil.h"

#include <QTextCursor>

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &TextArea::TextChange);
}

QString TextArea::Text() const
{
    return LfToCr(toPlainText());
}

void TextArea::SetText(const QString& text)
{
    setPlainText(CrToLf(LfToCr(text)));
}

void TextArea::AppendText(const QString& text)
{
    // Inserted at the end, so only the new text is laid out: a long text (a roll history, a log)
    // does not grow slower with every line added. The user's cursor and selection stay.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(CrToLf(LfToCr(text)));
}
