// The build's data placement over a scratch folder: a small shipped data folder placed over what an
// earlier build and its user left (nothing, changed files, earlier shipped versions, links, folders,
// pipes and devices, a page queue the user changed while its designs are refreshed).
#include "common/HostileTargets.h"
#include "common/NamedPipe.h"
#include "common/TestEnv.h"
#include "core/DataPlacement.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

class DataPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [rel, bytes] : kShipped)
            TestEnv::WriteFile(Shipped(rel), bytes);
    }

    QString Shipped(const QString& rel = QString()) const
    {
        return scratch.filePath(QStringLiteral("source/OakenmirrorData/") + rel);
    }
    QString Installed(const QString& rel = QString()) const
    {
        return scratch.filePath(QStringLiteral("build/OakenmirrorData/") + rel);
    }

    DataPlacement::Report Place() const { return DataPlacement::Place(Shipped(), Installed(), Earlier()); }

    // An install of the shipped folder with `files` as an earlier build and its user left them.
    void InstallWith(const QList<QPair<QString, QByteArray>>& files) const
    {
        ASSERT_TRUE(Place().ok());
        for (const auto& [rel, bytes] : files)
            TestEnv::WriteFile(Installed(rel), bytes);
    }

    static QString Notes(const DataPlacement::Report& report) { return report.notes.join(QLatin1Char('\n')); }

    QTemporaryDir scratch;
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
    EXPECT_EQ(files, kShipped.size());

    // A build over a file an earlier build placed.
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
        InstallWith({{c.rel, c.installed}});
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
        InstallWith({{kQueue, c.queue}, {Design("Page Two"), c.pageTwo}});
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
