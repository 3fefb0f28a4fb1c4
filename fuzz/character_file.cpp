// Character files in every layout (tagged and the three older ones), as File > Open Character reads
// them: the binary check, then the reader into a plain record. Whatever the bytes, reading ends
// without a crash, and what the writer then writes is read back to the same bytes.
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (qint64(size) > CharacterFile::kLargestFile || CharacterFile::LooksBinary(bytes))
        return 0;
    MemoryRecord record;
    CharacterFile::Read(bytes, record);
    const QByteArray written = CharacterFile::Write(record);
    if (CharacterFile::LooksBinary(written))
        std::abort(); // the reader would refuse what the writer wrote
    MemoryRecord again;
    CharacterFile::Read(written, again);
    if (CharacterFile::Write(again) != written)
        std::abort();
    return 0;
}
