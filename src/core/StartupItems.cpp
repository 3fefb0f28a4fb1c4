/*
 * Loads the start-up rules from a text file into the namespace's shared variables and looks up
 * sizes in the chart it filled. ReadStartupFileAt reads the whole file first, then walks it line
 * by line, sending each line to one variable or, for the chart, reading on to its closing line.
 * Values are stored as they are met, so a failure in the chart leaves the earlier ones set.
 * FindSize finds nothing until a chart has been read.
 */
#include "core/StartupItems.h"

#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/TextUtil.h"


namespace StartupItems {
namespace {

// The text between the first "=" and the next "=" (or the end), untrimmed; "" without "=".
QString KeyValue(const QString& line)
{
    // "A=1=2" gives "1"; without a second "=", the length -1 makes mid() take the rest of the
    // line.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    const qsizetype next = line.indexOf(QLatin1Char('='), eq + 1);
    return line.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
}

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool ReadStartupFile(QString* error)
{
    return ReadStartupFileAt(Paths::Native(QStringLiteral(":OakenmirrorData:StartupItemsData")), error);
}

bool ReadStartupFileAt(const QString& path, QString* error)
{
    if (path.isEmpty())
        return Fail(error, kMissingMessage);
    OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::StartupRules);
    // Tested before the general failure because it has its own message; every other refusal, an
    // unreadable file included, is reported as missing.
    if (read.refusal == OutsideFiles::Refusal::TooLarge)
        return Fail(error, OutsideFiles::TooLargeMessage(path, OutsideFiles::Kind::StartupRules)
                               + QStringLiteral(" The application will shutdown now."));
    if (!read.ok())
        return Fail(error, kMissingMessage);
    TextInputStream_QZ in(std::move(read.bytes));

    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        // The inner break leaves only the skipping loop. Without this flag, a comment on the last
        // line that mentions a key would be taken as that key's entry.
        bool over = false;
        while (line.isEmpty() || TextBeginsWith(line, u"#")) {
            if (in.AtEOF()) {
                over = true;
                break;
            }
            line = in.ReadLine();
        }
        if (over)
            break;

        if (TextContains(line, u"BaseArmorClass")) {
            BaseAC = IntVal(KeyValue(line));
        } else if (TextContains(line, u"FortSave")) {
            FortSaveMod = KeyValue(line);
        } else if (TextContains(line, u"ReflexSave")) {
            ReflexSaveMod = KeyValue(line);
        } else if (TextContains(line, u"WillSave")) {
            WillSaveMod = KeyValue(line);
        } else if (TextContains(line, u"AbilityMod")) {
            AbilityModFormula = KeyValue(line);
        } else if (TextContains(line, u"SkillPt1st")) {
            SkillPts1stFormula = KeyValue(line);
        } else if (TextContains(line, u"SkillPt2nd")) {
            SkillPts2ndFormula = KeyValue(line);
        } else if (TextContains(line, u"<SizeChart>")) {
            int row = 0;
            for (;;) {
                if (in.AtEOF())
                    return Fail(error, kBadDataMessage);
                const QString chartLine = in.ReadLine();
                if (TextEquals(chartLine, u"</SizeChart>"))
                    break;
                // Tested after the closing line, so nine rows and then "</SizeChart>" pass, while
                // a tenth row fails before it is written past the array. Empty and "#" lines are
                // not skipped here and count as rows.
                if (row == kSizeRows)
                    return Fail(error, kBadDataMessage);
                const QStringList f = chartLine.split(QLatin1Char(':'));
                // A short row such as "Small:1" gets an empty third column, and fields beyond the
                // third are ignored.
                for (int c = 0; c < kSizeColumns; ++c)
                    ChSizeAdjustment[size_t(row)][size_t(c)] = c < f.size() ? f.at(c) : QString();
                ++row;
            }
        } else if (TextContains(line, u"HPadjust")) {
            HPadjustMod = KeyValue(line);
        } else if (TextContains(line, u"NumAttacksFormula")) {
            NumAttacksFormula = IntVal(KeyValue(line));
        }
    }
    in.Close();
    return true;
}

int FindSize(const QString& sizeName)
{
    // Unfilled rows have an empty name, so an empty `sizeName` could otherwise match one of them.
    if (sizeName.isEmpty())
        return -1;
    for (int r = 0; r < kSizeRows; ++r)
        if (TextEquals(ChSizeAdjustment[size_t(r)][0], sizeName))
            return r;
    return -1;
}

void Reset()
{
    BaseAC = 0;
    FortSaveMod.clear();
    ReflexSaveMod.clear();
    WillSaveMod.clear();
    AbilityModFormula.clear();
    SkillPts1stFormula.clear();
    SkillPts2ndFormula.clear();
    HPadjustMod.clear();
    NumAttacksFormula = 0;
    ChSizeAdjustment = SizeChart();
}

} // namespace StartupItems
