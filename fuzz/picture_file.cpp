// Pictures of the print designs' Graphics folder: any bytes decode to a picture or to nothing,
// and never to one larger than a picture may take once decoded.
#include "FuzzSupport.h"

#include "platform/PictureFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PictureFiles::Picture p =
        PictureFiles::Decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (p.outcome == PictureFiles::Outcome::Read && p.image.sizeInBytes() > OutsideFiles::kLargestDecodedPicture)
        std::abort();
    if (p.outcome != PictureFiles::Outcome::Read && !p.image.isNull())
        std::abort();
    return 0;
}
