#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "platform/Random.h"
#include "common/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class NamesTest : public OakTest {
protected:
    QString Write(const QString& lines)
    {
        const QString path = DataDir() + QStringLiteral("/NameData/Test");
        TestEnv::WriteFile(path, lines.toLatin1());
        return path;
    }
};

TEST_F(NamesTest, JoinsOneDrawnPrefixAndSuffix)
{
    struct Case { const char* what; const char* file; std::deque<int> rolls; const char* name; };
    const Case cases[] = {
        {"first prefix", "#PRE\rAl\rBo\r#SUF\rric\r#END\r", {1, 1}, "Alric"},
        {"second prefix", "#PRE\rAl\rBo\r#SUF\rric\r#END\r", {2, 1}, "Boric"},
        {"title and trailer never drawn", "Names\r#PRE\rAl\r#SUF\rric\rdan\r#END\rafter\r", {1, 2}, "Aldan"},
        {"no #END: suffixes run to the end", "#PRE\rAl\r#SUF\rric\rdan\rwin", {1, 3}, "Alwin"},
        {"suffixes before prefixes", "#SUF\rric\rdan\r#PRE\rAl\rBo\r", {2, 2}, "Bodan"},
        {"an empty line adds nothing", "#PRE\rAl\r\r#SUF\rric\r", {2, 1}, "ric"},
        {"a marker with a blank is a line", "#PRE\r#SUF \rAl\r#SUF\rx\r", {1, 1}, "#SUF x"},
        {"letter case kept", "#PRE\ral\r#SUF\rRIC\r", {1, 1}, "alRIC"},
        {"no #PRE: the suffix alone", "#SUF\rric\r", {1, 1}, "ric"},
        {"no #SUF: the prefix alone", "#PRE\rAl\r", {1, 1}, "Al"},
        {"neither: empty", "just\rlines\r", {1, 1}, ""},
        {"#PRE followed at once by #SUF", "#PRE\r#SUF\rric\r#END\r", {1, 1}, "ric"},
        {"#SUF followed at once by #END", "#PRE\rAl\r#SUF\r#END\r", {1, 1}, "Al"},
        {"LF line ends", "#PRE\nAl\n#SUF\nric\n", {1, 1}, "Alric"},
    };
    for (const Case& c : cases) {
        Random::Script(c.rolls);
        EXPECT_EQ(App::RandomNameGen(Write(QString::fromLatin1(c.file))).toStdString(), c.name) << c.what;
        EXPECT_EQ(Random::ScriptLeft(), 0) << c.what;
    }
}

TEST_F(NamesTest, UnreadableFileGivesTheEmptyName)
{
    Random::Script({1, 1});
    EXPECT_EQ(App::RandomNameGen(DataDir() + QStringLiteral("/NameData/Missing")), QString());
    EXPECT_EQ(App::RandomNameGen(QString()), QString());
    EXPECT_EQ(Random::ScriptLeft(), 2);
    Random::ClearScript();
}

TEST_F(NamesTest, ShippedNameFilesGiveNames)
{
    UseShippedDataReadOnly();
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    ASSERT_EQ(Orlek::NameFiles.size(), 6);
    for (int i = 1; i < Orlek::NameFiles.size(); ++i) {
        const QString path = Orlek::NameFiles.at(i);
        // Every section holds a few dozen parts and no empty line.
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path);
        int prefixes = 0, suffixes = 0, *count = nullptr;
        while (!in.AtEOF()) {
            const QString line = in.ReadLine();
            if (line == QStringLiteral("#PRE"))
                count = &prefixes;
            else if (line == QStringLiteral("#SUF"))
                count = &suffixes;
            else if (line == QStringLiteral("#END"))
                count = nullptr;
            else if (count) {
                EXPECT_FALSE(line.trimmed().isEmpty()) << path.toStdString();
                ++*count;
            }
        }
        EXPECT_GE(prefixes, 20) << path.toStdString();
        EXPECT_GE(suffixes, 20) << path.toStdString();
        for (int k = 0; k < 20; ++k)
            EXPECT_GE(App::RandomNameGen(path).size(), 3) << path.toStdString();
    }
    Orlek::ResetNameFiles();
}

} // namespace
