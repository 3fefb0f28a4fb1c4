#include "core/TextUtil.h"

#include "core/MacRoman.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The one grammar of a number's start, over the units of a text: a QChar of a text, or a byte of a
// MacRoman one. A byte outside ASCII is never read here: its text is decoded and read as a whole.
inline bool IsWide(QChar c) { return c.unicode() >= 0x80; }
inline bool IsWide(char c) { return static_cast<unsigned char>(c) >= 0x80; }
inline bool IsBlankUnit(QChar c) { return IsNumberBlank(c); }
inline bool IsBlankUnit(char c) { return c == ' ' || c == '\t'; }
// +1 for a plus sign, -1 for a minus sign, 0 for any other unit.
inline int SignOf(QChar c) { return IsPlusSign(c) ? 1 : IsMinusSign(c) ? -1 : 0; }
inline int SignOf(char c) { return c == '+' ? 1 : c == '-' ? -1 : 0; }
inline char16_t AsciiOf(QChar c) { return c.unicode(); }
inline char16_t AsciiOf(char c) { return static_cast<unsigned char>(c); }
template <class Unit>
inline bool IsAsciiDigit(Unit c)
{
    const char16_t u = AsciiOf(c);
    return u >= u'0' && u <= u'9';
}

// Where the number a text begins with is: after its blanks and its sign, the digits of a whole
// number, then an optional "." and the digits of a fraction. The whole number's first 15 digits are
// summed on the way (exact as a double), so the commonest number is read in this one pass.
struct NumberAt {
    bool sign = false;      // the number has a sign
    bool negative = false;
    bool wide = false;     // a blank or the sign is a character outside ASCII
    qsizetype start = 0;    // the first digit, or the "."
    qsizetype wholeEnd = 0; // after the whole number's digits
    qsizetype end = 0;      // after the number
    quint64 whole = 0;      // the whole number's value, when it has 15 digits or fewer
    bool Point() const { return end > wholeEnd; }
    bool ShortWhole() const { return !Point() && wholeEnd - start <= 15; }
};

template <class Unit>
Q_ALWAYS_INLINE NumberAt ScanNumber(const Unit* text, qsizetype n)
{
    NumberAt at;
    qsizetype i = 0;
    // Most numbers begin with their first digit: the blanks and the sign are looked for only when
    // they do not.
    if (n > 0 && !IsAsciiDigit(text[0])) {
        bool wide = false;
        while (i < n && IsBlankUnit(text[i])) {
            wide = wide || IsWide(text[i]);
            ++i;
        }
        if (i < n) {
            if (const int sign = SignOf(text[i])) {
                at.sign = true;
                at.negative = sign < 0;
                wide = wide || IsWide(text[i]);
                ++i;
            }
        }
        at.wide = wide;
    }
    at.start = i;
    quint64 whole = 0;
    while (i < n && IsAsciiDigit(text[i]))
        whole = whole * 10 + (AsciiOf(text[i++]) - u'0');
    at.whole = whole;
    at.wholeEnd = i;
    if (i < n && AsciiOf(text[i]) == u'.') {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i;
    }
    at.end = i;
    return at;
}

Q_ALWAYS_INLINE NumberAt ScanNumber(QStringView text)
{
    return ScanNumber(text.data(), text.size());
}

// Whether the text, from `from` on, goes on in the ASCII characters a number can be written with to
// a character outside ASCII: the first other character decides.
template <class Unit>
bool WideAfter(const Unit* text, qsizetype n, qsizetype from)
{
    for (qsizetype i = from; i < n; ++i) {
        if (IsWide(text[i]))
            return true;
        const char16_t u = AsciiOf(text[i]);
        if (!(u == u' ' || u == u'\t' || u == u'+' || u == u'-' || u == u'.' || (u >= u'0' && u <= u'9')))
            return false;
    }
    return false;
}

// The value of a run of ASCII digits with an optional "." fraction ("12", "3.5", ".5"; never empty
// and never "." alone).
inline double DigitsValue(QStringView digits)
{
    // A whole number of up to 15 digits is exact as a double: summed directly, without the general
    // parser.
    if (digits.size() <= 15 && !digits.contains(u'.')) {
        qint64 whole = 0;
        for (QChar c : digits)
            whole = whole * 10 + (c.unicode() - u'0');
        return double(whole);
    }
    // The C locale parser gives the nearest double for the digits.
    bool ok = false;
    double v = QLocale::c().toDouble(digits, &ok);
    if (!ok) {
        // Only a number beyond the range of doubles fails here: too large (400 digits before the
        // ".") saturates to infinity, too small (400 zeros after it) is 0.
        const qsizetype dot = digits.indexOf(u'.');
        const QStringView whole = dot < 0 ? digits : digits.left(dot);
        const bool large = std::any_of(whole.begin(), whole.end(), [](QChar c) { return c != u'0'; });
        v = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return v;
}

inline bool IsNumber(qsizetype start, qsizetype end, const QChar* text)
{
    return end > start && !(end - start == 1 && text[start] == u'.');
}

inline bool IsNumber(const NumberAt& at, QStringView text)
{
    return IsNumber(at.start, at.end, text.data());
}

// The size of the number `at` finds, without its sign: its sum when it is a short whole number,
// else its digits read; 0 for no number.
inline double MagnitudeAt(const NumberAt& at, QStringView text)
{
    if (at.ShortWhole())
        return double(at.whole); // 0 for no digits at all
    return IsNumber(at, text) ? DigitsValue(text.mid(at.start, at.end - at.start)) : 0.0;
}

// Whether the number a text begins with, and what follows it right away, is written in ASCII alone:
// Val then reads the text as it is. Otherwise (NumberReadsThroughPlainForm) it reads its plain form.
template <class Unit>
inline bool ReadsAsItIs(const NumberAt& at, const Unit* text, qsizetype n)
{
    return !at.wide && !(at.end < n && WideAfter(text, n, at.end));
}

constexpr char16_t kFractionSlash = 0x2044;

// The fraction "N⁄D" (digits, the fraction slash, digits) at `at`, the way a file holds "½" and the
// other vulgar fractions: its value, and `at` moved past it. None when the text holds no such
// fraction there or its denominator is 0; `at` then stays.
std::optional<double> FractionAt(QStringView text, qsizetype& at)
{
    const qsizetype n = text.size();
    qsizetype i = at;
    while (i < n && IsAsciiDigit(text[i]))
        ++i;
    if (i == at || i >= n || text[i] != QChar(kFractionSlash))
        return std::nullopt;
    const QStringView numerator = text.mid(at, i - at);
    const qsizetype from = ++i;
    while (i < n && IsAsciiDigit(text[i]))
        ++i;
    if (i == from)
        return std::nullopt;
    const double denominator = DigitsValue(text.mid(from, i - from));
    const double value = DigitsValue(numerator) / denominator;
    if (denominator == 0 || std::isnan(value))
        return std::nullopt;
    at = i;
    return value;
}

// Val of a text in its plain form (characters MacRoman holds; the minus signs besides "-" are those
// a rules text uses that MacRoman holds, the en dash, for the others became "-"). A fraction as a
// file holds it is part of the number: "1⁄2" is the numerator's, "2 1⁄2" follows a whole number
// after blanks. A decimal point ends the number ("2. 1⁄2" is 2), as it ends it before any other text.
// `found` is set when the text begins with a number at all.
double PlainVal(QStringView text, bool& found)
{
    const NumberAt at = ScanNumber(text);
    found = IsNumber(at, text);
    if (!found)
        return 0.0;
    const bool whole = !at.Point();
    qsizetype from = at.start;
    if (const std::optional<double> fraction = whole ? FractionAt(text, from) : std::nullopt)
        return at.negative ? -*fraction : *fraction;
    double value = MagnitudeAt(at, text);
    from = at.end;
    while (from < text.size() && IsNumberBlank(text[from]))
        ++from;
    if (whole && from > at.end) {
        if (const std::optional<double> fraction = FractionAt(text, from))
            value += *fraction;
    }
    return at.negative ? -value : value;
}

// Val through the text's plain form: kept out of line, for it is seldom needed and its string would
// cost every other reading the setting up of its frame.
Q_NEVER_INLINE double PlainFormVal(QStringView text, bool& found)
{
    return PlainVal(MacRoman::Plain(text), found);
}

} // namespace

bool NumberReadsThroughPlainForm(QStringView text)
{
    return WideAfter(text.data(), text.size(), 0);
}

double Val(QStringView text)
{
    // A character outside ASCII where the number is, or right after it, may be one whose plain
    // form is part of a number (a minus sign, a blank, a fraction) or keeps one apart: the text is
    // read as the file will hold it, so what a field reads as does not change when it is saved.
    // The text is read as it is first, so that one of ASCII alone (nearly every one) is gone over once.
    if (text.isEmpty()) // an empty cell, the commonest text of all
        return 0.0;
    const NumberAt at = ScanNumber(text);
    if (ReadsAsItIs(at, text.data(), text.size())) {
        const double v = MagnitudeAt(at, text);
        return at.negative ? -v : v;
    }
    bool found = false;
    return PlainFormVal(text, found);
}

double MacRomanVal(QByteArrayView bytes)
{
    // A short whole number in ASCII (the weights and widths of every list) is read from the bytes;
    // any other text is decoded, into a buffer on the stack where it is short, and read by Val.
    const NumberAt at = ScanNumber(bytes.data(), bytes.size());
    if (at.ShortWhole() && ReadsAsItIs(at, bytes.data(), bytes.size())) {
        const double v = double(at.whole);
        return at.negative ? -v : v;
    }
    std::array<char16_t, 64> buffer;
    if (bytes.size() > qsizetype(buffer.size()))
        return Val(MacRoman::Decode(bytes.data(), bytes.size()));
    MacRoman::DecodeInto(bytes.data(), bytes.size(), buffer.data());
    return Val(QStringView(buffer.data(), bytes.size()));
}

bool BeginsWithNumber(QStringView text)
{
    const NumberAt at = ScanNumber(text);
    if (ReadsAsItIs(at, text.data(), text.size()))
        return IsNumber(at, text);
    bool found = false;
    PlainFormVal(text, found);
    return found;
}

bool BeginsWithSign(QStringView text)
{
    // As Val reads a sign: through the text's plain form where a character outside ASCII comes
    // before it (a character that shows nothing is no part of the text).
    if (ScanNumber(text).sign)
        return true;
    return NumberReadsThroughPlainForm(text) && ScanNumber(MacRoman::Plain(text)).sign;
}

std::int32_t ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

QString NumText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        return QStringLiteral("0");
    return s;
}

QString CrToLf(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Every line end becomes CR: CR LF, LF, and Unicode's line and paragraph separators (U+2028,
// U+2029), which Qt's editors hold for Shift+Return and between lines, and which text pasted from
// other programs may hold. A line end however it came is one line end of the files.
QString LfToCr(const QString& text)
{
    const auto isLineEnd = [](QChar c) { return c != u'\r' && IsLineBreak(c); };
    if (std::none_of(text.begin(), text.end(), isLineEnd))
        return text;
    QString s = text;
    QChar* out = s.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = out[i];
        if (c == u'\r' && i + 1 < s.size() && out[i + 1] == u'\n')
            continue; // the LF after it ends the line
        out[kept++] = isLineEnd(c) ? QChar(u'\r') : c;
    }
    s.truncate(kept);
    return s;
}

QString OneLine(QStringView text)
{
    if (!HasLineBreak(text))
        return text.toString();
    QString joined;
    joined.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && IsLineBreak(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !IsLineBreak(text[i]))
            ++i;
        if (i > start) {
            if (!joined.isEmpty())
                joined += QLatin1Char(' ');
            joined += text.mid(start, i - start);
        }
    }
    return joined;
}

QString OneLineInput(QStringView text)
{
    QString line = OneLine(text);
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

QString CharacterNamed(QStringView character)
{
    const char32_t code = character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate()
                              ? QChar::surrogateToUcs4(character[0], character[1])
                              : char32_t(character.isEmpty() ? 0 : character[0].unicode());
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(character.toString(), QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper());
}

std::pair<qsizetype, qsizetype> SameEnds(QStringView a, QStringView b)
{
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return {head, tail};
}
