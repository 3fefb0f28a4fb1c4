#pragma once
// File > Print Sheet while a sheet is in front (CharacterW::_FilePrintSheet_Action calls this):
// prints the character sheet.
//
// Printing fills this body; until then the command is offered and does nothing.
class CharacterW;

namespace Print {

void PrintCharacterSheet(CharacterW& sheet);

} // namespace Print
