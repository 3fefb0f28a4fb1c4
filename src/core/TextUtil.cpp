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
double DigitsValue(QStringView digits)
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

// The number `text` begins with, read from characters MacRoman holds: the minus signs besides "-"
// are those a rules text uses that MacRoman holds (the en dash); the others became "-" in the
// plain form. `wide`, where given, is set when the number is written with a character outside
// ASCII or followed right away by one (NumberReadsThroughPlainForm); the reading of a text of
// ASCII alone ends there. A fraction as a file holds it ("1⁄2", "2 1⁄2", with the fraction slash)
// is part of the number: it has a character outside ASCII, so only the second reading, through the
// plain form, meets it. `found`, where given, is set when the text begins with a number at all.
double HeldVal(QStringView text, bool* wide = nullptr, bool* found = nullptr)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || IsMinusSign(text[i]))) {
        negative = text[i] != QLatin1Char('+');
        if (wide && text[i].unicode() >= 0x80)
            *wide = true;
        ++i;
    }
    const qsizetype start = i;
    while (i < n && IsAsciiDigit(text[i]))
        ++i;
    qsizetype end = i;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i;
        end = i;
    }
    if (wide) {
        if (i < n && WideAfter(text, i))
            *wide = true;
    } else if (end > start && !text.mid(start, end - start).contains(u'.')) {
        // A whole number may go on in a fraction: "1⁄2" is its numerator, "2 1⁄2" has one after a
        // blank. A decimal point ends the number ("2. 1⁄2" is 2), as it ends it before any other text.
        qsizetype at = start;
        if (const std::optional<double> part = FractionAt(text, at)) {
            if (found)
                *found = true;
            return negative ? -*part : *part;
        }
        at = end;
        while (at < n && IsBlank(text[at]))
            ++at;
        if (at > end) {
            if (const std::optional<double> part = FractionAt(text, at)) {
                if (found)
                    *found = true;
                const double value = DigitsValue(text.mid(start, end - start)) + *part;
                return negative ? -value : value;
            }
        }
    }
    QStringView digits = text.mid(start, end - start);
    if (digits.isEmpty() || digits == QLatin1String("."))
        return 0.0;
    if (found)
        *found = true;
    const double v = DigitsValue(digits);
    return negative ? -v : v;
}

// Val through the text's plain form: kept out of line, for it is seldom needed and its string would
// cost every other reading the setting up of its frame.
Q_NEVER_INLINE double PlainFormVal(QStringView text, bool* found = nullptr)
{
    return HeldVal(MacRoman::Plain(text), nullptr, found);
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
    const double value = HeldVal(text, &wide);
    return wide ? PlainFormVal(text) : value;
}

bool BeginsWithNumber(QStringView text)
{
    bool wide = false;
    bool found = false;
    HeldVal(text, &wide, &found);
    if (!wide)
        return found;
    found = false;
    PlainFormVal(text, &found);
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
