#pragma once
// The skill list file ":OakenmirrorData:UserData:SkillsList": the one place where the program's
// skills are defined. The character sheet builds its skill table from the active skills, the rules
// editors offer them, and the skill-list editor (SkillListCustomWindow) keeps the file.
//
// Layout: the Open Gaming Content line, then one line per skill, "flag,ability,name": flag "X"
// for an active skill and "0" for one that is not, the key ability's caption ("STR", "CON", "DEX",
// "INT", "WIS", "CHA", or whatever text the file holds), the skill's name. Lines beginning with "#"
// are comments wherever they stand. Fields are not escaped, so a skill name cannot hold a comma
// (NameProblem says what else a skill name cannot hold).
#include "core/OutsideFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct SkillRecord {
    bool active = false; // the flag field is "X"
    QString ability;     // field 2
    QString name;        // field 3

    bool operator==(const SkillRecord&) const = default;
};

namespace SkillList {

// ":OakenmirrorData:UserData:SkillsList".
QString FilePath();

// Every skill line of the text (comments passed over; a blank line is a skill without a name,
// inactive). Fields after the third are dropped.
QList<SkillRecord> Parse(const QByteArray& bytes);
// The file's skills; a missing file gives none. `path` may be a ":" path or a native path.
QList<SkillRecord> Read(const QString& path = FilePath());
// The file's skills and, when the file is there but was refused, why (no one is told: the caller
// tells the user, and must not write the refused file over on its own). A missing file gives none
// and Missing.
struct Loaded {
    QList<SkillRecord> skills;
    OutsideFiles::Refusal refusal = OutsideFiles::Refusal::None;
};
Loaded Load(const QString& path = FilePath());
// Only the active skills, in file order: what the character sheet and the editors show.
QList<SkillRecord> ReadActive(const QString& path = FilePath());

// The file's bytes for `skills`: the Open Gaming Content line, then one line per skill, CR line ends.
QByteArray Format(const QList<SkillRecord>& skills);
// Writes the file through the one way out (OutsideFiles::Write); false when it was refused or failed
// (`why` says which; the old file is then unchanged).
bool Write(const QList<SkillRecord>& skills, const QString& path = FilePath(), OutsideFiles::Refusal* why = nullptr);

// "" when `name` can be stored as a skill name, else the message to show the user: a skill's name
// is a field of this file, a cell of a character's skill rows and of a race file's skill adjustments,
// and a whole line of a class or creature class file's skill sections (RulesFile::NameProblem).
QString NameProblem(const QString& name);

} // namespace SkillList
