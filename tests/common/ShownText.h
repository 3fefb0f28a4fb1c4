#pragma once
// What a user sees of a text in a control of Qt: the text itself where Qt takes it as plain, else
// what its HTML reads as (a picture is one object character; a zero-width space, which only lets a
// line break, is nothing). A control of Qt::AutoText, as a tool tip is, takes a text for HTML when
// it looks like HTML.
#include <QLabel>
#include <QString>
#include <QTextDocumentFragment>

inline QString Seen(const QString& text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText().remove(QChar(0x200B)) : text;
}

inline QString Seen(const QLabel* label)
{
    return Seen(label->text(), label->textFormat());
}
