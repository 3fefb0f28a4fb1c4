/*
 * Gathers the lines that belong to one section and leaves the stream at the first line it did not
 * consume, which is where the caller's reading loop resumes.
 */
#include "classapply/ReadingLoop.h"

namespace ClassApply {

QStringList ReadSectionLines(TextInputStream_QZ& in, Shape shape, QStringView closing, int count)
{
    QStringList lines;
    switch (shape) {
    case Shape::Lone:
        break;
    case Shape::Values:
        for (int i = 0; i < count; ++i)
            lines << in.ReadLine();
        break;
    case Shape::List:
        while (!in.AtEOF()) {
            QString line = in.ReadLine();
            if (TextEquals(line, closing))
                break;
            lines << std::move(line);
        }
        break;
    case Shape::FirstRows:
        while (!in.AtEOF()) {
            QString line = in.ReadLine();
            if (TextEquals(line, closing))
                break;
            lines << std::move(line);
            // The test follows the append, so a count of 0 never matches and the rows run on to
            // the closing line or the end of the file.
            if (lines.size() == count) {
                // The step's own loop has read the line after its last row before it stops.
                if (!in.AtEOF())
                    in.ReadLine();
                break;
            }
        }
        break;
    }
    return lines;
}

} // namespace ClassApply
