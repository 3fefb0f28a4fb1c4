/*
 * Converts between the page queue's text and its list of names.
 */
#include "core/PageQueueFile.h"

#include "core/MacRoman.h"

namespace PageQueueFile {

QStringList Names(TextInputStream_QZ in)
{
    QStringList names;
    QString line;
    while (in.NextLine(line)) {
        if (!names.isEmpty() || !line.isEmpty())
            names << line;
    }
    return names;
}

QByteArray Format(const QStringList& names)
{
    QByteArray bytes;
    for (const QString& name : names) {
        // An empty name becomes a lone CR, which Names drops unless a name precedes it.
        bytes += MacRoman::Encode(name);
        bytes += '\r';
    }
    return bytes;
}

} // namespace PageQueueFile
