// The build's data placement over a scratch folder: a small shipped data folder placed over what an
// earlier build and its user left (nothing, changed files, earlier shipped versions, links, folders,
// pipes and devices, a page queue the user changed while its designs are refreshed, the record of
// what the build placed, files and folders the build may not read or write).
#include "common/HostileTargets.h"
#include "common/NamedPipe.h"
#include "common/TestEnv.h"
#include "core/DataPlacement.h"
#include "core/OutsideFiles.h"
#include "placement/PlacementScratch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace {

const QString kSkills = QStringLiteral("UserData/SkillsList");
const QString kRules = QStringLiteral("StartupItemsData");
const QString kDesigns = QStringLiteral("UserData/PrintTemplateData");
const QString kGraphics = QStringLiteral("UserData/PrintTemplateData/Graphics");
const QString kQueue = QStringLiteral("UserData/PrintTemplateData/TemplateList");

QString Design(const char* name)
{
    return kDesigns + QLatin1Char('/') + QLatin1String(name);
}

// What ships: a file outside UserData, a user list, three print designs and their queue. The second
// design's earlier version printed lists that the third page prints now.
const QList<QPair<QString, QByteArray>> kShipped = {
    {kRules, "rules 2\r"},
    {QStringLiteral("Spells/Cleric Spells"), "spells 2\r"},
    {kSkills, "skills 2\r"},
    {Design("Page One"), "one 2\r"},
    {Design("Page Two"), "two 2\r"},
    {Design("Page Three"), "three 1\r"},
    {kQueue, "Page One\rPage Two\rPage Three\r"},
    {kGraphics + QStringLiteral("/Crest.png"), QByteArray("\x89PNG\r\n\x1a\n", 8)},
};

QList<DataPlacement::EarlierVersion> Earlier()
{
    return {
        {kSkills, DataPlacement::Sha256("skills 1\r"), {}},
        {Design("Page One"), DataPlacement::Sha256("one 1\r"), {}},
        {Design("Page Two"), DataPlacement::Sha256("two 1\r"), {QStringLiteral("Page Three")}},
        {kQueue, DataPlacement::Sha256("Page One\rPage Two\r"), {}},
    };
}

class DataPlacementTest : public PlacementScratch {
protected:
    void SetUp() override
    {
        WriteShipped(kShipped);
    }

    DataPlacement::Report Place() const { return DataPlacement::Place(Shipped(), Installed(), Earlier()); }

    // An install of the shipped folder with `files` as its user left them afterwards.
    void InstallWith(const QList<QPair<QString, QByteArray>>& files) const
    {
        ASSERT_TRUE(Place().ok());
        for (const auto& [rel, bytes] : files)
            TestEnv::WriteFile(Installed(rel), bytes);
    }

    // An install made before the build kept its record, with `files` as that build or its user left
    // them (an earlier shipped version stands for one the build placed then).
    void OlderInstallWith(const QList<QPair<QString, QByteArray>>& files) const
    {
        InstallWith(files);
        ASSERT_TRUE(QFile::remove(Record()));
    }

    static QString Notes(const DataPlacement::Report& report) { return report.notes.join(QLatin1Char('\n')); }
};

} // namespace

TEST_F(DataPlacementTest, EveryShippedFileIsPlacedAndAUserDataFileReplacedOnlyWhileAnEarlierShippedVersion)
{
    // A fresh build.
    const DataPlacement::Report fresh = Place();
    EXPECT_TRUE(fresh.ok()) << fresh.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fresh.notes.isEmpty()) << Notes(fresh).toStdString();
    for (const auto& [rel, bytes] : kShipped)
        EXPECT_EQ(TestEnv::ReadFile(Installed(rel)), bytes) << rel.toStdString();
    int files = 0;
    for (QDirIterator it(Installed(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    EXPECT_EQ(files, kShipped.size() + 1); // and the record of what the build placed
    EXPECT_TRUE(QFileInfo(Record()).isFile());

    // A build over a file a build from before the record placed.
    struct Case {
        const char* what;
        QString rel;
        QByteArray installed;
        QByteArray after;
    };
    const Case cases[] = {
        {"changed by its user", kSkills, "my skills\r", "my skills\r"},
        {"emptied by its user", kSkills, "", ""},
        {"an earlier shipped version", kSkills, "skills 1\r", "skills 2\r"},
        {"an earlier version with one byte more", kSkills, "skills 1\r\r", "skills 1\r\r"},
        {"an earlier version of another file", Design("Page One"), "skills 1\r", "skills 1\r"},
        {"a design never changed", Design("Page One"), "one 1\r", "one 2\r"},
        {"outside UserData, changed", kRules, "my rules\r", "rules 2\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OlderInstallWith({{c.rel, c.installed}});
        const DataPlacement::Report report = Place();
        EXPECT_TRUE(report.ok());
        EXPECT_EQ(TestEnv::ReadFile(Installed(c.rel)), c.after);
    }
}

TEST_F(DataPlacementTest, WhatIsNoRegularFileIsTheUsersAndTheBuildGoesOn)
{
    struct Case {
        QString rel;
        bool folderShipped;
    };
    // A user's file, a file that follows the source tree, and a folder of the shipped tree.
    const Case places[] = {{kSkills, false}, {kRules, false}, {kGraphics, true}};
    enum class Extra { None, LinkToFile, DanglingLink, PlainFile };
    struct Entry {
        const char* name;
        std::optional<HostileTargets::Kind> hostile;
        Extra extra;
    };
    std::vector<Entry> entries;
    for (const HostileTargets::Kind kind : HostileTargets::kAll)
        entries.push_back({HostileTargets::Name(kind), kind, Extra::None});
    entries.push_back({"LinkToFile", std::nullopt, Extra::LinkToFile});
    entries.push_back({"DanglingLink", std::nullopt, Extra::DanglingLink});
    entries.push_back({"PlainFile", std::nullopt, Extra::PlainFile});

    const QString aside = scratch.filePath(QStringLiteral("aside"));
    for (const Case& place : places) {
        for (const Entry& e : entries) {
            if (!place.folderShipped && e.extra == Extra::PlainFile)
                continue; // a plain file where one is shipped is the case above
            if (place.folderShipped && e.hostile == HostileTargets::Kind::Folder)
                continue; // a folder where one is shipped is no other entry
            SCOPED_TRACE(place.rel.toStdString() + " " + e.name);
            QDir(Installed()).removeRecursively();
            InstallWith({});
            const QString path = Installed(place.rel);
            QDir(aside).removeRecursively();
            QFile::remove(path);
            QDir(path).removeRecursively();
            // What a link leads to is an earlier shipped version: still no file the build may replace.
            const QString usersFile = aside + QStringLiteral("/the user's own");
            TestEnv::WriteFile(usersFile, "skills 1\r");
            bool made = false;
            switch (e.extra) {
            case Extra::None: made = HostileTargets::Make(*e.hostile, path, aside); break;
            case Extra::LinkToFile: made = QFile::link(usersFile, path); break;
            case Extra::DanglingLink: made = QFile::link(aside + QStringLiteral("/nothing"), path); break;
            case Extra::PlainFile:
                TestEnv::WriteFile(path, "a file\r");
                made = true;
                break;
            }
            if (!made) {
                std::cout << "[  SKIPPED ] " << e.name << " cannot be made here\n";
                continue;
            }
            QFile::remove(Installed(Design("Page One"))); // shows that the build went on past it
            // A pipe (or the pipe a link leads to) is watched: opening it would wait for a writer.
            const QString target = QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : path;
            const bool pipe = e.hostile == HostileTargets::Kind::Pipe || e.hostile == HostileTargets::Kind::LinkToPipe;
            std::optional<NamedPipe> watch;
            if (pipe)
                watch.emplace(target);
            const QString before = HostileTargets::Look(path);
            DataPlacement::Report report;
            const auto work = [&] { report = Place(); };
            if (watch)
                EXPECT_TRUE(watch->FinishesWithoutWaiting(work));
            else
                work();

            EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(Notes(report).contains(place.rel + QStringLiteral(": left as it is")))
                << Notes(report).toStdString();
            EXPECT_EQ(HostileTargets::Look(path).toStdString(), before.toStdString());
            EXPECT_EQ(TestEnv::ReadFile(usersFile), QByteArray("skills 1\r"));
            EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page One"))), QByteArray("one 2\r"));
            // Nothing is placed inside what stands in a shipped folder's place.
            if (place.folderShipped && e.hostile == HostileTargets::Kind::LinkToFolder)
                EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("/Crest.png")));
        }
    }
}

TEST_F(DataPlacementTest, AQueueTheUserChangedGainsThePagesThatTookOverFromARefreshedDesign)
{
    struct Case {
        const char* what;
        QByteArray queue;
        QByteArray pageTwo; // the installed second design
        QByteArray queueAfter;
        bool gains = false; // the user's queue gains the page that took over, and the build says so
    };
    const Case cases[] = {
        {"the refreshed page queued", "Page One\rPage Two\rMy Page\r", "two 1\r",
         "Page One\rPage Two\rPage Three\rMy Page\r", true},
        {"queued twice", "Page Two\rPage One\rPage Two\r", "two 1\r", "Page Two\rPage Three\rPage One\rPage Two\r",
         true},
        {"line ends of another program", "\nPage Two\n", "two 1\r", "Page Two\rPage Three\r", true},
        {"the refreshed page not queued", "Page One\r", "two 1\r", "Page One\r"},
        {"the new page queued already", "Page Three\rPage Two\r", "two 1\r", "Page Three\rPage Two\r"},
        {"the design changed by its user", "Page Two\r", "my two\r", "Page Two\r"},
        {"the design current (the page taken out stays out)", "Page Two\r", "two 2\r", "Page Two\r"},
        {"the queue never changed", "Page One\rPage Two\r", "two 1\r", "Page One\rPage Two\rPage Three\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Installed()).removeRecursively();
        OlderInstallWith({{kQueue, c.queue}, {Design("Page Two"), c.pageTwo}});
        QFile::remove(Installed(Design("Page Three"))); // an install from before the third page
        const DataPlacement::Report report = Place();
        EXPECT_TRUE(report.ok());
        EXPECT_EQ(TestEnv::ReadFile(Installed(kQueue)).toStdString(), c.queueAfter.toStdString());
        const QString told = kQueue + QStringLiteral(": the user's page queue now also prints Page Three,");
        EXPECT_EQ(Notes(report).contains(told), c.gains) << Notes(report).toStdString();
        const bool ours = c.pageTwo == "two 1\r" || c.pageTwo == "two 2\r";
        EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page Two"))), ours ? QByteArray("two 2\r") : c.pageTwo);
        EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page Three"))), QByteArray("three 1\r"));
    }
}

TEST(DataPlacementList, EntriesReadAndAnEntryOfAnotherShapeIsAnError)
{
    const QByteArray sum(64, 'a');
    const DataPlacement::EarlierVersions read = DataPlacement::ReadEarlierVersions(
        "# \"a comment\"\nset(SHIPPED_BEFORE\n  \"UserData/SkillsList|" + sum
        + "\"\n  \"UserData/PrintTemplateData/Two|" + sum + "|Three|Four\"\n)\n");
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.versions.size(), 2);
    EXPECT_EQ(read.versions[0].path, "UserData/SkillsList");
    EXPECT_EQ(read.versions[0].sha256, sum);
    EXPECT_TRUE(read.versions[0].pagesTakingOver.isEmpty());
    EXPECT_EQ(read.versions[1].pagesTakingOver, QStringList({"Three", "Four"}));
    for (const QByteArray& bad : {QByteArray("\"UserData/SkillsList|abc\""), "\"SkillsList|" + sum + "\"",
                                  "\"UserData/SkillsList|" + sum + "|\"", QByteArray("\"UserData/SkillsList")}) {
        SCOPED_TRACE(bad.toStdString());
        const DataPlacement::EarlierVersions wrong = DataPlacement::ReadEarlierVersions("set(X\n" + bad + "\n)\n");
        EXPECT_TRUE(wrong.error.startsWith("line 2 ")) << wrong.error.toStdString();
        EXPECT_TRUE(wrong.versions.isEmpty());
    }
}

TEST_F(DataPlacementTest, AFileTheUserSetsAfterAnInstallIsKeptWhateverItsBytesAnEarlierShippedVersionIncluded)
{
    // Every version Earlier() lists, by its bytes.
    const QList<QPair<QString, QByteArray>> earlierBytes = {
        {kSkills, "skills 1\r"},
        {Design("Page One"), "one 1\r"},
        {Design("Page Two"), "two 1\r"},
        {kQueue, "Page One\rPage Two\r"},
    };
    const QList<DataPlacement::EarlierVersion> listed = Earlier();
    ASSERT_EQ(earlierBytes.size(), listed.size());
    for (const auto& earlier : earlierBytes) {
        const QString& rel = earlier.first;
        const QByteArray& bytes = earlier.second;
        SCOPED_TRACE(rel.toStdString());
        ASSERT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const DataPlacement::EarlierVersion& v) {
            return v.path == rel && v.sha256 == DataPlacement::Sha256(bytes);
        }));
        QDir(Installed()).removeRecursively();
        InstallWith({{rel, bytes}});
        for (int build = 1; build <= 2; ++build) {
            SCOPED_TRACE(build);
            const DataPlacement::Report report = Place();
            EXPECT_TRUE(report.ok());
            EXPECT_TRUE(report.notes.isEmpty()) << Notes(report).toStdString();
            for (const auto& [shippedRel, shippedBytes] : kShipped)
                EXPECT_EQ(TestEnv::ReadFile(Installed(shippedRel)), shippedRel == rel ? bytes : shippedBytes)
                    << shippedRel.toStdString();
        }
    }
}

TEST_F(DataPlacementTest, AFileTheBuildPlacedAndNobodyChangedTakesEveryLaterShippedVersion)
{
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "an install from before the record" : "a fresh install");
        QDir(Installed()).removeRecursively();
        WriteShipped(kShipped);
        if (older) {
            // This version installed over it: what holds the shipped bytes is the build's own.
            OlderInstallWith({{Design("Page One"), "my one\r"}});
            EXPECT_TRUE(Place().ok());
        } else {
            InstallWith({{Design("Page One"), "my one\r"}});
        }
        // Later versions, which the list of earlier versions (for installs without a record) never names.
        for (const QByteArray version : {QByteArray("3"), QByteArray("4")}) {
            SCOPED_TRACE(version.toStdString());
            TestEnv::WriteFile(Shipped(kSkills), "skills " + version + "\r");
            TestEnv::WriteFile(Shipped(Design("Page One")), "one " + version + "\r");
            const DataPlacement::Report report = Place();
            EXPECT_TRUE(report.ok());
            EXPECT_EQ(TestEnv::ReadFile(Installed(kSkills)), "skills " + version + "\r");
            EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page One"))), QByteArray("my one\r"));
        }
    }
}

TEST(DataPlacementRecord, ReadAsWrittenAndAnyDamageMakesItNoRecord)
{
    const QByteArray one = DataPlacement::Sha256("one");
    const QByteArray two = DataPlacement::Sha256("two");
    const DataPlacement::Record record = {{kSkills, {one}}, {Design("Page One"), {one, two}}};
    const QByteArray text = DataPlacement::FormatRecord(record);
    EXPECT_EQ(DataPlacement::ReadRecord(text), record);
    EXPECT_EQ(DataPlacement::ReadRecord(DataPlacement::FormatRecord({})), DataPlacement::Record());

    const QByteArray header = QByteArray(DataPlacement::kRecordHeader) + '\n';
    const QByteArray damaged[] = {
        QByteArray(),
        "\n",
        QByteArray(text).replace(DataPlacement::kRecordHeader, "Oakenmirror placed files 2"),
        QByteArray(text).replace('\n', "\r"),
        QByteArray(text).replace('\n', "\r\n"),
        text.chopped(1),                            // the last line cut short
        text + '\n',                                // an empty line
        QByteArray(text).replace(one, one.toUpper()), // not as the build writes sums
        header + one.left(63) + " UserData/SkillsList\n",
        header + one + "  UserData/SkillsList\n",
        header + one + "\tUserData/SkillsList\n",
        header + one + " StartupItemsData\n",     // a file the record does not follow
        header + one + " UserData/../StartupItemsData\n",
        header + one + " UserData//SkillsList\n",
        header + one + " UserData/\n",
        header + one + " UserData/Skills\x01List\n",
        header + one + " UserData/Skills\xffList\n", // no UTF-8
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_FALSE(DataPlacement::ReadRecord(bytes).has_value());
    }
}

// The queue that cannot take the page a refreshed design's lists moved to: the designs stay, the
// build says which page to queue, and it goes on. Read-only and unreadable files stop none of root's
// reads and writes, so this runs as an ordinary user.
TEST_F(DataPlacementTest, WhenTheQueueCannotTakeThePageTheDesignsWhoseListsWouldMoveStayAndTheBuildSaysWhichPage)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QString aside = scratch.filePath(QStringLiteral("aside"));
    const QString usersQueue = aside + QStringLiteral("/my queue");
    const QByteArray queued = "Page One\rPage Two\rMy Page\r";
    const QString queueByHand = QStringLiteral("Queue \"Page Three\" right after \"Page Two\" in Preferences > Printing");
    struct Case {
        const char* what;
        std::function<void()> make; // after the queue and designs are in place
        QString told;
    };
    const Case cases[] = {
        {"a link to the user's own file",
         [&] {
             TestEnv::WriteFile(usersQueue, queued);
             QFile::remove(Installed(kQueue));
             QFile::link(usersQueue, Installed(kQueue));
         },
         queueByHand},
        {"read-only", [&] { QFile::setPermissions(Installed(kQueue), QFileDevice::ReadOwner); }, queueByHand},
        {"unreadable", [&] { QFile::setPermissions(Installed(kQueue), QFileDevice::WriteOwner); }, queueByHand},
        {"in a folder the build may not write",
         [&] { QFile::setPermissions(Installed(kDesigns), QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         QStringLiteral("not refreshed, left as it is (its folder may not be written)")},
        {"larger than its limit",
         [&] {
             TestEnv::WriteFile(Installed(kQueue),
                                queued + QByteArray(OutsideFiles::LargestFile(OutsideFiles::Kind::PageQueue), '\r'));
         },
         queueByHand},
        {"one name short of its limit",
         [&] {
             const QByteArray bytes = queued + "\r";
             TestEnv::WriteFile(Installed(kQueue),
                                bytes
                                    + QByteArray(OutsideFiles::LargestFile(OutsideFiles::Kind::PageQueue) - bytes.size(),
                                                 '\r'));
         },
         QStringLiteral("the page queue would be larger than 1 MB with them. Queue \"Page Three\" right after "
                        "\"Page Two\"")},
        {"the user's own design bears the page's name",
         [&] { TestEnv::WriteFile(Installed(Design("Page Three")), "my three\r"); },
         QStringLiteral("what bears that name in its folder is the user's own. Give it another name")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(Installed(kDesigns), QFile::permissions(Installed()));
        QFile::setPermissions(Installed(kQueue), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(Installed()).removeRecursively();
        QDir(aside).removeRecursively();
        // An install from before the third page, the record, and the user's queue.
        OlderInstallWith({{kQueue, queued}, {Design("Page One"), "one 1\r"}, {Design("Page Two"), "two 1\r"}});
        QFile::remove(Installed(Design("Page Three")));
        c.make();
        const QString before = HostileTargets::Look(Installed(kQueue));
        const QByteArray queueBefore = QFileInfo(Installed(kQueue)).isReadable() ? TestEnv::ReadFile(Installed(kQueue))
                                                                                 : QByteArray();

        const DataPlacement::Report report = Place();
        EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page Two"))), QByteArray("two 1\r"));
        EXPECT_EQ(HostileTargets::Look(Installed(kQueue)).toStdString(), before.toStdString());
        if (!queueBefore.isEmpty())
            EXPECT_EQ(TestEnv::ReadFile(Installed(kQueue)), queueBefore);
        EXPECT_TRUE(Notes(report).contains(Design("Page Two") + QStringLiteral(": not refreshed, left as it is")))
            << Notes(report).toStdString();
        EXPECT_TRUE(Notes(report).contains(c.told)) << Notes(report).toStdString();
        if (QFileInfo(Installed(kDesigns)).isWritable()) {
            // The build went on: a design whose lists stay where they were is refreshed.
            EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page One"))), QByteArray("one 2\r"));
        }
        if (QByteArray(c.what) == "a link to the user's own file") {
            // Queued by hand, the page lets the next build refresh the design.
            TestEnv::WriteFile(usersQueue, "Page One\rPage Two\rPage Three\rMy Page\r");
            EXPECT_TRUE(Place().ok());
            EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page Two"))), QByteArray("two 2\r"));
            EXPECT_TRUE(QFileInfo(Installed(kQueue)).isSymLink());
        }
    }
    QFile::setPermissions(Installed(kDesigns), QFile::permissions(Installed()));
}

// What the build may not read or write stays as it is, with a line, and the program is built. Run as
// an ordinary user, as the previous test.
TEST_F(DataPlacementTest, WhatTheBuildMayNotReadOrWriteIsLeftAsItIsWithALineAndTheBuildGoesOn)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner;
    const QFileDevice::Permissions lockedFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    struct Case {
        const char* what;
        QString locked; // the entry made read-only, unreadable or unwritable
        QFileDevice::Permissions permissions;
        QList<QPair<QString, QByteArray>> after; // what the build leaves there
        QStringList told;
    };
    const Case cases[] = {
        {"an unchanged older design made read-only", Design("Page One"), readOnly, {{Design("Page One"), "one 1\r"}},
         {Design("Page One") + QStringLiteral(": not refreshed, left as it is (the file is read-only)")}},
        {"a file outside UserData made read-only", kRules, readOnly, {{kRules, "my rules\r"}},
         {kRules + QStringLiteral(": not refreshed, left as it is (the file is read-only)")}},
        {"an unwritable print design folder", kDesigns, lockedFolder,
         {{Design("Page One"), "one 1\r"}, {kQueue, "Page One\rPage Two\r"}},
         {Design("Page One") + QStringLiteral(": not refreshed, left as it is (its folder may not be written)"),
          Design("Page Three") + QStringLiteral(": not placed (its folder may not be written)"),
          kGraphics + QStringLiteral(": not made (its folder may not be written)")}},
        {"an unwritable data folder", QString(), lockedFolder, {{kRules, "my rules\r"}},
         {kRules + QStringLiteral(": not refreshed, left as it is (its folder may not be written)"),
          QStringLiteral(".placed-files: the record of the files the build placed could not be written")}},
        {"an unreadable skill list", kSkills, QFileDevice::WriteOwner, {},
         {kSkills + QStringLiteral(": left as it is (the build may not read it)")}},
        {"an unreadable file outside UserData", kRules, QFileDevice::WriteOwner, {},
         {kRules + QStringLiteral(": left as it is (the build may not read it)")}},
        {"an unreadable record", QLatin1String(DataPlacement::kRecordName), QFileDevice::WriteOwner,
         {{kSkills, "skills 1\r"}, {Design("Page One"), "one 1\r"}, {kQueue, "Page One\rPage Two\r"}},
         {QStringLiteral(".placed-files: left as it is (the build may not read it): every file under UserData that "
                         "differs from this version's is kept as the user's")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Installed()).removeRecursively();
        // An install from before the record with older designs, queue and skill list, a changed file
        // outside UserData, and a record placed since.
        OlderInstallWith({{kRules, "my rules\r"},
                          {kSkills, "skills 1\r"},
                          {Design("Page One"), "one 1\r"},
                          {kQueue, "Page One\rPage Two\r"}});
        QFile::remove(Installed(Design("Page Three")));
        QDir(Installed(kGraphics)).removeRecursively();
        if (QByteArray(c.what) == "an unreadable record")
            TestEnv::WriteFile(Record(), DataPlacement::FormatRecord({}));
        const QString locked = Installed(c.locked);
        const QFileDevice::Permissions was = QFile::permissions(locked);
        ASSERT_TRUE(QFile::setPermissions(locked, c.permissions));
        const QByteArray lockedBytes = QFileInfo(locked).isFile() && QFileInfo(locked).isReadable()
                                           ? TestEnv::ReadFile(locked)
                                           : QByteArray();

        const DataPlacement::Report report = Place();
        EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : c.told)
            EXPECT_TRUE(Notes(report).contains(line)) << line.toStdString() << " not in:\n" << Notes(report).toStdString();
        const QFileDevice::Permissions bits = ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(QFile::permissions(locked) & bits, c.permissions);
        if (!lockedBytes.isEmpty())
            EXPECT_EQ(TestEnv::ReadFile(locked), lockedBytes);
        ASSERT_TRUE(QFile::setPermissions(locked, was));
        for (const auto& [rel, bytes] : c.after)
            EXPECT_EQ(TestEnv::ReadFile(Installed(rel)), bytes) << rel.toStdString();
        // The build went on past it: what it may write took the shipped bytes.
        const bool skillsKept = std::any_of(c.after.begin(), c.after.end(), [](const auto& f) { return f.first == kSkills; });
        if (c.locked != kSkills && !skillsKept)
            EXPECT_EQ(TestEnv::ReadFile(Installed(kSkills)), QByteArray("skills 2\r"));
        if (c.locked != kDesigns)
            EXPECT_EQ(TestEnv::ReadFile(Installed(Design("Page Two"))), QByteArray("two 2\r"));
    }
}

TEST_F(DataPlacementTest, AFileLargerThanAnyShippedVersionIsLeftWithALine)
{
    OlderInstallWith({{kSkills, QByteArray(OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1, 'x')}});
    const DataPlacement::Report report = Place();
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(TestEnv::ReadFile(Installed(kSkills)).size(), OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1);
    EXPECT_TRUE(Notes(report).contains(kSkills + QStringLiteral(": left as it is (it is larger than 4 MB")))
        << Notes(report).toStdString();
}
