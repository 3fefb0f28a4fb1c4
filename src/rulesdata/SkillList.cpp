#include "rulesdata/SkillList.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/RulesFile.h"

namespace SkillList {

namespace {
QList<SkillRecord> ParseStream(TextInputStream_QZ& in)
{
    QList<SkillRecord> skills;
    while (!in.AtEOF()) {
        const QString line = in.ReadLine();
        if (TextBeginsWith(line, u"#"))
            continue;
        SkillRecord s;
        s.active = TextEquals(RulesFile::Field(line, QLatin1Char(','), 1), u"X");
        s.ability = RulesFile::Field(line, QLatin1Char(','), 2);
        s.name = RulesFile::Field(line, QLatin1Char(','), 3);
        skills << s;
    }
    in.Close();
    return skills;
}

QStringList Lines(const QList<SkillRecord>& skills)
{
    QStringList lines{RulesFile::OpenContentLine()};
    for (const SkillRecord& s : skills)
        lines << (s.active ? QStringLiteral("X,") : QStringLiteral("0,")) + s.ability + QLatin1Char(',') + s.name;
    return lines;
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
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path));
    return ParseStream(in);
}

QList<SkillRecord> ReadActive(const QString& path)
{
    QList<SkillRecord> active;
    for (const SkillRecord& s : Read(path)) {
        if (s.active)
            active << s;
    }
    return active;
}

QByteArray Format(const QList<SkillRecord>& skills)
{
    TextMemoryStream_QZ out;
    for (const QString& line : Lines(skills))
        out.WriteLine(line);
    return out.Bytes();
}

bool Write(const QList<SkillRecord>& skills, const QString& path)
{
    return RulesFile::WriteLines(path, Lines(skills));
}

QString NameProblem(const QString& name)
{
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("A skill name cannot contain a comma (\",\"). Please type the name without it.");
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("A skill name cannot contain tabs, line breaks or other control characters.");
    }
    return QString();
}

} // namespace SkillList
