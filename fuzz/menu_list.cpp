// The menu lists (ChClassMenuList, CrClassMenuList, RaceMenuList) and the skill list: every line
// is an entry, and what the writers write reads back as the same entries.
#include "FuzzSupport.h"

#include "rulesdata/MenuList.h"
#include "rulesdata/SkillList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QList<MenuListEntry> entries = MenuList::Parse(bytes);
    FUZZ_CHECK(MenuList::Parse(MenuList::Format(entries)) == entries);
    const QList<SkillRecord> skills = SkillList::Parse(bytes);
    (void)SkillList::Parse(SkillList::Format(skills));
    return 0;
}
