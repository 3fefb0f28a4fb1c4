#include "core/DataPlacement.h"

#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/PageQueueFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace DataPlacement {

namespace {

using OutsideFiles::Kind;
using OutsideFiles::Refusal;

// Every shipped file is far below the smallest limit of the kinds it belongs to; a file at a shipped
// path that is larger is no shipped version of it.
constexpr Kind kShippedKind = Kind::RulesData;
// The record holds two lines for each shipped file under UserData at most: far below this limit.
constexpr Kind kRecordKind = Kind::RulesData;
// How long a placement waits for another one into the same folder; one takes well under a second.
constexpr int kLockWaitMs = 60 * 1000;
const QString kUserData = QStringLiteral("UserData/");

// What lies at a path, the entry itself (a link is not followed).
enum class Entry { Missing, File, Folder, Link, Other };

Entry Look(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Entry::Link;
    if (!info.exists())
        return Entry::Missing;
    if (info.isDir())
        return Entry::Folder;
    return info.isFile() ? Entry::File : Entry::Other;
}

QString Described(Entry entry)
{
    switch (entry) {
    case Entry::Folder: return QStringLiteral("a folder");
    case Entry::Link: return QStringLiteral("a symbolic link");
    case Entry::Other: return QStringLiteral("a named pipe, device or socket");
    case Entry::File: return QStringLiteral("a file");
    case Entry::Missing: break;
    }
    return QString();
}

QString LeftAlone(const QString& rel, Entry entry, bool folderShipped)
{
    return QStringLiteral("%1: left as it is (%2, where the program ships a %3)")
        .arg(rel, Described(entry), folderShipped ? QStringLiteral("folder") : QStringLiteral("file"));
}

// Why a file was not read, as a note says it.
QString NotRead(Refusal refusal, Kind kind)
{
    switch (refusal) {
    case Refusal::TooLarge:
        return QStringLiteral("it is larger than %1, the most a %2 may hold")
            .arg(OutsideFiles::LimitText(OutsideFiles::LargestFile(kind)), OutsideFiles::KindName(kind));
    case Refusal::NotAFile: return QStringLiteral("it is no regular file");
    case Refusal::ReadFailed: return QStringLiteral("reading it failed part-way");
    case Refusal::Missing: return QStringLiteral("it is missing");
    default: return QStringLiteral("the build may not read it");
    }
}

// Why a file or folder was not written, as a note says it.
QString NotWritten(Refusal refusal)
{
    switch (refusal) {
    case Refusal::ReadOnly: return QStringLiteral("the file is read-only");
    case Refusal::CannotOpen: return QStringLiteral("its folder may not be written");
    case Refusal::Missing: return QStringLiteral("its folder is missing");
    case Refusal::NotAFile: return QStringLiteral("it is no regular file");
    case Refusal::WriteFailed: return QStringLiteral("writing it failed part-way (is the disk full?)");
    default: return QStringLiteral("it could not be written");
    }
}

QString Parent(const QString& rel)
{
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : rel.left(slash);
}

QString FileName(const QString& rel)
{
    return rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1);
}

// The shipped folders and files below `root`, relative to it, each folder before what it holds.
struct Shipped {
    QString rel;
    bool folder = false;
};

QList<Shipped> ShippedEntries(const QString& root)
{
    QList<Shipped> entries;
    const QDir dir(QFileInfo(root).absoluteFilePath());
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !(info.isDir() || info.isFile()))
            continue; // the source tree ships folders and files only
        entries.append({dir.relativeFilePath(info.absoluteFilePath()), info.isDir()});
    }
    // A folder's path is a prefix of its contents' paths, so it sorts before them.
    std::sort(entries.begin(), entries.end(), [](const Shipped& a, const Shipped& b) { return a.rel < b.rel; });
    return entries;
}

// `queue` with each page taking over from a queued page placed right after that page's first line,
// unless the queue names it already; `added` gets the pages placed.
QStringList WithPagesTakingOver(const QStringList& queue, const QHash<QString, QStringList>& takingOver,
                                QStringList& added)
{
    QStringList out;
    QSet<QString> named(queue.begin(), queue.end());
    for (const QString& name : queue) {
        out << name;
        for (const QString& page : takingOver.value(name)) {
            if (!named.contains(page)) {
                out << page;
                added << page;
                named.insert(page);
            }
        }
    }
    return out;
}

// A path the record may hold: below UserData, "/" between names, none of them empty, "." or "..",
// no control characters.
bool RecordablePath(const QString& path)
{
    if (!path.startsWith(kUserData))
        return false;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return false;
    }
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

bool LowerHexSum(const QByteArray& sum)
{
    return sum.size() == 64
           && std::all_of(sum.begin(), sum.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A file the build means to write: a shipped file, or a user's page queue with the pages that took
// over lists of refreshed designs.
struct Planned {
    QString rel;
    QString path;
    QByteArray bytes;
    Kind kind = kShippedKind;
    bool recorded = false;         // a shipped file under UserData: the record follows it
    bool present = false;          // a file is there now
    QByteArray oldSum;             // for a file of the build's own that is replaced: the sum of what it holds
    const EarlierVersion* from = nullptr; // the earlier shipped version it replaces, when listed
    QStringList needs;             // files that must be written first, or this one stays as it is
    QString told;                  // the note once written
    bool cancelled = false;
};

} // namespace

EarlierVersions ReadEarlierVersions(const QByteArray& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    EarlierVersions out;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (!line.startsWith(QLatin1Char('"')))
            continue;
        const QStringList fields = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        const bool wellFormed = line.size() >= 2 && line.endsWith(QLatin1Char('"')) && fields.size() >= 2
                                && fields[0].startsWith(kUserData) && hex.match(fields[1]).hasMatch()
                                && !fields.mid(2).contains(QString());
        if (!wellFormed) {
            out.versions.clear();
            out.error = QStringLiteral("line %1 is not \"<path below the data folder>|<SHA-256>[|<page>...]\": %2")
                            .arg(i + 1)
                            .arg(line);
            return out;
        }
        out.versions.append({fields[0], fields[1].toLatin1(), fields.mid(2)});
    }
    return out;
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<Record> ReadRecord(const QByteArray& text)
{
    if (!text.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    if (lines.first() != kRecordHeader)
        return std::nullopt;
    Record record;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const QByteArray sum = line.left(64);
        const QByteArray rawPath = line.mid(65);
        const QString path = QString::fromUtf8(rawPath);
        // A byte that is no UTF-8 reads as a replacement character, which writes as other bytes.
        if (line.size() < 66 || line[64] != ' ' || !LowerHexSum(sum) || path.toUtf8() != rawPath
            || !RecordablePath(path))
            return std::nullopt;
        record[path].insert(sum);
    }
    return record;
}

QByteArray FormatRecord(const Record& record)
{
    QByteArray text = QByteArray(kRecordHeader) + '\n';
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry) {
        if (!RecordablePath(entry.key()))
            continue;
        QList<QByteArray> sums(entry.value().begin(), entry.value().end());
        std::sort(sums.begin(), sums.end());
        for (const QByteArray& sum : sums) {
            if (LowerHexSum(sum))
                text += sum + ' ' + entry.key().toUtf8() + '\n';
        }
    }
    return text;
}
namespace {

// The lines the build gives the user, beside the short ones above (LeftAlone, NotRead, NotWritten).

QString BusyNote(const QString& installed)
{
    return QStringLiteral("%1: another placement into this folder held it for more than %2 seconds; this one went on "
                          "beside it (a later build mends a record that misses what either placed)")
        .arg(installed)
        .arg(kLockWaitMs / 1000);
}

const QString kKeptAll = QStringLiteral("every file under UserData that differs from this version's is kept as the "
                                        "user's");

QString RecordDamagedNote(const QString& recordRel, const QString& why)
{
    return QStringLiteral("%1: the record of the files the build placed is damaged (%2): %3, and the build keeps a new "
                          "record")
        .arg(recordRel, why, kKeptAll);
}

QString RecordLeftAloneNote(const QString& recordRel, const QString& why)
{
    return QStringLiteral("%1: left as it is (%2): %3").arg(recordRel, why, kKeptAll);
}

QString RecordPlaceTakenNote(const QString& recordRel, Entry entry)
{
    return QStringLiteral("%1: left as it is (%2, where the build keeps its record of the files it placed): %3")
        .arg(recordRel, Described(entry), kKeptAll);
}

QString ReplacedAsEarlierNote(const QString& rel, const QString& recordRel)
{
    return QStringLiteral("%1: replaced by this version's. It held the bytes of an earlier shipped version, which "
                          "count as never changed where there is no record of the files the build placed (%2). If "
                          "you had chosen that version, choose it again: later builds keep it.")
        .arg(rel, recordRel);
}

QString NotWrittenNote(const Planned& plan, Refusal why)
{
    return plan.present ? QStringLiteral("%1: not refreshed, left as it is (%2)").arg(plan.rel, NotWritten(why))
                        : QStringLiteral("%1: not placed (%2)").arg(plan.rel, NotWritten(why));
}

// The start of every line about a design whose lists would move to `page`.
QString MovingDesignLead(const QString& designRel, const QString& page)
{
    return QStringLiteral("%1: not refreshed, left as it is: this build's version of it prints some of its lists on "
                          "the page \"%2\", ")
        .arg(designRel, page);
}

QString PageIsTheUsersNote(const QString& designRel, const QString& page)
{
    return MovingDesignLead(designRel, page)
           + QStringLiteral("but what bears that name in its folder is the user's own. Give it another name, and the "
                            "next build places that page and refreshes this design.");
}

QString QueueCannotTakeNote(const QString& designRel, const QString& page, const QString& why)
{
    return MovingDesignLead(designRel, page)
           + QStringLiteral("which the page queue cannot take: it %1. Queue \"%2\" right after \"%3\" in Preferences > "
                            "Printing, and the next build refreshes this design.")
                 .arg(why, page, FileName(designRel));
}

QString QueueTooLargeNote(const Planned& design)
{
    return QStringLiteral("%1: not refreshed, left as it is: this build's version of it prints some of its lists on "
                          "other pages, and the page queue would be larger than %2 with them. Queue %3 right after "
                          "\"%4\" in Preferences > Printing, and the next build refreshes this design.")
        .arg(design.rel, OutsideFiles::LimitText(OutsideFiles::LargestFile(Kind::PageQueue)),
             QLatin1Char('"') + design.from->pagesTakingOver.join(QStringLiteral("\", \"")) + QLatin1Char('"'),
             FileName(design.rel));
}

QString QueueGainsNote(const QString& queueRel, const QStringList& added)
{
    return QStringLiteral("%1: the user's page queue now also prints %2, which took over lists of the refreshed print "
                          "designs")
        .arg(queueRel, added.join(QStringLiteral(", ")));
}

QString LeftCopyNotRemovedNote(const QString& rel)
{
    return QStringLiteral("%1: left as it is (a copy of a file that a build stopped part-way left there, which could "
                          "not be removed)")
        .arg(rel);
}

QString NeededNotWrittenNote(const QString& rel, const QString& needed)
{
    return QStringLiteral("%1: not refreshed, left as it is (%2 was not written, and this build's version of it needs "
                          "it)")
        .arg(rel, needed);
}

// What the record of the data folder is.
//   - There and usable: it alone says which files the build placed.
//   - Missing (an install made before the build kept one, or the record deleted): the list of earlier
//     shipped versions judges, and each file it lets the build replace gets its line.
//   - There but of no use (damaged, too large, a link, a folder, a pipe, unreadable): what the build
//     placed is unknown, so every file that differs from this version's is the user's; a new record
//     takes its place where it is a regular file the build may replace.
enum class RecordState { Usable, Missing, Unusable };

QString RecordNotWrittenNote(const QString& recordRel, const QString& when, Refusal refusal, RecordState state)
{
    return QStringLiteral("%1: the record of the files the build placed could not be written %2 (%3): %4")
        .arg(recordRel, when, NotWritten(refusal),
             state == RecordState::Usable
                 ? QStringLiteral("a build of a later version takes a file refreshed now for the user's own and "
                                  "leaves it as it is")
             : state == RecordState::Missing
                 ? QStringLiteral("a later build judges the files under UserData by the list of earlier shipped "
                                  "versions again")
                 : QStringLiteral("a later build keeps again every file under UserData that differs from its "
                                  "version's"));
}

// The page queue of a folder as this build leaves it, as far as the build knows it.
struct QueueAfter {
    QStringList names;   // the names it holds after this build, when known
    bool known = false;
    bool mayAdd = false; // the build may add names to it
    QString why;         // why it cannot take a page: "the page queue <why>"
};

// One placement of the shipped folder into the data folder, in the stages Run names. Everything is
// decided before anything is written.
class Placement {
public:
    Placement(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier, Report& report);
    // `alone`: no other placement into the folder can be under way.
    void Run(bool alone);

private:
    QString InstalledPath(const QString& rel) const { return m_installed + QLatin1Char('/') + rel; }

    // Reading the record of what earlier builds placed under UserData.
    void ReadTheRecord();
    const EarlierVersion* VersionOf(const QString& rel, const QByteArray& sum) const;
    bool UsersByRecord(const QString& rel) const;
    bool PlacedByTheBuild(const QString& rel, const QByteArray& sum) const;

    // Deciding each shipped folder and file.
    void DecideEachFile();
    bool DecideFolder(const QString& rel, const QString& path, Entry entry);
    void DecideFile(const QString& rel, const QString& path, Entry entry);
    bool ReplacesWhatIsThere(Planned& plan);
    void LeaveWhatMayNotBeWritten();
    void Stay(Planned& plan, const QString& note);
    Planned* PlanFor(const QString& rel);

    // Deciding the files that work together: the print designs whose lists moved, with their queue.
    void DecideTheSets();
    void DecideQueueOf(const QString& folder, const QList<qsizetype>& moving);
    QueueAfter QueueAfterThisBuild(const QString& queueRel, const QString& queuePath);
    QString PagesFor(Planned& design, const QString& folder, const QueueAfter& queue, bool& adds);

    // Clearing away the copies that builds stopped part-way left.
    void ClearAwayLeftCopies();

    // Writing: the files in their order, with the record before and after.
    QList<Planned*> WritingOrder();
    void WriteTheFiles();
    void WriteRecord(const Record& next, const QString& when);

    const QString m_shipped;
    const QString m_installed;
    QHash<QString, QList<const EarlierVersion*>> m_earlierOf;
    Report& m_report;

    const QString m_recordRel = QLatin1String(kRecordName);
    const QString m_recordPath = InstalledPath(m_recordRel);
    RecordState m_recordState = RecordState::Missing;
    std::optional<Record> m_record;
    std::optional<QByteArray> m_recordOnDisk; // its bytes, when the build may replace it
    bool m_mayWriteRecord = true;

    Record m_kept; // the next record: what the build placed at each path, as the path now holds it
    QList<Planned> m_plans;
    QList<Planned> m_amendments; // the user's page queues with the pages that took over
    QSet<QString> m_current;     // files under UserData that hold their shipped bytes already
    QStringList m_folders;       // the folders the build places files in, below the data folder ("" for itself)
};

Placement::Placement(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier,
                     Report& report)
    : m_shipped(shipped), m_installed(installed), m_report(report)
{
    for (const EarlierVersion& v : earlier)
        m_earlierOf[v.path].append(&v);
}

void Placement::Run(bool alone)
{
    ReadTheRecord();
    DecideEachFile();
    LeaveWhatMayNotBeWritten();
    DecideTheSets();
    if (alone)
        ClearAwayLeftCopies();
    WriteTheFiles();
}

void Placement::ReadTheRecord()
{
    if (const Entry entry = Look(m_recordPath); entry == Entry::File) {
        const OutsideFiles::Result read = OutsideFiles::Read(m_recordPath, kRecordKind);
        if (read.ok())
            m_record = ReadRecord(read.bytes);
        m_recordState = m_record ? RecordState::Usable : RecordState::Unusable;
        if (read.ok() || read.refusal == Refusal::TooLarge)
            m_recordOnDisk = read.bytes;
        if (!m_record && m_recordOnDisk) {
            m_report.notes << RecordDamagedNote(m_recordRel, read.ok()
                                                                 ? QStringLiteral("it is not in the form the build writes")
                                                                 : NotRead(read.refusal, kRecordKind));
        } else if (!read.ok()) {
            m_mayWriteRecord = false;
            m_report.notes << RecordLeftAloneNote(m_recordRel, NotRead(read.refusal, kRecordKind));
        }
    } else if (entry != Entry::Missing) {
        m_recordState = RecordState::Unusable;
        m_mayWriteRecord = false;
        m_report.notes << RecordPlaceTakenNote(m_recordRel, entry);
    }
}

// The earlier shipped version a file under UserData holding `sum` is, or null.
const EarlierVersion* Placement::VersionOf(const QString& rel, const QByteArray& sum) const
{
    for (const EarlierVersion* v : m_earlierOf.value(rel)) {
        if (v->sha256 == sum)
            return v;
    }
    return nullptr;
}

// True when the record knows the file at `rel` as the user's.
bool Placement::UsersByRecord(const QString& rel) const
{
    return m_record && m_record->value(rel).contains(QByteArray(kUsersOwn));
}

// True when the file under UserData holding `sum` (not this version's bytes) is one the build placed
// and nobody changed.
bool Placement::PlacedByTheBuild(const QString& rel, const QByteArray& sum) const
{
    switch (m_recordState) {
    case RecordState::Usable: return !UsersByRecord(rel) && m_record->value(rel).contains(sum);
    case RecordState::Missing: return VersionOf(rel, sum) != nullptr;
    case RecordState::Unusable: break;
    }
    return false;
}

void Placement::DecideEachFile()
{
    m_folders << QString();
    QSet<QString> notEntered; // shipped folders whose place holds something else
    for (const Shipped& s : ShippedEntries(m_shipped)) {
        if (notEntered.contains(Parent(s.rel))) {
            notEntered.insert(s.rel);
            continue;
        }
        const QString path = InstalledPath(s.rel);
        const Entry entry = Look(path);
        if (!s.folder)
            DecideFile(s.rel, path, entry);
        else if (DecideFolder(s.rel, path, entry))
            m_folders << s.rel;
        else
            notEntered.insert(s.rel);
    }
}

// A shipped folder is made where it is missing. False when nothing is placed inside it: it could not
// be made, or something else stands in its place.
bool Placement::DecideFolder(const QString& rel, const QString& path, Entry entry)
{
    if (entry == Entry::Missing && !QDir().mkdir(path)) {
        const Refusal why = OutsideFiles::CheckWrite(path);
        m_report.notes << QStringLiteral("%1: not made (%2)")
                              .arg(rel, why == Refusal::None ? QStringLiteral("the folder could not be made")
                                                             : NotWritten(why));
        return false;
    }
    if (entry != Entry::Missing && entry != Entry::Folder) {
        m_report.notes << LeftAlone(rel, entry, true);
        return false;
    }
    return true;
}

void Placement::DecideFile(const QString& rel, const QString& path, Entry entry)
{
    if (entry != Entry::Missing && entry != Entry::File) {
        m_report.notes << LeftAlone(rel, entry, false);
        if (rel.startsWith(kUserData))
            m_kept[rel] = {QByteArray(kUsersOwn)};
        return;
    }
    const OutsideFiles::Result source = OutsideFiles::Read(m_shipped + QLatin1Char('/') + rel, kShippedKind);
    if (!source.ok()) {
        m_report.failures << rel + QStringLiteral(": ") + OutsideFiles::RefusalMessage(rel, kShippedKind, source.refusal);
        return;
    }
    Planned plan;
    plan.rel = rel;
    plan.path = path;
    plan.bytes = source.bytes;
    plan.recorded = rel.startsWith(kUserData);
    plan.present = entry == Entry::File;
    if (plan.present && !ReplacesWhatIsThere(plan))
        return;
    m_plans.append(plan);
}

// For a file at a shipped path: false when it stays as it is (it holds this version's bytes already,
// the build may not read it, or it is the user's); otherwise the plan learns what it replaces.
bool Placement::ReplacesWhatIsThere(Planned& plan)
{
    const OutsideFiles::Result present = OutsideFiles::Read(plan.path, kShippedKind);
    if (present.ok() && present.bytes == plan.bytes) {
        // A file that holds this version's bytes is the build's, unless the record knows it as the
        // user's: only a placement puts exactly these bytes there before the user has them. So a record
        // that misses such a file (written by an older build that ran beside another, or never
        // written) is mended here.
        if (plan.recorded) {
            m_current.insert(plan.rel);
            m_kept[plan.rel] = {UsersByRecord(plan.rel) ? QByteArray(kUsersOwn) : Sha256(present.bytes)};
        }
        return false;
    }
    if (!present.ok() && (plan.recorded || present.refusal != Refusal::TooLarge)) {
        // A file too large to be a shipped version is the user's; one the build may not read keeps
        // what the record said of it.
        if (plan.recorded && present.refusal == Refusal::TooLarge)
            m_kept[plan.rel] = {QByteArray(kUsersOwn)};
        else if (m_record && m_record->contains(plan.rel))
            m_kept[plan.rel] = m_record->value(plan.rel);
        m_report.notes << QStringLiteral("%1: left as it is (%2)").arg(plan.rel, NotRead(present.refusal, kShippedKind));
        return false;
    }
    if (plan.recorded) {
        const QByteArray sum = Sha256(present.bytes);
        if (!PlacedByTheBuild(plan.rel, sum)) {
            m_kept[plan.rel] = {QByteArray(kUsersOwn)};
            return false;
        }
        plan.oldSum = sum;
        plan.from = VersionOf(plan.rel, sum);
        if (m_recordState == RecordState::Missing)
            plan.told = ReplacedAsEarlierNote(plan.rel, m_recordRel);
    }
    return true;
}

// A file the build may not write stays as it is, with a line, and the build goes on.
void Placement::LeaveWhatMayNotBeWritten()
{
    for (Planned& plan : m_plans) {
        if (const Refusal why = OutsideFiles::CheckWrite(plan.path); why != Refusal::None)
            Stay(plan, NotWrittenNote(plan, why));
    }
}

void Placement::Stay(Planned& plan, const QString& note)
{
    plan.cancelled = true;
    if (!plan.oldSum.isEmpty())
        m_kept[plan.rel] = {plan.oldSum};
    m_report.notes << note;
}

Planned* Placement::PlanFor(const QString& rel)
{
    for (Planned& plan : m_plans) {
        if (plan.rel == rel && !plan.cancelled)
            return &plan;
    }
    return nullptr;
}

void Placement::DecideTheSets()
{
    QMap<QString, QList<qsizetype>> movingByFolder;
    for (qsizetype i = 0; i < m_plans.size(); ++i) {
        const Planned& plan = m_plans[i];
        if (!plan.cancelled && plan.from && !plan.from->pagesTakingOver.isEmpty())
            movingByFolder[Parent(plan.rel)].append(i);
    }
    for (auto folder = movingByFolder.cbegin(); folder != movingByFolder.cend(); ++folder)
        DecideQueueOf(folder.key(), folder.value());
}

// The designs of `folder` whose lists moved in part to other pages (`moving`, by their place in the
// plans) and the folder's page queue, as one set.
void Placement::DecideQueueOf(const QString& folder, const QList<qsizetype>& moving)
{
    const QString queueRel = folder + QLatin1Char('/') + QLatin1String(PageQueueFile::kFileName);
    const QString queuePath = InstalledPath(queueRel);
    const QueueAfter queue = QueueAfterThisBuild(queueRel, queuePath);

    QHash<QString, QStringList> takingOver; // by the queued design's name
    QList<qsizetype> needing;               // designs that need a page added to the queue
    for (const qsizetype i : moving) {
        Planned& design = m_plans[i];
        const QString name = FileName(design.rel);
        if (queue.known && !queue.names.contains(name))
            continue; // not queued: it prints nothing the refresh could move away
        bool adds = false;
        if (const QString note = PagesFor(design, folder, queue, adds); !note.isEmpty()) {
            Stay(design, note);
        } else if (adds) {
            takingOver.insert(name, design.from->pagesTakingOver);
            needing << i;
        } else if (const Planned* refreshed = PlanFor(queueRel)) {
            design.needs << refreshed->rel;
        }
    }
    if (needing.isEmpty())
        return;
    QStringList added;
    const QByteArray bytes = PageQueueFile::Format(WithPagesTakingOver(queue.names, takingOver, added));
    if (bytes.size() > OutsideFiles::LargestFile(Kind::PageQueue)) {
        for (const qsizetype i : needing)
            Stay(m_plans[i], QueueTooLargeNote(m_plans[i]));
        return;
    }
    Planned amendment;
    amendment.rel = queueRel;
    amendment.path = queuePath;
    amendment.bytes = bytes;
    amendment.kind = Kind::PageQueue;
    amendment.present = true;
    amendment.told = QueueGainsNote(queueRel, added);
    m_amendments.append(amendment);
    for (const qsizetype i : needing)
        m_plans[i].needs << queueRel;
}

QueueAfter Placement::QueueAfterThisBuild(const QString& queueRel, const QString& queuePath)
{
    QueueAfter queue;
    if (const Planned* refreshed = PlanFor(queueRel)) {
        queue.names = PageQueueFile::Names(TextInputStream_QZ(refreshed->bytes));
        queue.known = true;
        queue.why = QStringLiteral("is the one this build ships, which does not name it");
    } else if (const Entry entry = Look(queuePath); entry == Entry::Missing) {
        queue.known = true; // no queue prints no page
    } else if (entry == Entry::Link && !QFileInfo(queuePath).isFile()) {
        queue.why = QStringLiteral("is a symbolic link to no regular file");
    } else if (entry == Entry::File || entry == Entry::Link) {
        const OutsideFiles::Result read = OutsideFiles::Read(queuePath, Kind::PageQueue);
        if (read.ok()) {
            queue.names = PageQueueFile::Names(TextInputStream_QZ(read.bytes));
            queue.known = true;
            const Refusal write = entry == Entry::Link ? Refusal::NotAFile : OutsideFiles::CheckWrite(queuePath);
            queue.mayAdd = write == Refusal::None;
            queue.why = entry == Entry::Link ? QStringLiteral("is a symbolic link, which the build does not write through")
                        : write == Refusal::ReadOnly ? QStringLiteral("is read-only")
                                                     : QStringLiteral("may not be written (%1)").arg(NotWritten(write));
        } else {
            queue.why = QStringLiteral("cannot be read (%1)").arg(NotRead(read.refusal, Kind::PageQueue));
        }
    } else {
        queue.why = QStringLiteral("is %1").arg(Described(entry));
    }
    return queue;
}

// Whether `queue` can take every page that took over lists of the queued `design`: "" when it can
// (`adds` then says whether a page is new to it, and the design needs each page the build writes),
// otherwise the line that says why the design stays as it is.
QString Placement::PagesFor(Planned& design, const QString& folder, const QueueAfter& queue, bool& adds)
{
    for (const QString& page : design.from->pagesTakingOver) {
        const QString pageRel = folder + QLatin1Char('/') + page;
        if (!m_current.contains(pageRel) && !PlanFor(pageRel))
            return PageIsTheUsersNote(design.rel, page);
        if (!queue.known || (!queue.names.contains(page) && !queue.mayAdd))
            return QueueCannotTakeNote(design.rel, page, queue.why);
        if (Planned* pagePlan = PlanFor(pageRel))
            design.needs << pagePlan->rel;
        adds = adds || !queue.names.contains(page);
    }
    return QString();
}

// A build writes each file into a copy beside it first, which it then renames over the file: one
// stopped in between (killed, or the machine switched off) leaves that copy. Only the build's own
// copies go, known by the name only the build gives them, in the folders it writes to; a copy the
// program's own save left (which may hold what the user saved last), and a file of the user's that
// only looks like a copy, stay.
void Placement::ClearAwayLeftCopies()
{
    for (const QString& folder : m_folders) {
        const QString path = folder.isEmpty() ? m_installed : InstalledPath(folder);
        for (const QString& name : OutsideFiles::RemoveLeftNewFiles(path, OutsideFiles::Writer::Placement))
            m_report.notes << LeftCopyNotRemovedNote(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
    }
}

// The page queues first, then what nothing waits for, then what waits for them.
QList<Planned*> Placement::WritingOrder()
{
    QList<Planned*> order;
    for (Planned& amendment : m_amendments)
        order << &amendment;
    for (int pass = 0; pass < 3; ++pass) {
        for (Planned& plan : m_plans) {
            const bool queue = FileName(plan.rel) == QLatin1String(PageQueueFile::kFileName);
            if (!plan.cancelled && (pass == 0 ? queue : !queue && (pass == 1) == plan.needs.isEmpty()))
                order << &plan;
        }
    }
    return order;
}

// A file whose queue or page was not written stays as it is, so nothing that printed is lost.
void Placement::WriteTheFiles()
{
    const QList<Planned*> order = WritingOrder();
    // While files are replaced the record names their old and their new bytes, so that a build stopped
    // part-way still knows both as its own.
    Record during = m_kept;
    for (const Planned* plan : order) {
        if (plan->recorded) {
            during[plan->rel].insert(Sha256(plan->bytes));
            if (!plan->oldSum.isEmpty())
                during[plan->rel].insert(plan->oldSum);
        }
    }
    if (during != m_kept)
        WriteRecord(during, QStringLiteral("before the files were placed"));

    QSet<QString> failed;
    for (Planned* plan : order) {
        const auto missing = std::find_if(plan->needs.cbegin(), plan->needs.cend(),
                                          [&failed](const QString& rel) { return failed.contains(rel); });
        if (missing != plan->needs.cend()) {
            failed.insert(plan->rel);
            Stay(*plan, NeededNotWrittenNote(plan->rel, *missing));
            continue;
        }
        const Refusal refusal = OutsideFiles::Write(plan->path, plan->bytes, plan->kind, OutsideFiles::Writer::Placement);
        if (refusal != Refusal::None) {
            failed.insert(plan->rel);
            Stay(*plan, NotWrittenNote(*plan, refusal));
            continue;
        }
        if (plan->recorded)
            m_kept[plan->rel] = {Sha256(plan->bytes)};
        if (!plan->told.isEmpty())
            m_report.notes << plan->told;
    }
    WriteRecord(m_kept, QStringLiteral("after the files were placed"));
}

void Placement::WriteRecord(const Record& next, const QString& when)
{
    const QByteArray text = FormatRecord(next);
    if (!m_mayWriteRecord || (m_recordOnDisk && *m_recordOnDisk == text))
        return;
    const Refusal refusal = OutsideFiles::Write(m_recordPath, text, kRecordKind, OutsideFiles::Writer::Placement);
    if (refusal == Refusal::None) {
        m_recordOnDisk = text;
        return;
    }
    m_mayWriteRecord = false;
    m_report.notes << RecordNotWrittenNote(m_recordRel, when, refusal, m_recordState);
}

} // namespace

Report Place(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier)
{
    Report report;
    if (!QDir().mkpath(installed)) {
        report.failures << installed + QStringLiteral(": the folder could not be made");
        return report;
    }
    // One placement at a time: another one into this folder (a second build, or a build that run.sh
    // started) waits until this one has written its record, and then reads it. Without the wait, the
    // one that writes its record last would leave out what the other placed meanwhile.
    const OutsideFiles::FolderLock lock(installed, kLockWaitMs);
    if (lock.state() == OutsideFiles::FolderLock::State::Busy)
        report.notes << BusyNote(installed);
    // The copies a stopped placement left are cleared away only by one that holds the folder: one that
    // went on beside another could take the other's copy, which is still being written.
    Placement(shipped, installed, earlier, report).Run(lock.state() == OutsideFiles::FolderLock::State::Held);
    return report;
}

} // namespace DataPlacement
