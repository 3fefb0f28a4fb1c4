// The rules data the stat block reads: a spell file as one spell list entry, the cleric domain
// sections as domain entries, the level lookup in an entry, and the hit die line of a class file's
// head. Whatever the bytes: every domain entry holds at least its nine spell fields, a level is -1 or
// a digit's, and the indexed lookup agrees with the plain one.
#include "FuzzSupport.h"

#include "core/InputOutput_Module.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    SpellLists lists;
    lists.SpellListbyClass << SpellLists::ReadSpellFile(bytes);
    const QStringList domains = SpellLists::ReadDomains(bytes);
    for (const QString& domain : domains)
        FUZZ_CHECK(domain.count(u';') >= 8);
    // The spell names of the file's own lines, looked up both ways.
    TextInputStream_QZ in(bytes);
    int lines = 0;
    while (!in.AtEOF() && lines++ < 200) {
        const QString name = in.ReadLine().section(u'.', 0, 0);
        const int level = SpellLists::FindSpellInList(lists.SpellListbyClass[1], name);
        FUZZ_CHECK(level >= -1 && level <= 9);
        FUZZ_CHECK(lists.LevelIn(1, name) == level);
    }
    (void)HitDieTable::HitDieLine(bytes);
    return 0;
}
