/*
 * Shortens over-long text without splitting a surrogate pair; text within the bound comes back
 * unchanged.
 */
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

QString NameInSentence(const QString& name)
{
    if (name.size() <= kMostNameChars)
        return name;
    // One place is kept for the ellipsis: 127 + 1 + 127 = 255.
    qsizetype head = (kMostNameChars - 1) / 2;
    if (name.at(head - 1).isHighSurrogate())
        --head;
    // Worked out after the head, so a head of 126 leaves the tail 128.
    qsizetype tail = kMostNameChars - 1 - head;
    if (name.at(name.size() - tail).isLowSurrogate())
        --tail;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}
