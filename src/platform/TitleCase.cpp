#include "platform/TitleCase.h"

QString TitleCase(const QString& text, TitleCaseRest rest)
{
    QString out = rest == TitleCaseRest::Lowered ? text.toLower() : text;
    bool wordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            // A letter whose capital is more than one character ("ß" -> "SS") keeps its one
            // character: a name never changes length.
            const QString upper = QString(c).toUpper();
            if (upper.size() == 1)
                out[i] = upper.at(0);
            wordStart = false;
        }
    }
    return out;
}
