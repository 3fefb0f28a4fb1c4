#include "core/BoundedField.h"

QString BoundedField(const QString& text)
{
    if (text.size() <= kMostFieldChars)
        return text;
    qsizetype cut = kMostFieldChars;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return text.left(cut) + QStringLiteral(" [\u2026 %1 characters in all; the rest is not shown]").arg(text.size());
}
