// Character files in every layout (headerless, 3.0.3, 3.0.8 and tagged), opened as File > Open
// Character opens them: into a new sheet, or refused with a message.
#include "FuzzSupport.h"

#include "charfile/CharacterFiles.h"
#include "core/StartupItems.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::AsFile(data, size);
    if (CharacterW* sheet = App::OpenCharacterFile(path)) {
        const QString title = sheet->windowTitle();
        delete sheet;
        App::DeleteMenu(title);
    }
    return 0;
}
