#include "platform/TextArea.h"

#include "core/TextUtil.h"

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
    SetText(Text() + text);
}
