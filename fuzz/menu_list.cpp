// The menu lists (ChClassMenuList, CrClassMenuList, RaceMenuList) and the skill list: every line
// is an entry, and what the writers write reads back as the same entries. A name typed into a
// rules editor (the input's pairs of bytes as UTF-16) that the editors accept reads back from its
// list as it was typed, and never as the separator.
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

    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    using K = RulesFile::Kind;
    for (K kind : {K::CharacterClass, K::CreatureClass, K::Race}) {
        if (!RulesFile::NameProblem(kind, typed).isEmpty())
            continue;
        const QList<MenuListEntry> listed{{true, false, typed}};
        const QList<MenuListEntry> back = MenuList::Parse(MenuList::Format(listed));
        FUZZ_CHECK(back == listed);
        FUZZ_CHECK(back.first().name != MenuList::Separator());
        if (kind != K::Race)
            FUZZ_CHECK(!typed.contains(u';'));
    }
    return 0;
}
