#include "core/AppCore.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/Paths.h"
#include "platform/Random.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace App {
namespace {

std::int32_t Clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

// Appends the decimal digits of `v` without building a temporary string (records are built roll by
// roll, and a temporary per roll would cost more than the roll itself).
void AppendNumber(QString& out, std::int64_t v)
{
    char16_t buf[24];
    char16_t* p = buf + 24;
    const bool negative = v < 0;
    std::uint64_t u = negative ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    do {
        *--p = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative)
        *--p = u'-';
    out.append(reinterpret_cast<const QChar*>(p), buf + 24 - p);
}

// IntVal for the terms of a dice expression, read straight into an integer: the same result (leading
// blanks, sign, digits, a dropped fraction, saturation to 32 bits) without the detour through a
// double, which would cost more than the rolls themselves.
std::int32_t WholeVal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t v = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
        if (v <= std::int64_t(1) << 32)
            v = v * 10 + (text[i].unicode() - u'0');
    return Clamp32(negative ? -v : v);
}

qsizetype FindD(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'd' || c == u'D')
            return i;
    }
    return -1;
}

// Evaluates one term, appending its record to `record`.
std::int64_t RollTerm(QStringView term, QString& record)
{
    const qsizetype d = FindD(term, 0);
    if (d < 0) {
        const std::int32_t value = WholeVal(term);
        AppendNumber(record, value);
        return value;
    }
    const std::int32_t count = std::min(WholeVal(term.left(d)), kMaxDicePerTerm);
    const qsizetype nextD = FindD(term, d + 1);
    const std::int32_t sides = WholeVal(term.mid(d + 1, nextD < 0 ? -1 : nextD - d - 1));
    record += term;
    record += QLatin1Char('(');
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t roll = DieRoll(sides);
        if (i > 0)
            record += QLatin1Char(',');
        AppendNumber(record, roll);
        sum += roll;
    }
    record += QLatin1Char(')');
    return sum;
}

} // namespace

std::int32_t DieRoll(std::int32_t sides)
{
    return Random::Die(sides);
}

std::int32_t RollParcerMain(const QString& expression, QString& detail)
{
    const QStringView text(expression);
    // Room for the record of a usual expression, so it is not regrown roll by roll.
    detail.reserve(detail.size() + 2 * expression.size() + 32);
    // Each term is at most kMaxDicePerTerm dice of 2^31 sides; the running total is held well
    // inside 64 bits however many terms an expression has, and clamped to 32 at the end.
    constexpr std::int64_t kTotalBound = std::int64_t(1) << 62;
    std::int64_t total = 0;
    bool subtract = false;
    qsizetype start = 0;
    for (;;) {
        // A term ends at the next "+", or at a "-" that follows something in the term; a "-" with
        // nothing but blanks before it in its term is the term's own sign ("1d4+-1", "-3").
        qsizetype end = start;
        bool blanksOnly = true;
        for (; end < text.size(); ++end) {
            const char16_t c = text[end].unicode();
            if (c == u'+' || (c == u'-' && !blanksOnly))
                break;
            if (c != u' ' && c != u'\t')
                blanksOnly = false;
        }
        const std::int64_t value = RollTerm(text.mid(start, end - start), detail);
        total = std::clamp<std::int64_t>(subtract ? total - value : total + value, -kTotalBound, kTotalBound);
        if (end >= text.size())
            break;
        subtract = text[end] == u'-';
        detail += text[end];
        start = end + 1;
    }
    return Clamp32(total);
}

QString SignString(const QString& text)
{
    if (Val(text) >= 0)
        return QLatin1Char('+') + text;
    return text;
}

QString AttackInteration(std::int32_t baseAttackBonus, std::int32_t totalAttackBonus, std::int32_t penalty)
{
    if (baseAttackBonus <= 0)
        return QStringLiteral("0");
    const std::int64_t extra = std::int64_t(totalAttackBonus) - baseAttackBonus;
    const std::int64_t cut = penalty < 0 ? -std::int64_t(penalty) : std::int64_t(penalty);
    QString out;
    int written = 0;
    for (std::int64_t b = baseAttackBonus; b >= 1 && written < kMaxIterativeAttacks; b -= 5, ++written) {
        const std::int64_t v = b + extra - cut;
        if (written > 0)
            out += QLatin1Char('/');
        if (v >= 0)
            out += QLatin1Char('+');
        out += QString::number(v);
    }
    return out;
}

QString RandomNameGen(const QString& path)
{
    if (path.isEmpty())
        return QString();
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path);
    if (!in.HasFile())
        return QString();

    // One pass collects both sections; a marker ends the section before it, so a "#PRE" followed
    // at once by "#SUF" gives an empty prefix section rather than the marker as a prefix.
    enum class Section { None, Prefixes, Suffixes };
    Section section = Section::None;
    QStringList prefixes;
    QStringList suffixes;
    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        if (TextEquals(line, u"#PRE"))
            section = Section::Prefixes;
        else if (TextEquals(line, u"#SUF"))
            section = Section::Suffixes;
        else if (TextEquals(line, u"#END"))
            section = Section::None;
        else if (section == Section::Prefixes)
            prefixes << std::move(line);
        else if (section == Section::Suffixes)
            suffixes << std::move(line);
    }
    in.Close();

    const std::int32_t p = DieRoll(std::int32_t(prefixes.size()));
    const std::int32_t q = DieRoll(std::int32_t(suffixes.size()));
    const QString prefix = p >= 1 && p <= prefixes.size() ? prefixes.at(p - 1) : QString();
    const QString suffix = q >= 1 && q <= suffixes.size() ? suffixes.at(q - 1) : QString();
    return prefix + suffix;
}

bool FoundClassItemInList(const QString& itemName, const QString& listName)
{
    // The list name becomes part of a path: only a bare file name is looked up.
    if (!Paths::IsBareFileName(listName))
        return false;
    TextInputStream_QZ in =
        InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(QStringLiteral(":OakenmirrorData:UserData:") + listName));
    bool found = false;
    do {
        const QString line = in.ReadLine();
        const QStringList fields = line.split(QLatin1Char(','));
        const QString third = fields.size() >= 3 ? fields.at(2) : QString();
        found = TextEquals(third, itemName);
    } while (!found && !in.AtEOF());
    in.Close();
    return found;
}

int CountFileLines(const QString& path)
{
    if (path.isEmpty())
        return 1;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path);
    int count = 0;
    do {
        in.ReadLine();
        ++count;
    } while (!in.AtEOF());
    in.Close();
    return count;
}

} // namespace App
