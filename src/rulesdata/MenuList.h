#pragma once
// The three menu list files under ":OakenmirrorData:UserData:": "ChClassMenuList" (character
// classes), "CrClassMenuList" (creature classes) and "RaceMenuList" (races). They decide which
// rules files the generators' and editors' menus offer, in which order and with which separators.
//
// Layout: one entry per line, no header, "flag1,flag2,name": each flag "X" when set and "0" when
// not, the name the file name of a rules file of the list's kind or the separator "<<Separator >>".
// Every line is an entry (a blank line too). The menu-list editor (ClassMenuSelector) is the only
// writer; this module reads and writes the bytes and finds the rules files a list does not yet name.
//
// Parse is the one reader of the lines: the editor shows its entries, and every menu built from a
// list (the generators' class and race menus, the class and race editors' class menus) takes them
// through MenuEntries, so all of them read a line alike.
#include "core/OutsideFiles.h"
#include "rulesdata/RulesFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct MenuListEntry {
    bool first = false;  // field 1 ("Random" for the class lists, the hidden "-" column for races)
    bool second = false; // field 2 ("Multi" for the class lists, "Enable" for races)
    QString name;        // field 3
    // The line holds the separator text anywhere (MenuList::IsSeparatorLine): a menu shows the
    // entry as a separator, whatever its name. The editor shows and writes the name as it is.
    bool separator = false;

    bool operator==(const MenuListEntry&) const = default;
};

namespace MenuList {

inline constexpr const char* kClassList = "ChClassMenuList";
inline constexpr const char* kCreatureList = "CrClassMenuList";
inline constexpr const char* kRaceList = "RaceMenuList";
// "<<Separator >>": two "<", "Separator", one blank, two ">".
QString Separator();
// True when a menu-list line (or a name in it) stands for a separator in every menu built from the
// list: it holds the separator text anywhere. The editors write a separator as that text alone, and
// refuse every name holding it (RulesFile::NameProblem), so no rules file's line is a separator.
bool IsSeparatorLine(QStringView line);

// The kind of rules file a list names; none for any other list name.
std::optional<RulesFile::Kind> KindOf(const QString& listName);
// ":OakenmirrorData:UserData:" + the list name.
QString FilePath(const QString& listName);

// Every line of the text as an entry. Fields after the third are dropped; a line with fewer than
// three fields gives an empty name; a flag other than "X" reads as clear; `separator` is judged
// from the whole line, dropped fields included.
QList<MenuListEntry> Parse(const QByteArray& bytes);
// The entries of the file at `path` (a ":" path or a native path); a missing file gives none.
QList<MenuListEntry> Read(const QString& path);
// The entries of the file and, when the file is there but was refused, why (no one is told: the
// caller tells the user, and must not write the refused file over on its own). A missing file gives
// none and Missing.
struct Loaded {
    QList<MenuListEntry> entries;
    OutsideFiles::Refusal refusal = OutsideFiles::Refusal::None;
};
Loaded Load(const QString& path);
// Which flag of an entry a menu goes by: the first ("Random" of the class lists) or the second
// ("Multi" of the class lists, "Enable" of the race list).
enum class Flag { First, Second };
// What a menu built from the list shows, in file order: the entries whose flag `by` is set, each a
// separator when its `separator` is set, else a row showing its name (an empty name, from a line
// with fewer than three fields, is a row that is no choice).
QList<MenuListEntry> Shown(const QList<MenuListEntry>& entries, Flag by);
// Shown for the entries of the list named `listName` (kClassList, ...); a missing list shows none.
QList<MenuListEntry> MenuEntries(const char* listName, Flag by);
// Whether an entry of the list named `listName` (kClassList, ...) has `name` as its name, exactly
// (letter case and blanks counting), as the list's editor shows it; a missing list names nothing.
bool Names(const QString& listName, const QString& name);

// The file's bytes: one line per entry, CR line ends; no entries give an empty file.
QByteArray Format(const QList<MenuListEntry>& entries);
// Writes through the one way out (OutsideFiles::Write); false when it was refused or failed (`why`
// says which; the old file is kept).
bool Write(const QList<MenuListEntry>& entries, const QString& path, OutsideFiles::Refusal* why = nullptr);

// The type test for the list's kind: true when the file at `path` is a rules file of the kind the
// list names. Any other list name, or no file, gives false.
bool VerifyValidFile(const QString& listName, const QString& path);
// True when a valid rules file named `name` lies in the kind's standard folder tree or, when the
// standard tree holds no file of that name, in its UserData tree.
bool VerifyExistance(const QString& listName, const QString& name);

// The names of the valid rules files of the list's kind that `listed` does not hold, in walk
// order: the standard folder's tree first, then the UserData folder's tree, each name once. Files
// whose name the program could not list or find again (RulesFile::NameProblem: a comma, a control
// character, a letter MacRoman does not hold, the separator text) are left out.
QStringList UnlistedFiles(const QString& listName, const QStringList& listed);

} // namespace MenuList
