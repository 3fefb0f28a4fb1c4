#pragma once
// A new character sheet's values as a record without a window, made once per process from a sheet
// built then (so after the target has set up its data folder and startup rules): the targets that
// apply rules files start every input from a copy of it, whose maps are shared until written, so
// an input costs what applying the files costs, not building a window.
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "sheet/layout/CharacterW.h"

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

inline const MemoryRecord& NewSheetRecord()
{
    static const MemoryRecord record = [] {
        CharacterW sheet;
        MemoryRecord r;
        CharacterFile::Read(CharacterFile::Write(sheet.Record()), r);
        if (r.RowCount(QStringLiteral("SkillsListBox")) == 0) {
            fprintf(stderr, "A new sheet's record holds no skills\n");
            abort();
        }
        return r;
    }();
    return record;
}

} // namespace FuzzSupport
