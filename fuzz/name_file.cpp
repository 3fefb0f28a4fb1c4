// Name data files (NameData): a random name is drawn from any file without failing.
#include "FuzzSupport.h"

#include "core/AppCore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Random::Seed(3);
    const QString path = FuzzSupport::AsFile(data, size);
    for (int i = 0; i < 4; ++i)
        (void)App::RandomNameGen(path);
    (void)App::CountFileLines(path);
    return 0;
}
