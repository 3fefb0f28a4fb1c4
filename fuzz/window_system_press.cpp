// The X window system's events as the program reads them to see a press on a window a dialog
// blocks: any bytes give 0 or the window named where that kind of press names it, never a read past
// the event; a generic event is a press only of the input extension when its number is known (the
// number the watching asked of the display among those tried).
#include "FuzzSupport.h"

#include "platform/ModalFront.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    ModalFront::Start(); // as the program does: it asks the display for the input extension's number
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly the input's bytes, so a read past them is caught.
    std::unique_ptr<uint8_t[]> event(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(event.get(), data, size);
    const void* message = size ? event.get() : nullptr;
    // The input extension's number taken as the one the event names (so a generic event can be a
    // press), then as another, then as not known, then as the display gave it.
    const std::uint8_t named = size >= 2 ? data[1] : 0;
    const std::uint8_t asked = ModalFront::InputExtension();
    std::uint32_t core = 0, generic = 0;
    if (size >= 16)
        std::memcpy(&core, data + 12, sizeof core);
    if (size >= 28)
        std::memcpy(&generic, data + 24, sizeof generic);
    const bool isGeneric = size >= 1 && (data[0] & 0x7f) == 35;
    for (const std::uint8_t input : {named, static_cast<std::uint8_t>(named + 1), std::uint8_t{0}, asked}) {
        const std::uint32_t window
            = ModalFront::PressedX11Window(QByteArrayLiteral("xcb_generic_event_t"), message, size, input);
        if (!window)
            continue;
        FUZZ_CHECK(isGeneric ? window == generic && (input == named || input == ModalFront::kInputExtensionUnknown)
                             : window == core);
    }
    FUZZ_CHECK(ModalFront::PressedX11Window(QByteArrayLiteral("windows_generic_MSG"), message, size, named) == 0);
    return 0;
}
