/*
 * Converts the skill list between file bytes and SkillRecord values. Read and Parse both end in
 * ParseStream, and Load fetches the bytes itself so that it can return the refusal beside the
 * skills. Format and Write share the lines built by Written, so both give the same content.
 * Records keep the order of the file, but comment lines are not kept in them and so do not come
 * back on writing.
 */
#include "rulesdata/SkillList.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"

namespace SkillList {

namespace {
QList<SkillRecord> ParseStream(TextInputStream_QZ& in)
{
    QList<SkillRecord> skills;
    while (!in.AtEOF()) {
        const QString line = in.ReadLine();
        if (TextBeginsWith(line, u"#"))
            continue;
        // Missing fields read as "", so "0,STR" gives an inactive STR skill without a name. Letter
        // case counts in the flag: "x" is not active.
        const Sections::Fields f(line, u',');
        skills << SkillRecord{TextEquals(f(1), u"X"), f(2), f(3)};
    }
    in.Close();
    return skills;
}

Sections::Writer Written(const QList<SkillRecord>& skills)
{
    Sections::Writer out;
    out.Line(RulesFile::OpenContentLine());
    // The flag is written afresh from the record: a line read with some flag other than "X" goes
    // back as "0".
    for (const SkillRecord& s : skills)
        out.Row({s.active ? QStringLiteral("X") : QStringLiteral("0"), s.ability, s.name}, u',');
    return out;
}
} // namespace

QString FilePath()
{
    return QStringLiteral(":OakenmirrorData:UserData:SkillsList");
}

QList<SkillRecord> Parse(const QByteArray& bytes)
{
    TextInputStream_QZ in(bytes);
    return ParseStream(in);
}

QList<SkillRecord> Read(const QString& path)
{
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path), OutsideFiles::Kind::RulesData);
    return ParseStream(in);
}

Loaded Load(const QString& path)
{
    OutsideFiles::Result read = OutsideFiles::Read(Paths::Native(path), OutsideFiles::Kind::RulesData);
    Loaded loaded;
    loaded.refusal = read.refusal;
    // The skills stay empty after a refusal, so a caller has to look at `refusal` to tell that
    // from a list with no skills.
    if (read.ok())
        loaded.skills = Parse(read.bytes);
    return loaded;
}

QList<SkillRecord> ReadActive(const QString& path)
{
    QList<SkillRecord> active;
    // Positions in the result are not file positions: with the first and third skills active, the
    // third becomes the second here.
    for (const SkillRecord& s : Read(path)) {
        if (s.active)
            active << s;
    }
    return active;
}

QByteArray Format(const QList<SkillRecord>& skills)
{
    return Written(skills).Bytes();
}

bool Write(const QList<SkillRecord>& skills, const QString& path, OutsideFiles::Refusal* why)
{
    return Written(skills).Save(path, why);
}

QString NameProblem(const QString& name)
{
    // The name is held to the rules of each format that stores it, not just this one. Here
    // "Hide,fast" would read back as "Hide", the rest falling into a fourth field that is dropped.
    RulesFile::NameKeepers keepers;
    keepers.commaField = true;    // this file's fields
    keepers.semicolonCell = true; // a character's skill rows, a race file's skill adjustments
    // The class and creature class files list their class skills one name a line.
    keepers.notMarkers = {ClassFile::Markers(), CreatureClassFile::Markers()};
    keepers.word = QStringLiteral("skill");
    return RulesFile::NameProblem(keepers, name);
}

} // namespace SkillList
