// A build stopped part-way through placing the data folder (killed, or the machine switched off)
// between writing the new copy of a file and putting it in place: the next build clears away the
// copy it left, in UserData and outside it, says nothing of it, and leaves every file of the user's
// that only looks like one, the copy a stopped save of the program left included.
#include "common/HostileTargets.h"
#include "common/StoppedWrite.h"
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

#include <map>
#include <string>

namespace {

const QString kSkills = QStringLiteral("UserData/SkillsList");
const QString kRules = QStringLiteral("StartupItemsData");
const QString kOne = QStringLiteral("UserData/PrintTemplateData/Page One");
const QString kTwo = QStringLiteral("UserData/PrintTemplateData/Page Two");
const QString kQueue = QStringLiteral("UserData/PrintTemplateData/TemplateList");
const QString kCrest = QStringLiteral("UserData/PrintTemplateData/Graphics/Crest.png");
const QString kRecord = QLatin1String(DataPlacement::kRecordName);

const QList<QPair<QString, QByteArray>> kShipped = {
    {kRules, "rules 2\r"},
    {QStringLiteral("Spells/Cleric Spells"), "spells 2\r"},
    {kSkills, "skills 2\r"},
    {kOne, "one 2\r"},
    {kTwo, "two 2\r"},
    {kQueue, "Page One\rPage Two\r"},
    {kCrest, QByteArray("\x89PNG\r\n\x1a\n", 8)},
};

// The user's own files beside the shipped ones, named as copies are named: another program's
// temporary files and the user's backups look so.
const QList<QPair<QString, QByteArray>> kUsersLookAlikes = {
    {QStringLiteral("UserData/PrintTemplateData/Page One.RwghGt"), "one 2\r"},
    {QStringLiteral("UserData/PrintTemplateData/.Page One.backup"), "one 1\r"},
    {QStringLiteral("UserData/SkillsList.prewlI"), "skills 2\r"},
    {QStringLiteral("StartupItemsData.AbCdEf"), "rules 2\r"},
    {QStringLiteral(".placed-files.XyZabc"), "mine\r"},
};

class StoppedPlacementTest : public PlacementScratch {
protected:
    void SetUp() override
    {
        WriteShipped(kShipped);
    }

    DataPlacement::Report Place() const { return DataPlacement::Place(Shipped(), Installed(), {}); }

    // Every file of the data folder, hidden ones too, by its path below it, with its bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        const QDir root(Installed());
        for (QDirIterator it(Installed(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            files[root.relativeFilePath(path).toStdString()] = TestEnv::ReadFile(path).toStdString();
        }
        return files;
    }
};

} // namespace

TEST_F(StoppedPlacementTest, TheNextBuildClearsAwayTheCopiesAStoppedBuildLeftAndNothingElse)
{
    // A copy of the user's skill list that a save of the program left when it was stopped: the
    // program's, not the build's, and it may hold the only copy of what the user saved last.
    const auto savedByTheProgram = [&] {
        OutsideFiles::Write(Installed(kSkills), "my skills, saved last\r", OutsideFiles::Kind::RulesData);
    };

    QStringList leftIn; // where the stopped builds left their copies
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        QDir(Installed()).removeRecursively();
        ASSERT_TRUE(Place().ok());
        TestEnv::WriteFile(Installed(kSkills), "my skills\r");
        ASSERT_EQ(StoppedWrite::Run(1, savedByTheProgram), StoppedWrite::Outcome::Stopped);
        for (const auto& [rel, bytes] : kUsersLookAlikes)
            TestEnv::WriteFile(Installed(rel), bytes);
        // What the user has before the next version is built: the program's copy among it.
        const std::map<std::string, std::string> usersFiles = Files();
        ASSERT_EQ(usersFiles.size(), kShipped.size() + 1 + 1 + kUsersLookAlikes.size());

        // A later version whose build is stopped at its nth write.
        for (const auto& [rel, bytes] : kShipped)
            TestEnv::WriteFile(Shipped(rel), bytes + "3");
        const StoppedWrite::Outcome stopped = StoppedWrite::Run(nth, [&] { Place(); });
        ASSERT_NE(stopped, StoppedWrite::Outcome::Failed);
        if (stopped == StoppedWrite::Outcome::Finished)
            break;
        // It left one file that is nobody's.
        QStringList left;
        for (const auto& [rel, bytes] : Files()) {
            if (!usersFiles.contains(rel))
                left << QString::fromStdString(rel);
        }
        ASSERT_EQ(left.size(), 1) << left.join(QLatin1Char('\n')).toStdString();
        leftIn << QFileInfo(left.first()).path();

        // The next build finishes the work, clears the copy away and leaves what the user has.
        const DataPlacement::Report next = Place();
        EXPECT_TRUE(next.ok());
        EXPECT_TRUE(next.notes.isEmpty()) << next.notes.join(QLatin1Char('\n')).toStdString();
        std::map<std::string, std::string> expected = usersFiles;
        for (const auto& [rel, bytes] : kShipped)
            expected[rel.toStdString()] = rel == kSkills ? "my skills\r" : (bytes + "3").toStdString();
        const std::map<std::string, std::string> after = Files();
        expected[kRecord.toStdString()] = after.at(kRecord.toStdString());
        EXPECT_EQ(after, expected);
        for (const auto& [rel, bytes] : kShipped)
            TestEnv::WriteFile(Shipped(rel), bytes);
    }
    // Copies were left beside the record, outside UserData and in UserData's folders.
    EXPECT_TRUE(leftIn.contains(QStringLiteral("."))) << leftIn.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(leftIn.contains(QStringLiteral("Spells"))) << leftIn.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(leftIn.contains(QStringLiteral("UserData/PrintTemplateData"))) << leftIn.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(leftIn.contains(QStringLiteral("UserData/PrintTemplateData/Graphics")))
        << leftIn.join(QLatin1Char(' ')).toStdString();
}

// A copy in a folder the build may not write cannot be removed: it stays, with a line, and the build
// goes on. Read-only folders stop none of root's writes, so this runs as an ordinary user.
TEST_F(StoppedPlacementTest, ACopyTheBuildMayNotRemoveStaysWithALine)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    ASSERT_TRUE(Place().ok());
    const QString designs = Installed(QStringLiteral("UserData/PrintTemplateData"));
    const QStringList before = QDir(designs).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(StoppedWrite::Run(1,
                                [&] {
                                    OutsideFiles::Write(Installed(kOne), "one 3\r", OutsideFiles::Kind::PrintDesign,
                                                        OutsideFiles::Writer::Placement);
                                }),
              StoppedWrite::Outcome::Stopped);
    QStringList copies = QDir(designs).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : before)
        copies.removeOne(name);
    ASSERT_EQ(copies.size(), 1);

    const QFileDevice::Permissions was = QFile::permissions(designs);
    ASSERT_TRUE(QFile::setPermissions(designs, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const DataPlacement::Report report = Place();
    QFile::setPermissions(designs, was);
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.notes.contains(QStringLiteral("UserData/PrintTemplateData/") + copies.first()
                                      + QStringLiteral(": left as it is (a copy of a file that a build stopped part-way "
                                                       "left there, which could not be removed)")))
        << report.notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(designs + QLatin1Char('/') + copies.first()));
    // The build went on: the skill list outside that folder is placed.
    EXPECT_EQ(TestEnv::ReadFile(Installed(kSkills)), QByteArray("skills 2\r"));

    // Once the folder may be written again, the next build removes it.
    EXPECT_TRUE(Place().notes.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(designs + QLatin1Char('/') + copies.first()));
}
