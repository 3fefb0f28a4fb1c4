#include "rulesdata/RulesFile.h"

#include "RulesDataTestEnv.h"

#include "core/MemoryRecord.h"
#include "core/Paths.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RaceFile.h"

#include <QDirIterator>

#include <string_view>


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
        EXPECT_EQ(RulesFile::NameProblem(RulesFile::Kind::Race, QString::fromLatin1(ok)), QString()) << ok;
    for (const char* bad : {"", ".", "..", "Elf, High", "a/b", "a\\b", "a:b", "a\tb", "a\rb"})
        EXPECT_NE(RulesFile::NameProblem(RulesFile::Kind::Race, QString::fromLatin1(bad)), QString()) << bad;
    EXPECT_EQ(RulesFile::NameProblem(RulesFile::Kind::Race, QStringLiteral("a:b")),
              QStringLiteral("The name \"a:b\" cannot be used. A name cannot be \".\" or \"..\" and cannot contain "
                             "\":\", \"/\", \"\\\", \",\" or control characters."));
}

// A name beginning with "." would be a hidden file, and a file name holds at most 255 bytes as the
// disk takes it ("é" takes two): both refused with their reason, a long name shown by its ends and on
// one line.
TEST(RulesFileNames, HiddenNamesAndNamesTooLongForAFileAreRefused)
{
    const QString e = QString::fromUtf8("\xC3\xA9");
    struct Case {
        QString name;
        const char* why; // "" when it can be used
    };
    const Case cases[] = {
        {QStringLiteral(".Secret"), "cannot begin with \".\""},
        {QStringLiteral("..Secret"), "cannot begin with \".\""},
        {QStringLiteral("Secret."), ""},
        {QStringLiteral(" .Secret"), ""},
        {QString(255, u'a'), ""},
        {QString(256, u'a'), "is too long: a file name may hold at most 255 bytes"},
        {e.repeated(127) + u'a', ""},
        {e.repeated(128), "is too long"},
        {QStringLiteral("Start") + QStringLiteral("\n").repeated(20000) + QStringLiteral("End"), "cannot be used"},
        {QStringLiteral("Start") + QString(40000, u'x') + QStringLiteral("End"), "is too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        const QString problem = RulesFile::NameProblem(RulesFile::Kind::Race, c.name);
        if (!*c.why) {
            EXPECT_EQ(problem, QString());
            continue;
        }
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.why))) << problem.toStdString();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The name \"") + QString(c.name.left(5)).remove(u'\n')))
            << problem.left(100).toStdString();
        EXPECT_LT(problem.size(), 500);
        EXPECT_FALSE(problem.contains(u'\n'));
    }
}

// A name goes into the MacRoman menu lists and character files: a character MacRoman lacks is
// refused, naming the first such character whole (one beyond the Basic Multilingual Plane is two
// UTF-16 units) with its code, also one that shows nothing; a ";" only for the kinds a character's
// class list holds; the separator text anywhere in the name for every kind.
TEST(RulesFileNames, NamesTheListsAndCharacterFilesCannotHoldAreRefusedForTheirKind)
{
    using K = RulesFile::Kind;
    struct Case {
        QString name;
        K kind;
        const char* why; // "" when it can be used
    };
    const Case cases[] = {
        {QString::fromUtf8("Élève Ñandú ƒ"), K::CharacterClass, ""},
        {QString::fromUtf8("Воин"), K::CharacterClass, "cannot hold the character \"В\" (U+0412)"},
        {QString::fromUtf8("Łucznik"), K::Race, "cannot hold the character \"Ł\" (U+0141)"},
        {QString::fromUtf8("Wyrm \xF0\x9F\x90\x89 ŕ"), K::CreatureClass,
         "cannot hold the character \"\xF0\x9F\x90\x89\" (U+1F409)"},
        // Characters that show nothing, and one the files keep in a plain form, are named by their code.
        {QString::fromUtf8("Fig\u200Bhter"), K::CharacterClass, "cannot hold the character \"\u200B\" (U+200B)"},
        {QString::fromUtf8("Half\u00ADling"), K::Race, "cannot hold the character \"\u00AD\" (U+00AD)"},
        {QString::fromUtf8("Sword\u00BD"), K::CreatureClass, "cannot hold the character \"\u00BD\" (U+00BD)"},
        {QStringLiteral("War;lord"), K::CharacterClass, "A class name cannot contain \";\""},
        {QStringLiteral("Beast;Kin"), K::CreatureClass, "A creature class name cannot contain \";\""},
        {QStringLiteral("Half;Elf"), K::Race, ""},
        {QStringLiteral("<<Separator >>"), K::Race, "separator"},
        {QStringLiteral("Old <<Separator >> Guard"), K::CreatureClass, "separator"},
        {QStringLiteral("<<Separator>>"), K::CharacterClass, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString problem = RulesFile::NameProblem(c.kind, c.name);
        if (!*c.why) {
            EXPECT_EQ(problem, QString());
            continue;
        }
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.why))) << problem.toStdString();
        // A character MacRoman lacks is no longer written "?" unasked: no message says it is.
        EXPECT_FALSE(problem.contains(QStringLiteral("written as"))) << problem.toStdString();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The name \"") + c.name + u'"')) << problem.toStdString();
    }
}

namespace {

// Whether a race file written from `race` reads back as written: the race editor's reader gives a
// record that writes the same lines again.
bool RaceFileReadsBack(const MemoryRecord& race)
{
    const QStringList lines = RaceFile::Write(race).Result();
    MemoryRecord back;
    RaceFile::ReadRaceType(back, lines);
    RaceFile::ReadSections(back, lines, {});
    return RaceFile::Write(back).Result() == lines;
}

// The same for a class file written from `adjusted`, read back by the class editor's reader.
bool ClassFileReadsBack(const MemoryRecord& adjusted)
{
    const QStringList lines = ClassFile::Write(adjusted, {}).Result();
    MemoryRecord back;
    ClassFile::ResetForLoad(back);
    ClassFile::ReadAll(back, lines);
    return ClassFile::Write(back, {}).Result() == lines;
}

} // namespace

// A class's name stands alone on a line of a class file (the classes a spell level adjustment
// counts) and of a race file (its favoured classes); a creature class's name on a race file's type
// line. Every line that marks something in any rules file, and a few plain names, are tried as
// names: each is written into the files that list it and read back by their readers. A name that
// one of those files does not give back as written is refused for its kind, so no race or class
// file that lists a saved class loses it, or more, when it is read; a plain name is refused for
// none, and a race's name, which stands on no such line, for none of them. (The refusal goes
// further than the readers: it takes every line that marks a section of either file, as the
// editors refuse to save a file holding one as content, also one that these readers would pass
// over where it stands, such as "HitDieStart".)
TEST(RulesFileNames, AClassNameAFileListingItWouldNotReadBackIsRefused)
{
    const QList<QString> plain{QStringLiteral("Fighter"), QStringLiteral("FavoredClassEnd Two"), QStringLiteral("Notes")};
    QList<QString> names = plain;
    for (const std::span<const QStringView> markers :
         {ClassFile::Markers(), RaceFile::Markers(), CreatureClassFile::Markers()})
        for (QStringView marker : markers)
            names << marker.toString();
    QStringList classUnreadables, creatureUnreadables;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // A marker no file can be named ("AttackRolls/SaveChartStart") is refused for any kind.
        if (!Paths::IsBareFileName(name))
            continue;
        EXPECT_EQ(RulesFile::NameProblem(Kind::Race, name), QString());
        MemoryRecord race;
        race.SetText(RaceFile::Names::RaceType, QStringLiteral("Humanoid"));
        race.AddRow(RaceFile::Names::FavoredClasses, {name});
        MemoryRecord adjusted;
        adjusted.SetFlag(ClassFile::Names::StandardType, true);
        adjusted.SetFlag(ClassFile::Names::EnableSLA, true);
        adjusted.AddRow(ClassFile::Names::SLAClassList, {name});
        MemoryRecord typed;
        typed.SetText(RaceFile::Names::RaceType, name);
        const QString classProblem = RulesFile::NameProblem(Kind::CharacterClass, name);
        const QString creatureProblem = RulesFile::NameProblem(Kind::CreatureClass, name);
        if (!RaceFileReadsBack(race) || !ClassFileReadsBack(adjusted)) {
            classUnreadables << name;
            EXPECT_NE(classProblem, QString());
        }
        if (!RaceFileReadsBack(typed)) {
            creatureUnreadables << name;
            EXPECT_NE(creatureProblem, QString());
        }
        if (plain.contains(name)) {
            EXPECT_EQ(classProblem, QString());
            EXPECT_EQ(creatureProblem, QString());
        }
        for (const QString& problem : {classProblem, creatureProblem}) {
            if (!problem.isEmpty()) {
                EXPECT_TRUE(problem.startsWith(QStringLiteral("The name \"") + name + u'"')) << problem.toStdString();
                EXPECT_TRUE(problem.contains(QStringLiteral("mark their sections"))) << problem.toStdString();
            }
        }
    }
    // The readers are put to the test: a list's own end, and a section the readers look for from
    // the top, break the files that list them; plain names read back.
    for (const char* unreadable : {"FavoredClassEnd", "SLAclassListEnd", "NotesStart", "SpellListStart"})
        EXPECT_TRUE(classUnreadables.contains(QString::fromLatin1(unreadable))) << unreadable;
    EXPECT_TRUE(creatureUnreadables.contains(QStringLiteral("SpecialAbilitiesStart")));
    for (const QString& name : plain) {
        EXPECT_FALSE(classUnreadables.contains(name)) << name.toStdString();
        EXPECT_FALSE(creatureUnreadables.contains(name)) << name.toStdString();
    }
}

// Whether a file found as a class file holds a class, judged by its kind line alone (the first line
// that does not begin with "#", taken whole): a class only when that line names a kind of class
// exactly, whatever the line ends; an empty file, a file of comments and a kind line that names no
// kind are told apart, the last with the line and its number.
TEST(RulesFileClassKind, AClassFileHoldsAClassOnlyWhenItsKindLineNamesOne)
{
    using Verdict = RulesFile::ClassKindLine::Verdict;
    const auto cr = [](const QStringList& lines) {
        QByteArray out;
        for (const QString& l : lines)
            out += l.toLatin1() + '\r';
        return out;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        Verdict verdict;
        QString line;
        qint64 number;
    };
    const QByteArray nuls(100, '\0');
    const Case cases[] = {
        {"a kind line and a hit die", cr({"StandardCharacterClass", "HitDieStart", "8", "HitDieEnd"}), Verdict::Class,
         "StandardCharacterClass", 1},
        {"a kind line alone, no line end", "StandardCharacterClass", Verdict::Class, "StandardCharacterClass", 1},
        {"the open content line, then a prestige class", cr({kOgc, "PrestigeCharacterClass"}), Verdict::Class,
         "PrestigeCharacterClass", 2},
        {"comments, then a creature class", cr({"#a", "#b", "CreatureClass", "SizeAbilityAdjustmentStart"}),
         Verdict::Class, "CreatureClass", 3},
        {"lines ended by LF", "#a\nStandardCharacterClass\nHitDieStart\n8\n", Verdict::Class, "StandardCharacterClass", 2},
        {"lines ended by CR LF", "#a\r\nCreatureClass\r\nHitDieStart\r\n", Verdict::Class, "CreatureClass", 2},
        {"a comment below the kind line", cr({"StandardCharacterClass", "#later"}), Verdict::Class,
         "StandardCharacterClass", 1},
        {"no bytes", "", Verdict::Empty, "", 0},
        {"blank lines", "\r\r   \r\t\r\n", Verdict::Empty, "", 0},
        {"comments only", cr({kOgc, "#HitDieStart"}), Verdict::CommentsOnly, "", 0},
        {"comments without a line end", "#one\r#two", Verdict::CommentsOnly, "", 0},
        {"a misspelt kind", cr({"StandardCharacterClas", "HitDieStart", "8"}), Verdict::NoKind, "StandardCharacterClas", 1},
        {"a blank after the kind", cr({kOgc, "StandardCharacterClass ", "HitDieStart"}), Verdict::NoKind,
         "StandardCharacterClass ", 2},
        {"a blank before the kind", cr({" CreatureClass"}), Verdict::NoKind, " CreatureClass", 1},
        {"a tab after the kind", cr({"CreatureClass\t"}), Verdict::NoKind, "CreatureClass\t", 1},
        {"letter case counts", cr({"standardcharacterclass", "HitDieStart"}), Verdict::NoKind, "standardcharacterclass", 1},
        {"text", cr({"Hello there", "HitDieStart", "8", "HitDieEnd"}), Verdict::NoKind, "Hello there", 1},
        {"a blank line before the kind line", cr({"", "StandardCharacterClass", "HitDieStart"}), Verdict::NoKind, "", 1},
        {"a blank line after the comments", cr({"#a", "", "CreatureClass"}), Verdict::NoKind, "", 2},
        {"a comment and blank lines", cr({"#a", ""}), Verdict::NoKind, "", 2},
        {"a race file's type line", cr({"RaceFile", "Humanoid", "HitDieStart"}), Verdict::NoKind, "RaceFile", 1},
        {"a kind word below other text", cr({"Notes", "StandardCharacterClass"}), Verdict::NoKind, "Notes", 1},
        {"NUL bytes before the kind line", nuls + cr({"StandardCharacterClass", "HitDieStart"}), Verdict::NoKind,
         QString(100, QChar(0)) + QStringLiteral("StandardCharacterClass"), 1},
        {"NUL bytes before the comment line", nuls + cr({kOgc, "StandardCharacterClass"}), Verdict::NoKind,
         QString(100, QChar(0)) + kOgc, 1},
        {"a line of NUL bytes", nuls + '\r' + cr({"StandardCharacterClass"}), Verdict::NoKind, QString(100, QChar(0)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RulesFile::ClassKindLine found = RulesFile::ReadClassKindLine(c.bytes);
        EXPECT_EQ(found.verdict, c.verdict);
        EXPECT_EQ(found.line, c.line);
        EXPECT_EQ(found.number, c.number);
    }
}

TEST(ShippedClassFilesCorpus, EveryShippedClassAndCreatureClassFileNamesItsKind)
{
    int files = 0;
    for (const char* folder : {"/OakenmirrorData/ClassFiles", "/OakenmirrorData/CreatureClassFiles"}) {
        QDirIterator it(TestEnv::ShippedAppFolder() + QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            SCOPED_TRACE(path.toStdString());
            const RulesFile::ClassKindLine kind = RulesFile::ReadClassKindLine(TestEnv::ReadFile(path));
            EXPECT_EQ(kind.verdict, RulesFile::ClassKindLine::Verdict::Class);
            EXPECT_EQ(kind.line, QString::fromLatin1(std::string_view(folder).ends_with("CreatureClassFiles")
                                                         ? "CreatureClass"
                                                         : "StandardCharacterClass"));
            ++files;
        }
    }
    EXPECT_GE(files, 20);
}
