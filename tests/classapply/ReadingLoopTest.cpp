// The reading loop every applier shares: dispatch on whole opening lines, the four section shapes,
// repetition, and the end of the file bounding every read.
#include "classapply/ReadingLoop.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace ClassApply;

namespace {

// Stands in for the character that sections are applied to. It keeps the steps in the order they
// ran, with the lines each was handed.
struct Recorder {
    QStringList calls; // "<step>:<line>|<line>|..."
    bool listsWanted = true;
};

// The number is a template argument, so each table entry gets a function of its own and the log
// shows which one ran. No lines and one empty line both log as "1:", so the log cannot tell them
// apart.
template <int Step>
void Record(Recorder& r, const QStringList& lines)
{
    r.calls << QString::number(Step) + u':' + lines.join(u'|');
}

bool ListsWanted(const Recorder& r) { return r.listsWanted; }

// An entry gives the opening line, the shape, the closing line, a line count, the step and, for
// the last one, a condition. The count matters to the values and first-rows shapes; a values
// section names no closing line because it reads by count alone.
constexpr SectionStep<Recorder> kSteps[] = {
    {u"ListStart", Shape::List, u"ListEnd", 0, &Record<1>},
    {u"ValueStart", Shape::Values, {}, 2, &Record<2>},
    {u"Switch", Shape::Lone, {}, 0, &Record<3>},
    {u"RowsStart", Shape::FirstRows, u"RowsEnd", 3, &Record<4>},
    {u"MaybeStart", Shape::List, u"MaybeEnd", 0, &Record<5>, &ListsWanted},
};

// Builds the file in memory with carriage returns between lines. An empty list gets no final line
// end, so it stays a file of no bytes instead of one blank line.
TextInputStream_QZ Stream(const QStringList& lines, bool finalLineEnd = true)
{
    QByteArray bytes = lines.join(QChar(13)).toLatin1();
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

TEST(ReadingLoop, DispatchesEachSectionByItsShape)
{
    // First rows take up to three rows and then one more line, whatever it is: with r1 to r4, r4
    // is swallowed and the Switch after it is dispatched. A values section takes exactly two
    // lines, even a closing or opening one; a ValueEnd left over matches no entry and is passed
    // by.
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
        // The condition is asked during reading, so it has to be set before ReadSections() runs.
        r.listsWanted = c.listsWanted;
        TextInputStream_QZ in = Stream(c.file);
        ReadSections(in, kSteps, r);
        EXPECT_EQ(r.calls, c.expected);
        // Lines that match nothing must be consumed too, or the loop would stop early.
        EXPECT_TRUE(in.AtEOF());
    }
}

TEST(ReadingLoop, EveryReadStopsAtTheEndOfTheFile)
{
    // The values section still hands over two lines when the file holds one: "x" and an empty
    // line, logged as "x|".
    const Case cases[] = {
        {"a list without its closing line ends at the end of the file", {"ListStart", "a", "b"}, {"1:a|b"}},
        {"a list opened on the last line is empty", {"Switch", "ListStart"}, {"3:", "1:"}},
        {"a value section past the end reads empty lines", {"ValueStart", "x"}, {"2:x|"}},
        {"first rows without a closing line end there", {"RowsStart", "r1"}, {"4:r1"}},
        {"a file of one lone line", {"Switch"}, {"3:"}},
        {"an empty file", {}, {}},
    };
    for (const Case& c : cases) {
        // The last line must be read the same whether or not a line end follows it, so both forms
        // share one expected log.
        for (bool finalLineEnd : {true, false}) {
            SCOPED_TRACE(c.what);
            Recorder r;
            TextInputStream_QZ in = Stream(c.file, finalLineEnd);
            ReadSections(in, kSteps, r);
            EXPECT_EQ(r.calls, c.expected);
        }
    }
}

TEST(ReadingLoop, AFileThatCannotBeReadReadsAsEmpty)
{
    Recorder r;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(QStringLiteral("/nonexistent/folder/Fighter"));
    // Without this check the test would say nothing if the path did open, since a file with no
    // known sections also leaves the log empty.
    ASSERT_FALSE(in.HasFile());
    ReadSections(in, kSteps, r);
    EXPECT_TRUE(r.calls.isEmpty());
}

TEST(ReadingLoop, FieldsCountFromOneAndMissingOnesAreEmpty)
{
    // The empty field in the middle keeps its place, so "c" is field 3 and not 2. Positions 0 and
    // 4 lie outside the fields and read as empty instead of failing.
    const Fields f(QStringLiteral("a;;c"), u';');
    EXPECT_EQ(f(1), "a");
    EXPECT_EQ(f(2), "");
    EXPECT_EQ(f(3), "c");
    EXPECT_EQ(f(4), "");
    EXPECT_EQ(f(0), "");
}
