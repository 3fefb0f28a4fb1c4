#pragma once
// The text cutting of the PCGen import: item k of a text cut at a separator, and how many items a
// text has. Views into the caller's text, so walking a race line allocates nothing until a value
// is kept. Numbers and comparisons use the program's one rule (core/TextUtil.h: Val, ToInt32,
// NumText, TextContains...), which respects letter case: PCGen tags are upper case, and their
// values hold lower-case words that a case-blind search would take for tags.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

namespace PcgenText {

// Item `k` (from 1) of `text` cut at every `separator`: a text without the separator is its own
// item 1; an item past the last, and any k below 1, is empty; a separator at the end leaves an
// empty last item. Items keep their blanks.
inline QStringView Item(QStringView text, QChar separator, int k)
{
    if (k < 1)
        return {};
    qsizetype start = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

// The number of items of `text` cut at `separator`. The empty text has none, so an empty value
// adds no line, row or entry anywhere in the import.
inline int ItemCount(QStringView text, QChar separator)
{
    return text.isEmpty() ? 0 : int(text.count(separator)) + 1;
}

// Every item of `text` cut at `separator`, found in one pass over the text: ItemCount items, item k
// at k - 1. A loop over a list's items uses these, never Item(text, separator, k) for each k, which
// would scan the text from its start again for every item.
inline QList<QStringView> Items(QStringView text, QChar separator)
{
    if (text.isEmpty())
        return {};
    return text.split(separator);
}

// Part n of a tag field: its item n by ":" (part 1 is the tag word, part 2 the value up to the
// next ":").
inline QStringView Part(QStringView field, int n)
{
    return Item(field, QLatin1Char(':'), n);
}

inline constexpr QChar kLineBreak = QChar(13);

// A character that has no place in a name, a title or a value: the C0 and C1 control characters
// and DEL (a NUL from a binary file, an escape), the line and paragraph separators, and the
// byte-order mark.
inline bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u == 0xFEFF;
}

// `text` without its control characters; with `keepTabs`, tabs (the fields' separator) stay.
inline QString WithoutControls(QString text, bool keepTabs = false)
{
    text.removeIf([keepTabs](QChar c) { return IsControl(c) && !(keepTabs && c == QLatin1Char('\t')); });
    return text;
}

} // namespace PcgenText
