// The section scanner and writer every sectioned file shares: dispatch on whole opening lines, the
// four section shapes, repetition, stopping early, the end of the input bounding every read (from a
// stream and from lines in memory alike), and the writer's lines and bytes.
#include "rulesdata/Sections.h"

#include "RulesDataTestEnv.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Sections;

namespace {

// What the steps act on in these tests. The handlers only append to it, so comparing `calls` once
// checks which sections were applied, in what order and with which lines.
struct Recorder {
    QStringList calls; // "<step>:<line>|<line>|..."
    bool listsWanted = true;
};

// The step number is a template argument, so each instance is a plain function whose address fits
// the table. Lines a and b given to Record<1> add "1:a|b"; no lines and one empty line both add
// "1:", so that result does not tell these two apart.
template <int Step>
void Record(Recorder& r, const QStringList& lines)
{
    r.calls << QString::number(Step) + u':' + lines.join(u'|');
}

// The condition MaybeStart hangs on: when it gives false, the scanner passes over that opening
// line like any unknown line.
bool ListsWanted(const Recorder& r) { return r.listsWanted; }

// The number before the handler is how many lines a Values section takes or how many rows
// FirstRows keeps; List and Lone leave it 0. ValueStart names no closing line, so "ValueEnd" in
// the cases below is an ordinary line to the scanner.
constexpr SectionStep<Recorder> kSteps[] = {
    {u"ListStart", Shape::List, u"ListEnd", 0, &Record<1>},
    {u"ValueStart", Shape::Values, {}, 2, &Record<2>},
    {u"Switch", Shape::Lone, {}, 0, &Record<3>},
    {u"RowsStart", Shape::FirstRows, u"RowsEnd", 3, &Record<4>},
    {u"MaybeStart", Shape::List, u"MaybeEnd", 0, &Record<5>, &ListsWanted},
};

TextInputStream_QZ Stream(const QStringList& lines, bool finalLineEnd = true)
{
    QByteArray bytes = lines.join(QChar(13)).toLatin1();
    // An empty list gives no bytes at all: a CR here would turn the empty file into a file of one
    // blank line.
    if (finalLineEnd && !lines.isEmpty())
        bytes += '\r';
    return TextInputStream_QZ(bytes);
}

struct Case {
    const char* what;
    QStringList file;
    QStringList expected;
    bool listsWanted = true;
};

} // namespace

TEST(SectionScanner, DispatchesEachSectionByItsShape)
{
    // In the fourth-row case the scanner keeps r1 to r3, then reads one more line where RowsEnd
    // would stand. That line is Switch and is swallowed; RowsEnd then passes as an unknown line,
    // and only the last Switch yields "3:". With r4 in that place, r4 is swallowed and the Switch
    // after it is applied.
    const Case cases[] = {
        {"a list section hands over its lines, in any order with others",
         {"Kind", "Switch", "ListStart", "a", "b", "ListEnd", "ValueStart", "1", "2", "ValueEnd"},
         {"3:", "1:a|b", "2:1|2"}},
        {"a section that stands twice is applied twice",
         {"ListStart", "a", "ListEnd", "ListStart", "b", "ListEnd"},
         {"1:a", "1:b"}},
        {"an empty list section hands over no lines", {"ListStart", "ListEnd"}, {"1:"}},
        {"an opening line inside a list is one of its lines",
         {"ListStart", "Switch", "ValueStart", "ListEnd", "Switch"},
         {"1:Switch|ValueStart", "3:"}},
        {"opening lines match whole lines only, letter case respected",
         {"ListStart ", " Switch", "switch", "ListStart2", "Switch"},
         {"3:"}},
        {"a value section reads its count and leaves the rest to the loop",
         {"ValueStart", "x", "Switch", "ValueEnd", "Switch"},
         {"2:x|Switch", "3:"}},
        {"a value section takes the closing line when it has fewer lines",
         {"ValueStart", "x", "ValueEnd", "Switch"},
         {"2:x|ValueEnd", "3:"}},
        {"first rows: a short section ends at its closing line",
         {"RowsStart", "r1", "r2", "RowsEnd", "Switch"},
         {"4:r1|r2", "3:"}},
        {"first rows: three rows consume the closing line after them",
         {"RowsStart", "r1", "r2", "r3", "RowsEnd", "Switch"},
         {"4:r1|r2|r3", "3:"}},
        {"first rows: a fourth row is dropped, even one that would open a section",
         {"RowsStart", "r1", "r2", "r3", "Switch", "RowsEnd", "Switch"},
         {"4:r1|r2|r3", "3:"}},
        {"first rows: the rows after the fourth come back to the loop",
         {"RowsStart", "r1", "r2", "r3", "r4", "Switch", "RowsEnd"},
         {"4:r1|r2|r3", "3:"}},
        {"a section not wanted now opens nothing: its lines pass through the loop",
         {"MaybeStart", "Switch", "MaybeEnd", "Switch"},
         {"3:", "3:"}, false},
        {"the same section wanted is read as a list", {"MaybeStart", "Switch", "MaybeEnd"}, {"5:Switch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        r.listsWanted = c.listsWanted;
        TextInputStream_QZ in = Stream(c.file);
        ReadSections(in, kSteps, r);
        EXPECT_EQ(r.calls, c.expected);
        EXPECT_TRUE(in.AtEOF());

        Recorder fromLines;
        fromLines.listsWanted = c.listsWanted;
        LineCursor cursor(c.file);
        ReadSections(cursor, kSteps, fromLines);
        EXPECT_EQ(fromLines.calls, c.expected) << "from lines in memory";
        EXPECT_TRUE(cursor.AtEOF());
    }
}

TEST(SectionScanner, EveryReadStopsAtTheEndOfTheFile)
{
    // A value section hands over its full count: ValueStart with only x after it takes two lines,
    // x and an empty one, which join to "2:x|". A list hands over just what is there, and is
    // applied even when that is nothing.
    const Case cases[] = {
        {"a list without its closing line ends at the end of the file", {"ListStart", "a", "b"}, {"1:a|b"}},
        {"a list opened on the last line is empty", {"Switch", "ListStart"}, {"3:", "1:"}},
        {"a value section past the end reads empty lines", {"ValueStart", "x"}, {"2:x|"}},
        {"first rows without a closing line end there", {"RowsStart", "r1"}, {"4:r1"}},
        {"a file of one lone line", {"Switch"}, {"3:"}},
        {"an empty file", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The CR after the last line must not count as a further blank line; otherwise the open
        // list would gain an empty entry and give "1:a|b|".
        for (bool finalLineEnd : {true, false}) {
            Recorder r;
            TextInputStream_QZ in = Stream(c.file, finalLineEnd);
            ReadSections(in, kSteps, r);
            EXPECT_EQ(r.calls, c.expected);
        }
        Recorder fromLines;
        LineCursor cursor(c.file);
        ReadSections(cursor, kSteps, fromLines);
        EXPECT_EQ(fromLines.calls, c.expected) << "from lines in memory";
    }
}

TEST(SectionScanner, AFileThatCannotBeReadReadsAsEmpty)
{
    Recorder r;
    TextInputStream_QZ in =
        InputOutput_Module::OpenAsTextFile_QZ(QStringLiteral("/nonexistent/folder/Fighter"), OutsideFiles::Kind::RulesData);
    ASSERT_FALSE(in.HasFile());
    ReadSections(in, kSteps, r);
    EXPECT_TRUE(r.calls.isEmpty());
}

TEST(SectionScanner, FieldsCountFromOneAndMissingOnesAreEmpty)
{
    // Field 2 stands between the two separators and is empty, while 0 and 4 lie outside the three
    // fields. All give an empty text, so a caller cannot tell an empty field from a missing one.
    const Fields f(QStringLiteral("a;;c"), u';');
    EXPECT_EQ(f(1), "a");
    EXPECT_EQ(f(2), "");
    EXPECT_EQ(f(3), "c");
    EXPECT_EQ(f(4), "");
    EXPECT_EQ(f(0), "");
}

TEST(SectionScanner, AFinishedReaderStopsRightAfterItsSection)
{
    Recorder r;
    TextInputStream_QZ in = Stream({"ListStart", "a", "ListEnd", "ListStart", "b", "ListEnd", "rest"});
    // The condition is false while no section has been applied and turns true once "1:a" is
    // recorded, so the second ListStart must not be consumed.
    ReadSections(in, kSteps, r, [](const Recorder& rec) { return !rec.calls.isEmpty(); });
    EXPECT_EQ(r.calls, QStringList{"1:a"});
    EXPECT_EQ(in.ReadLine(), "ListStart"); // the input is left right after the section

    Recorder never;
    LineCursor cursor({"ListStart", "a", "ListEnd", "ListStart", "b"});
    ReadSections(cursor, kSteps, never, [](const Recorder&) { return false; });
    EXPECT_EQ(never.calls, (QStringList{"1:a", "1:b"}));
}

TEST(SectionScanner, ReadUntilTellsWhichClosingLineEndedTheLines)
{
    // `by` is the index of the closing line in the list given to ReadUntil, or -1 when the input
    // ended first.
    struct UntilCase {
        const char* what;
        QStringList file;
        QStringList lines;
        int by;
        QString next; // the line read after
    };
    const UntilCase cases[] = {
        {"the first closing line", {"a", "b", "EndA", "c"}, {"a", "b"}, 0, "c"},
        {"the second closing line", {"a", "EndB", "EndA"}, {"a"}, 1, "EndA"},
        {"whole lines only", {"EndA ", "endb", "x"}, {"EndA ", "endb", "x"}, -1, ""},
        {"the end of the input", {"a"}, {"a"}, -1, ""},
        {"nothing at all", {}, {}, -1, ""},
    };
    for (const UntilCase& c : cases) {
        SCOPED_TRACE(c.what);
        LineCursor in(c.file);
        // The closing line met first in the input counts, not the one named first: with a, EndB,
        // EndA the lines end at EndB, `by` is 1 and EndA is still unread. The closing line itself
        // is consumed but left out of the lines.
        const Closed closed = ReadUntil(in, {u"EndA", u"EndB"});
        EXPECT_EQ(closed.lines, c.lines);
        EXPECT_EQ(closed.by, c.by);
        EXPECT_EQ(in.ReadLine(), c.next);
    }
}

TEST(SectionScanner, TheTypeLineIsTheFirstLineThatIsNoComment)
{
    // Only a # in the first column makes a comment. A blank line is none, so it ends the search
    // and is itself the answer: #x, blank, RaceFile gives an empty type, the same as a file of
    // comments alone.
    const struct {
        QStringList file;
        const char* type;
    } cases[] = {
        {{"#Open Gaming Content", "#x", "RaceFile", "#y"}, "RaceFile"},
        {{"StandardCharacterClass"}, "StandardCharacterClass"},
        {{"#only comments"}, ""},
        {{"#x", "", "RaceFile"}, ""},
        {{" #not a comment"}, " #not a comment"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        TextInputStream_QZ in = Stream(c.file);
        EXPECT_EQ(ReadTypeLine(in), QString::fromLatin1(c.type)) << c.file.join(u'|').toStdString();
    }
}

TEST(SectionScanner, LookingUpOneSectionInLines)
{
    // std::nullopt means the opening line does not stand in the lines; an empty list means it
    // does, but nothing follows before the closing line or the end.
    struct FindCase {
        const char* what;
        QStringList lines;
        std::optional<QStringList> section;
    };
    const FindCase cases[] = {
        {"closed section", {"RaceFile", "HitDieStart", "8", "HitDieEnd", "NotesStart", "x", "NotesEnd"}, QStringList{"8"}},
        {"end line missing: section ends at end of file", {"HitDieStart", "8", "NotesStart"}, QStringList{"8", "NotesStart"}},
        {"start line last: empty section", {"RaceFile", "HitDieStart"}, QStringList{}},
        {"empty text: start then end", {"HitDieStart", "HitDieEnd"}, QStringList{}},
        {"only whole lines match", {" HitDieStart", "HitDieStart ", "hitdiestart", "x"}, std::nullopt},
        {"first occurrence", {"HitDieStart", "6", "HitDieEnd", "HitDieStart", "8", "HitDieEnd"}, QStringList{"6"}},
        {"missing", {"RaceFile"}, std::nullopt},
        {"no lines", {}, std::nullopt},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindSection(c.lines, u"HitDieStart", u"HitDieEnd"), c.section);
    }
    const QStringList skills{"StartClassSkills", "Climb", "Jump", "EndClassSkills"};
    EXPECT_EQ(FindSection(skills, u"StartClassSkills", u"EndClassSkills"), (QStringList{"Climb", "Jump"}));
    // Asked for two lines with one left, ValueLines fills up with an empty one. As with
    // FindSection the first opening line wins, so the next check gives 4 and not 6.
    EXPECT_EQ(ValueLines({"SkillPointsStart", "4"}, u"SkillPointsStart", 2), (QStringList{"4", ""}));
    EXPECT_EQ(ValueLines({"x", "SkillPointsStart", "4", "SkillPointsStart", "6"}, u"SkillPointsStart", 1),
              QStringList{"4"});
    EXPECT_EQ(ValueLines({"x"}, u"SkillPointsStart", 1), std::nullopt);
    EXPECT_TRUE(HasLine({"HitDieEnd", "MonkWISmodACcheck"}, u"MonkWISmodACcheck"));
    EXPECT_FALSE(HasLine({"NoMonkWISmodACcheck"}, u"MonkWISmodACcheck"));

    EXPECT_EQ(Field(QStringLiteral("1;Darkvision"), u';', 2), QStringLiteral("Darkvision"));
    EXPECT_EQ(Field(QStringLiteral("1"), u';', 3), QString());
}

TEST(SectionWriter, WritesSectionsRowsAndTextsThatReadBack)
{
    // TerminatedRow puts its separator after the last cell too, and an empty cell keeps its own:
    // Ann, empty, Bob gives three separators, two of them adjacent. Row puts separators only
    // between cells. In Text, CR, LF and CR LF each end one line.
    Writer out;
    out.Line(QStringLiteral("RaceFile"))
        .Section(u"HitDieStart", {"8"}, u"HitDieEnd")
        .RowSection(u"VisionStart", {{"1", "Darkvision", "60"}, {"2", "Low-light"}}, u';', u"VisionEnd")
        .Row({"X", "STR", "Climb"}, u',')
        .TerminatedRow({"Ann", "", "Bob"}, QChar(0x222B))
        .Section(u"NotesStart", {}, u"NotesEnd")
        .Text(QStringLiteral("Caf\u00e9\rsecond\nthird\r\n"))
        .Text(QString());
    const QStringList expected{"RaceFile",   "HitDieStart",
                               "8",          "HitDieEnd",
                               "VisionStart", "1;Darkvision;60",
                               "2;Low-light", "VisionEnd",
                               "X,STR,Climb", QStringLiteral("Ann\u222B\u222BBob\u222B"),
                               "NotesStart", "NotesEnd",
                               QStringLiteral("Caf\u00e9"), "second",
                               "third",      ""};
    EXPECT_EQ(out.Result(), expected);

    // MacRoman, a CR after every line, the last one too.
    const QByteArray bytes = out.Bytes();
    EXPECT_TRUE(bytes.startsWith("RaceFile\rHitDieStart\r8\rHitDieEnd\rVisionStart\r1;Darkvision;60\r"));
    // The literal is split because a hex escape takes every hex digit after it: the B of Bob would
    // otherwise be read as part of \xBA.
    EXPECT_TRUE(bytes.contains("Ann\xBA\xBA" "Bob\xBA\r"));
    EXPECT_TRUE(bytes.endsWith("Caf\x8E\rsecond\rthird\r\r"));
    EXPECT_EQ(bytes.count('\r'), expected.size());

    // What was written reads back through the scanner.
    TextInputStream_QZ in(bytes);
    EXPECT_EQ(ReadTypeLine(in), "RaceFile");
    EXPECT_EQ(ValueLines(expected, u"HitDieStart", 1), QStringList{"8"});
    EXPECT_EQ(FindSection(expected, u"VisionStart", u"VisionEnd"), (QStringList{"1;Darkvision;60", "2;Low-light"}));
    EXPECT_EQ(FindSection(expected, u"NotesStart", u"NotesEnd"), QStringList{});
}

TEST(SectionWriter, MultiLineTextsRoundTrip)
{
    // These texts hold CR alone, because lines are joined again with CR: a text with LF would come
    // back changed. "\r" and the empty text must stay apart, so the empty one gives no lines.
    for (const QString& text : {QStringLiteral("a\rb\r\rc"), QStringLiteral("one"), QStringLiteral("\r"), QString()})
        EXPECT_EQ(LinesToText(TextToLines(text)), text) << text.toStdString();
    EXPECT_TRUE(TextToLines(QString()).isEmpty());
    EXPECT_EQ(TextToLines(QStringLiteral("a\nb\r\nc")), (QStringList{"a", "b", "c"}));
}

TEST_F(RulesDataTest, SavingReplacesTheFileWholeOrNotAtAll)
{
    const QString path = DataDir() + QStringLiteral("/RaceFiles/Elf");
    ASSERT_TRUE(Writer().Lines({kOgc, "RaceFile", "Fey"}).Save(path));
    EXPECT_EQ(TestEnv::ReadFile(path), CrLines({kOgc, "RaceFile", "Fey"}));
    // A ":" path names a file under the application folder.
    ASSERT_TRUE(Writer().Line(QStringLiteral("RaceFile")).Save(QStringLiteral(":OakenmirrorData:RaceFiles:Gnome")));
    EXPECT_EQ(TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Gnome")), CrLines({"RaceFile"}));
    // A target whose folder cannot exist (a file stands where the folder should be) fails and says so.
    EXPECT_FALSE(Writer().Line(QStringLiteral("RaceFile")).Save(path + QStringLiteral("/Sub")));
    // The failed save needed Elf to be a folder, and Elf is a file; its content must be as it was
    // before.
    EXPECT_EQ(TestEnv::ReadFile(path), CrLines({kOgc, "RaceFile", "Fey"}));
    EXPECT_FALSE(Writer().Line(QStringLiteral("RaceFile")).Save(QString()));
}
