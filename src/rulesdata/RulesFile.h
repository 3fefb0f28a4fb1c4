#pragma once
// What the three kinds of rules file (class, creature class, race) have in common: their type
// lines and folders, the Open Gaming Content line, finding a file by name in a kind's folders, the
// type test and the existence test, and the check of names that become file names. Sections are
// read and written with rulesdata/Sections.h.
//
// A rules file is lines of MacRoman text: an optional Open Gaming Content line, the type line, then
// sections, each opened by "<Name>Start" and closed by "<Name>End" (the skill sections put the word
// first: "StartClassSkills" ... "EndClassSkills"). Markers are recognised only as whole lines, with
// letter case respected (TextEquals). A section without its end line ends at end of file.
//
// Every kind has a shipped folder and a twin under UserData; lookups by name try the shipped folder
// first and find a file in any sub-folder. The editors' readers and writers of each kind build on
// this module; it knows nothing of windows.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace RulesFile {

// The message of the class editor's Load button when the existence test fails.
inline constexpr const char* kInvalidClassFile = "Invalid Class File!";

enum class Kind { CharacterClass, CreatureClass, Race };

// The first line of a file that is Open Gaming Content.
QString OpenContentLine();

inline constexpr const char* kStandardClassType = "StandardCharacterClass";
inline constexpr const char* kPrestigeClassType = "PrestigeCharacterClass";
inline constexpr const char* kCreatureClassType = "CreatureClass";
inline constexpr const char* kRaceType = "RaceFile";

// ":OakenmirrorData:ClassFiles", ":OakenmirrorData:CreatureClassFiles", ":OakenmirrorData:RaceFiles".
QString StandardFolder(Kind kind);
// The UserData twin of the standard folder.
QString UserFolder(Kind kind);
// True when `line` is a type line of the kind (both class type lines for a class).
bool IsTypeLineOf(Kind kind, QStringView line);

// --- Finding files ---------------------------------------------------------------------------
// Files are found with the data-folder walks of Orlek (sub-folders searched where they stand, items
// in name order, hidden items and links to folders left out).

// Where a rules file of the kind was found.
enum class Place { None, Standard, User };
struct Found {
    Place place = Place::None;
    QString path; // native path, "" when not found
};
// Looks `name` up in the kind's standard folder tree, then in its user folder tree.
Found FindRulesFile(Kind kind, const QString& name);

// --- Reading ---------------------------------------------------------------------------------
// The lines of a file, line ends removed (CR, LF or CR LF). A missing or unreadable file gives no
// lines. A final line end gives no extra empty line.
QStringList ReadLines(const QString& path);

// The type line: the first line that does not begin with "#"; "" when the file holds none.
QString TypeLine(const QStringList& lines);
// True when the file's first line is exactly the Open Gaming Content line.
bool IsOpenContent(const QStringList& lines);

// What a file found as a class or creature class file holds, judged before anything is applied,
// by its kind line: the first line that does not begin with "#", taken whole as every reader of the
// file takes it. It names a kind of class only when it is "StandardCharacterClass",
// "PrestigeCharacterClass" or "CreatureClass" exactly: letter case counts, and a blank before or
// after the word, a blank line in its place or anything else on the line (the NUL bytes a crash can
// leave) makes it name none. Line ends may be CR, LF or CR LF.
struct ClassKindLine {
    enum class Verdict {
        Class,        // the kind line names a kind of class
        Empty,        // no line but blank ones: an empty file
        CommentsOnly, // every line begins with "#": no kind line at all
        NoKind,       // the kind line names no kind of class
    };
    Verdict verdict = Verdict::Empty;
    QString line;      // the kind line as read ("" for Empty and CommentsOnly)
    qint64 number = 0; // its line number, from 1 (0 for Empty and CommentsOnly)
};
ClassKindLine ReadClassKindLine(const QByteArray& bytes);

// The type test: true when the file's type line is a type line of the kind. A missing file, a file
// of comments only, or an empty first line after the comments gives false.
bool VerifyValidFile(Kind kind, const QString& path);

// The existence test of the editors' Load buttons and the menu-list editor: the name is looked up
// in the standard folder first; when found there, only that file is tested. `place` tells the
// folder of the file that passed (None when the test failed).
struct Existence {
    bool valid = false;
    Place place = Place::None;
    QString path;
};
Existence VerifyExistance(Kind kind, const QString& name);

// Section markers: "HitDie" -> "HitDieStart" / "HitDieEnd". The scanner and the writer of the
// sections are in rulesdata/Sections.h.
QString StartLine(const QString& section);
QString EndLine(const QString& section);

// --- Names -----------------------------------------------------------------------------------
// A name the program writes into its files must come back from each of them as it went in. Every
// file is lines of MacRoman text, so no name holds a control character or a character MacRoman
// does not hold (it would be written "?"). Beyond that, each place a name is kept refuses names of
// its own:
struct NameKeepers {
    // It is a file's name: a bare name (no ":", "/", "\", not "." or ".."), not beginning with "."
    // (the file would be hidden: the folder walks leave such names out, so the program would neither
    // list nor find it, nor ask before writing over it), fitting a file name on the disk.
    bool fileName = false;
    // A field of a "," separated line (the menu lists, the skill list): no ",".
    bool commaField = false;
    // The name field of a menu list: every menu built from a list takes a line holding the separator
    // text anywhere for a separator (IsSeparatorLine), so no name holds it.
    bool menuList = false;
    // A cell of a ";" separated row: a character's lists of classes and skills, a race file's skill
    // adjustments: no ";".
    bool semicolonCell = false;
    // A whole line of a rules file's sections (a class's skills): none of these section markers, each
    // of which would open or close a section when the file is read again.
    QList<std::span<const QStringView>> notMarkers;
    // What the name names, for the messages: "class", "skill".
    QString word;
};
// "" when `name` can be kept in every place `keepers` names, else the message to show the user,
// which names a long name by its ends.
QString NameProblem(const NameKeepers& keepers, const QString& name);

// The name of a rules file of the kind is the file's name, a field of the kind's menu list and, once
// the generators or the sheet use it, a value of the character files; a class or creature class name
// is a cell of a character's list of classes. A class name is also a whole line of a class file (the
// classes a spell level adjustment counts) and of a race file (its favoured classes), a creature
// class name a whole line of a race file (its type): none of those files' markers.
NameKeepers KeepersOf(Kind kind);
// NameProblem(KeepersOf(kind), name).
QString NameProblem(Kind kind, const QString& name);
// What a character file asks of a class or creature class file's name when a sheet takes the class:
// a cell of its list of classes (the name is already a file's; the menu lists play no part).
NameKeepers KeepersOnSheet();

// The word for a file of the kind in a sentence: "class", "creature class", "race".
QString KindWord(Kind kind);

// The other kind whose files are found under the same lookup as this kind's: a class and a creature
// class are both looked up by name alone (Orlek::FindClassFile), the shipped folders of both first,
// so a class named after a creature class, or the other way round, is never the file found. Races
// share no lookup.
std::optional<Kind> KindSharingLookup(Kind kind);

} // namespace RulesFile
