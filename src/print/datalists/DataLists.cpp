// The data lists of a printed page: filled by the data-list printing; until then a data list box
// prints nothing and no spell list waits for overflow pages.
#include "print/PrintClass.h"

void PrintClass::DrawDataListItem(int, PrintSurface&) {}
void PrintClass::DoSimpleList(int, int, PrintSurface&, const QString&) {}
void PrintClass::Do2ColumnList(int, PrintSurface&, const QString&, const QString&) {}
void PrintClass::Extract2ColumnStrings(const QString&) {}
void PrintClass::ExtractDataStrings(int, const QString&) {}
void PrintClass::DrawSkillList(int, PrintSurface&) {}
void PrintClass::DrawSpellLevelList(int, PrintSurface&) {}
void PrintClass::DoOverflowPage(PrintSurface&) {}
