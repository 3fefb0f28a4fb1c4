/*
 * Turns the typed count into a batch size and joins the drawn names into one text.
 */
#include "generators/names/NameList.h"

#include "core/TextUtil.h"

#include <cmath>

namespace NameList {

BatchSize NamesFor(QStringView countText)
{
    const double asked = std::floor(Val(countText));
    // Negated so that a NaN, which fails every comparison, gives no names either.
    if (!(asked >= 1))
        return {};
    if (asked > kMostNames)
        return {kMostNames, true};
    return {int(asked), false};
}

QString JoinForClipboard(const QStringList& names)
{
    QString text;
    for (const QString& name : names) {
        if (!text.isEmpty())
            text += kCR;
        text += name;
    }
    return text;
}

} // namespace NameList
