/*
 * Draws entries from semicolon-separated list files, by weight or by level section and percentile
 * roll. Reader::Bytes fetches a file anew on each call and notes the names it could not read; the
 * drawing functions walk the bytes with ForEachLine and take fields with FieldOf. While a draw
 * runs, lines are only views, and just the chosen one is decoded from MacRoman.
 */
#include "generators/treasure/MagicItemLists.h"

#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "core/Paths.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace MagicItemLists {

namespace {

// The lines of a list's bytes, each handed to `f` as it is read (CR, LF and CR LF end a line);
// `f` returns false to stop.
template <class F>
void ForEachLine(const QByteArray& bytes, F&& f)
{
    TextInputStream_QZ stream(bytes);
    QByteArrayView line;
    while (stream.NextLineBytes(line))
        if (!f(line))
            return;
}

std::int32_t Clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

// Skips n - 1 separators, then cuts at the next one or at the line's end. For "a;b;c" and n = 2,
// start is 2 and end is 3, which gives "b". An n below 1 or past the last field gives an empty
// view.
template <class View, class Char>
View FieldOf(View line, int n, Char separator)
{
    if (n < 1)
        return View();
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype at = line.indexOf(separator, start);
        if (at < 0)
            return View();
        start = at + 1;
    }
    const qsizetype end = line.indexOf(separator, start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

} // namespace

QString Field(QStringView line, int n)
{
    return FieldOf(line, n, u';').toString();
}

QByteArrayView Field(QByteArrayView line, int n)
{
    return FieldOf(line, n, ';');
}

std::int32_t IntField(QStringView line, int n)
{
    return IntVal(FieldOf(line, n, u';'));
}

std::int32_t IntField(QByteArrayView line, int n)
{
    return ToInt32(MacRomanVal(Field(line, n)));
}

double NumField(QStringView line, int n)
{
    return Val(FieldOf(line, n, u';'));
}

std::int32_t RollParcer(QStringView diceText)
{
    const qsizetype d = diceText.indexOf(u'd', 0, Qt::CaseInsensitive);
    const std::int32_t count = IntVal(d < 0 ? diceText : diceText.left(d));
    if (count < 1)
        return 0;
    std::int32_t sides = 0;
    if (d >= 0) {
        const QStringView rest = diceText.mid(d + 1);
        const qsizetype next = rest.indexOf(u'd', 0, Qt::CaseInsensitive);
        sides = IntVal(next < 0 ? rest : rest.left(next));
    }
    // Capped before the test on sides, so a plain "5000" also gives 1000.
    const int dice = std::min(count, kMaxCount);
    // A die of fewer than one side shows 1; it is not rolled.
    if (sides < 1)
        return dice;
    // 64 bits wide because 1000 dice with very many sides can add up to far more than 32 bits
    // hold.
    std::int64_t sum = 0;
    for (int i = 0; i < dice; ++i)
        sum += App::DieRoll(sides);
    return Clamp32(sum);
}

QString ChooseWeighted(const QByteArray& bytes, int weightField)
{
    // One pass keeps the lines that weigh something with the running sum of the weights; the roll
    // then picks the first whose sum reaches it.
    struct Weighed {
        std::int64_t sum;
        QByteArrayView line;
    };
    // The buffer keeps its capacity between calls. Its views are used after ForEachLine has ended,
    // so they must point into `bytes`, and those of an earlier call are cleared before anything
    // reads them.
    thread_local std::vector<Weighed> weighed;
    weighed.clear();
    std::int64_t total = 0;
    ForEachLine(bytes, [&](QByteArrayView line) {
        const std::int32_t weight = IntField(line, weightField);
        if (weight > 0) {
            total += weight;
            weighed.push_back({total, line});
        }
        return true;
    });
    if (total <= 0)
        return QString();
    // Weights 10, 0 and 30 leave the sums 10 and 40: a roll of 1 to 10 picks the first line, 11 to
    // 40 the third.
    const std::int64_t roll = App::DieRoll(Clamp32(total));
    for (const Weighed& w : weighed)
        if (w.sum >= roll)
            return MacRoman::Decode(w.line.data(), w.line.size());
    return QString();
}

QString LevelRow(const QByteArray& bytes, int roll, int level)
{
    bool inSection = false;
    std::int64_t sum = 0;
    QString chosen;
    ForEachLine(bytes, [&](QByteArrayView line) {
        if (Field(line, 2) == "Level") {
            if (inSection)
                return false; // the next section: the roll fell beyond this one
            inSection = IntField(line, 1) == level;
            return true;
        }
        if (!inSection)
            return true;
        // A negative width counts as 0, so the sum never falls back. With widths 14 and 15, a roll
        // of 20 passes the first row (14) and stops at the second (29).
        sum += std::max(0, IntField(line, 1));
        if (sum < roll)
            return true;
        chosen = MacRoman::Decode(line.data(), line.size());
        return false;
    });
    return chosen;
}

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines;
    ForEachLine(bytes, [&](QByteArrayView line) {
        lines << MacRoman::Decode(line.data(), line.size());
        return true;
    });
    return lines;
}

QString FolderPath()
{
    return QStringLiteral(":OakenmirrorData:Magic Item Lists:");
}

QByteArray Reader::Bytes(const QString& name)
{
    m_read << name;
    bool ok = false;
    QByteArray bytes;
    if (Paths::IsBareFileName(name))
        bytes = InputOutput_Module::ReadBytes(Paths::Native(FolderPath() + name), OutsideFiles::Kind::RulesData, &ok);
    // A name that is not a bare file name leaves ok false, so it is listed as missing too.
    if (!ok && !m_missing.contains(name))
        m_missing << name;
    return bytes;
}

} // namespace MagicItemLists
