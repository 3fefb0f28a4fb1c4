// The menu lists (ChClassMenuList, CrClassMenuList, RaceMenuList) and the skill list, and the names
// the editors put into them and into the files beside them.
//
// The input as a file: every line is a menu-list entry; what the writer writes reads back as the
// same flags and names, and writes again as the same bytes; a written line is a separator exactly
// when its name holds the separator text (the line's dropped fields, which may have made it one, are
// gone). Every menu built from a list (MenuList::Shown, what the generators and editors show) takes
// only entries of its flag, and a row it shows as a name is one field of its line and never holds
// the separator text. The skill list reads and writes without a crash.
//
// The input as a name typed into an editor (its pairs of bytes as UTF-16):
// - a rules file's name the editors accept reads back from its menu list as typed, and its line is
//   never a separator (a class's or creature class's holds no ";");
// - a class name the editors accept for a character's class list (the one Multi Class offers) reads
//   back from a character file's class list as typed;
// - a skill name the skill-list editor accepts reads back as typed from the skill list, from a
//   character file's skill list (a ";" row) and from a class file's skill sections (a class skill
//   comes back a class skill, not a cross-class one).
#include "FuzzSupport.h"

#include "charfile/CharacterFile.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/MemoryRecord.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RecordSections.h"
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

const QString kClassList = QStringLiteral("ClassListBox");
const QString kSkillsList = QStringLiteral("SkillsListBox");
constexpr int kSkillNameColumn = 1; // a character's skill row: mark, name, key ability, ...

// The cell `column` of row 0 of `list` after a character file holding `row` there is written and
// read back.
QString CharacterFileCell(const QString& list, const QStringList& row, int column)
{
    MemoryRecord sheet;
    sheet.AddRow(list, row);
    MemoryRecord back;
    CharacterFile::Read(CharacterFile::Write(sheet), back);
    return back.RowCount(list) == 1 ? back.Cell(list, 0, column) : QStringLiteral("(no row)");
}

// Whether a class file written with the skill `name` marked as a class skill reads back with it
// marked so, and not as a cross-class skill.
bool ClassFileKeepsSkill(const QString& name)
{
    using ClassFile::Names::SkillList;
    MemoryRecord editor;
    editor.AddRow(SkillList, {QString(), QString(), name});
    editor.SetCellCheck(SkillList, 0, RecordSections::kClassColumn, true);
    const Sections::Writer written = ClassFile::Write(editor, {});
    if (!written.Unreadable(ClassFile::Markers()).isEmpty())
        return false;
    TextInputStream_QZ in(written.Bytes());
    QStringList lines;
    QString line;
    while (in.NextLine(line))
        lines << line;
    MemoryRecord back;
    back.AddRow(SkillList, {QString(), QString(), name});
    ClassFile::ReadSkills(back, lines);
    return back.CellCheck(SkillList, 0, RecordSections::kClassColumn)
           && !back.CellCheck(SkillList, 0, RecordSections::kCrossClassColumn);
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
    const QByteArray written = MenuList::Format(entries);
    const QList<MenuListEntry> back = MenuList::Parse(written);
    FUZZ_CHECK(back.size() == entries.size());
    for (qsizetype i = 0; i < back.size() && i < entries.size(); ++i) {
        const MenuListEntry& e = entries[i];
        FUZZ_CHECK(back[i].first == e.first && back[i].second == e.second && back[i].name == e.name);
        FUZZ_CHECK(back[i].separator == MenuList::IsSeparatorLine(e.name));
        FUZZ_CHECK(e.separator || !back[i].separator);
    }
    FUZZ_CHECK(MenuList::Format(back) == written);
    for (const MenuList::Flag flag : {MenuList::Flag::First, MenuList::Flag::Second}) {
        const QList<MenuListEntry> shown = MenuList::Shown(entries, flag);
        FUZZ_CHECK(shown.size() <= entries.size());
        for (const MenuListEntry& e : shown) {
            FUZZ_CHECK(flag == MenuList::Flag::First ? e.first : e.second);
            FUZZ_CHECK(e.separator || !MenuList::IsSeparatorLine(e.name));
            FUZZ_CHECK(!e.name.contains(u','));
        }
    }
    const QList<SkillRecord> skills = SkillList::Parse(bytes);
    (void)SkillList::Parse(SkillList::Format(skills));

    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    using K = RulesFile::Kind;
    for (K kind : {K::CharacterClass, K::CreatureClass, K::Race}) {
        if (!RulesFile::NameProblem(kind, typed).isEmpty())
            continue;
        const QList<MenuListEntry> listed{{true, false, typed}};
        FUZZ_CHECK(MenuList::Parse(MenuList::Format(listed)) == listed);
        FUZZ_CHECK(KeptAsText(typed));
        if (kind != K::Race)
            FUZZ_CHECK(!typed.contains(u';'));
    }
    if (RulesFile::NameProblem(RulesFile::KeepersOnSheet(), typed).isEmpty()) {
        FUZZ_CHECK(KeptAsText(typed) && !typed.contains(u';'));
        FUZZ_CHECK(CharacterFileCell(kClassList, {typed, QStringLiteral("1")}, 0) == typed);
    }
    if (SkillList::NameProblem(typed).isEmpty()) {
        const QList<SkillRecord> skill{{true, QStringLiteral("INT"), typed}};
        FUZZ_CHECK(SkillList::Parse(SkillList::Format(skill)) == skill);
        FUZZ_CHECK(KeptAsText(typed) && !typed.contains(u';'));
        FUZZ_CHECK(!IsMarker(ClassFile::Markers(), typed) && !IsMarker(CreatureClassFile::Markers(), typed));
        FUZZ_CHECK(CharacterFileCell(kSkillsList, {QString(), typed, QStringLiteral("INT")}, kSkillNameColumn) == typed);
        FUZZ_CHECK(ClassFileKeepsSkill(typed));
    }
    return 0;
}
