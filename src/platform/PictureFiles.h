#pragma once
// Pictures from outside files (the print designs' Graphics folder and backgrounds): the file comes
// through the one way in for outside files (core/OutsideFiles.h), within the picture files' size
// limit, and is decoded from those bytes only when the picture it holds fits in
// OutsideFiles::kLargestDecodedPicture once decoded.
#include "core/OutsideFiles.h"

#include <QImage>
#include <QString>

namespace PictureFiles {

enum class Outcome {
    Read,
    NotReadable,   // missing, unreadable, or no regular file (a folder, named pipe, device)
    TooLarge,      // the file is larger than the picture files' limit
    TooManyPixels, // the picture would take more memory than a picture may once decoded
    NotAPicture,   // Qt cannot decode it
};

struct Picture {
    QImage image; // null unless Read
    Outcome outcome = Outcome::NotReadable;
};

Picture Read(const QString& path);
// The picture the bytes of a file hold, within the decoded limit (TooManyPixels otherwise).
Picture Decode(const QByteArray& bytes);

// The message for TooLarge and TooManyPixels: it names the file and the limit; "" otherwise.
QString RefusalMessage(const QString& path, Outcome outcome);

} // namespace PictureFiles
