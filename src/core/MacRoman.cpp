#include "core/MacRoman.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {
// Bytes 0x80..0xFF in Apple's published MacRoman table (0xDB is the euro sign, 0xF0 the Apple logo
// in the private use area).
constexpr char16_t kHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The byte that stands for `c` (0x80..0xFF), or 0 when MacRoman does not hold it.
unsigned char HighByte(char16_t c)
{
    static const auto sorted = [] {
        std::array<std::pair<char16_t, unsigned char>, 128> table{};
        for (int k = 0; k < 128; ++k)
            table[k] = {kHigh[k], static_cast<unsigned char>(0x80 + k)};
        std::sort(table.begin(), table.end());
        return table;
    }();
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), std::pair<char16_t, unsigned char>{c, 0});
    return it != sorted.end() && it->first == c ? it->second : 0;
}

bool Held(char16_t c)
{
    return c < 0x80 || HighByte(c) != 0;
}

// The plain forms, in the order of their characters. Each is made of characters MacRoman holds, and
// none holds a line end or a separator of the files (";", ",", "∫"). A vulgar fraction is written
// with the fraction slash MacRoman holds, which Val reads as a fraction ("1⁄2" is 0.5).
struct PlainForm {
    char32_t from;
    const char16_t* to;
};
constexpr PlainForm kPlainForms[] = {
    {0x00A6, u"|"},      // broken bar
    {0x00B2, u"2"},      // superscript two
    {0x00B3, u"3"},      // superscript three
    {0x00B9, u"1"},      // superscript one
    {0x00BC, u"1\u20444"}, // one quarter, with the fraction slash MacRoman holds
    {0x00BD, u"1\u20442"}, // one half
    {0x00BE, u"3\u20444"}, // three quarters
    {0x00D7, u"x"},      // multiplication sign
    {0x2002, u" "},      // en space
    {0x2003, u" "},      // em space
    {0x2004, u" "},      // three-per-em space
    {0x2005, u" "},      // four-per-em space
    {0x2006, u" "},      // six-per-em space
    {0x2007, u"\u00A0"}, // figure space (no break)
    {0x2008, u" "},      // punctuation space
    {0x2009, u" "},      // thin space
    {0x200A, u" "},      // hair space
    {0x2010, u"-"},      // hyphen
    {0x2011, u"-"},      // non-breaking hyphen
    {0x2012, u"-"},      // figure dash
    {0x2015, u"\u2014"}, // horizontal bar, as an em dash
    {0x202F, u"\u00A0"}, // narrow no-break space
    {0x2032, u"'"},      // prime
    {0x2033, u"\""},     // double prime
    {0x2150, u"1\u20447"}, // one seventh
    {0x2151, u"1\u20449"}, // one ninth
    {0x2152, u"1\u204410"}, // one tenth
    {0x2153, u"1\u20443"}, // one third
    {0x2154, u"2\u20443"}, // two thirds
    {0x2155, u"1\u20445"}, // one fifth
    {0x2156, u"2\u20445"}, // two fifths
    {0x2157, u"3\u20445"}, // three fifths
    {0x2158, u"4\u20445"}, // four fifths
    {0x2159, u"1\u20446"}, // one sixth
    {0x215A, u"5\u20446"}, // five sixths
    {0x215B, u"1\u20448"}, // one eighth
    {0x215C, u"3\u20448"}, // three eighths
    {0x215D, u"5\u20448"}, // five eighths
    {0x215E, u"7\u20448"}, // seven eighths
    {0x215F, u"1\u2044"},  // fraction numerator one, before the denominator's digits
    {0x2189, u"0\u20443"}, // zero thirds
    {0x2190, u"<-"},     // leftwards arrow
    {0x2192, u"->"},     // rightwards arrow
    {0x2194, u"<->"},    // left right arrow
    {0x21D2, u"=>"},     // rightwards double arrow
    {0x2212, u"-"},      // minus sign
    {0x2215, u"/"},      // division slash
    {0x2217, u"*"},      // asterisk operator
    {0x3000, u" "},      // ideographic space, the blank East Asian input methods type
    {0xFB00, u"ff"},     // ligatures MacRoman lacks (it holds "fi" and "fl")
    {0xFB03, u"ffi"},
    {0xFB04, u"ffl"},
};

static_assert(std::is_sorted(std::begin(kPlainForms), std::end(kPlainForms),
                             [](const PlainForm& a, const PlainForm& b) { return a.from < b.from; }),
              "the plain forms are looked up by halving: keep them in the order of their characters");

// The ASCII character a full-width form (U+FF01..U+FF5E: the letters, digits, signs and stops East
// Asian input methods type) stands for, or 0. It is the character itself, not a plain form beside
// it: "１２" is "12", joined as it is written. The full-width comma and semicolon have none: their
// ASCII is a separator of the files, so they stay characters a file cannot hold, named at a save.
char16_t NarrowOf(char32_t c)
{
    if (c < 0xFF01 || c > 0xFF5E || c == 0xFF0C || c == 0xFF1B)
        return 0;
    return char16_t(c - 0xFEE0);
}

const char16_t* PlainFormOf(char32_t c)
{
    const auto it = std::lower_bound(std::begin(kPlainForms), std::end(kPlainForms), c,
                                     [](const PlainForm& f, char32_t v) { return f.from < v; });
    return it != std::end(kPlainForms) && it->from == c ? it->to : nullptr;
}

// Characters that show nothing: format characters (zero-width space, soft hyphen, joiners,
// direction marks, the byte order mark), the variation selectors and the combining grapheme joiner.
bool ShowsNothing(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F)
           || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x034F;
}

bool IsLineSeparator(char32_t c)
{
    return c == 0x2028 || c == 0x2029 || c == 0x0085;
}

bool IsSuperscriptDigit(char32_t c)
{
    return c == 0x00B9 || c == 0x00B2 || c == 0x00B3;
}

bool IsAsciiDigit(char32_t c)
{
    return c >= u'0' && c <= u'9';
}

bool EndsWithDigit(const QString& out)
{
    return !out.isEmpty() && IsAsciiDigit(out.back().unicode());
}

// Whether the next character of `text` from `from` on that shows something is a digit (a full-width
// one too).
bool DigitFollows(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (IsAsciiDigit(c) || IsAsciiDigit(NarrowOf(c)))
            return true;
        if (!text[i].isSurrogate() && ShowsNothing(c))
            continue;
        return false;
    }
    return false;
}

// The stretch of `text` between blanks around `at`, at most about 30 characters of it.
QString WordAround(QStringView text, qsizetype at)
{
    constexpr qsizetype kReach = 15;
    qsizetype from = at;
    while (from > 0 && at - from < kReach && !text[from - 1].isSpace())
        --from;
    qsizetype to = at;
    while (to < text.size() && to - at < kReach && !text[to].isSpace())
        ++to;
    // Never half a surrogate pair at either end.
    if (from > 0 && text[from].isLowSurrogate())
        ++from;
    if (to < text.size() && text[to].isLowSurrogate())
        ++to;
    QString word = text.mid(from, to - from).toString();
    if (from > 0 && !text[from - 1].isSpace())
        word.prepend(QChar(0x2026));
    if (to < text.size() && !text[to].isSpace())
        word.append(QChar(0x2026));
    return word;
}

} // namespace

namespace MacRoman {

// `in` with the plain forms put in and what shows nothing left out; every other character as it is.
static QString PlainForms(QStringView in)
{
    // A letter typed or pasted with a separate combining accent is the accented letter.
    const QString composed = in.toString().normalized(QString::NormalizationForm_C);
    const QStringView text(composed);
    QString out;
    out.reserve(text.size());
    bool plainDigitEnd = false;  // the last thing written was a plain form ending in a digit
    bool superscriptEnd = false; // ... a superscript's
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const char16_t narrow = NarrowOf(c);
        if (narrow)
            c = narrow;
        const QStringView one = narrow ? QStringView(&narrow, 1) : text.mid(i, units);
        i += units;
        const bool afterPlainDigit = plainDigitEnd;
        const bool afterSuperscript = superscriptEnd;
        plainDigitEnd = superscriptEnd = false;
        if (const char16_t* plain = units == 1 && Held(char16_t(c)) ? nullptr : PlainFormOf(c)) {
            // A plain form that begins with a digit stays apart from a digit before it, so the text
            // reads as it did, to the eye and as a number: "2½" is "2 1⁄2", "10²" is "10^2" (a run
            // of superscripts is one exponent). A fraction stays apart from a decimal point too:
            // "2.½" is "2. 1⁄2", not the 2.1 of "2.1⁄2".
            const bool superscript = IsSuperscriptDigit(c);
            const bool fraction = QStringView(plain).contains(QChar(0x2044));
            if (IsAsciiDigit(plain[0]) && EndsWithDigit(out) && !(superscript && afterSuperscript))
                out += superscript ? QLatin1Char('^') : QLatin1Char(' ');
            else if (IsAsciiDigit(plain[0]) && fraction && out.endsWith(QLatin1Char('.')))
                out += QLatin1Char(' ');
            out += QStringView(plain);
            plainDigitEnd = EndsWithDigit(out);
            superscriptEnd = superscript;
        } else if (units == 2 || !Held(char16_t(c))) {
            if (ShowsNothing(c) && !(EndsWithDigit(out) && DigitFollows(text, i))) {
                // Left out, but never from between two digits: "3", a zero-width space, "4" reads
                // "34" to the eye and 3 as a number; dropped, it would read 34 to both.
                plainDigitEnd = afterPlainDigit;
                superscriptEnd = afterSuperscript;
            } else {
                out += one;
            }
        } else {
            // A digit right after a plain form that ends in one ("½" then "5") stays apart from it.
            if (afterPlainDigit && IsAsciiDigit(c))
                out += QLatin1Char(' ');
            out += one;
        }
    }
    // A plain form beside a combining mark may make a letter with it ("x" and a dot above).
    return out.normalized(QString::NormalizationForm_C);
}

// `text` (plain forms put in) as a file holds it: line separators as CR and every other character
// not held as "?", noted in `found`.
QString HeldForm(QStringView text, Unheld* found)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            units = 2;
        const QStringView one = text.mid(i, units);
        const qsizetype at = i;
        i += units;
        if (units == 1 && Held(one[0].unicode())) {
            out += one;
        } else if (units == 1 && IsLineSeparator(one[0].unicode())) {
            out += QLatin1Char('\r');
        } else {
            if (found && !found->m_seen.contains(one.toString())) {
                found->m_seen.insert(one.toString());
                found->m_characters.append({one.toString(), WordAround(text, at)});
            }
            out += QLatin1Char('?');
        }
    }
    return out;
}

void DecodeInto(const char* data, qsizetype size, char16_t* out)
{
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        out[i] = b < 0x80 ? char16_t(b) : kHigh[b - 0x80];
    }
}

QString Decode(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    DecodeInto(data, size, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QByteArray Encode(const QString& text)
{
    // One pass over a text MacRoman holds, which nearly every text is.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const unsigned char b = c < 0x80 ? static_cast<unsigned char>(c) : HighByte(c);
        if (b == 0 && c != 0)
            return Encode(Fit(text));
        dst[i] = char(b);
    }
    return out;
}

bool Holds(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Held(c.unicode()); });
}

QString Plain(QStringView text)
{
    return Holds(text) ? text.toString() : PlainForms(text);
}

QString Fit(QStringView text)
{
    return Holds(text) ? text.toString() : HeldForm(PlainForms(text), nullptr);
}

void Unheld::Add(QStringView text)
{
    if (!Holds(text))
        HeldForm(PlainForms(text), this);
}

} // namespace MacRoman
