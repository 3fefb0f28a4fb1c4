/*
 * Looks lists up in a separator table by exact name, the first match winning, and tests text
 * against a set of separator characters.
 */
#include "core/ListSeparators.h"

#include <algorithm>

const ListSeparators* FindSeparators(const SeparatorTable& table, QStringView list)
{
    const auto it = std::find_if(table.cbegin(), table.cend(), [list](const ListSeparators& l) { return l.list == list; });
    // The pointer is into `table` itself, so it is good only while that table lives unchanged.
    return it == table.cend() ? nullptr : &*it;
}

SeparatorTable SeparatorsOf(const SeparatorTable& table, std::initializer_list<QStringView> lists)
{
    SeparatorTable chosen;
    // A name the table lacks is skipped, so the result can be shorter than `lists`.
    for (QStringView list : lists)
        if (const ListSeparators* entry = FindSeparators(table, list))
            chosen.append(*entry);
    return chosen;
}

bool HoldsSeparator(QStringView text, QStringView separators)
{
    return std::any_of(separators.begin(), separators.end(), [text](QChar s) { return text.contains(s); });
}
