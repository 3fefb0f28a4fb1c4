// PCGen race files: the reader cuts any bytes into lines and fields and fills a race record per race
// line. Whatever the bytes, nothing crashes or hangs; counting the races agrees with reading them;
// every record keeps its four natural attacks and a name without a tab, a line break or any other
// control character.
#include "FuzzSupport.h"

#include "pcgenimport/PcgenText.h"
#include "pcgenimport/RaceFileReader.h"

#include <algorithm>
#include <limits>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    int seen = 0;
    const int read = RaceFileReader::Read(bytes, std::numeric_limits<int>::max(), [&](const CharacterRec& rec) {
        ++seen;
        FUZZ_CHECK(!rec.MainName.contains(QLatin1Char('\t')));
        FUZZ_CHECK(!rec.MainName.contains(QLatin1Char('\r')) && !rec.MainName.contains(QLatin1Char('\n')));
        FUZZ_CHECK(std::none_of(rec.MainName.begin(), rec.MainName.end(), PcgenText::IsControl));
        FUZZ_CHECK(rec.NaturalAttack.size() == 4);
    });
    FUZZ_CHECK(read == seen);
    FUZZ_CHECK(RaceFileReader::Read(bytes, std::numeric_limits<int>::max(), {}) == read);
    // A count stops the reading at that many races.
    FUZZ_CHECK(RaceFileReader::Read(bytes, 2, {}) == std::min(read, 2));
    return 0;
}
