// The test surroundings themselves: a test executable run on its own (from an IDE or a debugger,
// without ctest's environment) still finds the source tree's data and fixtures.
#include "common/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TestEnv, TheSourceTreeIsFoundWithoutCtestsEnvironment)
{
    const QByteArray source = qgetenv("OAKENMIRROR_SOURCE_DIR");
    const QByteArray fixtures = qgetenv("OAKENMIRROR_FIXTURES");
    qunsetenv("OAKENMIRROR_SOURCE_DIR");
    qunsetenv("OAKENMIRROR_FIXTURES");
    const QString data = TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData/StartupItemsData");
    const QString fixture = TestEnv::FixturesFolder() + QStringLiteral("/charfile/Grak-3.0.8.txt");
    if (!source.isNull())
        qputenv("OAKENMIRROR_SOURCE_DIR", source);
    if (!fixtures.isNull())
        qputenv("OAKENMIRROR_FIXTURES", fixtures);
    EXPECT_TRUE(QFileInfo(data).isFile()) << data.toStdString();
    EXPECT_TRUE(QFileInfo(fixture).isFile()) << fixture.toStdString();
}

// Every test that asks for the shipped data gets the whole folder, byte for byte, as its own
// writable copy: what one test changes, the next one never sees.
class ShippedDataCopy : public OakTest {
protected:
    QString StartupFile() const { return DataDir() + QStringLiteral("/StartupItemsData"); }
    static QByteArray Shipped()
    {
        return TestEnv::ReadFile(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData/StartupItemsData"));
    }
    // Each of the two tests changes the copy, and each first checks that the other's change is gone.
    void ChangeAfterCheckingTheCopy()
    {
        CopyShippedData();
        ASSERT_FALSE(Shipped().isEmpty());
        EXPECT_EQ(TestEnv::ReadFile(StartupFile()), Shipped());
        EXPECT_FALSE(QFileInfo::exists(DataDir() + QStringLiteral("/UserData/Left behind")));

        const QStringList copied = Files(DataDir());
        EXPECT_EQ(copied, Files(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData")));
        for (const QString& file : copied)
            EXPECT_TRUE(QFileInfo(DataDir() + QLatin1Char('/') + file).permissions() & QFileDevice::WriteOwner)
                << file.toStdString();

        TestEnv::WriteFile(StartupFile(), "changed\r");
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/Left behind"), "x");
    }
    // The files below `root`, relative to it, in name order.
    static QStringList Files(const QString& root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

TEST_F(ShippedDataCopy, OneTestsChangesStayWithIt) { ChangeAfterCheckingTheCopy(); }
TEST_F(ShippedDataCopy, AndTheNextTestStartsFromTheShippedFolder) { ChangeAfterCheckingTheCopy(); }
