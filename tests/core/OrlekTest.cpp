/*
 * Checks the folder walks that find data files by path, type and name, the lookup of class files,
 * the list of name files and the line count of a text file. The fixture writes small files into
 * the data folder; a test then passes a colon path such as :OakenmirrorData:T, or a native one,
 * and compares the native paths that come back. In these tests a search that finds nothing gives
 * an empty result.
 */
#include "core/AppCore.h"
#include "core/Orlek.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class OrlekTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        Orlek::ResetNameFiles();
    }
    void TearDown() override
    {
        Orlek::ResetNameFiles();
        OakTest::TearDown();
    }
    QString Make(const QString& rel, const QByteArray& bytes = "x\r")
    {
        const QString path = DataDir() + QLatin1Char('/') + rel;
        TestEnv::WriteFile(path, bytes);
        return path;
    }
    QString Dir(const QString& rel)
    {
        const QString path = DataDir() + QLatin1Char('/') + rel;
        QDir().mkpath(path);
        return path;
    }
};

TEST_F(OrlekTest, GetFilesWalksDepthFirstInNameOrder)
{
    // A folder is entered at its own place among the files: S sorts after A and before x, so B and
    // C come between them.
    const QString a = Make(QStringLiteral("T/A"));
    const QString b = Make(QStringLiteral("T/S/B"));
    const QString c = Make(QStringLiteral("T/S/C"));
    const QString d = Make(QStringLiteral("T/x")); // name order ignores letter case: A, S, x
    // None of these three may show up: an empty folder adds nothing, and names starting with a dot
    // are passed over, a hidden folder together with its contents.
    Dir(QStringLiteral("T/Empty"));
    Make(QStringLiteral("T/.keep"));
    Make(QStringLiteral("T/.hidden/Z"));
    EXPECT_EQ(Orlek::GetFiles(QStringLiteral(":OakenmirrorData:T"), Orlek::kTextFileType),
              QStringList({a, b, c, d}).join(QLatin1Char('\t')));
    // The same folder by its native path.
    EXPECT_EQ(Orlek::GetFileList(DataDir() + QStringLiteral("/T"), Orlek::kTextFileType), QStringList({a, b, c, d}));

    struct Case { const char* what; QString path; QString type; QString expected; };
    // A path to a file gives that file if its type fits. A missing folder, an empty one and an
    // empty path all give the same empty string, so a caller cannot tell them apart.
    const Case cases[] = {
        {"one file", a, Orlek::kTextFileType, a},
        {"one file of another type", a, QStringLiteral("image/png"), QString()},
        {"missing folder", QStringLiteral(":OakenmirrorData:Nothing"), Orlek::kTextFileType, QString()},
        {"empty folder", QStringLiteral(":OakenmirrorData:T:Empty"), Orlek::kTextFileType, QString()},
        {"empty path", QString(), Orlek::kTextFileType, QString()},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(Orlek::GetFiles(cs.path, cs.type), cs.expected) << cs.what;
}

TEST_F(OrlekTest, TextTypeOutsideTheDataFolderGoesByExtension)
{
    // Inside the data folder every file is text (start-up types them all); elsewhere only a text
    // extension makes a file text.
    const QString folder = appDir.path() + QStringLiteral("/Elsewhere/");
    // The last extension decides, in either letter case: list.ELE is text, d.txt.bak is not, and
    // notestxt has no extension. NOTES.TXT and notes.txt must be two files, so the test needs a
    // file system that tells letter case apart.
    const char* const names[] = {"a.asc", "b.ascii", "c.text", "list.ELE", "notes.txt", "NOTES.TXT",
                                 "names", "picture.png", "notestxt", "d.txt.bak"};
    QStringList all;
    for (const char* name : names) {
        TestEnv::WriteFile(folder + QString::fromLatin1(name), "x\r");
        all << folder + QString::fromLatin1(name);
    }
    const QStringList text = {folder + QStringLiteral("a.asc"), folder + QStringLiteral("b.ascii"),
                              folder + QStringLiteral("c.text"), folder + QStringLiteral("list.ELE"),
                              folder + QStringLiteral("NOTES.TXT"), folder + QStringLiteral("notes.txt")};
    EXPECT_EQ(Orlek::GetFileList(folder, Orlek::kTextFileType), text);
    // All ten are found here, so the four absent above were left out for their type, not
    // overlooked by the walk.
    EXPECT_EQ(Orlek::GetFileList(folder, Orlek::kAnyFileType).size(), all.size());
    EXPECT_EQ(Orlek::GetFiles(folder + QStringLiteral("names"), Orlek::kTextFileType), QString());
    const QString inData = Make(QStringLiteral("NameData/names"));
    EXPECT_EQ(Orlek::GetFiles(inData, Orlek::kTextFileType), inData);
}

TEST_F(OrlekTest, WalksNeverEnterLinksToFolders)
{
    const QString a = Make(QStringLiteral("L/A"));
    Make(QStringLiteral("L/Sub/Wanted"));
    // A link back to its own folder would make the walk endless; a link to another folder is
    // passed over too, so nothing is found twice.
    ASSERT_TRUE(QFile::link(DataDir() + QStringLiteral("/L"), DataDir() + QStringLiteral("/L/Loop")));
    // Alias sorts ahead of Sub, so a walk that entered it would make the search for Wanted return
    // L/Alias/Wanted.
    ASSERT_TRUE(QFile::link(DataDir() + QStringLiteral("/L/Sub"), DataDir() + QStringLiteral("/L/Alias")));
    const QStringList files = Orlek::GetFileList(QStringLiteral(":OakenmirrorData:L"), Orlek::kTextFileType);
    EXPECT_EQ(files, QStringList({a, DataDir() + QStringLiteral("/L/Sub/Wanted")}));
    // A name that is not there sends the search through the whole tree, so this call would show a
    // walk that follows Loop.
    EXPECT_EQ(Orlek::FindFolderItem(QStringLiteral("Nothing"), QStringLiteral(":OakenmirrorData:L")), QString());
    EXPECT_EQ(Orlek::FindFolderItem(QStringLiteral("Wanted"), QStringLiteral(":OakenmirrorData:L")),
              DataDir() + QStringLiteral("/L/Sub/Wanted"));
}

TEST_F(OrlekTest, FindFolderItemTakesTheFirstFileInWalkOrder)
{
    const QString deep = Make(QStringLiteral("R/Alpha/Elf"));
    Make(QStringLiteral("R/Elf"));
    Dir(QStringLiteral("R/Gnome"));
    const QString gnome = Make(QStringLiteral("R/Zed/Gnome"));
    struct Case { const char* what; const char* name; const char* folder; QString expected; };
    // The folder R/Gnome bears the wanted name but is passed over for the file in Zed. GetFiles
    // accepts a path to a file; here R:Elf as the folder finds nothing.
    const Case cases[] = {
        {"sub-folder before the outer file", "Elf", ":OakenmirrorData:R", deep},
        {"a folder never matches, a deeper file does", "Gnome", ":OakenmirrorData:R", gnome},
        {"only a folder of that name", "Alpha", ":OakenmirrorData:R", QString()},
        {"letter case counts", "elf", ":OakenmirrorData:R", QString()},
        {"missing folder", "Elf", ":OakenmirrorData:Nope", QString()},
        {"a file is no folder", "Elf", ":OakenmirrorData:R:Elf", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Orlek::FindFolderItem(QString::fromLatin1(c.name), QString::fromLatin1(c.folder)), c.expected)
            << c.what;
}

TEST_F(OrlekTest, FindClassFileSearchesShippedFoldersFirst)
{
    // Dragon lies in the shipped creature folder and in the user's class folder, and the shipped
    // one wins, so where a file lies outranks its kind. Knight shows that sub-folders are searched
    // too.
    const QString shipped = Make(QStringLiteral("ClassFiles/Fighter"));
    Make(QStringLiteral("UserData/ClassFiles/Fighter"));
    const QString creature = Make(QStringLiteral("CreatureClassFiles/Dragon"));
    Make(QStringLiteral("UserData/ClassFiles/Dragon"));
    const QString userCreature = Make(QStringLiteral("UserData/CreatureClassFiles/Ooze"));
    const QString userClass = Make(QStringLiteral("UserData/ClassFiles/Sub/Knight"));
    EXPECT_EQ(Orlek::FindClassFile(QStringLiteral("Fighter")), shipped);
    EXPECT_EQ(Orlek::FindClassFile(QStringLiteral("Dragon")), creature);
    EXPECT_EQ(Orlek::FindClassFile(QStringLiteral("Ooze")), userCreature);
    EXPECT_EQ(Orlek::FindClassFile(QStringLiteral("Knight")), userClass);
    EXPECT_EQ(Orlek::FindClassFile(QStringLiteral("Nobody")), QString());
}

TEST_F(OrlekTest, NameFilesKeepAnEmptyFirstElement)
{
    // With no name files the list still has one empty element, which stands for no file. Real
    // files therefore start at index 1.
    Load::NameFilesSetup();
    EXPECT_EQ(Orlek::NameFiles, QStringList{QString()});

    const QString a = Make(QStringLiteral("NameData/Elven"));
    const QString b = Make(QStringLiteral("NameData/Human Male"));
    const QString c = Make(QStringLiteral("NameData/More/Orcish"));
    Make(QStringLiteral("NameData/.keep"));
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    EXPECT_EQ(Orlek::NameFiles, QStringList({QString(), a, b, c}));

    Orlek::ResetNameFiles();
    UseShippedDataReadOnly();
    Load::NameFilesSetup();
    // ASSERT, because at(0) below needs an element to exist.
    ASSERT_GE(Orlek::NameFiles.size(), 6);
    EXPECT_EQ(Orlek::NameFiles.at(0), QString());
}

TEST_F(OrlekTest, CountFileLinesCountsReads)
{
    struct Case { QByteArray bytes; int lines; };
    // A line end closes a line and opens no new one, so a, CR, b gives 2 with or without a last
    // CR, and CR LF counts as one end. An empty file and a missing one both give 1, so the result
    // does not tell whether there is anything to read.
    const Case cases[] = {{"", 1}, {"a\rb\r", 2}, {"a\rb", 2}, {"a\r\r", 2}, {"a\nb\r\nc\r", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(App::CountFileLines(Make(QStringLiteral("count"), c.bytes)), c.lines) << c.bytes.constData();
    EXPECT_EQ(App::CountFileLines(DataDir() + QStringLiteral("/missing")), 1);
}

} // namespace
