// The list files of the list chooser (weapons, armour, equipment, spells, feats): read and shown
// in the chooser's list, headers, widths and separators as the file gives them.
#include "FuzzSupport.h"

#include "platform/ListBox.h"
#include "shell/lists/ListBrowserWindow.h"
#include "shell/lists/ListFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ListBrowserWindow* chooser = new ListBrowserWindow();
    const QString path = FuzzSupport::AsFile(data, size);
    chooser->ReadList(path);
    FUZZ_CHECK(chooser->Listbox1->ColumnCount() <= ListBox::kMaxColumns);
    for (int c = 0; c < chooser->Listbox1->ColumnCount(); ++c)
        FUZZ_CHECK(chooser->Listbox1->columnWidth(c) <= ListBox::kMaxColumnWidth);
    for (int r = 0; r < chooser->Listbox1->ListCount() && r < 50; ++r)
        (void)chooser->RawLine(r);
    // The next input starts from a fresh layout, as a fresh chooser does.
    chooser->Listbox1->SetColumnCount(2);
    chooser->Listbox1->SetColumnWidths(QString());
    return 0;
}
