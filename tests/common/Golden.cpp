#include "common/Golden.h"

#include "common/TestEnv.h"
#include "core/MacRoman.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

constexpr qsizetype kContext = 2;        // unchanged lines shown around a change
constexpr qsizetype kMostShown = 60;     // diff lines shown before the excerpt is cut
constexpr qsizetype kMostCells = 4'000'000; // changed middle compared line by line up to this size (beyond: a plain cut)

// The text of golden or output bytes: UTF-8 when they are valid UTF-8, else MacRoman (the program's
// own files), which reads every byte.
QString Decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? MacRoman::Decode(bytes) : text;
}

// Lines split at CR LF, CR or LF; a final line end gives a last empty line, so a missing one shows.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

// A line as it is shown: control characters spelled out, trailing blanks pointed at.
QString Shown(const QString& line)
{
    QString out;
    for (const QChar c : line) {
        if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    qsizetype blanks = 0;
    while (blanks < line.size() && line[line.size() - 1 - blanks] == u' ')
        ++blanks;
    if (blanks > 0)
        out += QStringLiteral("   <- ends with %1 blank%2").arg(blanks).arg(blanks == 1 ? "" : "s");
    return out;
}

struct DiffLine {
    char op;          // ' ' kept, '-' only in the golden file, '+' only in the output
    qsizetype number; // 1-based, in the golden file for ' ' and '-', in the output for '+'
    QString text;
};

// The lines of `a` (golden) and `b` (output) as an edit script: the common start and end kept, the
// middle matched by a longest common subsequence (cut plainly when it is too large for that).
std::vector<DiffLine> EditScript(const QStringList& a, const QStringList& b)
{
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const qsizetype n = a.size() - head - tail;
    const qsizetype m = b.size() - head - tail;

    std::vector<DiffLine> out;
    for (qsizetype i = 0; i < head; ++i)
        out.push_back({' ', i + 1, a[i]});
    if (n * m <= kMostCells) {
        // lcs[i][j]: the longest common run of a[head+i..] and b[head+j..]
        std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = m - 1; j >= 0; --j)
                lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        qsizetype i = 0;
        qsizetype j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a[head + i] == b[head + j]) {
                out.push_back({' ', head + i + 1, a[head + i]});
                ++i;
                ++j;
            } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
                out.push_back({'-', head + i + 1, a[head + i]});
                ++i;
            } else {
                out.push_back({'+', head + j + 1, b[head + j]});
                ++j;
            }
        }
    } else {
        for (qsizetype i = 0; i < n; ++i)
            out.push_back({'-', head + i + 1, a[head + i]});
        for (qsizetype j = 0; j < m; ++j)
            out.push_back({'+', head + j + 1, b[head + j]});
    }
    for (qsizetype i = a.size() - tail; i < a.size(); ++i)
        out.push_back({' ', i + 1, a[i]});
    return out;
}

// The changes of `script` with a little context, hunk by hunk, cut after kMostShown lines.
QString Excerpt(const std::vector<DiffLine>& script)
{
    std::vector<bool> shown(script.size(), false);
    for (size_t k = 0; k < script.size(); ++k) {
        if (script[k].op == ' ')
            continue;
        const size_t from = k >= size_t(kContext) ? k - kContext : 0;
        const size_t to = std::min(script.size(), k + size_t(kContext) + 1);
        for (size_t s = from; s < to; ++s)
            shown[s] = true;
    }
    QString out;
    qsizetype lines = 0;
    qsizetype changesLeft = 0;
    bool gap = false;
    for (size_t k = 0; k < script.size(); ++k) {
        if (!shown[k]) {
            gap = true;
            continue;
        }
        if (lines >= kMostShown) {
            if (script[k].op != ' ')
                ++changesLeft;
            continue;
        }
        if (gap && lines > 0)
            out += QStringLiteral("  ...\n");
        gap = false;
        out += QStringLiteral("%1%2 | %3\n").arg(QLatin1Char(script[k].op)).arg(script[k].number, 5).arg(Shown(script[k].text));
        ++lines;
    }
    if (changesLeft > 0)
        out += QStringLiteral("  ... and %1 more changed line%2\n").arg(changesLeft).arg(changesLeft == 1 ? "" : "s");
    return out;
}

QString AreaOf(const QString& relativePath)
{
    return relativePath.section(QLatin1Char('/'), 0, 0);
}

QString HowToAccept(const QString& relativePath)
{
    return QStringLiteral("If the new output is right: scripts/update-golden.sh %1 (or run the test with "
                          "OAKENMIRROR_UPDATE_GOLDEN=1), then review git diff tests/fixtures/golden.")
        .arg(AreaOf(relativePath));
}

bool WriteGolden(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

namespace Golden {

QString PathOf(const QString& relativePath)
{
    return TestEnv::FixturesFolder() + QStringLiteral("/golden/") + relativePath;
}

bool UpdateMode()
{
    const QByteArray set = qgetenv("OAKENMIRROR_UPDATE_GOLDEN");
    return !set.isEmpty() && set != "0";
}

QString Describe(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual)
        return QString();
    const QStringList a = SplitLines(Decode(expected));
    const QStringList b = SplitLines(Decode(actual));
    if (a != b) {
        qsizetype first = 0;
        while (first < a.size() && first < b.size() && a[first] == b[first])
            ++first;
        return QStringLiteral("first difference at line %1 (golden file %2 lines, output %3)\n%4")
            .arg(first + 1)
            .arg(a.size())
            .arg(b.size())
            .arg(Excerpt(EditScript(a, b)));
    }
    // The same lines: the line ends or the encoding differ.
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const auto byte = [](const QByteArray& bytes, qsizetype i) {
        return i < bytes.size() ? QStringLiteral("0x%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'))
                                : QStringLiteral("the end");
    };
    const qsizetype line = SplitLines(Decode(expected.left(at))).size();
    return QStringLiteral("the lines are the same but the bytes are not (line ends or encoding): first difference at "
                          "byte %1 (line %2): golden file %3, output %4 (golden file %5 bytes, output %6)\n")
        .arg(at)
        .arg(line)
        .arg(byte(expected, at), byte(actual, at))
        .arg(expected.size())
        .arg(actual.size());
}

} // namespace Golden

void ExpectMatchesGolden(const QString& relativePath, const QByteArray& actualBytes, const char* file, int line)
{
    const QString path = Golden::PathOf(relativePath);
    const bool exists = QFileInfo(path).isFile();
    const QByteArray expected = exists ? TestEnv::ReadFile(path) : QByteArray();
    if (exists && expected == actualBytes)
        return;

    if (Golden::UpdateMode()) {
        if (WriteGolden(path, actualBytes))
            std::cout << "[golden] " << (exists ? "rewrote " : "wrote ") << relativePath.toStdString() << std::endl;
        else
            ADD_FAILURE_AT(file, line)
                << "could not write golden file " << path.toStdString();
        return;
    }

    QString message;
    if (!exists) {
        message = QStringLiteral("golden file %1 is missing (looked for %2); the output begins:\n%3")
                      .arg(relativePath, path,
                           Excerpt(EditScript(QStringList(), SplitLines(Decode(actualBytes).left(4000)))));
    } else {
        message = QStringLiteral("output differs from golden file %1 (%2):\n%3")
                      .arg(relativePath, path, Golden::Describe(expected, actualBytes));
    }
    ADD_FAILURE_AT(file, line) << (message + HowToAccept(relativePath)).toStdString();
}

void ExpectMatchesGolden(const QString& relativePath, const QString& actualText, const char* file, int line)
{
    ExpectMatchesGolden(relativePath, actualText.toUtf8(), file, line);
}
