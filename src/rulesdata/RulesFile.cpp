#include "rulesdata/RulesFile.h"

#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <algorithm>

namespace RulesFile {

QString OpenContentLine()
{
    return QStringLiteral("#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a");
}

QString StandardFolder(Kind kind)
{
    switch (kind) {
    case Kind::CharacterClass: return QStringLiteral(":OakenmirrorData:ClassFiles");
    case Kind::CreatureClass: return QStringLiteral(":OakenmirrorData:CreatureClassFiles");
    case Kind::Race: return QStringLiteral(":OakenmirrorData:RaceFiles");
    }
    return QString();
}

QString UserFolder(Kind kind)
{
    switch (kind) {
    case Kind::CharacterClass: return QStringLiteral(":OakenmirrorData:UserData:ClassFiles");
    case Kind::CreatureClass: return QStringLiteral(":OakenmirrorData:UserData:CreatureClassFiles");
    case Kind::Race: return QStringLiteral(":OakenmirrorData:UserData:RaceFiles");
    }
    return QString();
}

bool IsTypeLineOf(Kind kind, QStringView line)
{
    switch (kind) {
    case Kind::CharacterClass:
        return TextEquals(line, QString::fromLatin1(kStandardClassType)) || TextEquals(line, QString::fromLatin1(kPrestigeClassType));
    case Kind::CreatureClass: return TextEquals(line, QString::fromLatin1(kCreatureClassType));
    case Kind::Race: return TextEquals(line, QString::fromLatin1(kRaceType));
    }
    return false;
}

Found FindRulesFile(Kind kind, const QString& name)
{
    if (QString p = Orlek::FindFolderItem(name, StandardFolder(kind)); !p.isEmpty())
        return {Place::Standard, p};
    if (QString p = Orlek::FindFolderItem(name, UserFolder(kind)); !p.isEmpty())
        return {Place::User, p};
    return {};
}

QStringList ReadLines(const QString& path)
{
    QStringList lines;
    if (path.isEmpty())
        return lines;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path));
    while (!in.AtEOF())
        lines << in.ReadLine();
    in.Close();
    return lines;
}

QString TypeLine(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!TextBeginsWith(line, u"#"))
            return line;
    }
    return QString();
}

bool IsOpenContent(const QStringList& lines)
{
    return !lines.isEmpty() && TextEquals(lines.first(), OpenContentLine());
}

bool VerifyValidFile(Kind kind, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Only the lines up to the type line are read: the menu-list editor tests every file of a kind.
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path));
    QString line;
    do
        line = in.ReadLine();
    while (TextBeginsWith(line, u"#") && !in.AtEOF());
    in.Close();
    return !TextBeginsWith(line, u"#") && IsTypeLineOf(kind, line);
}

Existence VerifyExistance(Kind kind, const QString& name)
{
    const Found found = FindRulesFile(kind, name);
    if (found.place == Place::None || !VerifyValidFile(kind, found.path))
        return {};
    return {true, found.place, found.path};
}

QString StartLine(const QString& section)
{
    return section + QStringLiteral("Start");
}

QString EndLine(const QString& section)
{
    return section + QStringLiteral("End");
}

std::optional<QStringList> FindSection(const QStringList& lines, QStringView startLine, QStringView endLine)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!TextEquals(lines[i], startLine))
            continue;
        QStringList content;
        for (qsizetype j = i + 1; j < lines.size() && !TextEquals(lines[j], endLine); ++j)
            content << lines[j];
        return content;
    }
    return std::nullopt;
}

std::optional<QStringList> ValueLines(const QStringList& lines, QStringView startLine, int count)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!TextEquals(lines[i], startLine))
            continue;
        QStringList values;
        for (int k = 1; k <= count; ++k)
            values << (i + k < lines.size() ? lines[i + k] : QString());
        return values;
    }
    return std::nullopt;
}

bool HasLine(const QStringList& lines, QStringView line)
{
    return std::any_of(lines.begin(), lines.end(), [line](const QString& l) { return TextEquals(l, line); });
}

QString Field(const QString& line, QChar separator, int n)
{
    if (n < 1)
        return QString();
    const QStringList parts = line.split(separator, Qt::KeepEmptyParts);
    return n <= parts.size() ? parts[n - 1] : QString();
}

QStringList TextToLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QString(kCR));
    t.replace(QLatin1Char('\n'), kCR);
    return t.split(kCR, Qt::KeepEmptyParts);
}

QString LinesToText(const QStringList& lines)
{
    return lines.join(kCR);
}

QString NameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Please enter a name.");
    if (!Paths::IsBareFileName(name) || name.contains(QLatin1Char(','))) {
        return QStringLiteral("The name \"%1\" cannot be used. A name cannot be \".\" or \"..\" and cannot contain "
                              "\":\", \"/\", \"\\\", \",\" or control characters.")
            .arg(name);
    }
    return QString();
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    if (path.isEmpty())
        return false;
    TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(Paths::Native(path));
    for (const QString& line : lines)
        out.WriteLine(line);
    return out.Close();
}

} // namespace RulesFile
