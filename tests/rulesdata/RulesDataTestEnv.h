#pragma once
// Fixture for the rules data tests: the temporary app folder holds a copy of the small data folder
// in tests/fixtures/rulesdata (class, creature class and race files in both folders, a few invalid
// or misplaced ones).
#include "common/TestEnv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class RulesDataTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/rulesdata/OakenmirrorData"), DataDir()));
    }
    // The bytes of lines each ended by CR, as the program writes them.
    static QByteArray CrLines(const QStringList& lines)
    {
        QByteArray out;
        for (const QString& l : lines)
            out += l.toLatin1() + '\r';
        return out;
    }
    QString UserPath(const QString& name) const { return DataDir() + QStringLiteral("/UserData/") + name; }
};

inline const QString kOgc =
    QStringLiteral("#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a");
