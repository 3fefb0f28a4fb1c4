#include "print/SheetPrint.h"

#include "print/PrintClass.h"

namespace Print {

void PrintCharacterSheet(ControlRecord& character)
{
    PrintClass job;
    job.PrintCharacterSheet(character);
}

} // namespace Print
