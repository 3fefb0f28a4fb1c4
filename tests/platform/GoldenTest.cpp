// The golden-file comparison the tests use for whole outputs: what it says when an output differs,
// and its update mode, which writes the output over the golden file instead of failing.
#include "common/Golden.h"
#include "common/TestEnv.h"

#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Sets (or clears, for a null value) an environment variable for the life of the object.
class EnvSetting {
public:
    // The flag is kept beside the old value because qgetenv returns an empty array both for an
    // unset variable and for one set to nothing. All three members are filled before the body
    // changes the variable.
    EnvSetting(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        // The test is for null, not empty: QByteArray() clears the variable, while QByteArray("")
        // goes to qputenv.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Objects for the same variable may nest: they are destroyed in reverse order, so each puts
    // back the value that the one before it had set.
    ~EnvSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

class GoldenTest : public ::testing::Test {
protected:
    // Must stay the first member: fixturesFolder takes its path while being constructed, and the
    // folder is deleted only after the variables are restored.
    QTemporaryDir fixtures;
    EnvSetting fixturesFolder{"OAKENMIRROR_FIXTURES", fixtures.path().toUtf8()};
    // Cleared so that a run started in update mode still compares in these tests; a test that
    // wants the mode sets it itself.
    EnvSetting update{"OAKENMIRROR_UPDATE_GOLDEN", QByteArray()};

    QString GoldenPath() const { return fixtures.path() + QStringLiteral("/golden/area/sample"); }

    // The failures ExpectMatchesGolden reports, caught instead of failing this test.
    std::vector<std::string> Failures(const QByteArray& actual)
    {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            // The inner block ends the catching right after this call, so later failures reach the
            // test's own results again.
            ExpectMatchesGolden(QStringLiteral("area/sample"), actual);
        }
        std::vector<std::string> out;
        for (int i = 0; i < results.size(); ++i)
            out.push_back(results.GetTestPartResult(i).message());
        return out;
    }
};

} // namespace

TEST_F(GoldenTest, TheSameBytesPass)
{
    TestEnv::WriteFile(GoldenPath(), "one\rtwo\r");
    EXPECT_TRUE(Failures("one\rtwo\r").empty());
}

TEST_F(GoldenTest, AChangedOutputFailsWithTheLinesAroundTheChange)
{
    TestEnv::WriteFile(GoldenPath(), "a\rb\rc\rd\re\rf\rg\rh\r");
    const std::vector<std::string> failures = Failures("a\rb\rc\rd\rE\rf\rg\rh\r");
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_NE(m.find("area/sample"), std::string::npos) << m;
    EXPECT_NE(m.find("first difference at line 5"), std::string::npos) << m;
    EXPECT_NE(m.find("-    5 | e\n+    5 | E\n"), std::string::npos) << m;
    EXPECT_NE(m.find("     3 | c\n     4 | d\n"), std::string::npos) << m; // two lines of context before
    EXPECT_EQ(m.find("| b\n"), std::string::npos) << m;                    // and no more
    EXPECT_NE(m.find("scripts/update-golden.sh area"), std::string::npos) << m;
}

TEST_F(GoldenTest, DescriptionsOfWhatDiffers)
{
    struct Case {
        const char* what;
        QByteArray expected;
        QByteArray actual;
        const char* says;
    };
    const Case cases[] = {
        {"an inserted line is the only change shown", "a\rb\rc\r", "a\rnew\rb\rc\r", "     1 | a\n+    2 | new\n     2 | b\n"},
        {"a removed line", "a\rb\rc\r", "a\rc\r", "     1 | a\n-    2 | b\n     3 | c\n"},
        {"a missing last line end", "a\rb\r", "a\rb", "-    3 | \n"},
        {"a trailing blank is pointed at", "Speed: 30\r", "Speed: 30 \r", "+    1 | Speed: 30    <- ends with 1 blank"},
        {"control characters are spelled out", "a\tb\r", "a\x01" "b\r", "+    1 | a\\x01b"},
        {"MacRoman bytes read as MacRoman", "Ren\x8E" "e\r", "Rene\r", "-    1 | Ren\xC3\xA9" "e"},
        {"UTF-8 bytes read as UTF-8", "Ren\xC3\xA9" "e\r", "Rene\r", "-    1 | Ren\xC3\xA9" "e"},
        {"only the line ends differ", "a\rb\r", "a\nb\n",
         "the lines are the same but the bytes are not (line ends or encoding): first difference at byte 1 (line 1): "
         "golden file 0x0d, output 0x0a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string said = Golden::Describe(c.expected, c.actual).toStdString();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    // Equal bytes give an empty description; QString() compares equal to null and empty strings
    // alike.
    EXPECT_EQ(Golden::Describe("same\r", "same\r"), QString());
}

TEST_F(GoldenTest, AMissingGoldenFileFailsAndShowsTheOutput)
{
    const std::vector<std::string> failures = Failures("first line\rsecond line\r");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("golden file area/sample is missing"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("+    2 | second line"), std::string::npos) << failures[0];
    // A failed comparison outside update mode must not create the golden file.
    EXPECT_FALSE(QFileInfo::exists(GoldenPath()));
}

TEST_F(GoldenTest, UpdateModeWritesTheOutputInsteadOfFailing)
{
    EnvSetting updating("OAKENMIRROR_UPDATE_GOLDEN", "1");
    // The temporary folder starts empty, so golden/area has to be created too. 0xA5 alone is not
    // valid UTF-8, so reading it back shows the bytes were not converted.
    EXPECT_TRUE(Failures("new\r\xA5\r").empty()); // missing: written
    EXPECT_EQ(TestEnv::ReadFile(GoldenPath()), QByteArray("new\r\xA5\r"));
    EXPECT_TRUE(Failures("newer\r").empty()); // different: rewritten
    EXPECT_EQ(TestEnv::ReadFile(GoldenPath()), QByteArray("newer\r"));

    // "0" counts as off although the variable is set: the comparison fails once and the file keeps
    // "newer".
    EnvSetting off("OAKENMIRROR_UPDATE_GOLDEN", "0");
    EXPECT_EQ(Failures("newest\r").size(), 1u);
    EXPECT_EQ(TestEnv::ReadFile(GoldenPath()), QByteArray("newer\r"));
}
