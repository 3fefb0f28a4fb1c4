#include "core/AppCore.h"

#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/Random.h"
#include "core/TextUtil.h"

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

// The letter that rolls dice: "d" or "D", and their full-width forms ("ｄ", "Ｄ") that an East Asian
// input method types, whose plain form they are.
bool IsDieLetter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'd' || u == u'D' || u == 0xFF44 || u == 0xFF24;
}

qsizetype FindD(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i)
        if (IsDieLetter(text[i]))
            return i;
    return -1;
}

// Evaluates one term, appending its record to `record`.
std::int64_t RollTerm(QStringView term, QString& record)
{
    const qsizetype d = FindD(term, 0);
    if (d < 0) {
        const std::int32_t value = IntVal(term);
        AppendNumber(record, value);
        return value;
    }
    const std::int32_t count = std::min(IntVal(term.left(d)), kMaxDicePerTerm);
    const qsizetype nextD = FindD(term, d + 1);
    const std::int32_t sides = IntVal(term.mid(d + 1, nextD < 0 ? -1 : nextD - d - 1));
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
    const std::int32_t roll = Random::Die(sides);
    return sides <= 0 ? 1 : roll;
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
        // A term ends at the next plus sign, or at a minus sign that follows something in the term;
        // a minus with nothing but blanks before it in its term is the term's own sign ("1d4+-1",
        // "-3"). The signs and blanks are those of every number, full-width ones included.
        qsizetype end = start;
        bool blanksOnly = true;
        for (; end < text.size(); ++end) {
            const QChar c = text[end];
            if (IsPlusSign(c) || (IsMinusSign(c) && !blanksOnly))
                break;
            if (!IsNumberBlank(c))
                blanksOnly = false;
        }
        const std::int64_t value = RollTerm(text.mid(start, end - start), detail);
        total = std::clamp<std::int64_t>(subtract ? total - value : total + value, -kTotalBound, kTotalBound);
        if (end >= text.size())
            break;
        subtract = IsMinusSign(text[end]);
        detail += text[end];
        start = end + 1;
    }
    return Clamp32(total);
}

QString SignString(const QString& text)
{
    // A text that begins with its sign keeps it alone: "+1", as older files hold a bonus, is not
    // "++1", "＋1" typed in full-width is not "+＋1", and "−0" is not "+−0".
    if (BeginsWithSign(text))
        return text;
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

namespace {

// The parts of a name data file. "#PRE" opens the prefixes and "#SUF" the suffixes; each runs to the
// next marker line or the end of the file, and "#END" closes the section before it. The line right
// after a marker always belongs to its section, even when it reads like a marker, so a section is
// never empty. Lines outside a section (a title, notes, what follows "#END") are no part. Sections
// of one kind that come more than once add up, in file order.
enum class NamePart { None = 0, Prefix = 1, Suffix = 2 };

// Calls visit(part, line) for every prefix and suffix line in file order, until it returns false.
template <class Visit>
void ForEachNamePart(const QByteArray& bytes, Visit&& visit)
{
    TextInputStream_QZ in(bytes);
    NamePart section = NamePart::None;
    bool afterMarker = false;
    QByteArrayView line;
    while (in.NextLineBytes(line)) {
        // Markers are four bytes beginning with "#": most lines are passed over by that test alone.
        if (!afterMarker && line.size() == 4 && line[0] == '#') {
            if (line == "#PRE" || line == "#SUF") {
                section = line == "#PRE" ? NamePart::Prefix : NamePart::Suffix;
                afterMarker = true;
                continue;
            }
            if (line == "#END") {
                section = NamePart::None;
                continue;
            }
        }
        afterMarker = false;
        if (section != NamePart::None && !visit(section, line))
            return;
    }
}

} // namespace

QString RandomNameGen(const QString& path)
{
    // Nothing is kept between names: the file is read afresh, so an edited file takes effect at
    // the next name.
    return NameDraws().Draw(path);
}

const NameDraws::File& NameDraws::Read(const QString& path)
{
    const auto known = m_files.find(path);
    if (known != m_files.end())
        return known->second;
    File& file = m_files[path];
    file.bytes = InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Names, &file.readable);
    if (file.readable)
        ForEachNamePart(file.bytes, [&](NamePart part, QByteArrayView line) {
            file.parts[int(part)].push_back(line);
            return true;
        });
    return file;
}

QString NameDraws::Draw(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const File& file = Read(path);
    if (!file.readable)
        return QString();
    const auto draw = [](const std::vector<QByteArrayView>& lines) {
        const qsizetype count = qsizetype(lines.size());
        return DieRoll(std::int32_t(std::min<qsizetype>(count, std::numeric_limits<std::int32_t>::max())));
    };
    // Prefix first, then suffix. A draw outside its section (a missing section gives 1 of 0) picks
    // nothing: that part is empty.
    const std::int32_t p = draw(file.parts[int(NamePart::Prefix)]);
    const std::int32_t s = draw(file.parts[int(NamePart::Suffix)]);
    const auto part = [](const std::vector<QByteArrayView>& lines, std::int32_t n) {
        if (n < 1 || std::size_t(n) > lines.size())
            return QString();
        const QByteArrayView line = lines[std::size_t(n - 1)];
        return MacRoman::Decode(line.data(), line.size());
    };
    return part(file.parts[int(NamePart::Prefix)], p) + part(file.parts[int(NamePart::Suffix)], s);
}

int CountFileLines(const QString& path)
{
    if (path.isEmpty())
        return 1;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
    int count = 0;
    do {
        in.ReadLine();
        ++count;
    } while (!in.AtEOF());
    in.Close();
    return count;
}

} // namespace App
