/*
 * Picks the part of an oversized document to name to the user: callers gather a largest part
 * through Consider and ListPart, and TooLargeDetail words the advice from it.
 */
#include "core/SaveSize.h"

#include "core/OutsideFiles.h"

namespace SaveSize {

void Consider(Part& largest, const Part& part)
{
    if (part.bytes > largest.bytes)
        largest = part;
}

Part ListPart(const QString& list, qint64 bytes, int rows, const Part& longest)
{
    if (2 * longest.bytes >= bytes)
        return longest;
    return Part{list, bytes, rows};
}

QString TooLargeDetail(const Part& largest, qint64 excess)
{
    // With an excess of 500 bytes, even emptying a largest part of 400 would not be enough.
    if (largest.bytes < excess)
        return QStringLiteral("Its text is spread over many fields, none of which makes it so large alone: shorten "
                              "several and save again.");
    if (largest.rows > 0)
        return QStringLiteral("Its list \"%1\" takes the most room, with %2 rows: remove some and save again.")
            .arg(largest.name)
            .arg(largest.rows);
    return OutsideFiles::LongestFieldDetail(largest.name, largest.bytes);
}

} // namespace SaveSize
