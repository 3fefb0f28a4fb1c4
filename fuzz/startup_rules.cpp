// The startup rules file (":OakenmirrorData:StartupItemsData"): any file is read without failing;
// a bad size chart is reported, not crashed on.
#include "FuzzSupport.h"

#include "core/StartupItems.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartupItems::Reset();
    StartupItems::ReadStartupFileAt(FuzzSupport::AsFile(data, size));
    (void)StartupItems::FindSize(QStringLiteral("Medium"));
    StartupItems::Reset();
    return 0;
}
