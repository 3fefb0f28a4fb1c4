#include "core/TextUtil.h"

#include "core/MacRoman.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Whether `text`, from `from` on, goes on in the ASCII characters a number can be written with to
// a character outside ASCII: the first other character decides.
bool WideAfter(QStringView text, qsizetype from)
{
    for (const QChar c : text.sliced(from)) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return true;
        if (!(u == u' ' || u == u'\t' || u == u'+' || u == u'-' || u == u'.' || (u >= u'0' && u <= u'9')))
            return false;
    }
    return false;
}

// The value of a run of ASCII digits with an optional "." fraction ("12", "3.5", ".5"; never empty
// and never "." alone).
inline double DigitsValue(QStringView digits)
{
    // A whole number of up to 15 digits (nearly every number a control holds) is exact as a double:
    // summed directly, without the general parser.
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

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Where the number of `text` is: after the leading blanks and the sign, its digits with an optional
// "." fraction. `end` is where those end; `digits` is empty or "." when the text begins with none.
struct NumberAt {
    bool negative = false;
    bool wideSign = false; // the sign is a character outside ASCII
    qsizetype start = 0;
    qsizetype end = 0;
    QStringView Digits(QStringView text) const { return text.mid(start, end - start); }
};

inline NumberAt FindNumber(QStringView text)
{
    NumberAt at;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || IsMinusSign(text[i]))) {
        at.negative = text[i] != QLatin1Char('+');
        at.wideSign = text[i].unicode() >= 0x80;
        ++i;
    }
    at.start = i;
    while (i < n && IsAsciiDigit(text[i]))
        ++i;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i;
    }
    at.end = i;
    return at;
}

inline bool IsNumber(QStringView digits)
{
    return !digits.isEmpty() && digits != QLatin1String(".");
}

// Val of a text whose number is written in ASCII alone and followed by no character outside ASCII:
// nearly every text, read in one pass, a whole number of up to 15 digits (exact as a double) summed
// as it is gone over. `wide` is set, and the value is not to be used, when the number is written
// with, or followed right away by, a character outside ASCII (NumberReadsThroughPlainForm): the
// text is then read through its plain form (PlainVal).
inline double AsciiVal(QStringView text, bool& wide)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    wide = false;
    if (i < n && (text[i] == QLatin1Char('+') || IsMinusSign(text[i]))) {
        negative = text[i] != QLatin1Char('+');
        wide = text[i].unicode() >= 0x80;
        ++i;
    }
    const qsizetype start = i;
    quint64 whole = 0;
    while (i < n && IsAsciiDigit(text[i]))
        whole = whole * 10 + (text[i++].unicode() - u'0');
    const qsizetype wholeEnd = i;
    const bool point = i < n && text[i] == QLatin1Char('.');
    if (point) {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i;
    }
    if (i < n && WideAfter(text, i))
        wide = true;
    if (!point && wholeEnd - start <= 15) {
        const double v = double(whole); // 0 for no digits at all
        return negative ? -v : v;
    }
    const QStringView digits = text.mid(start, i - start);
    if (!IsNumber(digits))
        return 0.0;
    const double v = DigitsValue(digits);
    return negative ? -v : v;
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
    const NumberAt at = FindNumber(text);
    const QStringView digits = at.Digits(text);
    found = IsNumber(digits);
    if (!found)
        return 0.0;
    const bool whole = !digits.contains(u'.');
    qsizetype from = at.start;
    if (const std::optional<double> fraction = whole ? FractionAt(text, from) : std::nullopt)
        return at.negative ? -*fraction : *fraction;
    double value = DigitsValue(digits);
    from = at.end;
    while (from < text.size() && IsBlank(text[from]))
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
    return WideAfter(text, 0);
}

double Val(QStringView text)
{
    // A character outside ASCII where the number is, or right after it, may be one whose plain
    // form is part of a number (a minus sign, a blank, a fraction) or keeps one apart: the text is
    // read as the file will hold it, so what a field reads as does not change when it is saved.
    // The text is read as it is first, so that one of ASCII alone (nearly every one) is gone over once.
    if (text.isEmpty()) // an empty cell, the commonest text of all
        return 0.0;
    bool wide = false;
    const double value = AsciiVal(text, wide);
    if (!wide)
        return value;
    bool found = false;
    return PlainFormVal(text, found);
}

bool BeginsWithNumber(QStringView text)
{
    if (!NumberReadsThroughPlainForm(text))
        return IsNumber(FindNumber(text).Digits(text));
    bool found = false;
    PlainFormVal(text, found);
    return found;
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
