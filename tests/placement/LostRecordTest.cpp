// The placement program, run as the build runs it (shipped data folder, data folder to place, list of
// earlier shipped versions), over a scratch install whose record of what the build placed is lost:
// there but of no use, missing, missing lines, or written by two placements at once. Before each
// loss the user set files to earlier shipped versions, as the program writes them when the user
// chooses them (a queue without the newest page, a class menu with Random unticked, a skill list set
// back, an older design): each is kept or, where only the list of earlier versions can judge, named
// when replaced.
#include "common/HostileTargets.h"
#include "common/NamedPipe.h"
#include "common/TestEnv.h"
#include "core/DataPlacement.h"
#include "core/OutsideFiles.h"
#include "placement/PlacementScratch.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QString kRules = QStringLiteral("StartupItemsData");
const QString kMenu = QStringLiteral("UserData/ChClassMenuList");
const QString kSkills = QStringLiteral("UserData/SkillsList");
const QString kKeep = QStringLiteral("UserData/Spells/.keep");
const QString kQueue = QStringLiteral("UserData/PrintTemplateData/TemplateList");
const QString kOne = QStringLiteral("UserData/PrintTemplateData/Page One");
const QString kTwo = QStringLiteral("UserData/PrintTemplateData/Page Two");
const QString kThree = QStringLiteral("UserData/PrintTemplateData/Page Three");

// What ships now.
const QList<QPair<QString, QByteArray>> kShipped = {
    {kRules, "rules 2\r"},
    {QStringLiteral("UserData/.keep"), ""},
    {kKeep, ""},
    {kMenu, "menu 2\r"},
    {kSkills, "skills 2\r"},
    {kOne, "one 2\r"},
    {kTwo, "two 2\r"},
    {kThree, "three 1\r"},
    {kQueue, "Page One\rPage Two\rPage Three\r"},
};

// What the user set after installing this version: each file an earlier shipped version.
const QList<QPair<QString, QByteArray>> kUsersChoices = {
    {kQueue, "Page One\rPage Two\r"},
    {kMenu, "menu 1\r"},
    {kSkills, "skills 1\r"},
    {kOne, "one 1\r"},
};

// The list of earlier shipped versions, as cmake/ShippedBefore.cmake gives it.
QByteArray EarlierList()
{
    QByteArray text = "# earlier versions\nset(SHIPPED_BEFORE\n";
    for (const auto& [rel, bytes] : kUsersChoices)
        text += "  \"" + rel.toUtf8() + '|' + DataPlacement::Sha256(bytes) + "\"\n";
    text += "  \"" + kTwo.toUtf8() + '|' + DataPlacement::Sha256("two 1\r") + "|Page Three\"\n)\n";
    return text;
}

// One run of the placement program: its exit, and the lines it wrote to its output.
struct Placed {
    bool finished = false;
    int code = -1;
    QStringList lines;
    QString errors;
};

QProcess* Start(const QString& shipped, const QString& installed, const QString& list)
{
    auto* program = new QProcess;
    program->start(QStringLiteral(OAKENMIRROR_PLACE_DATA), {shipped, installed, list});
    return program;
}

Placed Finish(QProcess* program)
{
    Placed run;
    run.finished = program->waitForFinished(60000) && program->exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        program->kill();
    program->waitForFinished();
    run.code = program->exitCode();
    run.lines = QString::fromLocal8Bit(program->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromLocal8Bit(program->readAllStandardError());
    delete program;
    return run;
}

std::string Shown(const Placed& run)
{
    return "exit " + std::to_string(run.code) + ", output:\n" + run.lines.join(QLatin1Char('\n')).toStdString()
           + "\nerrors:\n" + run.errors.toStdString();
}

// The lines of `run` that begin with `start`.
QStringList LinesOf(const Placed& run, const QString& start)
{
    QStringList out;
    for (const QString& line : run.lines) {
        if (line.startsWith(start))
            out << line;
    }
    return out;
}

class LostRecordTest : public PlacementScratch {
protected:
    void SetUp() override
    {
        WriteShipped(kShipped);
        TestEnv::WriteFile(List(), EarlierList());
    }

    QString List() const { return scratch.filePath(QStringLiteral("source/cmake/ShippedBefore.cmake")); }

    Placed Build(const QString& installed = QString()) const
    {
        return Finish(Start(Shipped(), installed.isEmpty() ? Installed() : installed, List()));
    }

    // A fresh install of this version, after which the user set files to earlier shipped versions.
    void InstallAndChooseEarlierVersions() const
    {
        QFile::remove(Record());
        QDir(Record()).removeRecursively();
        QDir(Installed()).removeRecursively();
        const Placed fresh = Build();
        ASSERT_TRUE(fresh.finished && fresh.code == 0 && fresh.lines.isEmpty()) << Shown(fresh);
        for (const auto& [rel, bytes] : kUsersChoices)
            TestEnv::WriteFile(Installed(rel), bytes);
    }
};

} // namespace

TEST_F(LostRecordTest, ARecordOfNoUseKeepsEveryFileTheUserChangedAndTheBuildSaysSoOnce)
{
    const QString aside = scratch.filePath(QStringLiteral("aside"));
    // A record elsewhere by which every earlier version the user chose would be the build's.
    const QString otherRecord = aside + QStringLiteral("/record");
    DataPlacement::Record placedEarlier;
    for (const auto& [rel, bytes] : kUsersChoices)
        placedEarlier[rel] = {DataPlacement::Sha256(bytes)};
    const QByteArray otherRecordText = DataPlacement::FormatRecord(placedEarlier);
    TestEnv::WriteFile(otherRecord, otherRecordText);

    const auto file = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            TestEnv::WriteFile(path, bytes);
            return true;
        };
    };
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make; // at the record's place
        bool replaced;                            // a new record takes its place
        bool pipe = false;                        // watched: opening it would wait for a writer
    };
    const Case cases[] = {
        {"damaged", file(QByteArray(DataPlacement::kRecordHeader) + "\nnot a line of the record\n"), true},
        {"emptied", file(QByteArray()), true},
        {"cut short", file(otherRecordText.chopped(3)), true},
        {"larger than its limit", file(QByteArray(OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1, '\n')),
         true},
        {"a link to a record", [&](const QString& path) { return QFile::link(otherRecord, path); }, false},
        {"a folder", [](const QString& path) { return QDir().mkpath(path); }, false},
        {"a named pipe",
         [&](const QString& path) { return HostileTargets::Make(HostileTargets::Kind::Pipe, path, aside); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallAndChooseEarlierVersions();
        ASSERT_TRUE(QFile::remove(Record()));
        ASSERT_TRUE(c.make(Record()));
        const QString before = HostileTargets::Look(Record());

        for (int build = 1; build <= 3; ++build) {
            SCOPED_TRACE(build);
            Placed run;
            const auto work = [&] { run = Build(); };
            if (c.pipe)
                EXPECT_TRUE(NamedPipe::FinishesWithoutWaiting(Record(), work));
            else
                work();
            ASSERT_TRUE(run.finished && run.code == 0) << Shown(run);
            for (const auto& [rel, bytes] : kUsersChoices) {
                EXPECT_EQ(TestEnv::ReadFile(Installed(rel)), bytes) << rel.toStdString();
                EXPECT_TRUE(LinesOf(run, rel + QLatin1Char(':')).isEmpty()) << Shown(run);
            }
            // Said once a build: once for a record the build replaced, at every build for one it may not.
            const qsizetype told = c.replaced && build > 1 ? 0 : 1;
            EXPECT_EQ(LinesOf(run, QStringLiteral(".placed-files: ")).size(), told) << Shown(run);
            EXPECT_EQ(run.lines.size(), told) << Shown(run);
            if (told == 1)
                EXPECT_TRUE(run.lines.first().contains(
                    QStringLiteral("every file under UserData that differs from this version's is kept as the user's")))
                    << Shown(run);
            if (!c.replaced)
                EXPECT_EQ(HostileTargets::Look(Record()).toStdString(), before.toStdString());
            else
                EXPECT_TRUE(DataPlacement::ReadRecord(TestEnv::ReadFile(Record())).has_value());
        }
        EXPECT_EQ(TestEnv::ReadFile(otherRecord), otherRecordText);

        // A later version: the user's choices stay; with a new record, a file the build placed and
        // nobody changed takes it.
        for (const QString& rel : {kMenu, kSkills, kOne, kTwo})
            TestEnv::WriteFile(Shipped(rel), TestEnv::ReadFile(Shipped(rel)).replace('2', '3'));
        const auto work = [&] { EXPECT_EQ(Build().code, 0); };
        if (c.pipe)
            EXPECT_TRUE(NamedPipe::FinishesWithoutWaiting(Record(), work));
        else
            work();
        for (const auto& [rel, bytes] : kUsersChoices)
            EXPECT_EQ(TestEnv::ReadFile(Installed(rel)), bytes) << rel.toStdString();
        EXPECT_EQ(TestEnv::ReadFile(Installed(kTwo)), c.replaced ? QByteArray("two 3\r") : QByteArray("two 2\r"));
        for (const auto& [rel, bytes] : kShipped)
            TestEnv::WriteFile(Shipped(rel), bytes);

        QFile::remove(Record());
        QDir(Record()).removeRecursively();
    }
}

TEST_F(LostRecordTest, WithoutARecordEachFileReplacedAsAnEarlierShippedVersionIsNamedInALineOfItsOwn)
{
    // The record deleted, or the data folder copied without its hidden files.
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "a copy without hidden files" : "the record deleted");
        InstallAndChooseEarlierVersions();
        TestEnv::WriteFile(Installed(kTwo), "my two\r"); // the user's own bytes
        QString data = Installed();
        if (copied) {
            data = scratch.filePath(QStringLiteral("copy/OakenmirrorData/"));
            QDir(data).removeRecursively();
            QDirIterator it(Installed(), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString from = it.next();
                TestEnv::WriteFile(data + QDir(Installed()).relativeFilePath(from), TestEnv::ReadFile(from));
            }
            ASSERT_FALSE(QFileInfo::exists(data + QLatin1String(DataPlacement::kRecordName)));
            ASSERT_FALSE(QFileInfo::exists(data + kKeep));
        } else {
            ASSERT_TRUE(QFile::remove(Record()));
        }

        const Placed run = Build(data);
        ASSERT_TRUE(run.finished && run.code == 0) << Shown(run);
        for (const auto& [rel, bytes] : kUsersChoices) {
            SCOPED_TRACE(rel.toStdString());
            EXPECT_EQ(TestEnv::ReadFile(data + rel), TestEnv::ReadFile(Shipped(rel)));
            const QStringList named = LinesOf(run, rel + QStringLiteral(": replaced by this version's. "));
            EXPECT_EQ(named.size(), 1) << Shown(run);
        }
        // Nothing else was replaced, and nothing else is told.
        EXPECT_EQ(run.lines.size(), kUsersChoices.size()) << Shown(run);
        EXPECT_EQ(TestEnv::ReadFile(data + kTwo), QByteArray("my two\r"));

        // The record kept now knows them as the build's, and the user's own as theirs.
        const Placed again = Build(data);
        EXPECT_TRUE(again.finished && again.code == 0 && again.lines.isEmpty()) << Shown(again);
        TestEnv::WriteFile(Shipped(kMenu), "menu 3\r");
        TestEnv::WriteFile(Shipped(kTwo), "two 3\r");
        EXPECT_EQ(Build(data).code, 0);
        EXPECT_EQ(TestEnv::ReadFile(data + kMenu), QByteArray("menu 3\r"));
        EXPECT_EQ(TestEnv::ReadFile(data + kTwo), QByteArray("my two\r"));
        TestEnv::WriteFile(Shipped(kMenu), "menu 2\r");
        TestEnv::WriteFile(Shipped(kTwo), "two 2\r");
    }
}

TEST_F(LostRecordTest, ALaterBuildMendsARecordThatMissesFilesTheBuildPlacedAndKeepsWhatItKnowsAsTheUsers)
{
    InstallAndChooseEarlierVersions();
    // The user's skill list, seen by a build, then set back to this version's bytes.
    TestEnv::WriteFile(Installed(kSkills), "my skills\r");
    ASSERT_EQ(Build().code, 0);
    TestEnv::WriteFile(Installed(kSkills), "skills 2\r");
    // The menu list and the .keep files as the build placed them, but missing from the record, as an
    // older build that ran beside another one left it.
    TestEnv::WriteFile(Installed(kMenu), "menu 2\r");
    std::optional<DataPlacement::Record> record = DataPlacement::ReadRecord(TestEnv::ReadFile(Record()));
    ASSERT_TRUE(record.has_value());
    record->remove(kMenu);
    record->remove(kKeep);
    record->remove(QStringLiteral("UserData/.keep"));
    TestEnv::WriteFile(Record(), DataPlacement::FormatRecord(*record));

    Placed run = Build();
    ASSERT_TRUE(run.finished && run.code == 0 && run.lines.isEmpty()) << Shown(run);
    record = DataPlacement::ReadRecord(TestEnv::ReadFile(Record()));
    ASSERT_TRUE(record.has_value());
    for (const QString& rel : {kMenu, kKeep, QStringLiteral("UserData/.keep")})
        EXPECT_EQ(record->value(rel), QSet<QByteArray>({DataPlacement::Sha256(TestEnv::ReadFile(Shipped(rel)))}))
            << rel.toStdString();

    // A later version reaches the files the build placed, and not the user's.
    TestEnv::WriteFile(Shipped(kMenu), "menu 3\r");
    TestEnv::WriteFile(Shipped(kKeep), "keep 3\r");
    TestEnv::WriteFile(Shipped(kSkills), "skills 3\r");
    run = Build();
    ASSERT_TRUE(run.finished && run.code == 0 && run.lines.isEmpty()) << Shown(run);
    EXPECT_EQ(TestEnv::ReadFile(Installed(kMenu)), QByteArray("menu 3\r"));
    EXPECT_EQ(TestEnv::ReadFile(Installed(kKeep)), QByteArray("keep 3\r"));
    EXPECT_EQ(TestEnv::ReadFile(Installed(kSkills)), QByteArray("skills 2\r"));
}

// Two placements at once into one data folder (two builds, or a build and the one run.sh starts),
// with the shipped data folder and list, on an install an older version placed: its record names an
// older class menu list, and the .keep files came later. The second starts at a different moment of
// the first's work each time; the record they leave names every file placed, as placed. Many more
// files outside UserData make each placement read for a while before it writes, as on a slow disk,
// so that the second one's reading meets the first one's writing.
TEST(TwoPlacements, AtOnceLeaveARecordThatNamesEveryFilePlaced)
{
    QTemporaryDir scratch;
    const QString shipped = scratch.filePath(QStringLiteral("source/OakenmirrorData"));
    ASSERT_TRUE(TestEnv::CopyTree(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData"), shipped));
    const QString list = TestEnv::SourceFolder() + QStringLiteral("/cmake/ShippedBefore.cmake");
    const QString data = scratch.filePath(QStringLiteral("build/OakenmirrorData"));
    const QString record = data + QLatin1Char('/') + QLatin1String(DataPlacement::kRecordName);
    for (int i = 0; i < 2000; ++i) {
        const QString rel = QStringLiteral("/Bulk/%1").arg(i);
        const QByteArray bytes = "bulk " + QByteArray::number(i) + '\r';
        TestEnv::WriteFile(shipped + rel, bytes);
        TestEnv::WriteFile(data + rel, bytes);
    }
    const Placed fresh = Finish(Start(shipped, data, list));
    ASSERT_TRUE(fresh.finished && fresh.code == 0 && fresh.lines.isEmpty()) << Shown(fresh);

    // What the record must name: every shipped file under UserData, with its shipped bytes.
    DataPlacement::Record placed;
    QStringList keeps;
    for (QDirIterator it(shipped + QStringLiteral("/UserData"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString rel = QDir(shipped).relativeFilePath(it.next());
        placed[rel] = {DataPlacement::Sha256(TestEnv::ReadFile(shipped + QLatin1Char('/') + rel))};
        if (rel.endsWith(QLatin1String("/.keep")))
            keeps << rel;
    }
    ASSERT_FALSE(keeps.isEmpty());
    ASSERT_TRUE(placed.contains(kMenu));
    ASSERT_EQ(DataPlacement::ReadRecord(TestEnv::ReadFile(record)), placed);

    // The install an older version placed.
    const QByteArray olderMenu = "an older class menu list\r";
    DataPlacement::Record older = placed;
    older[kMenu] = {DataPlacement::Sha256(olderMenu)};
    for (const QString& rel : keeps)
        older.remove(rel);
    const auto olderInstall = [&] {
        for (const QString& rel : keeps)
            QFile::remove(data + QLatin1Char('/') + rel);
        TestEnv::WriteFile(data + QLatin1Char('/') + kMenu, olderMenu);
        TestEnv::WriteFile(record, DataPlacement::FormatRecord(older));
    };

    // How long one placement over it takes here, to spread the second one's start over the first's work.
    olderInstall();
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(Finish(Start(shipped, data, list)).code, 0);
    const qint64 took = std::max<qint64>(timer.elapsed(), 10);

    constexpr int kSteps = 12;
    constexpr int kRounds = 3;
    int missed = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < kSteps; ++step) {
            olderInstall();
            QProcess* first = Start(shipped, data, list);
            QThread::usleep(static_cast<unsigned long>(took * 1000 * step / kSteps));
            QProcess* second = Start(shipped, data, list);
            const Placed one = Finish(first);
            const Placed two = Finish(second);
            SCOPED_TRACE("the second started " + std::to_string(took * step / kSteps) + " ms after the first");
            ASSERT_TRUE(one.finished && one.code == 0 && one.lines.isEmpty()) << Shown(one);
            ASSERT_TRUE(two.finished && two.code == 0 && two.lines.isEmpty()) << Shown(two);
            for (const QString& rel : keeps)
                ASSERT_TRUE(QFileInfo(data + QLatin1Char('/') + rel).isFile()) << rel.toStdString();
            const std::optional<DataPlacement::Record> left = DataPlacement::ReadRecord(TestEnv::ReadFile(record));
            ASSERT_TRUE(left.has_value());
            if (*left != placed) {
                ++missed;
                QStringList missing;
                for (auto p = placed.cbegin(); p != placed.cend(); ++p) {
                    if (left->value(p.key()) != p.value())
                        missing << p.key();
                }
                ADD_FAILURE() << "The record misses or misnames " << missing.join(", ").toStdString();
            }
        }
    }
    EXPECT_EQ(missed, 0) << "of " << kSteps * kRounds << " placements two at a time";
}

// What keeps two placements apart: one into a folder another holds waits until that one is done,
// and then places what it finds.
TEST_F(LostRecordTest, APlacementWaitsUntilOneUnderWayInTheSameFolderIsDone)
{
    InstallAndChooseEarlierVersions();
    ASSERT_TRUE(QFile::remove(Installed(kKeep)));
    std::optional<OutsideFiles::FolderLock> underWay;
    underWay.emplace(Installed(), 0);
    ASSERT_EQ(underWay->state(), OutsideFiles::FolderLock::State::Held);

    QProcess* waiting = Start(Shipped(), Installed(), List());
    ASSERT_TRUE(waiting->waitForStarted());
    EXPECT_FALSE(waiting->waitForFinished(1500)) << "placed while another placement held the folder";
    EXPECT_FALSE(QFileInfo::exists(Installed(kKeep)));
    underWay.reset();
    const Placed run = Finish(waiting);
    ASSERT_TRUE(run.finished && run.code == 0 && run.lines.isEmpty()) << Shown(run);
    EXPECT_TRUE(QFileInfo(Installed(kKeep)).isFile());
    const std::optional<DataPlacement::Record> record = DataPlacement::ReadRecord(TestEnv::ReadFile(Record()));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->value(kKeep), QSet<QByteArray>({DataPlacement::Sha256(QByteArray())}));
    for (const auto& [rel, bytes] : kUsersChoices)
        EXPECT_EQ(TestEnv::ReadFile(Installed(rel)), bytes) << rel.toStdString();
}
