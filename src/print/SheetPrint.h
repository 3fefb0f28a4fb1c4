#pragma once
// File > Print Sheet while a sheet is in front: prints the character the sheet holds, read through
// its record, on the pages of the page queue (print/PrintClass.h). The sheet's Print Sheet handler
// reaches it through the shell's hook (registered in SheetPrint.cpp), handing over the sheet as a
// CharacterWindow.
class ControlRecord;

namespace Print {

void PrintCharacterSheet(ControlRecord& character);

} // namespace Print
