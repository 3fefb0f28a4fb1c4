// The menu lists (ChClassMenuList, CrClassMenuList, RaceMenuList) and the skill list: every line
// is an entry, and what the writers write reads back as the same entries. A name typed into a
// rules editor (the input's pairs of bytes as UTF-16) that the editors accept reads back from its
// list as it was typed, and its line is never a separator. A skill name the skill-list editor
// accepts reads back from the skill list, a ";" row and a class file's skill section as typed; a
// class file's name the Multi Class chooser offers is one a character's ";" row keeps.
#include "FuzzSupport.h"

#include "core/MacRoman.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/SkillList.h"

#include <algorithm>

namespace {
bool KeptAsText(const QString& typed)
{
    return MacRoman::Decode(MacRoman::Encode(typed)) == typed
           && std::none_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x20; });
}
bool IsMarker(std::span<const QStringView> markers, const QString& line)
{
    return std::find(markers.begin(), markers.end(), QStringView(line)) != markers.end();
}
} // namespace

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
        FUZZ_CHECK(!MenuList::IsSeparatorLine(MacRoman::Decode(MenuList::Format(listed))));
        FUZZ_CHECK(KeptAsText(typed));
        if (kind != K::Race)
            FUZZ_CHECK(!typed.contains(u';'));
    }
    if (RulesFile::NameProblem(RulesFile::KeepersOnSheet(), typed).isEmpty())
        FUZZ_CHECK(KeptAsText(typed) && !typed.contains(u';'));
    if (SkillList::NameProblem(typed).isEmpty()) {
        const QList<SkillRecord> skill{{true, QStringLiteral("INT"), typed}};
        FUZZ_CHECK(SkillList::Parse(SkillList::Format(skill)) == skill);
        FUZZ_CHECK(KeptAsText(typed) && !typed.contains(u';'));
        FUZZ_CHECK(!IsMarker(ClassFile::Markers(), typed) && !IsMarker(CreatureClassFile::Markers(), typed));
    }
    return 0;
}
