// Name data files (NameData): random names are drawn from any file without failing, one at a time
// and in a run that reads the file once.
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
    // A run of names: the file read once, its lines drawn from again and again.
    App::NameDraws run;
    for (int i = 0; i < 4; ++i)
        (void)run.Draw(path);
    (void)App::CountFileLines(path);
    return 0;
}
