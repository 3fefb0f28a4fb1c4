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

TEST(RulesFileSections, ScanFindsWholeLineMarkersAndEndsAtEndOfFile)
{
    struct Case {
        const char* what;
        QStringList lines;
        std::optional<QStringList> section;
    };
    const Case cases[] = {
        {"closed section", {"RaceFile", "HitDieStart", "8", "HitDieEnd", "NotesStart", "x", "NotesEnd"}, QStringList{"8"}},
        {"end line missing: section ends at end of file", {"HitDieStart", "8", "NotesStart"}, QStringList{"8", "NotesStart"}},
        {"start line last: empty section", {"RaceFile", "HitDieStart"}, QStringList{}},
        {"empty text: start then end", {"HitDieStart", "HitDieEnd"}, QStringList{}},
        {"only whole lines match", {" HitDieStart", "HitDieStart ", "hitdiestart", "x"}, std::nullopt},
        {"first occurrence", {"HitDieStart", "6", "HitDieEnd", "HitDieStart", "8", "HitDieEnd"}, QStringList{"6"}},
        {"missing", {"RaceFile"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RulesFile::FindSection(c.lines, RulesFile::StartLine(QStringLiteral("HitDie")),
                                         RulesFile::EndLine(QStringLiteral("HitDie"))),
                  c.section);
    }
    const QStringList skills{"StartClassSkills", "Climb", "Jump", "EndClassSkills"};
    EXPECT_EQ(RulesFile::FindSection(skills, u"StartClassSkills", u"EndClassSkills"), (QStringList{"Climb", "Jump"}));
    EXPECT_EQ(RulesFile::ValueLines({"SkillPointsStart", "4"}, u"SkillPointsStart", 2), (QStringList{"4", ""}));
    EXPECT_TRUE(RulesFile::HasLine({"HitDieEnd", "MonkWISmodACcheck"}, u"MonkWISmodACcheck"));
    EXPECT_FALSE(RulesFile::HasLine({"NoMonkWISmodACcheck"}, u"MonkWISmodACcheck"));

    EXPECT_TRUE(RulesFile::IsOpenContent({kOgc, "RaceFile"}));
    EXPECT_FALSE(RulesFile::IsOpenContent({kOgc + " ", "RaceFile"}));
    EXPECT_FALSE(RulesFile::IsOpenContent({"#Open Gaming Content", "RaceFile"}));

    EXPECT_EQ(RulesFile::Field(QStringLiteral("1;Darkvision"), QLatin1Char(';'), 2), QStringLiteral("Darkvision"));
    EXPECT_EQ(RulesFile::Field(QStringLiteral("1"), QLatin1Char(';'), 3), QString());
    EXPECT_EQ(RulesFile::LinesToText(RulesFile::TextToLines(QStringLiteral("a\rb\r\rc"))), QStringLiteral("a\rb\r\rc"));
    EXPECT_TRUE(RulesFile::TextToLines(QString()).isEmpty());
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

TEST_F(RulesDataTest, WritingReplacesTheFileWholeOrNotAtAll)
{
    const QString path = DataDir() + QStringLiteral("/RaceFiles/Elf");
    ASSERT_TRUE(RulesFile::WriteLines(path, {kOgc, "RaceFile", "Fey"}));
    EXPECT_EQ(TestEnv::ReadFile(path), CrLines({kOgc, "RaceFile", "Fey"}));
    // A target whose folder cannot exist (a file stands where the folder should be) fails and says so.
    EXPECT_FALSE(RulesFile::WriteLines(path + QStringLiteral("/Sub"), {"RaceFile"}));
    EXPECT_EQ(TestEnv::ReadFile(path), CrLines({kOgc, "RaceFile", "Fey"}));
}
