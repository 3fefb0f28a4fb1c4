#include "platform/PlainText.h"

#include "core/TextUtil.h"

namespace PlainText {

QString AsHtml(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A paragraph with a style is HTML to Qt's guess; its text has no markup left in it.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + CrToLf(LfToCr(text)).toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace PlainText
