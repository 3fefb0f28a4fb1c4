// The X window system's events as the program reads them to see a press on a window a dialog
// blocks: any bytes give 0 or the window named where that kind of press names it, never a read past
// the event.
#include "FuzzSupport.h"

#include "platform/ModalFront.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly the input's bytes, so a read past them is caught.
    std::unique_ptr<uint8_t[]> event(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(event.get(), data, size);
    const void* message = size ? event.get() : nullptr;
    const std::uint32_t window = ModalFront::PressedX11Window(QByteArrayLiteral("xcb_generic_event_t"), message, size);
    if (window) {
        std::uint32_t core = 0, generic = 0;
        if (size >= 16)
            std::memcpy(&core, data + 12, sizeof core);
        if (size >= 28)
            std::memcpy(&generic, data + 24, sizeof generic);
        FUZZ_CHECK(window == core || window == generic);
    }
    FUZZ_CHECK(ModalFront::PressedX11Window(QByteArrayLiteral("windows_generic_MSG"), message, size) == 0);
    return 0;
}
