/*
 * Reads the spell files into compact text entries and answers which class list, domain or spell
 * level a name belongs to. ReadSpellFile feeds a file line by line through ExtractSpellString and
 * joins the pieces, while ReadDomains picks out the domain blocks. The two Populate methods append
 * the results to the public lists and have to run before lookups can find anything. EntryOf then
 * gives the position that LevelIn takes, and LevelIn builds its index for that entry on first use.
 */
#include "statblock/SpellLists.h"

#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The text files lying directly in `folder`, in the walks' name order.
QStringList FilesIn(const QString& colonPath)
{
    const QString folder = QFileInfo(Paths::Native(colonPath)).absoluteFilePath();
    QStringList files;
    if (!QFileInfo(folder).isDir())
        return files;
    // Files whose parent is another folder are dropped. The folder was made absolute above so that
    // the two paths can be compared.
    for (const QString& path : Orlek::GetFileList(folder, Orlek::kTextFileType))
        if (TextEquals(QFileInfo(path).absolutePath(), folder))
            files << path;
    return files;
}

void DropLast(QString& text)
{
    if (!text.isEmpty())
        text.chop(1);
}

} // namespace

QString SpellLists::ExtractSpellString(const QString& line)
{
    if (TextEquals(line, u"CLERIC DOMAINS"))
        return kBailOut;
    if (TextBeginsWith(line, u"ColumnTitles")) {
        QString key = line.section(u':', 1, 1);
        // Seven is the length of both " Spells" and " Powers", so "Cleric Spells" leaves "Cleric".
        if (const qsizetype at = TextFind(key, u" Spells"); at >= 0)
            key.remove(at, 7);
        if (const qsizetype at = TextFind(key, u" Powers"); at >= 0)
            key.remove(at, 7);
        if (TextBeginsWith(key, u"Sorceror"))
            key = u"Sorceror"_s;
        return key + u';';
    }
    if (line.isEmpty())
        return QString();
    const QChar first = line.at(0);
    if (first == u'#' || first == u'<')
        return QString();
    // A line that begins with a digit opens that spell level: the digit is the file's level marker
    // ("0 Level", "1st Level"), one ASCII digit by the format, not a figure read as Val reads one.
    if (first >= u'0' && first <= u'9')
        return u';' + QString(first) + u'.';
    const qsizetype dot = line.indexOf(u'.');
    if (dot > 0)
        return line.left(dot) + u',';
    return QString();
}

// Every piece ends in a separator that the next level marker makes superfluous, so one character
// is dropped before a marker and at the end. "Cleric;" then ";0." gives "Cleric;0."; adding
// "Light," and ";1." gives "Cleric;0.Light;1.". A level without spells loses its dot instead,
// which is harmless because readers skip two characters.
QString SpellLists::ReadSpellFile(const QByteArray& bytes)
{
    TextInputStream_QZ in(bytes);
    QString entry;
    do {
        const QString piece = ExtractSpellString(in.ReadLine());
        if (TextEquals(piece, kBailOut))
            break;
        if (piece.startsWith(u';'))
            DropLast(entry);
        entry += piece;
    } while (!in.AtEOF());
    DropLast(entry);
    return entry;
}

QStringList SpellLists::ReadDomains(const QByteArray& bytes)
{
    QStringList domains;
    TextInputStream_QZ in(bytes);
    QString entry;
    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        if (TextEquals(line.section(u' ', 1, 1), u"Domain\u2014")) {
            entry = line.section(u' ', 0, 0) + u';';
            // The line after the domain's title is skipped, and the next one gives the granted
            // power once its first 15 characters are cut.
            in.ReadLine();
            line = in.ReadLine();
            entry += line.mid(15) + u';';
        }
        if (TextEquals(line.section(u' ', 2, 2), u"Spells") && TextEquals(line.section(u' ', 1, 1), u"Domain")) {
            // The nine lines after the heading are taken as levels 1 to 9 by position. Each is cut
            // at its first dot and loses two leading characters, so "1 Bless. Text" gives "Bless".
            for (int level = 1; level <= 9; ++level)
                entry += in.ReadLine().section(u'.', 0, 0).mid(2) + u';';
            DropLast(entry);
            domains << entry;
        }
    }
    return domains;
}

int SpellLists::FindSpellInList(const QString& entry, const QString& spell)
{
    const QStringList fields = entry.split(u';');
    // Each field is ExtractSpellString's own: the level marker's digit, ".", then the names.
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& field = fields[i];
        const QChar first = field.isEmpty() ? QChar() : field.at(0);
        const int level = first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
        for (const QString& name : field.mid(2).split(u','))
            if (TextEquals(name, spell))
                return level;
    }
    return -1;
}

void SpellLists::PopulateSpellLists()
{
    for (const QString& path : FilesIn(u":OakenmirrorData:Spells"_s))
        if (!TextEquals(QFileInfo(path).fileName(), u"Psionic Combat Modes"))
            SpellListbyClass << ReadSpellFile(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::RulesData));
    for (const QString& path : FilesIn(u":OakenmirrorData:UserData:Spells"_s))
        SpellListbyClass << ReadSpellFile(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::RulesData));
    // The index goes by position and is dropped because the list has just grown.
    m_levels.clear();
}

void SpellLists::PopulateDomainSpellsLists()
{
    const QString path = Paths::Native(u":OakenmirrorData:Spells:Cleric Spells"_s);
    if (QFileInfo(path).isFile())
        SpellsByDomain << ReadDomains(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::RulesData));
}

// Position 0 is the placeholder, so 0 can also mean not found. The first match wins, which puts a
// shipped list ahead of a user's list with the same key.
int SpellLists::EntryOf(const QString& key) const
{
    for (int i = 1; i < SpellListbyClass.size(); ++i)
        if (TextEquals(SpellListbyClass[i].section(u';', 0, 0), key))
            return i;
    return 0;
}

int SpellLists::DomainOf(const QString& domain) const
{
    for (int i = 1; i < SpellsByDomain.size(); ++i)
        if (TextEquals(SpellsByDomain[i].section(u';', 0, 0), domain))
            return i;
    return 0;
}

int SpellLists::LevelIn(int position, const QString& spell) const
{
    if (position <= 0 || position >= SpellListbyClass.size())
        return -1;
    // A size mismatch means first use or a changed list, and every index is then built anew on
    // demand.
    if (m_levels.size() != size_t(SpellListbyClass.size()))
        m_levels.assign(size_t(SpellListbyClass.size()), {});
    QHash<QString, int>& levels = m_levels[size_t(position)];
    if (levels.isEmpty()) {
        // The same reading as FindSpellInList: the first field that lists a name decides.
        const QStringList fields = SpellListbyClass[position].split(u';');
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QString& field = fields[i];
            const QChar first = field.isEmpty() ? QChar() : field.at(0);
            const int level = first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
            // Writing back the value already held keeps the first level: a name listed at 1 and
            // again at 3 stays 1.
            for (const QString& name : field.mid(2).split(u','))
                levels.insert(name, levels.value(name, level));
        }
        levels.insert(QString(), levels.value(QString(), -1)); // the index exists, even when empty
    }
    return levels.value(spell, -1);
}
