#include "print/SheetPrint.h"

#include "print/PrintClass.h"
#include "shell/App.h"
#include "shell/CharacterWindow.h"

namespace Print {

void PrintCharacterSheet(ControlRecord& character)
{
    PrintClass job;
    job.PrintCharacterSheet(character);
}

} // namespace Print

namespace {
// The sheet's Print Sheet command hands its sheet here.
const bool kPrintSheetRegistered = [] {
    App::SetPrintSheetHandler([](CharacterWindow* sheet) { Print::PrintCharacterSheet(sheet->Record()); });
    return true;
}();
} // namespace
