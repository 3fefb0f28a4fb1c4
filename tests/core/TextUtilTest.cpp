#include "core/BoundedField.h"
#include "core/Exceptions.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <stdexcept>
#include <sys/resource.h>

TEST(Val, ReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"12", 12}, {"  7", 7}, {"\t+5", 5}, {"-3", -3},
        {"+8", 8}, {"3.5", 3.5}, {".5", 0.5}, {"5.", 5}, {"007", 7}, {"12abc", 12}, {"1e3", 1},
        {"- 3", 0}, {"2d6", 2}, {"-0.25x", -0.25},
        // Whole numbers of up to 15 digits and longer ones read alike.
        {"999999999999999", 999999999999999.0}, {"1234567890123456", 1234567890123456.0},
        {"-0000000000000000042", -42}, {"-0", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
    // Beyond the range of doubles: too large is infinity, too small is 0.
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");
    EXPECT_EQ(Val(tiny), 0.0);
    EXPECT_EQ(Val(QStringLiteral("-") + tiny), 0.0);
    EXPECT_EQ(Val(QStringLiteral("1") + QString(400, QLatin1Char('0'))), std::numeric_limits<double>::infinity());
}

// A number is read as the file that keeps it will hold it: a minus sign a rules text uses is a minus,
// a fraction is its value, a full-width digit its digit, and what a plain form makes of a text never
// changes the number it reads as, so a field's figures are the same before and after a save. A
// whole-number reading drops the fraction.
TEST(Val, ReadsEveryMinusSignAndTheSameNumberAsTheFileWillHold)
{
    struct Case { const char* text; double value; std::int32_t whole; };
    const Case cases[] = {
        {"\u22123", -3, -3}, {"\u20132", -2, -2}, {"\u20124", -4, -4}, {"\u20111", -1, -1}, {"\u20105", -5, -5},
        {"+\u22123", 0, 0}, {"\u2212\u22123", 0, 0}, {"\u2009\u22127", -7, -7}, {"\u2003 12", 12, 12},
        {"10\u00B2", 10, 10}, {"\u00B25", 2, 2}, {"3\u200B4", 3, 3},
        {"1\u20090", 1, 1}, {"\u200B5", 5, 5}, {"5\u0436", 5, 5}, {"\u04365", 0, 0}, {"12 \u0436", 12, 12},
        // A fraction, as typed and as its file holds it, alone or after a whole number.
        {"2\u00BD", 2.5, 2}, {"\u00BD", 0.5, 0}, {"2 \u00BD", 2.5, 2}, {"\u00BE", 0.75, 0}, {"\u215E", 0.875, 0},
        {"\u00BC", 0.25, 0}, {"\u2153", 1.0 / 3, 0}, {"\u215B", 0.125, 0}, {"\u2155", 0.2, 0}, {"\u2152", 0.1, 0},
        {"\u215F" "4", 0.25, 0}, {"1\u20442", 0.5, 0}, {"2 1\u20442", 2.5, 2}, {"2  1\u20442", 2.5, 2},
        {"12\u00BE ft.", 12.75, 12}, {"\u00BD5", 0.5, 0}, {"\u00BD\u00BD", 0.5, 0},
        // Signs.
        {"\u2212\u00BD", -0.5, 0}, {"-2\u00BD", -2.5, -2}, {"\u20132 1\u20442", -2.5, -2}, {"+\u00BE", 0.75, 0},
        // No fraction: a decimal point before it, a denominator 0 or none, the ASCII slash.
        {"2.\u00BD", 2, 2}, {"2.1\u20442", 2.1, 2}, {"2.5 1\u20442", 2.5, 2}, {"1\u20440", 1, 1}, {"2 1\u20440", 2, 2},
        {"1\u2044", 1, 1}, {"\u20442", 0, 0}, {"1/2", 1, 1}, {"2 1/2", 2, 2}, {"2 x1\u20442", 2, 2},
        // Full-width digits, signs and stops, as East Asian input methods type them.
        {"\uFF11\uFF12", 12, 12}, {"\uFF0D\uFF15", -5, -5}, {"\uFF0B\uFF13\uFF0E\uFF15", 3.5, 3}, {"1\uFF12", 12, 12},
        {"\uFF11\u00BD", 1.5, 1}, {"\u3000\uFF17", 7, 7}, {"3\u200B\uFF14", 3, 3}, {"1\uFF0C5", 1, 1}, {"\uFF11\uFF1B2", 1, 1},
        // Every blank, the no-break ones a web page holds included, before a number and between a
        // whole number and its fraction.
        {"\u00A012", 12, 12}, {"2\u00A0\u00BD", 2.5, 2}, {"2\u202F1\u20442", 2.5, 2}, {"\u2007\u22123", -3, -3},
        {"\u00A0\u202F\u00BD", 0.5, 0}, {"\u00A0\uFF0B\uFF15", 5, 5}, {"2\u00A0x\u00BD", 2, 2},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.value) << c.text;
        EXPECT_DOUBLE_EQ(Val(MacRoman::Fit(text)), c.value) << c.text;
        EXPECT_DOUBLE_EQ(Val(MacRoman::Plain(text)), c.value) << c.text;
        EXPECT_EQ(IntVal(text), c.whole) << c.text;
        EXPECT_EQ(BeginsWithNumber(text), c.value != 0 || TextContains(MacRoman::Plain(text), u"0")) << c.text;
    }
}

TEST(ToInt32, TruncatesAndSaturates)
{
    EXPECT_EQ(ToInt32(2.9), 2);
    EXPECT_EQ(ToInt32(-2.9), -2);
    EXPECT_EQ(ToInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToInt32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(IntVal(u"99999999999"), std::numeric_limits<std::int32_t>::max());
}

TEST(NumText, WritesShortestText)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {{15, "15"}, {-0.0, "0"}, {0.5, "0.5"}, {-1.25, "-1.25"}, {0.1, "0.1"},
                          {1e21, "1000000000000000000000"}, {2.0 / 3.0, "0.6666666666666666"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumText(c.value).toStdString(), c.text);
    EXPECT_EQ(Val(NumText(1.0 / 3.0)), 1.0 / 3.0);
}

TEST(TextEquals, RespectsCase)
{
    EXPECT_TRUE(TextEquals(u"Feat", u"Feat"));
    EXPECT_FALSE(TextEquals(u"feat", u"Feat"));
    EXPECT_TRUE(TextContains(u"Character Record: Bob", u"Character Record:"));
    EXPECT_FALSE(TextContains(u"character record: Bob", u"Character Record:"));
}

TEST(OneLine, JoinsTheLinesOfATextWithOneBlank)
{
    struct Case { const char* what; const char* text; const char* line; };
    const Case cases[] = {
        {"line separator", "Ann\u2028Lee", "Ann Lee"},
        {"paragraph separator", "Ann\u2029Lee", "Ann Lee"},
        {"next-line", "Ann\u0085Lee", "Ann Lee"},
        {"a tab is no break", "Ann\tLee", "Ann\tLee"},
        {"no break: unchanged", "Ann Lee", "Ann Lee"},
        {"CR", "Ann\rLee", "Ann Lee"},
        {"LF", "Ann\nLee", "Ann Lee"},
        {"CR LF is one break", "Ann\r\nLee", "Ann Lee"},
        {"a run of breaks is one blank", "Ann\r\r\n\nLee", "Ann Lee"},
        {"breaks at either end leave no blank", "\rAnn\n\nLee\r", "Ann Lee"},
        {"blanks of the text stay", "Ann \r Lee", "Ann   Lee"},
        {"only breaks: empty", "\r\n\r", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLine(QString::fromUtf8(c.text)).toStdString(), c.line) << c.what;
}

// A one-line field or a list cell takes every line break and every tab of a typed or pasted text
// as a blank between words.
TEST(OneLine, AFieldTakesEveryLineBreakAndTabAsABlank)
{
    struct Case { const char* text; const char* line; };
    const Case cases[] = {
        {"Rope\t50 ft.", "Rope 50 ft."}, {"Ann\u2028Lee", "Ann Lee"}, {"Ann\u2029\tLee", "Ann  Lee"},
        {"Ann\r\nLee\u0085", "Ann Lee"}, {"\t", " "}, {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineInput(QString::fromUtf8(c.text)).toStdString(), c.line) << c.text;
}

// Every line end, however a text holds it, is one CR: CR LF, LF, and the line and paragraph
// separators of Qt's editors and of text from other programs. Every other character stays.
TEST(LfToCr, MakesEveryLineEndOneCr)
{
    using namespace Qt::StringLiterals;
    struct Case { const char* what; QString text; QString lines; };
    const Case cases[] = {
        {"CR stays", u"a\rb"_s, u"a\rb"_s},
        {"LF", u"a\nb"_s, u"a\rb"_s},
        {"CR LF", u"a\r\nb"_s, u"a\rb"_s},
        {"line separator", u"a\u2028b"_s, u"a\rb"_s},
        {"paragraph separator", u"a\u2029b"_s, u"a\rb"_s},
        {"next-line", u"a\u0085b"_s, u"a\rb"_s},
        {"CR, then CR LF, then LF", u"\r\r\n\n"_s, u"\r\r\r"_s},
        {"a no-break space is no line end", u"a\u00A0b\n"_s, u"a\u00A0b\r"_s},
        {"CR at the end", u"a\r"_s, u"a\r"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LfToCr(c.text), c.lines) << c.what;
}

// A name in a sentence: whole up to kMostNameChars characters; a longer one by its first and last
// characters with "…" between, kMostNameChars in all, never cutting a character in half.
TEST(NameInSentence, ShowsALongNameByItsEnds)
{
    const QString fits = QString(kMostNameChars, QLatin1Char('a'));
    EXPECT_EQ(NameInSentence(fits), fits);
    const QString name = QStringLiteral("Harima") + QString(100000, QLatin1Char('x')) + QStringLiteral("the End");
    const QString shown = NameInSentence(name);
    EXPECT_EQ(shown.size(), kMostNameChars);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Harimaxxx")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("xxxthe End")));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
    // Every character two units long, the cut falls between characters.
    const QString dragons = QString::fromUtf8("\xF0\x9F\x90\x89").repeated(1000);
    const QString cut = NameInSentence(dragons);
    EXPECT_LE(cut.size(), kMostNameChars);
    const QString ends = QString(cut).remove(QChar(0x2026));
    EXPECT_EQ(ends.size() % 2, 0);
    EXPECT_EQ(ends, QString::fromUtf8("\xF0\x9F\x90\x89").repeated(int(ends.size() / 2)));
}

TEST(MacRoman, DecodesAndEncodesEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = MacRoman::Decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x8E), QChar(0x00E9)); // é
    EXPECT_EQ(text.at(0xD5), QChar(0x2019)); // right single quotation mark
    EXPECT_EQ(text.at(0xDB), QChar(0x20AC)); // euro sign
    EXPECT_EQ(MacRoman::Encode(text), all);
    EXPECT_EQ(MacRoman::Encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_EQ(MacRoman::Encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

// A character MacRoman cannot hold is written in a plain form the file holds where one exists, left
// out where it shows nothing, and "?" otherwise; what is written is what reads back (Fit), and the
// characters written "?" are named, each once, with a word they stand in.
TEST(MacRoman, WritesAPlainFormOrAQuestionMarkAndNamesTheRest)
{
    struct Case { const char* what; const char* text; const char* fitted; const char* unheld; };
    const Case cases[] = {
        {"rules text", "Scimitar 18\u201320/\u00D72, \u00BD speed", "Scimitar 18\u201320/x2, 1\u20442 speed", ""},
        {"superscript and minus", "10 ft\u00B2, \u22122", "10 ft2, -2", ""},
        {"arrows", "a \u2192 b \u2190 c", "a -> b <- c", ""},
        {"fractions", "\u00BC \u00BE \u2153 \u215E", "1\u20444 3\u20444 1\u20443 7\u20448", ""},
        {"thin and narrow spaces", "5\u2009ft\u202Fx", "5 ft\u00A0x", ""},
        {"zero-width space and soft hyphen", "Ro\u200Bpe and\u00ADiron", "Rope andiron", ""},
        {"joiners, marks and selectors", "a\u200Db\u200Ec\uFE0Fd\uFEFF", "abcd", ""},
        {"an accent typed apart", "Caf\u0065\u0301", "Caf\u00E9", ""},
        {"line separators end lines", "a\u2028b\u2029c", "a\rb\rc", ""},
        {"Cyrillic", "\u0436\u0430\u0440 and \u0436", "??? and ?", "\u0436\u0430\u0440"},
        {"letters with no plain form", "\u0142\u00F0", "??", "\u0142\u00F0"},
        {"a character beyond the BMP is one", "x\xF0\x9F\x98\x80y", "x?y", "\xF0\x9F\x98\x80"},
        {"a fraction or superscript stays apart from a digit", "2\u00BD 10\u00B2\u00B3 \u00BD5 \u00B25 x\u00B2",
         "2 1\u20442 10^23 1\u20442 5 2 5 x2", ""},
        {"nothing shown between two digits is named", "3\u200B4 5\u00AD\u200D6 7\u200B x\u200B8",
         "3?4 5?6 7 x8", "\u200B\u00AD"},
        {"full-width digits, signs and stops are their ASCII", "\uFF11\uFF12 \uFF0D\uFF15 \uFF12\uFF0E\uFF15 1\uFF12 \u00BD\uFF15 \uFF21b\u3000c",
         "12 -5 2.5 12 1\u20442 5 Ab c", ""},
        {"the full-width comma and semicolon are named", "1\uFF0C2\uFF1B3 3\u200B\uFF14", "1?2?3 3?4", "\uFF0C\uFF1B\u200B"},
        {"fractions stay apart from a decimal point", "2.\u00BD \u2155 \u215F" "4 2\u2152 .\u00BE", "2. 1\u20442 1\u20445 1\u20444 2 1\u204410 . 3\u20444", ""},
        {"held text unchanged", "caf\u00E9 \u00A0\u2013\u2014\u2026\u20AC\u2044\tA\rB", "caf\u00E9 \u00A0\u2013\u2014\u2026\u20AC\u2044\tA\rB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        const QString fitted = QString::fromUtf8(c.fitted);
        EXPECT_EQ(MacRoman::Fit(text).toStdString(), fitted.toStdString());
        EXPECT_EQ(MacRoman::Decode(MacRoman::Encode(text)).toStdString(), fitted.toStdString());
        EXPECT_TRUE(MacRoman::Holds(fitted));
        MacRoman::Unheld unheld;
        unheld.Add(text);
        QString named;
        for (const MacRoman::UnheldCharacter& u : unheld.Characters())
            named += u.character;
        EXPECT_EQ(named.toStdString(), c.unheld);
        EXPECT_EQ(MacRoman::Plain(MacRoman::Plain(text)), MacRoman::Plain(text));
        EXPECT_EQ(MacRoman::Fit(MacRoman::Plain(text)), MacRoman::Fit(text));
        // Plain keeps what has no plain form, for a file to name when it is saved.
        MacRoman::Unheld left;
        left.Add(MacRoman::Plain(text));
        EXPECT_EQ(left.Characters().size(), unheld.Characters().size());
    }
    // Every character MacRoman holds comes back as it is, beside one it does not.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString every = MacRoman::Decode(all);
    EXPECT_EQ(MacRoman::Fit(every + QChar(0x0436)), every + QLatin1Char('?'));

    MacRoman::Unheld unheld;
    unheld.Add(QString::fromUtf8("Scimitar 18\u201320/\u00D72, \u00BD speed, \u0436\u0430\u0440"));
    unheld.Add(QString::fromUtf8("\u0436 again"));
    ASSERT_EQ(unheld.Characters().size(), 3);
    EXPECT_EQ(unheld.Characters()[0].character, QString(QChar(0x0436)));
    EXPECT_EQ(unheld.Characters()[0].word, QString::fromUtf8("\u0436\u0430\u0440"));
}

class StreamTest : public OakTest {};

TEST_F(StreamTest, ReadsLinesWithAnyLineEnd)
{
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {"", {}},
        {"a\rb\r", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\r", {"a", ""}},
        {"a\nb\r\nc", {"a", "b", "c"}},
    };
    for (int i = 0; i < 5; ++i) {
        const QString path = appDir.filePath(QStringLiteral("f%1").arg(i));
        TestEnv::WriteFile(path, cases[i].bytes);
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
        QStringList got;
        while (!in.AtEOF())
            got << in.ReadLine();
        EXPECT_EQ(got, cases[i].lines) << i;
        EXPECT_EQ(in.ReadLine(), QString());
    }
    // A byte-order mark is three MacRoman characters, so the header does not match.
    const QString bom = appDir.filePath(QStringLiteral("bom"));
    TestEnv::WriteFile(bom, "\xEF\xBB\xBFhead\r");
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(bom, OutsideFiles::Kind::RulesData);
    EXPECT_EQ(in.ReadLine().size(), 7);
}

TEST_F(StreamTest, MissingFileReadsEmpty)
{
    TextInputStream_QZ in =
        InputOutput_Module::OpenAsTextFile_QZ(appDir.filePath(QStringLiteral("nope")), OutsideFiles::Kind::RulesData);
    EXPECT_TRUE(in.AtEOF());
    EXPECT_FALSE(in.HasFile());
    EXPECT_EQ(in.ReadLine(), QString());
    EXPECT_EQ(in.ReadAll(), QString());
    EXPECT_THROW(InputOutput_Module::OpenAsTextFile_QZ(QString(), OutsideFiles::Kind::RulesData), NilObjectException);
}

TEST_F(StreamTest, WritesMacRomanWithCrAndReplacesOnlyOnSuccess)
{
    const QString path = appDir.filePath(QStringLiteral("out"));
    {
        TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(path, OutsideFiles::Kind::Output);
        out.Write(QStringLiteral("caf"));
        out.WriteLine(QStringLiteral("\u00E9"));
        out.WriteLine(QStringLiteral("one\rtwo"));
        EXPECT_TRUE(out.Close());
    }
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("caf\x8E\rone\rtwo\r"));

    // A stream on a folder that does not exist writes nothing and says so; no file appears.
    TextOutputStream_QZ bad = InputOutput_Module::CreateTextFile_QZ(appDir.filePath(QStringLiteral("no/such/x")), OutsideFiles::Kind::Output);
    bad.WriteLine(QStringLiteral("lost"));
    EXPECT_FALSE(bad.Close());
    EXPECT_FALSE(QFile::exists(appDir.filePath(QStringLiteral("no/such/x"))));

    // Writing over an existing file keeps it until the new text is complete.
    TextOutputStream_QZ again = InputOutput_Module::CreateTextFile_QZ(path, OutsideFiles::Kind::Output);
    again.WriteLine(QStringLiteral("new"));
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("caf\x8E\rone\rtwo\r"));
    EXPECT_TRUE(again.Close());
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("new\r"));
}

TEST_F(StreamTest, OnlyCloseCommitsAWriterThatFailsHalfWayKeepsTheOldFile)
{
    const QString path = appDir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(InputOutput_Module::WriteBytes(path, QByteArray("old one\rold two\r"), OutsideFiles::Kind::Output));

    // A writer that throws after its first line never reaches Close().
    const auto writer = [&path] {
        TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(path, OutsideFiles::Kind::Output);
        out.WriteLine(QStringLiteral("half"));
        throw std::runtime_error("failed half-way");
    };
    EXPECT_THROW(writer(), std::runtime_error);
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("old one\rold two\r"));

    // A stream assigned over (so released) discards too; no temporary file is left behind.
    TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(path, OutsideFiles::Kind::Output);
    out.WriteLine(QStringLiteral("dropped"));
    out = TextOutputStream_QZ();
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("old one\rold two\r"));
    EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept")});
}

// A disk that takes only part of a write (full, or over the size limit, as here) must not cost the
// old file: the flush that fails is reported, and the old file stays.
TEST_F(StreamTest, WriteTheDiskTakesOnlyInPartKeepsTheOldFile)
{
    const QString path = appDir.filePath(QStringLiteral("kept"));
    TestEnv::WriteFile(path, "old\r");
    const QString big(5000, QLatin1Char('x'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bytesWritten = InputOutput_Module::WriteBytes(path, MacRoman::Encode(big), OutsideFiles::Kind::Output);
    TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(path, OutsideFiles::Kind::Output);
    out.WriteLine(big);
    const bool streamWritten = out.Close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(bytesWritten);
    EXPECT_FALSE(streamWritten);
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray("old\r"));
}
