#include "rulesdata/RulesFile.h"

#include "RulesDataTestEnv.h"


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
