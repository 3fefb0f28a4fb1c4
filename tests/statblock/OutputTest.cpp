// The stat block text leaving the program: the styled file a word processor opens, written safely,
// and the printed pages (recorded exactly on a recording surface).
#include "StatBlockFixtures.h"

#include "common/RecordingSurface.h"
#include "statblock/StatBlockOutput.h"
#include "statblock/StatBlockStyles.h"

#include <QFile>
#include <QFont>

#include <csignal>
#include <sys/resource.h>

using namespace StatBlockOutput;
using namespace Qt::StringLiterals;

namespace {

StyledText Sample()
{
    StyledText t;
    t.Append(u"Aldric, male human Ftr1: "_s, RunStyle::Bold);
    t.Append(u"CR 1; hp 12."_s, RunStyle::Plain);
    t.Append(QString(kCR), RunStyle::Plain);
    t.Append(u"   Skills:  "_s, RunStyle::Italic);
    t.Append(u"Climb +7; "_s, RunStyle::Plain);
    return t;
}

// `n` plain lines "line 1", "line 2", ...
StyledText NumberedLines(int n, const QString& prefix = u"line "_s)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << prefix + QString::number(i);
    StyledText t;
    t.Append(lines.join(kCR), RunStyle::Plain);
    return t;
}

// The recorded texts as "x,baseline text" per page.
std::vector<QStringList> Pages(const RecordingSurface& surface)
{
    std::vector<QStringList> pages(1);
    for (const RecordingSurface::Call& c : surface.calls) {
        if (c.kind == RecordingSurface::Kind::NewPage)
            pages.emplace_back();
        else if (c.kind == RecordingSurface::Kind::Text)
            pages.back() << QString::number(c.from.x()) + u',' + QString::number(c.from.y()) + u' ' + c.text;
    }
    return pages;
}

const PrintSetup kSetup{u"Geneva"_s, 10, 540};

} // namespace

class OutputTest : public OakTest {};

TEST_F(OutputTest, SavedAsAStyledDocument)
{
    QFont font(u"Geneva"_s);
    font.setPixelSize(10);
    const QString html = appDir.path() + u"/Aldric.html"_s;
    ASSERT_TRUE(SaveSB(html, Sample(), font));
    const QString saved = QString::fromUtf8(TestEnv::ReadFile(html));
    EXPECT_TRUE(saved.contains(u"font-weight:700; color:#000000;\">Aldric, male human Ftr1: </span>"_s)) << saved.toStdString();
    EXPECT_TRUE(saved.contains(u"font-style:italic; color:#000000;\">   Skills:  </span>"_s)) << saved.toStdString();
    EXPECT_TRUE(saved.contains(u"Climb +7; "_s));

    // Any other name gets an OpenDocument text, which a word processor opens by its content.
    const QString odt = appDir.path() + u"/Aldric"_s;
    TestEnv::WriteFile(odt, QByteArray(100000, 'x'));
    ASSERT_TRUE(SaveSB(odt, Sample(), font));
    const QByteArray bytes = TestEnv::ReadFile(odt);
    EXPECT_TRUE(bytes.startsWith("PK"));
    EXPECT_TRUE(bytes.contains("application/vnd.oasis.opendocument.text"));
    EXPECT_LT(bytes.size(), 100000) << "the old file is replaced, not written over";
    EXPECT_EQ(FormatFor(u"a.HTM"_s), QByteArray("HTML"));
    EXPECT_EQ(FormatFor(u"a.odt"_s), QByteArray("ODF"));
}

TEST_F(OutputTest, AFailedSaveKeepsTheOldFile)
{
    const QString path = appDir.path() + u"/Block.html"_s;
    TestEnv::WriteFile(path, "the old stat block");
    StyledText big;
    big.Append(QString(20000, u'x'), RunStyle::Plain);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = SaveSB(path, big, QFont(), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("the old stat block"));
    EXPECT_FALSE(SaveSB(appDir.path() + u"/no such folder/Block"_s, big, QFont()));
}

TEST(StatBlockPrint, StyledLinesFromThirtyDownAtTheFieldsWidth)
{
    RecordingSurface surface; // 560 x 738 at 72 dots per inch; characters half the font size wide
    PrintSB(Sample(), false, surface, kSetup);
    ASSERT_EQ(surface.Pages(), 1);
    const QStringList lines = surface.Lines();
    // Bold title, then the plain run on the same line; the next line 12.5 units down (rounded down).
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(u"text 0,40 \"Aldric, male human Ftr1: \" Geneva 10 bold"_s))
        << lines[0].toStdString();
    EXPECT_EQ(Pages(surface)[0], (QStringList{u"0,40 Aldric, male human Ftr1: "_s, u"125,40 CR 1; hp 12."_s,
                                              u"0,52    Skills:  "_s, u"60,52 Climb +7; "_s}));
    bool italic = false;
    for (const RecordingSurface::Call& c : surface.calls)
        if (c.kind == RecordingSurface::Kind::Text && c.text.contains(u"Skills"_s))
            italic = c.font.italic && !c.font.bold;
    EXPECT_TRUE(italic);
}

TEST(StatBlockPrint, LongTextGoesOnNewPagesAndNothingFallsOffTheBottom)
{
    RecordingSurface surface;
    PrintSB(NumberedLines(100), false, surface, kSetup);
    // 12 units a line from 30 down to 738: 59 lines a page.
    const std::vector<QStringList> pages = Pages(surface);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 59);
    EXPECT_EQ(pages[0].first(), u"0,40 line 1"_s);
    EXPECT_EQ(pages[1].first(), u"0,40 line 60"_s);
    for (const RecordingSurface::Call& c : surface.calls)
        if (c.kind == RecordingSurface::Kind::Text)
            EXPECT_LE(c.from.y() - 10 + 12, 738);
    EXPECT_NE(surface.calls.back().kind, RecordingSurface::Kind::NewPage);
}

TEST(StatBlockPrint, LinesBreakWhereTheFieldBrokeThemAndEndOnThePaper)
{
    // The field wrapped the line before "fox" and before "dog" (styles change inside the lines).
    StyledText text;
    text.Append(u"the quick brown "_s, RunStyle::Plain);
    text.Append(u"fox jumps"_s, RunStyle::Bold);
    text.Append(u" over the lazy dog"_s, RunStyle::Plain);
    PrintSetup setup = kSetup;
    setup.softWraps = {16, 40};
    RecordingSurface wrapped;
    PrintSB(text, false, wrapped, setup);
    EXPECT_EQ(Pages(wrapped)[0], (QStringList{u"0,40 the quick brown "_s, u"0,52 fox jumps"_s, u"45,52  over the lazy "_s,
                                              u"0,64 dog"_s}));

    // Lines as wide as the field fit the paper: printed in the field's size.
    StyledText wide;
    wide.Append(QString(108, u'w'), RunStyle::Plain); // 540 units at 10
    RecordingSurface fits;
    PrintSB(wide, false, fits, kSetup);
    EXPECT_EQ(fits.calls.back().font.size, 10);

    // A field wider than the paper (1000 points on 560) prints smaller, with its own line breaks;
    // and a line wider than the field (a measure of its own) is made to fit as well.
    struct Case {
        const char* what;
        int fieldWidth;
        int characters;
        int size;
    };
    for (const Case& c : {Case{"a wide field", 1000, 190, 5}, Case{"a line wider than its field", 540, 150, 7}}) {
        SCOPED_TRACE(c.what);
        StyledText line;
        line.Append(QString(c.characters, u'w') + kCR + u"short"_s, RunStyle::Plain);
        RecordingSurface surface;
        PrintSB(line, false, surface, {u"Geneva"_s, 10, c.fieldWidth});
        const std::vector<QStringList> pages = Pages(surface);
        ASSERT_EQ(pages[0].size(), 2);
        EXPECT_EQ(pages[0][0].section(u' ', 1), QString(c.characters, u'w'));
        for (const RecordingSurface::Call& call : surface.calls) {
            EXPECT_EQ(call.font.size, c.size);
            EXPECT_LE(call.from.x() + call.text.size() * (call.font.size / 2), 560);
        }
    }
}

TEST(StatBlockPrint, AllCharactersPrintsEachStandardBlockFromANewPage)
{
    StyledText three;
    for (const char* name : {"Ana", "Bo", "Cy"}) {
        StyledText block = NumberedLines(3, QString::fromLatin1(name) + u' ');
        block.Append(StatBlock::kBlockSeparator, RunStyle::Plain);
        three.Append(block);
    }
    RecordingSurface each;
    PrintSB(three, true, each, kSetup);
    const std::vector<QStringList> pages = Pages(each);
    ASSERT_EQ(pages.size(), 3u); // no blank page after the last
    EXPECT_EQ(pages[0].first(), u"0,40 Ana 1"_s);
    EXPECT_EQ(pages[1].first(), u"0,40 Bo 1"_s);
    EXPECT_EQ(pages[2].first(), u"0,40 Cy 1"_s);

    // A block that fills its page exactly starts no blank page for the separator's empty lines.
    StyledText full = NumberedLines(59);
    full.Append(StatBlock::kBlockSeparator, RunStyle::Plain);
    RecordingSurface exactly;
    PrintSB(full, true, exactly, kSetup);
    EXPECT_EQ(exactly.Pages(), 1);

    // Made from one sheet at a time, the blocks print one after the other.
    RecordingSurface together;
    PrintSB(three, false, together, kSetup);
    EXPECT_EQ(together.Pages(), 1);

    // Styled blocks hold no separator: one continuous run.
    StyledText styled = NumberedLines(3);
    styled.Append(u"\r\r"_s, RunStyle::Plain);
    styled.Append(NumberedLines(3));
    RecordingSurface one;
    PrintSB(styled, true, one, kSetup);
    EXPECT_EQ(one.Pages(), 1);

    // Pages asked for and copies.
    RecordingSurface second;
    PrintSB(three, true, second, kSetup, 2, 2);
    ASSERT_EQ(Pages(second).size(), 1u);
    EXPECT_EQ(Pages(second)[0].first(), u"0,40 Bo 1"_s);
    RecordingSurface copies;
    PrintSB(three, true, copies, kSetup, 0, 0, 2);
    EXPECT_EQ(copies.Pages(), 6);
}

TEST(StatBlockPrint, AnEmptyTextPrintsNothing)
{
    RecordingSurface surface;
    PrintSB(StyledText(), true, surface, kSetup);
    StyledText blank;
    blank.Append(u"\r\t\r\r"_s, RunStyle::Plain);
    PrintSB(blank, true, surface, kSetup);
    EXPECT_TRUE(surface.calls.empty());
}
