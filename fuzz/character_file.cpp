// Character files in every layout (tagged and the three older ones), as File > Open Character reads
// them: the binary check, then the reader into a plain record. Whatever the bytes, reading ends
// without a crash, and what the writer then writes is read back to the same bytes. Saved as a sheet
// is saved, through the record that fits it for the file, what the save puts back is what the file
// holds: saved again, nothing more is put back and the same bytes are written.
#include "charfile/CharacterFile.h"
#include "charfile/TaggedFormat.h"
#include "core/FittedRecord.h"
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

    FittedRecord fitted(record, TaggedFormat::ListSeparatorTable());
    if (CharacterFile::Write(fitted) != written)
        std::abort(); // the values the file holds anyway are written alike
    fitted.PutBack();
    FittedRecord savedAgain(record, TaggedFormat::ListSeparatorTable());
    if (CharacterFile::Write(savedAgain) != written || !savedAgain.EndLines().isEmpty())
        std::abort();
    return 0;
}
