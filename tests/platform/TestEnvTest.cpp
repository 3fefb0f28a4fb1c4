// The test surroundings themselves: a test executable run on its own (from an IDE or a debugger,
// without ctest's environment) still finds the source tree's data and fixtures.
#include "common/TestEnv.h"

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
