/*
 * Finds rules files by name, judges them by their type line, and decides which names may be given
 * to them. A lookup runs from FindRulesFile to a path, and VerifyValidFile then reads that file as
 * far as its type line; VerifyExistance joins the two. For names, KeepersOf or KeepersOnSheet
 * describes the places a name is kept, and NameProblem turns that description into a message or an
 * empty text. No state is held between calls, so each test of a file reads it from disk again.
 */
#include "rulesdata/RulesFile.h"

#include "core/BoundedField.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/Orlek.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RaceFile.h"
#include "rulesdata/Sections.h"

#include <algorithm>

namespace RulesFile {

// IsOpenContent compares a file's first line with this text as a whole, so changing a single
// character here would stop files already written from being recognised.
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
    // Reached only by a value outside the enum. The switches over Kind have no default, which lets
    // a compiler warn when a new kind is added without its case.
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
    // The first hit ends the search, so a user file with the same name as a standard one is not
    // reached through this function.
    if (QString p = Orlek::FindFolderItem(name, StandardFolder(kind)); !p.isEmpty())
        return {Place::Standard, p};
    if (QString p = Orlek::FindFolderItem(name, UserFolder(kind)); !p.isEmpty())
        return {Place::User, p};
    return {};
}

QStringList ReadLines(const QString& path)
{
    QStringList lines;
    // FindRulesFile leaves the path empty when it finds nothing, so its result can be passed on
    // without a test.
    if (path.isEmpty())
        return lines;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path), OutsideFiles::Kind::RulesData);
    while (!in.AtEOF())
        lines << in.ReadLine();
    in.Close();
    return lines;
}

QString TypeLine(const QStringList& lines)
{
    // The cursor is local: the caller's lines stay whole and can be read again from the top.
    Sections::LineCursor in(lines);
    return Sections::ReadTypeLine(in);
}

bool IsOpenContent(const QStringList& lines)
{
    // The emptiness test must come first, since first() may not be called on an empty list.
    return !lines.isEmpty() && TextEquals(lines.first(), OpenContentLine());
}

ClassKindLine ReadClassKindLine(const QByteArray& bytes)
{
    TextInputStream_QZ in(bytes);
    const Sections::TypeLineAt kind = Sections::ReadTypeLineAt(in);
    if (kind.number > 0 && (IsTypeLineOf(Kind::CharacterClass, kind.line) || IsTypeLineOf(Kind::CreatureClass, kind.line)))
        return {ClassKindLine::Verdict::Class, kind.line, kind.number};
    // Number 0 means no line without a leading "#" was met: either there are no bytes at all, or
    // every line is a comment.
    if (kind.number == 0)
        return bytes.isEmpty() ? ClassKindLine{} : ClassKindLine{ClassKindLine::Verdict::CommentsOnly, QString(), 0};
    // A file of blank lines is an empty one rather than one whose kind line is blank.
    bool blankOnly = kind.number == 1 && kind.line.trimmed().isEmpty();
    QString line;
    // Reading goes on from just after the kind line. Two blank lines end as Empty; a blank line
    // followed by "CreatureClass" stops the loop at the second line and gives NoKind. A comment
    // before the blank lines puts the kind line at number 2 or later, so that file is NoKind as
    // well.
    while (blankOnly && in.NextLine(line))
        blankOnly = line.trimmed().isEmpty();
    if (blankOnly)
        return {};
    return {ClassKindLine::Verdict::NoKind, kind.line, kind.number};
}

bool VerifyValidFile(Kind kind, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Only the lines up to the type line are read: the menu-list editor tests every file of a kind.
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path), OutsideFiles::Kind::RulesData);
    return IsTypeLineOf(kind, Sections::ReadTypeLine(in));
}

Existence VerifyExistance(Kind kind, const QString& name)
{
    const Found found = FindRulesFile(kind, name);
    // A file of the wrong type and a name not found give the same default result. If the standard
    // file fails the test, the user folder is not tried in its place.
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

QString KindWord(Kind kind)
{
    // Lower case without an article, because NameProblem sets the word inside its sentences, as in
    // "A %1 name cannot contain".
    switch (kind) {
    case Kind::CharacterClass: return QStringLiteral("class");
    case Kind::CreatureClass: return QStringLiteral("creature class");
    case Kind::Race: return QStringLiteral("race");
    }
    return QString();
}

std::optional<Kind> KindSharingLookup(Kind kind)
{
    switch (kind) {
    case Kind::CharacterClass: return Kind::CreatureClass;
    case Kind::CreatureClass: return Kind::CharacterClass;
    case Kind::Race: return std::nullopt;
    }
    return std::nullopt;
}

namespace {
// The first character of `name` that MacRoman does not hold (a character beyond the Basic
// Multilingual Plane whole), "" when there is none.
QString FirstUnheld(const QString& name)
{
    for (qsizetype i = 0; i < name.size();) {
        // The bound is tested before the next unit is read, so a high surrogate at the very end is
        // taken as a character of its own.
        const bool pair = name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(name).mid(i, pair ? 2 : 1);
        if (!MacRoman::Holds(character))
            return character.toString();
        // Steps over both halves of a pair: for one letter followed by a pair, i goes 0, 1, 3.
        i += character.size();
    }
    return QString();
}
} // namespace

NameKeepers KeepersOf(Kind kind)
{
    NameKeepers keepers;
    keepers.fileName = true;
    keepers.commaField = true;
    keepers.menuList = true;
    keepers.semicolonCell = kind != Kind::Race;
    // The lines of the rules files that hold a name alone: a class's spell level adjustment list
    // and a race's favoured classes name classes; a race's type line names its creature class.
    // Race names stand alone on no line of a rules file.
    switch (kind) {
    // The spans only view the marker tables, and `keepers` is returned, so those tables must
    // outlive this call.
    case Kind::CharacterClass: keepers.notMarkers = {ClassFile::Markers(), RaceFile::Markers()}; break;
    case Kind::CreatureClass: keepers.notMarkers = {RaceFile::Markers()}; break;
    case Kind::Race: break;
    }
    keepers.word = KindWord(kind);
    return keepers;
}

QString NameProblem(Kind kind, const QString& name)
{
    return NameProblem(KeepersOf(kind), name);
}

// The flags left false switch off the file name, comma and menu list tests of NameProblem. The
// tests for an empty name, control characters and characters MacRoman lacks depend on no flag and
// still apply.
NameKeepers KeepersOnSheet()
{
    NameKeepers keepers;
    keepers.semicolonCell = true;
    keepers.word = KindWord(Kind::CharacterClass);
    return keepers;
}

// The tests run in a fixed order and the first that fails gives the message, so a name with
// several faults is told of one at a time.
QString NameProblem(const NameKeepers& keepers, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Please enter a name.");
    // The name as the message shows it: one line (control characters left out), a long one by its ends.
    QString oneLine = name;
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    // Only the copy for display is stripped; the tests below judge `name` as it was given.
    oneLine.removeIf(control);
    const QString shown = NameInSentence(oneLine);
    // Later arg() calls bind to the literal added after this text and not to the sum, so a "%1"
    // within the user's name is not taken for a place to fill.
    const QString refused = QStringLiteral("The name \"%1\" cannot be used. ").arg(shown);
    // For a file name the comma is refused here, together with the path characters. The separate
    // comma test below is therefore met only by keepers that set `commaField` without `fileName`.
    if (keepers.fileName && (!Paths::IsBareFileName(name) || (keepers.commaField && name.contains(QLatin1Char(','))))) {
        return refused + QStringLiteral("A name cannot be \".\" or \"..\" and cannot contain \":\", \"/\", \"\\\", "
                                        "\",\" or control characters.");
    }
    // Every file is lines of text: a line break would cut the name in two.
    if (std::any_of(name.cbegin(), name.cend(), control))
        return refused + QStringLiteral("A name cannot contain tabs, line breaks or other control characters.");
    if (keepers.commaField && name.contains(QLatin1Char(','))) {
        return refused + QStringLiteral("A %1 name cannot contain \",\": the lists that keep it separate their fields "
                                        "with it.")
            .arg(keepers.word);
    }
    if (keepers.fileName && Paths::IsHiddenName(name)) {
        return refused + QStringLiteral("A name cannot begin with \".\": the file would be hidden, and the program "
                                        "would not find it again.");
    }
    // Both values go into one arg() call, which fills them in a single pass: a name holding "%2"
    // is shown as typed.
    if (keepers.fileName && !OutsideFiles::NameFits(name))
        return QStringLiteral("The name \"%1\" is too long: %2.").arg(shown, OutsideFiles::LongestNameText());
    // The lists and character files are MacRoman: a character it lacks is kept in its plain form,
    // left out, or written "?" (MacRoman::Fit), so they would keep another name than the file's.
    if (const QString unheld = FirstUnheld(name); !unheld.isEmpty()) {
        return refused + QStringLiteral("The files that keep it cannot hold the character %1: they would keep "
                                        "another name, and the %2 would not be found again.")
            .arg(CharacterNamed(unheld), keepers.word);
    }
    if (keepers.menuList && MenuList::IsSeparatorLine(name)) {
        return refused + QStringLiteral("The menu lists take a line holding \"%1\" for a separator.")
            .arg(MenuList::Separator());
    }
    // KeepersOf leaves this off for races, so "A;B" passes here as a race name and is refused as a
    // class name.
    if (keepers.semicolonCell && name.contains(QLatin1Char(';'))) {
        return refused + QStringLiteral("A %1 name cannot contain \";\": the character files keep it in a list whose "
                                        "cells are separated by it.")
            .arg(keepers.word);
    }
    for (const std::span<const QStringView> markers : keepers.notMarkers) {
        // Only a name equal to a whole marker is refused; one that merely contains a marker
        // passes, as markers are recognised as whole lines.
        if (std::any_of(markers.begin(), markers.end(), [&](QStringView marker) { return TextEquals(name, marker); })) {
            return refused + QStringLiteral("The rules files mark their sections with that line, so a file that "
                                            "names the %1 on a line of its own would not read back.")
                .arg(keepers.word);
        }
    }
    // Empty means accepted, so callers test the result with isEmpty().
    return QString();
}

} // namespace RulesFile
