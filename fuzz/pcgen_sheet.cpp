// A PCGen race line made into a character sheet: the input's first line is read as a race line and
// the import builds its sheet, every write running the sheet's own change handling. Whatever the
// line holds (huge numbers, odd hit dice, brackets, feats), nothing crashes or hangs.
#include "FuzzSupport.h"

#include "core/StartupItems.h"
#include "pcgenimport/ImportPCGenData.h"
#include "pcgenimport/RaceFileReader.h"
#include "sheet/layout/CharacterW.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16 * 1024)
        return 0;
    RaceFileReader::Read(FuzzSupport::Bytes(data, size), 1, [](const CharacterRec& rec) {
        CharacterW* sheet = ImportPCGenData().CreateCharacterRecord(rec);
        FUZZ_CHECK(sheet->isVisible());
        delete sheet;
    });
    return 0;
}
