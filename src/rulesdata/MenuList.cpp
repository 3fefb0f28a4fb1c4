/*
 * Turns menu list lines into entries and back, and matches a list against the rules files on disk.
 * Parse and Read share ParseStream, and Format and Write share Written, so bytes in memory and
 * files on disk are treated alike. KindOf ties a list name to a kind of rules file; the checks and
 * the search for unlisted files go through it and give false or nothing for an unknown name.
 */
#include "rulesdata/MenuList.h"

#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

#include <QFileInfo>

#include <algorithm>

namespace MenuList {

namespace {
QList<MenuListEntry> ParseStream(TextInputStream_QZ& in)
{
    QList<MenuListEntry> entries;
    while (!in.AtEOF()) {
        const QString line = in.ReadLine();
        // Fields count from 1: "X,0,Elf" gives first set, second clear and the name "Elf". The
        // separator test takes the whole line, not just field 3.
        const Sections::Fields f(line, u',');
        entries << MenuListEntry{TextEquals(f(1), u"X"), TextEquals(f(2), u"X"), f(3), IsSeparatorLine(line)};
    }
    in.Close();
    return entries;
}

QString FlagText(bool set)
{
    return set ? QStringLiteral("X") : QStringLiteral("0");
}

Sections::Writer Written(const QList<MenuListEntry>& entries)
{
    Sections::Writer out;
    // The separator flag is not written, since reading works it out again from the line's text.
    // Setting the flag alone therefore does not survive a save; the name has to hold the separator
    // text.
    for (const MenuListEntry& e : entries)
        out.Row({FlagText(e.first), FlagText(e.second), e.name}, u',');
    return out;
}
} // namespace

QString Separator()
{
    return QStringLiteral("<<Separator >>");
}

bool IsSeparatorLine(QStringView line)
{
    return TextContains(line, Separator());
}

std::optional<RulesFile::Kind> KindOf(const QString& listName)
{
    if (TextEquals(listName, QString::fromLatin1(kClassList)))
        return RulesFile::Kind::CharacterClass;
    if (TextEquals(listName, QString::fromLatin1(kCreatureList)))
        return RulesFile::Kind::CreatureClass;
    if (TextEquals(listName, QString::fromLatin1(kRaceList)))
        return RulesFile::Kind::Race;
    return std::nullopt;
}

QString FilePath(const QString& listName)
{
    return QStringLiteral(":OakenmirrorData:UserData:") + listName;
}

QList<MenuListEntry> Parse(const QByteArray& bytes)
{
    TextInputStream_QZ in(bytes);
    return ParseStream(in);
}

QList<MenuListEntry> Read(const QString& path)
{
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path), OutsideFiles::Kind::RulesData);
    return ParseStream(in);
}

QList<MenuListEntry> Shown(const QList<MenuListEntry>& entries, Flag by)
{
    QList<MenuListEntry> shown;
    for (const MenuListEntry& e : entries)
        if (by == Flag::First ? e.first : e.second)
            shown << e;
    return shown;
}

QList<MenuListEntry> MenuEntries(const char* listName, Flag by)
{
    return Shown(Read(FilePath(QString::fromLatin1(listName))), by);
}

bool Names(const QString& listName, const QString& name)
{
    const QList<MenuListEntry> entries = Read(FilePath(listName));
    return std::any_of(entries.begin(), entries.end(), [&](const MenuListEntry& e) { return TextEquals(e.name, name); });
}

Loaded Load(const QString& path)
{
    OutsideFiles::Result read = OutsideFiles::Read(Paths::Native(path), OutsideFiles::Kind::RulesData);
    Loaded loaded;
    loaded.refusal = read.refusal;
    // Entries stay empty on a refusal, so an empty list means an empty file only when refusal is
    // None. Read passes no such reason on.
    if (read.ok())
        loaded.entries = Parse(read.bytes);
    return loaded;
}

QByteArray Format(const QList<MenuListEntry>& entries)
{
    return Written(entries).Bytes();
}

bool Write(const QList<MenuListEntry>& entries, const QString& path, OutsideFiles::Refusal* why)
{
    return Written(entries).Save(path, why);
}

bool VerifyValidFile(const QString& listName, const QString& path)
{
    const auto kind = KindOf(listName);
    // An unknown list name stops here, before the path is looked at.
    return kind && RulesFile::VerifyValidFile(*kind, path);
}

bool VerifyExistance(const QString& listName, const QString& name)
{
    const auto kind = KindOf(listName);
    return kind && RulesFile::VerifyExistance(*kind, name).valid;
}

QStringList UnlistedFiles(const QString& listName, const QStringList& listed)
{
    const auto kind = KindOf(listName);
    if (!kind)
        return {};
    QStringList paths = Orlek::GetFileList(RulesFile::StandardFolder(*kind), Orlek::kTextFileType);
    paths << Orlek::GetFileList(RulesFile::UserFolder(*kind), Orlek::kTextFileType);
    // Starts as the caller's list and grows with each accepted file, so a name found in both trees
    // is added once. With "Elf" listed and files "Elf", "Orc" and "Orc", the result is just "Orc".
    QStringList names = listed;
    QStringList added;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        // The name tests come before the file's own test, so a file already named is not checked
        // again. Names differing only in letter case count as different.
        if (names.contains(name, Qt::CaseSensitive) || !RulesFile::NameProblem(*kind, name).isEmpty())
            continue;
        if (!RulesFile::VerifyValidFile(*kind, path))
            continue;
        names << name;
        added << name;
    }
    return added;
}

} // namespace MenuList
