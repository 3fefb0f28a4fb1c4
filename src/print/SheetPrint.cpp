// Empty until printing is built; see SheetPrint.h.
#include "print/SheetPrint.h"

namespace Print {

void PrintCharacterSheet(ControlRecord& /*character*/)
{
}

} // namespace Print
