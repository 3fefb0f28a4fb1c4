// The one way in for outside files: only a regular file is read, without ever waiting on a named
// pipe, and nothing above its kind's limit, also when the file holds more than its size said. And the
// one way out: only a regular file (or none yet) is written, with no more than its reader accepts.
#include "common/HostileTargets.h"
#include "common/NamedPipe.h"
#include "common/StoppedWrite.h"
#include "common/TestEnv.h"
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/OutsideFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using OutsideFiles::Kind;
using OutsideFiles::Refusal;

namespace {

class OutsideFilesTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file of `size` bytes that takes no room on disk (its bytes read as zeros).
    QString Sized(const char* name, qint64 size) const
    {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size)) << name;
        return f.fileName();
    }
    QTemporaryDir dir;
};

constexpr qint64 kLimit = OutsideFiles::LargestFile(Kind::StartupRules);

} // namespace

TEST_F(OutsideFilesTest, OnlyARegularFileWithinItsLimitIsRead)
{
    TestEnv::WriteFile(Path("plain"), "BaseArmorClass=10\r");
    QDir().mkpath(Path("folder"));
    const NamedPipe pipe(Path("pipe"));
    struct Case {
        const char* what;
        QString path;
        Refusal refusal;
        qint64 size; // bytes read
    };
    const Case cases[] = {
        {"a regular file", Path("plain"), Refusal::None, 18},
        {"an empty file", Sized("empty", 0), Refusal::None, 0},
        {"a file of exactly the limit", Sized("at limit", kLimit), Refusal::None, kLimit},
        {"a file one byte above the limit", Sized("above limit", kLimit + 1), Refusal::TooLarge, 0},
        {"a missing file", Path("missing"), Refusal::Missing, 0},
        {"no path", QString(), Refusal::CannotOpen, 0},
        {"a folder", Path("folder"), Refusal::NotAFile, 0},
        {"a named pipe nobody writes to", pipe.Path(), Refusal::NotAFile, 0},
        {"an endless device", QStringLiteral("/dev/zero"), Refusal::NotAFile, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutsideFiles::Result read;
        EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { read = OutsideFiles::Read(c.path, Kind::StartupRules); }));
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(read.ok(), c.refusal == Refusal::None);
        EXPECT_EQ(read.bytes.size(), c.size);
        // The check before a window acts on a chosen file judges alike, without opening it.
        OutsideFiles::Refusal checked = Refusal::None;
        EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { checked = OutsideFiles::Check(c.path, Kind::StartupRules); }));
        EXPECT_EQ(checked, c.refusal);
    }
    EXPECT_EQ(OutsideFiles::Read(Path("plain"), Kind::StartupRules).bytes, QByteArray("BaseArmorClass=10\r"));
}

TEST_F(OutsideFilesTest, AFileThatHoldsMoreThanItsSizeSaidIsCutOffAtTheLimit)
{
    // The environment of a process, /proc/<pid>/environ, is a regular file that shows a size of 0
    // and reads on to the environment's end: to a reader, a file that grew after its size was
    // taken. Here it holds about 1.2 MB.
    QProcessEnvironment environment;
    for (int i = 0; i < 12; ++i)
        environment.insert(QStringLiteral("LARGE%1").arg(i), QString(100 * 1024, QLatin1Char('x')));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted());
    const QString grown = QStringLiteral("/proc/%1/environ").arg(child.processId());
    ASSERT_EQ(QFileInfo(grown).size(), 0);
    // The environment is there once the child has become the program it runs.
    QElapsedTimer waited;
    waited.start();
    while (OutsideFiles::Read(grown, Kind::RulesData).bytes.isEmpty() && waited.elapsed() < 10000)
        QThread::msleep(10);

    const OutsideFiles::Result cut = OutsideFiles::Read(grown, Kind::StartupRules); // 1 MB
    EXPECT_EQ(cut.refusal, Refusal::TooLarge);
    EXPECT_TRUE(cut.bytes.isEmpty());
    const OutsideFiles::Result whole = OutsideFiles::Read(grown, Kind::RulesData); // 4 MB
    EXPECT_EQ(whole.refusal, Refusal::None);
    EXPECT_GT(whole.bytes.size(), 12 * 100 * 1024);
    EXPECT_TRUE(whole.bytes.contains("LARGE11=xxx"));
    child.kill();
    child.waitForFinished();
}

TEST_F(OutsideFilesTest, TheStartOfAFileIsReadWithoutItsLimit)
{
    const QString large = Sized("large", kLimit * 3);
    const NamedPipe pipe(Path("pipe"));
    EXPECT_EQ(OutsideFiles::ReadStart(large, 4096).bytes.size(), 4096);
    TestEnv::WriteFile(Path("short"), "Oakenmirror Print Design Template File\r");
    EXPECT_EQ(OutsideFiles::ReadStart(Path("short"), 4096).bytes, QByteArray("Oakenmirror Print Design Template File\r"));
    OutsideFiles::Result fromPipe;
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { fromPipe = OutsideFiles::ReadStart(pipe.Path(), 4096); }));
    EXPECT_EQ(fromPipe.refusal, Refusal::NotAFile);
}

TEST_F(OutsideFilesTest, TheMessagesNameTheFileAndSayWhy)
{
    // The file's name, not its folders, and why: its kind's limit for a file too large.
    EXPECT_EQ(OutsideFiles::TooLargeMessage(QStringLiteral("/data/Huge Design"), Kind::PrintDesign),
              QStringLiteral("The file \"Huge Design\" was not read: it is larger than 1 MB, the most a print "
                             "design may hold."));
    EXPECT_EQ(OutsideFiles::RefusalMessage(QStringLiteral("/home/a/Party"), Kind::Campaign, Refusal::TooLarge),
              QStringLiteral("The file \"Party\" was not read: it is larger than 16 MB, the most a campaign "
                             "file may hold."));
    EXPECT_EQ(OutsideFiles::RefusalMessage(QStringLiteral("/home/a/Party"), Kind::Campaign, Refusal::NotAFile),
              QStringLiteral("The file \"Party\" was not read: it is not a regular file."));
    EXPECT_EQ(OutsideFiles::NotSavedMessage(QStringLiteral("/home/a/Party"), Kind::Campaign, Refusal::NotAFile),
              QStringLiteral("The file \"Party\" could not be saved: it is not a regular file. Nothing was changed "
                             "on disk."));
    EXPECT_EQ(OutsideFiles::NotSavedMessage(QStringLiteral("/home/a/Ann"), Kind::Character, Refusal::TooLarge,
                                            OutsideFiles::LongestFieldDetail(QStringLiteral("Description"),
                                                                             17 * OutsideFiles::kMB + 5)),
              QStringLiteral("The file \"Ann\" could not be saved: it would be larger than 16 MB, the most a "
                             "character file may hold. Its longest field, \"Description\", holds more than 17 MB of "
                             "text: shorten it and save again. Nothing was changed on disk."));
    // A name's control characters are left out: a message is one line of plain text.
    EXPECT_EQ(OutsideFiles::ShownName(QStringLiteral("/tmp/Bad\nName\x7F")), QStringLiteral("BadName"));
    // Every refusal says why, in both directions.
    for (const Refusal r : {Refusal::Missing, Refusal::CannotOpen, Refusal::NotAFile, Refusal::TooLarge,
                            Refusal::ReadFailed, Refusal::WriteFailed}) {
        EXPECT_FALSE(OutsideFiles::RefusalMessage(QStringLiteral("x"), Kind::List, r).endsWith(QStringLiteral(": .")));
        EXPECT_FALSE(OutsideFiles::NotSavedMessage(QStringLiteral("x"), Kind::List, r).contains(QStringLiteral(": .")));
    }
    struct Case {
        qint64 bytes;
        const char* text;
    };
    const Case cases[] = {{16 * OutsideFiles::kMB, "16 MB"}, {512 * 1024, "512 KB"}, {1000, "1000 bytes"}};
    for (const Case& c : cases)
        EXPECT_EQ(OutsideFiles::LimitText(c.bytes), QString::fromLatin1(c.text));
}

TEST_F(OutsideFilesTest, TheTextShorthandsTellARefusalForSizeAndReadTheRestAsEmpty)
{
    std::vector<std::pair<QString, Kind>> told;
    const OutsideFiles::TooLargeHandler before =
        OutsideFiles::SetTooLargeHandler([&told](const QString& path, Kind kind) { told.emplace_back(path, kind); });
    const QString large = Sized("large", kLimit + 1);
    const NamedPipe pipe(Path("pipe"));

    bool ok = true;
    EXPECT_TRUE(InputOutput_Module::ReadBytes(large, Kind::StartupRules, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(InputOutput_Module::OpenAsTextFile_QZ(large, Kind::StartupRules).HasFile());
    // The same file is within the limit of a larger kind.
    EXPECT_EQ(InputOutput_Module::ReadBytes(large, Kind::RulesData, &ok).size(), kLimit + 1);
    EXPECT_TRUE(ok);
    // A file that cannot be read is not told: its reader says what it always said.
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
        EXPECT_FALSE(InputOutput_Module::OpenAsTextFile_QZ(pipe.Path(), Kind::StartupRules).HasFile());
        EXPECT_TRUE(InputOutput_Module::ReadBytes(pipe.Path(), Kind::StartupRules, &ok).isEmpty());
    }));
    EXPECT_FALSE(ok);
    OutsideFiles::SetTooLargeHandler(before);
    const std::vector<std::pair<QString, Kind>> expected = {{large, Kind::StartupRules}, {large, Kind::StartupRules}};
    EXPECT_EQ(told, expected);
}

TEST_F(OutsideFilesTest, EveryKindHasOneLimitFarAboveTheShippedFiles)
{
    std::vector<Kind> kinds;
    for (const OutsideFiles::Limit& limit : OutsideFiles::kLimits) {
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), limit.kind), 0) << limit.what;
        kinds.push_back(limit.kind);
        EXPECT_GT(limit.largestFile, 0) << limit.what;
    }
    // The shipped data: designs, their pictures, the startup rules and every other data file, each
    // at most a fiftieth of its kind's limit; the largest real PCGen race file at most a tenth.
    const QString data = TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData");
    QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString path = file.absoluteFilePath();
        Kind kind = Kind::RulesData;
        if (path.contains(QStringLiteral("/PrintTemplateData/Graphics/")))
            kind = Kind::Picture;
        else if (path.contains(QStringLiteral("/PrintTemplateData/")))
            kind = Kind::PrintDesign;
        else if (file.fileName() == QStringLiteral("StartupItemsData"))
            kind = Kind::StartupRules;
        EXPECT_LE(file.size() * 50, OutsideFiles::LargestFile(kind)) << path.toStdString();
        ++files;
    }
    EXPECT_GT(files, 100);
    const QFileInfo pcgen(TestEnv::FixturesFolder() + QStringLiteral("/pcgen-races/rsrd_races.lst"));
    ASSERT_TRUE(pcgen.exists());
    EXPECT_LE(pcgen.size() * 10, OutsideFiles::LargestFile(Kind::PCGen));
}

TEST_F(OutsideFilesTest, AWriteLeavesWhatIsNoRegularFileAsItWas)
{
    const QString target = Path("target");
    const QString aside = Path("aside");
    int made = 0;
    for (const HostileTargets::Kind kind : HostileTargets::kAll) {
        SCOPED_TRACE(HostileTargets::Name(kind));
        if (!HostileTargets::Make(kind, target, aside))
            continue; // a device node needs root's rights
        ++made;
        const QString before = HostileTargets::Look(target);
        EXPECT_EQ(OutsideFiles::CheckWrite(target), Refusal::NotAFile);
        EXPECT_EQ(OutsideFiles::Write(target, "saved\r", Kind::RulesData), Refusal::NotAFile);
        EXPECT_EQ(HostileTargets::Look(target), before);
        // No new file was left beside it either.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("aside"), QStringLiteral("target")}));
    }
    EXPECT_GE(made, 5);
    // A loop of links leads to no file: the check before a write judges it as the write does.
    ASSERT_TRUE(QFile::link(Path("loop one"), Path("loop two")));
    ASSERT_TRUE(QFile::link(Path("loop two"), Path("loop one")));
    EXPECT_EQ(OutsideFiles::CheckWrite(Path("loop one")), Refusal::NotAFile);
    EXPECT_EQ(OutsideFiles::Write(Path("loop one"), "saved\r", Kind::RulesData), Refusal::NotAFile);
    EXPECT_EQ(QFileInfo(Path("loop one")).symLinkTarget(), Path("loop two"));
}

TEST_F(OutsideFilesTest, AWriteReplacesARegularFileThroughItsLinkAndMakesAMissingOne)
{
    // A link to a regular file: the file is replaced, the link stays a link to it.
    TestEnv::WriteFile(Path("real"), "old\r");
    ASSERT_TRUE(QFile::link(Path("real"), Path("link")));
    EXPECT_EQ(OutsideFiles::Write(Path("link"), "new\r", Kind::List), Refusal::None);
    EXPECT_EQ(TestEnv::ReadFile(Path("real")), QByteArray("new\r"));
    EXPECT_TRUE(QFileInfo(Path("link")).isSymLink());
    // Nothing there yet, or a link to nothing: the file is made.
    EXPECT_EQ(OutsideFiles::Write(Path("fresh"), "made\r", Kind::List), Refusal::None);
    EXPECT_EQ(TestEnv::ReadFile(Path("fresh")), QByteArray("made\r"));
    ASSERT_TRUE(QFile::link(Path("to be"), Path("dangling")));
    EXPECT_EQ(OutsideFiles::Write(Path("dangling"), "made\r", Kind::List), Refusal::None);
    EXPECT_EQ(TestEnv::ReadFile(Path("to be")), QByteArray("made\r"));
    // A folder that is not there makes nothing.
    EXPECT_EQ(OutsideFiles::CheckWrite(Path("no folder/file")), Refusal::Missing);
    EXPECT_EQ(OutsideFiles::Write(Path("no folder/file"), "x", Kind::List), Refusal::Missing);
    EXPECT_FALSE(QFileInfo::exists(Path("no folder")));
}

TEST_F(OutsideFilesTest, AWriteReplacesWhatItsLinkNamedWhenItBeganOrNothing)
{
    // While the new file is written, another program puts something that is no regular file where
    // the link led, and turns the link to a regular file elsewhere. The write replaces neither: the
    // file it began to replace is no regular file now, whatever the link says.
    const QString link = Path("link"), first = Path("first"), second = Path("second"), aside = Path("aside");
    int made = 0;
    for (const HostileTargets::Kind kind : HostileTargets::kAll) {
        SCOPED_TRACE(HostileTargets::Name(kind));
        QDir(aside).removeRecursively();
        QFile::remove(first);
        QDir(first).removeRecursively();
        QFile::remove(link);
        TestEnv::WriteFile(first, "first\r");
        TestEnv::WriteFile(second, "second\r");
        ASSERT_TRUE(QFile::link(first, link));
        bool hostile = false;
        QString meanwhile;
        const OutsideFiles::BeforeReplaceHook before = OutsideFiles::SetBeforeReplaceHook([&] {
            hostile = HostileTargets::Make(kind, first, aside);
            QFile::remove(link);
            QFile::link(second, link);
            meanwhile = HostileTargets::Look(first);
        });
        const Refusal refusal = OutsideFiles::Write(link, "new\r", Kind::List);
        OutsideFiles::SetBeforeReplaceHook(before);
        if (!hostile)
            continue; // a device node needs root's rights
        ++made;
        EXPECT_EQ(refusal, Refusal::NotAFile);
        EXPECT_EQ(HostileTargets::Look(first), meanwhile);
        EXPECT_EQ(TestEnv::ReadFile(second), QByteArray("second\r"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("aside"), QStringLiteral("first"), QStringLiteral("link"),
                               QStringLiteral("second")}));
    }
    EXPECT_GE(made, 5);
}

TEST_F(OutsideFilesTest, AFileTheUserMayNotWriteIsRefusedAndStays)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    TestEnv::WriteFile(Path("locked"), "old\r");
    ASSERT_TRUE(QFile::link(Path("locked"), Path("link to locked")));
    TestEnv::WriteFile(Path("locked folder/open"), "old\r");
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(Path("locked"), readable));
    ASSERT_TRUE(QFile::setPermissions(Path("locked folder"), readable | enterable));
    struct Case {
        const char* what;
        QString path;
        Refusal refusal;
        const char* why;
    };
    const Case cases[] = {
        {"a read-only file in a folder the user may write", Path("locked"), Refusal::ReadOnly, "it is read-only"},
        {"a link to a read-only file", Path("link to locked"), Refusal::ReadOnly, "it is read-only"},
        {"a file the user may write in a folder they may not", Path("locked folder/open"), Refusal::CannotOpen,
         "its folder is missing or cannot be written"},
        {"a new file in a folder the user may not write", Path("locked folder/new"), Refusal::CannotOpen,
         "its folder is missing or cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool there = QFileInfo::exists(c.path);
        EXPECT_EQ(OutsideFiles::CheckWrite(c.path), c.refusal);
        EXPECT_EQ(OutsideFiles::Write(c.path, "new\r", Kind::Character), c.refusal);
        EXPECT_EQ(QFileInfo::exists(c.path), there);
        if (there)
            EXPECT_EQ(TestEnv::ReadFile(c.path), QByteArray("old\r"));
        EXPECT_EQ(OutsideFiles::NotSavedMessage(c.path, Kind::Character, c.refusal),
                  QStringLiteral("The file \"%1\" could not be saved: %2. Nothing was changed on disk.")
                      .arg(QFileInfo(c.path).fileName(), QString::fromLatin1(c.why)));
    }
    EXPECT_TRUE(QFileInfo(Path("link to locked")).isSymLink());
    QFile::setPermissions(Path("locked folder"), readable | enterable | QFileDevice::WriteOwner);
}

// A name longer than a file name may be, counted in the bytes the disk takes (a letter beyond ASCII
// takes two), and a path longer than the system takes: nothing is written, and the message says it
// is the name (or the path), naming the file by its ends, in a few lines whatever the name's length.
TEST_F(OutsideFilesTest, ANameTooLongForTheDiskIsRefusedForItsLength)
{
    const QString e = QString::fromUtf8("\xC3\xA9"); // two bytes on disk
    const QString deep = dir.path() + QStringLiteral("/folder").repeated(600) + QStringLiteral("/Ann");
    struct Case {
        const char* what;
        QString name;
        QString path;
        Refusal refusal;
        const char* why; // "" when written
    };
    const Case cases[] = {
        {"255 plain letters", QString(255, u'a'), QString(), Refusal::None, ""},
        {"127 accented letters and one plain one: 255 bytes", e.repeated(127) + u'a', QString(), Refusal::None, ""},
        {"256 plain letters", QString(256, u'a'), QString(), Refusal::NameTooLong, "its name is too long: a file name"},
        {"128 accented letters: 256 bytes", e.repeated(128), QString(), Refusal::NameTooLong,
         "its name is too long: a file name"},
        {"forty thousand letters", QStringLiteral("Start") + QString(40000, u'x') + QStringLiteral("End"), QString(),
         Refusal::NameTooLong, "its name is too long: a file name"},
        {"a short name at the end of a path of 4,800 bytes", QStringLiteral("Ann"), deep, Refusal::NameTooLong,
         "the path of folders to it is too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.path.isEmpty() ? dir.filePath(c.name) : c.path;
        EXPECT_EQ(OutsideFiles::NameFits(c.name), c.refusal == Refusal::None || !c.path.isEmpty());
        EXPECT_EQ(OutsideFiles::CheckWrite(path), c.refusal);
        EXPECT_EQ(OutsideFiles::Write(path, "new\r", Kind::Character), c.refusal);
        if (c.refusal == Refusal::None) {
            EXPECT_EQ(OutsideFiles::Read(path, Kind::Character).bytes, QByteArray("new\r"));
            EXPECT_TRUE(QFile::remove(path));
            continue;
        }
        EXPECT_EQ(OutsideFiles::Read(path, Kind::Character).refusal, c.refusal);
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        for (const QString& message : {OutsideFiles::NotSavedMessage(path, Kind::Character, c.refusal),
                                       OutsideFiles::RefusalMessage(path, Kind::Character, c.refusal)}) {
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.why))) << message.toStdString();
            EXPECT_TRUE(message.contains(u'"' + c.name.left(4))) << message.toStdString();
            EXPECT_TRUE(message.contains(c.name.right(4) + u'"')) << message.toStdString();
            EXPECT_LT(message.size(), 500) << message.toStdString();
        }
    }
}

TEST_F(OutsideFilesTest, AWriteAboveTheLimitItsReaderAcceptsIsRefusedAndTheOldFileStays)
{
    TestEnv::WriteFile(Path("rules"), "old\r");
    EXPECT_EQ(OutsideFiles::Write(Path("rules"), QByteArray(kLimit + 1, 'x'), Kind::StartupRules), Refusal::TooLarge);
    EXPECT_EQ(TestEnv::ReadFile(Path("rules")), QByteArray("old\r"));
    // What is written at the limit reads back.
    EXPECT_EQ(OutsideFiles::Write(Path("rules"), QByteArray(kLimit, 'x'), Kind::StartupRules), Refusal::None);
    EXPECT_EQ(OutsideFiles::Read(Path("rules"), Kind::StartupRules).bytes.size(), kLimit);
}

TEST_F(OutsideFilesTest, ARefusedFileIsKeptAsideUnderAFreeName)
{
    TestEnv::WriteFile(Path("Prefs"), "one");
    EXPECT_EQ(OutsideFiles::KeepAside(Path("Prefs")), Path("Prefs (not read)"));
    TestEnv::WriteFile(Path("Prefs"), "two");
    EXPECT_EQ(OutsideFiles::KeepAside(Path("Prefs")), Path("Prefs (not read 2)"));
    EXPECT_EQ(TestEnv::ReadFile(Path("Prefs (not read)")), QByteArray("one"));
    EXPECT_EQ(TestEnv::ReadFile(Path("Prefs (not read 2)")), QByteArray("two"));
    EXPECT_FALSE(QFileInfo::exists(Path("Prefs")));
    // A link is moved itself; what it leads to stays where it is.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Path("Linked")));
    EXPECT_EQ(OutsideFiles::KeepAside(Path("Linked")), Path("Linked (not read)"));
    EXPECT_EQ(QFileInfo(Path("Linked (not read)")).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_EQ(OutsideFiles::KeepAside(Path("gone")), QString());
}

namespace {

// The entries of `folder`, hidden ones too.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The copy a write by `writer` of `bytes` over `path` leaves when the program is stopped between
// writing it and renaming it: its name, or "" when none was left.
QString StoppedCopy(const QString& path, const QByteArray& bytes, OutsideFiles::Writer writer)
{
    const QStringList before = Entries(QFileInfo(path).path());
    const StoppedWrite::Outcome outcome =
        StoppedWrite::Run(1, [&] { OutsideFiles::Write(path, bytes, Kind::RulesData, writer); });
    EXPECT_EQ(outcome, StoppedWrite::Outcome::Stopped);
    QStringList left = Entries(QFileInfo(path).path());
    for (const QString& name : before)
        left.removeOne(name);
    EXPECT_LE(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
    return left.value(0);
}

} // namespace

TEST_F(OutsideFilesTest, ACopyAStoppedWriteLeftIsInNoListOfFilesAndOnlyItsWriterClearsItAway)
{
    using OutsideFiles::Writer;
    const QString folder = Path("ClassFiles");
    const QString fighter = folder + QStringLiteral("/Fighter");
    for (const Writer writer : {Writer::Program, Writer::Placement}) {
        const Writer other = writer == Writer::Program ? Writer::Placement : Writer::Program;
        SCOPED_TRACE(writer == Writer::Program ? "a save of the program" : "the build's placement");
        QDir(folder).removeRecursively();
        TestEnv::WriteFile(fighter, "old\r");

        const QString copy = StoppedCopy(fighter, "new\r", writer);
        ASSERT_FALSE(copy.isEmpty());
        EXPECT_EQ(TestEnv::ReadFile(fighter), QByteArray("old\r"));
        EXPECT_EQ(TestEnv::ReadFile(folder + QLatin1Char('/') + copy), QByteArray("new\r"));
        EXPECT_TRUE(OutsideFiles::IsNewFileName(copy));
        EXPECT_TRUE(OutsideFiles::IsNewFileName(copy, writer));
        EXPECT_FALSE(OutsideFiles::IsNewFileName(copy, other));
        // The walks of the data folder (class and race menus, the list chooser's folders) and a
        // plain listing of the folder (the combat manager's character files) pass over it.
        EXPECT_EQ(Orlek::GetFileList(folder, Orlek::kAnyFileType), QStringList{fighter});
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Fighter")});

        // The other writer leaves it; its own writer clears it away.
        EXPECT_TRUE(OutsideFiles::RemoveLeftNewFiles(folder, other).isEmpty());
        EXPECT_EQ(Entries(folder), QStringList({copy, QStringLiteral("Fighter")}));
        EXPECT_TRUE(OutsideFiles::RemoveLeftNewFiles(folder, writer).isEmpty());
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("Fighter")});
        EXPECT_EQ(TestEnv::ReadFile(fighter), QByteArray("old\r"));
    }
}

TEST_F(OutsideFilesTest, OnlyARegularFileBearingItsWritersNameOfACopyIsClearedAway)
{
    using OutsideFiles::Writer;
    const QString folder = Path("designs");
    const QString design = folder + QStringLiteral("/Page One");
    TestEnv::WriteFile(design, "one\r");
    const QString copy = StoppedCopy(design, "one 2\r", Writer::Placement);
    ASSERT_FALSE(copy.isEmpty());
    QDir(folder).remove(copy);
    const QString usersFile = Path("aside/the user's own");
    TestEnv::WriteFile(usersFile, "mine\r");

    // Entries the user made, each bearing a name like a copy's or that very name.
    struct Case {
        const char* what;
        QString name;
        std::function<bool(const QString& path)> make;
    };
    const auto file = [](const QString& path) {
        TestEnv::WriteFile(path, "mine\r");
        return true;
    };
    const Case cases[] = {
        {"a link to the user's file", copy, [&](const QString& path) { return QFile::link(usersFile, path); }},
        {"a folder", copy, [](const QString& path) { return QDir().mkdir(path); }},
        {"without the leading dot", copy.mid(1), file},
        {"one letter short", copy.chopped(1), file},
        {"one letter more", copy + QLatin1Char('x'), file},
        {"another sign in the random part", copy.chopped(1) + QLatin1Char('-'), file},
        {"as another program names its copies", QStringLiteral("Page One.RwghGt"), file},
        {"the mark alone", copy.mid(copy.indexOf(QLatin1String(".oakenmirror"))), file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder + QLatin1Char('/') + c.name;
        ASSERT_TRUE(c.make(path));
        const QString before = HostileTargets::Look(path);
        EXPECT_TRUE(OutsideFiles::RemoveLeftNewFiles(folder, Writer::Placement).isEmpty());
        EXPECT_EQ(HostileTargets::Look(path), before);
        EXPECT_EQ(TestEnv::ReadFile(usersFile), QByteArray("mine\r"));
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

    // A name the file system barely allows (254 bytes) is written, and a copy of it is named within
    // the limit and known as a copy.
    const QString longest = folder + QLatin1Char('/') + QString(127, QChar(0xE9));
    ASSERT_EQ(QFile::encodeName(QFileInfo(longest).fileName()).size(), 254);
    EXPECT_EQ(OutsideFiles::Write(longest, "long\r", Kind::RulesData, Writer::Placement), Refusal::None);
    const QString longCopy = StoppedCopy(longest, "longer\r", Writer::Placement);
    EXPECT_TRUE(OutsideFiles::IsNewFileName(longCopy, Writer::Placement)) << longCopy.toStdString();
    EXPECT_TRUE(OutsideFiles::RemoveLeftNewFiles(folder, Writer::Placement).isEmpty());
    EXPECT_EQ(Entries(folder), QStringList({QStringLiteral("Page One"), QFileInfo(longest).fileName()}));
    EXPECT_EQ(TestEnv::ReadFile(longest), QByteArray("long\r"));
}

TEST_F(OutsideFilesTest, AReplacedFileKeepsItsPermissions)
{
    TestEnv::WriteFile(Path("shared"), "old\r");
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Path("shared"), shared));
    EXPECT_EQ(OutsideFiles::Write(Path("shared"), "new\r", Kind::RulesData), Refusal::None);
    EXPECT_EQ(QFile::permissions(Path("shared")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              shared);
}
