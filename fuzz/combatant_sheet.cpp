// The combat manager's test of a combatant's character file before it opens it into a sheet, and
// the character's name taken out of a combatant's name. Whatever the bytes, nothing crashes; a file
// accepted always begins with the tagged header; a character name is shorter than the combatant's
// name exactly when that name holds a "(".
#include "FuzzSupport.h"
#include "combat/roster/CombatSources.h"
#include "combat/window/CombatantSheet.h"
#include "core/InputOutput_Module.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString path = FuzzSupport::AsFile(data, size);
    if (CombatSources::ValidCharFile(path)) {
        TextInputStream_QZ in(FuzzSupport::Bytes(data, size));
        FUZZ_CHECK(in.ReadLine() == QStringLiteral("Oakenmirror Character Record"));
    }
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString character = CombatantSheet::CharacterName(name);
    FUZZ_CHECK(character.size() <= name.size());
    FUZZ_CHECK(name.contains(QLatin1Char('(')) == (character.size() < name.size()));
    return 0;
}
