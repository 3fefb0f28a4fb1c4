// The race file reader: line ends, line kinds, the wanted count and the text encoding, and the
// shared PCGen race files read in full at the record level.
#include "pcgenimport/RaceFileReader.h"

#include "common/TestEnv.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// GoogleTest finds a printer through the namespace of the argument's type. QString lives in the
// global namespace, so this function has to stay outside the unnamed namespace below. Inside it,
// failed comparisons would no longer show the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using RaceFileReader::LineKind;

// The names of the races `bytes` hands on for `wanted`.
QStringList Names(const QByteArray& bytes, int wanted)
{
    // The bytes are read twice: once with a callback that collects names, once with an empty
    // callback that only counts. Both returned counts must equal the number of names, so every
    // test that goes through this helper checks the return value as well.
    QStringList names;
    const int count = RaceFileReader::Read(bytes, wanted, [&](const CharacterRec& r) { names << r.MainName; });
    EXPECT_EQ(count, names.size());
    EXPECT_EQ(RaceFileReader::Read(bytes, wanted, {}), names.size()) << "counting agrees with reading";
    return names;
}

TEST(RaceFileReaderTest, LineKinds)
{
    // KindOf gets one decoded line without its line end. The tags are matched with their case, so
    // the lower-case source tag falls through to Race, as does any other text that is not blank, a
    // comment, a source line or a change.
    struct Case {
        const char* line;
        LineKind kind;
    };
    const Case cases[] = {
        {"# comment", LineKind::Comment},
        {"###Block: A", LineKind::Comment},
        {"SOURCELONG:System Reference Document|SOURCESHORT:SRD", LineKind::Source},
        {"SOURCESHORT:SRD", LineKind::Race}, // only the long source tag marks a source line
        {"sourcelong:x", LineKind::Race},
        {"", LineKind::Blank},
        {" \t \t", LineKind::Blank},
        {"Psicrystal (Artiste).MOD\t\tMONSTERCLASS:Construct (Psicrystal):1", LineKind::Change},
        {"Gargoyle.COPY=Kapoacinth", LineKind::Change},
        {"Elf.FORGET", LineKind::Change},
        {"Elf\tSA:x.MOD", LineKind::Race}, // only the name field tells
        {"Human\tFAVCLASS:Any", LineKind::Race},
        {"\tSIZE:M", LineKind::Race}, // a race without a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RaceFileReader::KindOf(QString::fromUtf8(c.line)), c.kind);
    }
}

TEST(RaceFileReaderTest, CrLfAndCrLfEachEndOneLine)
{
    // A ends with a lone CR, B with a lone LF, C and D with the pair. The second read below ends
    // its last line with the end of the bytes, and its sizes show that SIZE:S stays with A and
    // does not run on into B.
    const QByteArray bytes = "A\tSIZE:S\rB\nC\r\nD\r\n";
    EXPECT_EQ(Names(bytes, 10), (QStringList{"A", "B", "C", "D"}));
    QStringList sizes;
    RaceFileReader::Read("A\tSIZE:S\rB\tSIZE:L", 10, [&](const CharacterRec& r) { sizes << r.Size; });
    EXPECT_EQ(sizes, (QStringList{"Small", "Large"}));
}

// The outcomes for a count of 0 or less fit a stop test made after a line has been handled, not
// before the first one. With 0 wanted, a leading comment ends the reading with no race, while a
// leading race is still handed on. A count of -3 behaves like 0.
TEST(RaceFileReaderTest, TheWantedCountStopsTheReading)
{
    const QByteArray file = "# races\nOne\nTwo\n\nThree\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        int wanted;
        QStringList names;
    };
    const Case cases[] = {
        {"the first two race lines", file, 2, {"One", "Two"}},
        {"fewer races than wanted", file, 10, {"One", "Two", "Three"}},
        {"none wanted, first line a comment", file, 0, {}},
        {"none wanted, first line a race", "One\nTwo\n", 0, {"One"}},
        {"negative, first line a race", "One\nTwo\n", -3, {"One"}},
        {"an empty file", "", 1, {}},
        {"a trailing blank line is no race", "One\n\n", 10, {"One"}},
        {"no line end at all", "Solo\tSIZE:M", 10, {"Solo"}},
        {"change lines are no races", "X.MOD\tSIZE:M\nA.COPY=B\nOne\n", 1, {"One"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(c.bytes, c.wanted), c.names);
    }
}

TEST(RaceFileReaderTest, TextIsUtf8WhenValidElseMacRoman)
{
    // "é" in UTF-8 (C3 A9); in MacRoman 0x8E is "é" too.
    EXPECT_EQ(Names("Caf\xC3\xA9\n", 1), QStringList{QString::fromUtf8("Caf\xC3\xA9")});
    // A lone 0x8E is a continuation byte and cannot follow "f" in UTF-8, so these bytes are not
    // valid UTF-8 and the MacRoman reading applies.
    EXPECT_EQ(Names("Caf\x8E\n", 1), QStringList{QString::fromUtf8("Caf\xC3\xA9")});
    // The sheet takes the plain form of a character its file would write so ("\u00D7" as "x", a
    // zero-width space left out); one with no plain form stays, to be named when the sheet is saved.
    EXPECT_EQ(Names("Half\xC3\x97Orc\xE2\x80\x8B\n", 1), QStringList{QStringLiteral("HalfxOrc")});
    // The literal is in two parts because a \x escape takes every hex digit after it, and the "a"
    // of "ar" is one.
    EXPECT_EQ(Names("\xD0\x96" "ar\n", 1), QStringList{QString::fromUtf8("\xD0\x96" "ar")});
}

TEST(RaceFileReaderTest, NoControlCharacterReachesANameOrAValue)
{
    using namespace std::string_literals;
    // The bytes are a std::string built with the s suffix, which keeps the literal's full length.
    // A plain char pointer would end at the first NUL and the rows would test nothing.
    struct Case {
        const char* what;
        std::string bytes;
        QStringList names;
        const char* abilities; // the first race's special abilities
    };
    // In the row with controls inside a name, the NUL, the escape and the DEL go, but the
    // printable "[31m" after the escape stays, giving "Foo[31m". In its SA value the 0x01 goes and
    // the comma becomes a CR, so "a\x01b,c" ends as "ab\rc".
    const Case cases[] = {
        {"a line of NULs is blank", "\0\0\0\0\nOne\n"s, {"One"}, ""},
        {"NULs, blanks and tabs are blank", "\0 \0\t\0\r\nOne\r\n"s, {"One"}, ""},
        {"NULs only", "\0\0\0"s, {}, ""},
        {"controls inside a name go", "Fo\0o\x1B[31m\x7F\tSA:a\x01" "b,c\n"s, {"Foo[31m"}, "ab\rc"},
        {"a byte-order mark before a comment", "\xEF\xBB\xBF# races\nOne\n"s, {"One"}, ""},
        {"a UTF-8 next-line control", "Caf\xC3\xA9\xC2\x85\tSA:x\n"s, {QString::fromUtf8("Caf\xC3\xA9")}, "x"},
        {"a line separator", "A\xE2\x80\xA8" "B\n"s, {"AB"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = QByteArray::fromStdString(c.bytes);
        EXPECT_EQ(Names(bytes, 10), c.names);
        // Stays empty when no race is handed on, which is what the row with only NULs expects.
        QString abilities;
        RaceFileReader::Read(bytes, 1, [&](const CharacterRec& r) { abilities = r.SpecialAbilities; });
        EXPECT_EQ(abilities, QString::fromLatin1(c.abilities));
    }
    EXPECT_EQ(RaceFileReader::KindOf(QString(3, QChar(0)) + QStringLiteral(" \t")), LineKind::Blank);
}

// ---- The shared PCGen race files ---------------------------------------------------------------

QByteArray Corpus(const char* file)
{
    return TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/pcgen-races/") + QString::fromLatin1(file));
}

std::vector<CharacterRec> ReadAll(const char* file)
{
    // The callback's record is copied into the vector, so the result does not depend on how long
    // the reader keeps its own. The largest int as wanted count means the reading ends with the
    // file.
    std::vector<CharacterRec> records;
    RaceFileReader::Read(Corpus(file), std::numeric_limits<int>::max(),
                         [&](const CharacterRec& r) { records.push_back(r); });
    return records;
}

TEST(RaceFileReaderCorpus, EveryRaceOfTheSharedFilesIsRead)
{
    struct Case {
        const char* file;
        int races;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"srd_races__phb.lst", 7, "Human", "Halfling"},
        {"srd_races_abc.lst", 43, "Aboleth", "Couatl"},
        {"rsrd_races__base.lst", 7, "Human", "Halfling"},
        {"rsrd_races_y_z.lst", 10, "Yeth Hound", "Zombie (Gray Render)"},
        {"msrd_races.lst", 63, "Ape", "Wyrm (Hatchling)"},
        {"rsrd_races.lst", 527, "Aboleth", "Dire Animal (Dire Rat)"},
        {"pcgen_ogc_races_psicrystals.lst", 0, nullptr, nullptr}, // changes of races only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = Corpus(c.file);
        // Without this check the file of changes only, which expects 0 races, would also pass if
        // no bytes had been read at all.
        ASSERT_FALSE(bytes.isEmpty());
        const std::vector<CharacterRec> records = ReadAll(c.file);
        // This has to end the test on a mismatch, because front() and back() below are undefined
        // on an empty vector. The file with 0 races leaves the loop before them for the same
        // reason.
        ASSERT_EQ(int(records.size()), c.races);
        if (c.races == 0)
            continue;
        EXPECT_EQ(records.front().MainName, QString::fromLatin1(c.first));
        EXPECT_EQ(records.back().MainName, QString::fromLatin1(c.last));
        for (const CharacterRec& r : records) {
            EXPECT_FALSE(r.MainName.isEmpty());
            // A name with ".MOD" in it would mean that a change line had been taken for a race.
            EXPECT_FALSE(r.MainName.contains(QStringLiteral(".MOD")));
        }
    }
}

const CharacterRec* Find(const std::vector<CharacterRec>& records, const QString& name)
{
    // The first match wins. The pointer points into the caller's vector, so it holds only while
    // that vector lives and is not changed; callers keep the vector in a named variable and test
    // for null before use.
    for (const CharacterRec& r : records)
        if (r.MainName == name)
            return &r;
    return nullptr;
}

TEST(RaceFileReaderTest, SelectedRacesOfTheSharedFilesCarryTheirFigures)
{
    const auto phb = ReadAll("srd_races__phb.lst");
    const CharacterRec* dwarf = Find(phb, "Dwarf");
    ASSERT_NE(dwarf, nullptr);
    EXPECT_EQ(dwarf->FavoredClass, "Fighter");
    EXPECT_EQ(dwarf->StartingFeats, 1);
    EXPECT_EQ(dwarf->Size, "Medium");
    EXPECT_EQ(dwarf->MovementModes, "Walk:20");
    EXPECT_EQ(dwarf->Vision, "Vision Modes: Darkvision (60')");
    // The record holds whole scores, not the bonuses of the race line.
    EXPECT_EQ(dwarf->CONattribute, 12);
    EXPECT_EQ(dwarf->CHAattribute, 8);
    EXPECT_EQ(dwarf->AutomaticLang, "Common,Dwarven");
    EXPECT_EQ(dwarf->RaceType, "Humanoid");
    EXPECT_EQ(dwarf->ChallengeRating, "1/2");
    EXPECT_TRUE(dwarf->SpecialAbilities.startsWith(QStringLiteral("Stonecunning\r+2 racial bonus")));

    const auto monsters = ReadAll("rsrd_races.lst");
    const CharacterRec* aboleth = Find(monsters, "Aboleth");
    ASSERT_NE(aboleth, nullptr);
    EXPECT_EQ(aboleth->Size, "Huge");
    // Lists inside one text field are parted by CR, while each movement mode keeps its distance
    // after a colon. The class with its level and the advancement figures further down are parted
    // by commas.
    EXPECT_EQ(aboleth->MovementModes, "Walk:10\rSwim:60");
    EXPECT_EQ(aboleth->ACNaturalArmor, 7);
    EXPECT_EQ(aboleth->STRattribute, 26);
    EXPECT_EQ(aboleth->CONattribute, 20);
    EXPECT_EQ(aboleth->NaturalAttack[0].Name, "Tentacle X4");
    EXPECT_EQ(aboleth->NaturalAttack[0].Damage, "1d6");
    EXPECT_EQ(aboleth->MonsterClass_Level, "Aberration,8");
    EXPECT_EQ(aboleth->RaceType, "Aberration");
    EXPECT_EQ(aboleth->HitDiceAdvancement, "16,24");
    EXPECT_EQ(aboleth->ChallengeRating, "7");
}

} // namespace
