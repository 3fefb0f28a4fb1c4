#include "platform/PictureFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace PictureFiles {

Picture Read(const QString& path)
{
    OutsideFiles::Result file = OutsideFiles::Read(path, OutsideFiles::Kind::Picture);
    if (!file.ok()) {
        Picture p;
        p.outcome = file.refusal == OutsideFiles::Refusal::TooLarge ? Outcome::TooLarge : Outcome::NotReadable;
        return p;
    }
    return Decode(file.bytes);
}

Picture Decode(const QByteArray& bytes)
{
    Picture p;
    QByteArray data = bytes; // shared, not copied: QBuffer wants a pointer it may write through
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the picture's header, before anything is decoded. Qt's own allocation
    // limit catches a format that tells no size ahead; it is global, so it is set to ours here.
    QImageReader::setAllocationLimit(int(OutsideFiles::kLargestDecodedPicture / OutsideFiles::kMB));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > OutsideFiles::kLargestDecodedPicture) {
        p.outcome = Outcome::TooManyPixels;
        return p;
    }
    p.image = reader.read();
    p.outcome = p.image.isNull() ? Outcome::NotAPicture : Outcome::Read;
    return p;
}

QString RefusalMessage(const QString& path, Outcome outcome)
{
    switch (outcome) {
    case Outcome::TooLarge: return OutsideFiles::TooLargeMessage(path, OutsideFiles::Kind::Picture);
    case Outcome::TooManyPixels:
        return QStringLiteral("The picture \"%1\" was not read: decoded, it would take more than %2, the most a "
                              "picture may take.")
            .arg(OutsideFiles::ShownName(path), OutsideFiles::LimitText(OutsideFiles::kLargestDecodedPicture));
    default: return QString();
    }
}

} // namespace PictureFiles
