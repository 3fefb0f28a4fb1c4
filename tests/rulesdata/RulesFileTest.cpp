#include "rulesdata/RulesFile.h"

#include "RulesDataTestEnv.h"

#include <QDirIterator>


using RulesFile::Kind;
using RulesFile::Place;

TEST_F(RulesDataTest, TypeTestReadsTheFirstLineAfterTheComments)
{
    struct Case {
        const char* what;
        QStringList lines;
        Kind kind;
        bool valid;
    };
    const Case cases[] = {
        {"comments then prestige", {"#a", "#b", "PrestigeCharacterClass"}, Kind::CharacterClass, true},
        {"open content line then standard", {kOgc, "StandardCharacterClass"}, Kind::CharacterClass, true},
        {"empty first line is no type line", {"", "StandardCharacterClass"}, Kind::CharacterClass, false},
        {"comments only", {"#a", "#b"}, Kind::CharacterClass, false},
        {"another kind", {"CreatureClass"}, Kind::CharacterClass, false},
        {"creature class", {"CreatureClass"}, Kind::CreatureClass, true},
        {"race", {kOgc, "RaceFile", "Humanoid"}, Kind::Race, true},
        {"letter case counts", {"racefile"}, Kind::Race, false},
        {"trailing blank counts", {"RaceFile "}, Kind::Race, false},
        {"empty file", {}, Kind::Race, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = appDir.path() + QStringLiteral("/typetest");
        TestEnv::WriteFile(path, CrLines(c.lines));
        EXPECT_EQ(RulesFile::VerifyValidFile(c.kind, path), c.valid);
    }
    EXPECT_FALSE(RulesFile::VerifyValidFile(Kind::Race, appDir.path() + QStringLiteral("/missing")));
    EXPECT_FALSE(RulesFile::VerifyValidFile(Kind::Race, QString()));
}

TEST_F(RulesDataTest, ExistenceTestTriesTheShippedFolderFirst)
{
    struct Case {
        const char* name;
        Kind kind;
        bool valid;
        Place place;
    };
    const Case cases[] = {
        {"Fighter", Kind::CharacterClass, true, Place::Standard},    // in both folders: the shipped one
        {"Loremaster", Kind::CharacterClass, true, Place::Standard}, // in a sub-folder
        {"Duelist", Kind::CharacterClass, true, Place::User},        // in a sub-folder of the user folder
        {"Misfiled", Kind::CharacterClass, false, Place::None},      // a race file among the classes
        {"Blank", Kind::CharacterClass, false, Place::None},         // empty first line
        {"Prestige", Kind::CharacterClass, false, Place::None},      // only a folder bears the name
        {"Wizard", Kind::CharacterClass, false, Place::None},        // nowhere
        {"Tiefling", Kind::Race, true, Place::User},
        {"Humanoid", Kind::CreatureClass, true, Place::Standard},
        {".hidden", Kind::CharacterClass, false, Place::None},
        {"", Kind::CharacterClass, false, Place::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RulesFile::Existence e = RulesFile::VerifyExistance(c.kind, QString::fromLatin1(c.name));
        EXPECT_EQ(e.valid, c.valid);
        EXPECT_EQ(e.place, c.place);
    }

    // A shipped file of another kind hides a valid user file of the same name.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/ClassFiles/Monk"), CrLines({"CreatureClass"}));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Monk"), CrLines({"StandardCharacterClass"}));
    EXPECT_FALSE(RulesFile::VerifyExistance(Kind::CharacterClass, QStringLiteral("Monk")).valid);
}

TEST(RulesFileLines, TheOpenContentLineIsTheWholeFirstLine)
{
    EXPECT_TRUE(RulesFile::IsOpenContent({kOgc, "RaceFile"}));
    EXPECT_FALSE(RulesFile::IsOpenContent({kOgc + " ", "RaceFile"}));
    EXPECT_FALSE(RulesFile::IsOpenContent({"#Open Gaming Content", "RaceFile"}));
    EXPECT_FALSE(RulesFile::IsOpenContent({"RaceFile", kOgc}));
    EXPECT_EQ(RulesFile::TypeLine({kOgc, "#x", "RaceFile"}), "RaceFile");
    EXPECT_EQ(RulesFile::StartLine(QStringLiteral("HitDie")), "HitDieStart");
    EXPECT_EQ(RulesFile::EndLine(QStringLiteral("HitDie")), "HitDieEnd");
}

TEST(RulesFileNames, NamesThatBecomeFileNamesAndListFieldsAreChecked)
{
    for (const char* ok : {"Fighter", "Elf (High)", "Monk(3.5)", "Half-Orc", "A.B"})
        EXPECT_EQ(RulesFile::NameProblem(QString::fromLatin1(ok)), QString()) << ok;
    for (const char* bad : {"", ".", "..", "Elf, High", "a/b", "a\\b", "a:b", "a\tb", "a\rb"})
        EXPECT_NE(RulesFile::NameProblem(QString::fromLatin1(bad)), QString()) << bad;
    EXPECT_EQ(RulesFile::NameProblem(QStringLiteral("a:b")),
              QStringLiteral("The name \"a:b\" cannot be used. A name cannot be \".\" or \"..\" and cannot contain "
                             "\":\", \"/\", \"\\\", \",\" or control characters."));
}

// Whether a file found as a class file holds something of a class: its type line names a class, or
// one of its lines begins a section (what it is then applied as follows from the type line). An
// empty file holds nothing; comments or text alone hold no class.
TEST(RulesFileClassContent, AClassFileHoldsAClassWhenItNamesItsKindOrBeginsASection)
{
    using RulesFile::ClassContent;
    const auto cr = [](const QStringList& lines) {
        QByteArray out;
        for (const QString& l : lines)
            out += l.toLatin1() + '\r';
        return out;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        ClassContent content;
    };
    const Case cases[] = {
        {"a kind line and a hit die", cr({"StandardCharacterClass", "HitDieStart", "8", "HitDieEnd"}), ClassContent::Class},
        {"a kind line alone", cr({"StandardCharacterClass"}), ClassContent::Class},
        {"the open content line, then a prestige class", cr({kOgc, "PrestigeCharacterClass"}), ClassContent::Class},
        {"a creature class", cr({"CreatureClass", "SizeAbilityAdjustmentStart", "Large;8;0;4"}), ClassContent::Class},
        {"a section after an empty first line", cr({"", "HitDieStart", "8", "HitDieEnd"}), ClassContent::Class},
        {"a skill section, its word first", cr({"#x", "StartClassSkills", "Climb", "EndClassSkills"}), ClassContent::Class},
        {"a section under another kind's type line", cr({"RaceFile", "HitDieStart", "8"}), ClassContent::Class},
        {"lines ended by LF", "StandardCharacterClass\nHitDieStart\n8\n", ClassContent::Class},
        {"no bytes", "", ClassContent::Nothing},
        {"blank lines", "\r\r   \r\t\r\n", ClassContent::Nothing},
        {"comments only", cr({kOgc, "#HitDieStart"}), ClassContent::NoClass},
        {"text", cr({"Strong and angry.", "", "Hits things."}), ClassContent::NoClass},
        {"a race file's type line", cr({"RaceFile", "Humanoid"}), ClassContent::NoClass},
        {"a kind line that is not the type line", cr({"Notes", "StandardCharacterClass"}), ClassContent::NoClass},
        {"markers with blanks", cr({"HitDieStart ", "Hit Die Start", " StartClassSkills"}), ClassContent::NoClass},
        {"letter case counts", cr({"standardcharacterclass", "hitdiestart"}), ClassContent::NoClass},
        {"a start with no name", cr({"Start"}), ClassContent::NoClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RulesFile::ContentOfClassFile(c.bytes), c.content);
    }
}

TEST(ShippedClassFilesCorpus, EveryShippedClassAndCreatureClassFileHoldsAClass)
{
    int files = 0;
    for (const char* folder : {"/OakenmirrorData/ClassFiles", "/OakenmirrorData/CreatureClassFiles"}) {
        QDirIterator it(TestEnv::ShippedAppFolder() + QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(RulesFile::ContentOfClassFile(TestEnv::ReadFile(path)), RulesFile::ClassContent::Class);
            ++files;
        }
    }
    EXPECT_GE(files, 20);
}
