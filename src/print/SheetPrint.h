#pragma once
// File > Print Sheet while a sheet is in front: prints the character the sheet holds, read through
// its record (the sheet's Print Sheet handler passes CharacterW::Record()), on the pages of the page
// queue (print/PrintClass.h).
class ControlRecord;

namespace Print {

void PrintCharacterSheet(ControlRecord& character);

} // namespace Print
