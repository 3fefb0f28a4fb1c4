/*
 * Checks how the text of a list file becomes table rows. Parse takes the lines and a starting
 * layout and returns the rows, split into cells, with the column layout; Read does the same from a
 * path. A header block sets the layout for the rows after it, and each row ends with its whole
 * unsplit line in one extra last column. Where a header is silent the layout passed in stays,
 * while separator and fields begin anew with each call.
 */
#include "shell/lists/ListFile.h"

#include "common/TestEnv.h"

#include <gtest/gtest.h>

namespace {

QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

QStringList Cells(std::initializer_list<const char*> cells)
{
    return Lines(cells);
}

} // namespace

TEST(ListFile, HeaderKeysAndItemRows)
{
    struct Case {
        const char* what;
        QStringList lines;
        ListColumns expectedColumns;
        QList<QStringList> expectedCells;
    };
    const ListColumns fresh; // a new chooser: two columns, nothing else set
    // Expected counts are NumColumns plus one for the raw line. A given width list gets ",0"
    // appended as it stands, so "150,60" becomes "150,60,0" and the zero lands on the third of
    // four columns. A header line is cut at its colons and the part after the second is dropped:
    // "ColumnTitles:Name;Fields:Other" gives the titles Name and Fields. The separator is taken
    // with its spaces: " ," does not occur in "Club,1d6", so the line stays whole in the first
    // cell.
    const Case cases[] = {
        {"three titles under three columns, widths with the raw column hidden",
         Lines({"<ListHeader>", "NumColumns:3", "ColumnWidths:150,60,60", "ColumnTitles:Name;Damage;Critical",
                "ColumnSeparator:,", "Fields:a;b;c", "</ListHeader>", "Dagger,1d4,19-20/x2,10 ft."}),
         {4, "150,60,60,0", Lines({"Name", "Damage", "Critical"})},
         {Cells({"Dagger", "1d4", "19-20/x2", "Dagger,1d4,19-20/x2,10 ft."})}},
        {"two widths for three columns hide the third shown column, not the raw one",
         Lines({"<ListHeader>", "NumColumns:3", "ColumnWidths:150,60", "</ListHeader>"}),
         {4, "150,60,0", {}},
         {}},
        {"a space after the colon belongs to the separator",
         Lines({"<ListHeader>", "NumColumns:2", "ColumnSeparator: ,", "Fields:a;b", "</ListHeader>", "Club,1d6"}),
         {3, "", {}},
         {Cells({"Club,1d6", "", "Club,1d6"})}},
        {"fewer fields than columns leave the rest empty",
         Lines({"<ListHeader>", "NumColumns:4", "ColumnSeparator:,", "Fields:a;b", "</ListHeader>", "w,x,y,z"}),
         {5, "", {}},
         {Cells({"w", "x", "", "", "w,x,y,z"})}},
        {"more fields than columns never reach the raw column",
         Lines({"<ListHeader>", "NumColumns:3", "ColumnSeparator:,", "Fields:a;b;c;d;e", "</ListHeader>", "1,2,3,4,5"}),
         {4, "", {}},
         {Cells({"1", "2", "3", "1,2,3,4,5"})}},
        {"a short line fills what it has",
         Lines({"<ListHeader>", "NumColumns:3", "ColumnSeparator:;", "Fields:a;b;c", "</ListHeader>", "Dodge"}),
         {4, "", {}},
         {Cells({"Dodge", "", "", "Dodge"})}},
        {"without a header only the raw line shows, in the last column",
         Lines({"Rope, hemp (50 ft.)", "Torch"}),
         fresh,
         {Cells({"", "Rope, hemp (50 ft.)"}), Cells({"", "Torch"})}},
        {"comments are skipped anywhere, blank lines are rows",
         Lines({"# top", "<ListHeader>", "# inside", "NumColumns:1", "ColumnSeparator:,", "Fields:n", "</ListHeader>",
                "A,1", "# middle", "", "B,2", "# end"}),
         {2, "", {}},
         {Cells({"A", "A,1"}), Cells({"", ""}), Cells({"B", "B,2"})}},
        {"a header without its end runs to the end of the file",
         Lines({"<ListHeader>", "NumColumns:2", "Dagger,1d4"}),
         {3, "", {}},
         {}},
        {"the value ends at the second colon; the first key found decides",
         Lines({"<ListHeader>", "ColumnTitles:Name;Fields:Other", "NumColumns: 2 columns", "</ListHeader>"}),
         {3, "", Lines({"Name", "Fields"})},
         {}},
        {"no fields shown without a Fields key",
         Lines({"<ListHeader>", "NumColumns:2", "ColumnSeparator:,", "</ListHeader>", "a,b"}),
         {3, "", {}},
         {Cells({"", "", "a,b"})}},
        {"Fields without a separator show the whole line as the first field",
         Lines({"<ListHeader>", "NumColumns:2", "Fields:a;b", "</ListHeader>", "a,b"}),
         {3, "", {}},
         {Cells({"a,b", "", "a,b"})}},
        {"a runaway column count is capped",
         Lines({"<ListHeader>", "NumColumns:99999999", "</ListHeader>"}),
         {ListFile::kMaxColumns + 1, "", {}},
         {}},
        {"an empty file has no rows", {}, fresh, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ListFileContent content = ListFile::Parse(c.lines, fresh);
        EXPECT_EQ(content.columns.count, c.expectedColumns.count);
        EXPECT_EQ(content.columns.widths, c.expectedColumns.widths);
        EXPECT_EQ(content.columns.titles, c.expectedColumns.titles);
        // The sizes must agree before the loop, which indexes expectedCells by the parsed row.
        ASSERT_EQ(content.rows.size(), c.expectedCells.size());
        for (qsizetype r = 0; r < content.rows.size(); ++r) {
            EXPECT_EQ(content.rows[r].cells, c.expectedCells[r]) << "row " << r;
            EXPECT_EQ(content.rows[r].raw, c.expectedCells[r].last());
        }
    }
}

TEST(ListFile, LayoutCarriesOverButSeparatorAndFieldsStartAfresh)
{
    const ListColumns previous{4, "150,60,60,0", Lines({"Name", "Damage", "Critical"})};
    // The previous file's separator and field count do not carry over: only the raw line shows.
    const ListFileContent plain = ListFile::Parse(Lines({"Dagger,1d4"}), previous);
    EXPECT_EQ(plain.columns, previous);
    ASSERT_EQ(plain.rows.size(), 1);
    // Four columns and no fields known: three empty cells, then the raw line. Had the old
    // separator and fields carried over, "Dagger" and "1d4" would fill the first two.
    EXPECT_EQ(plain.rows[0].cells, Cells({"", "", "", "Dagger,1d4"}));

    // A header that names only the titles keeps the count and widths.
    const ListFileContent titled =
        ListFile::Parse(Lines({"<ListHeader>", "ColumnTitles:A;B;C", "</ListHeader>"}), previous);
    EXPECT_EQ(titled.columns, (ListColumns{4, "150,60,60,0", Lines({"A", "B", "C"})}));
}

TEST(ListFile, ASecondHeaderChangesTheLayoutOfTheRowsAfterIt)
{
    const ListFileContent content = ListFile::Parse(
        Lines({"<ListHeader>", "NumColumns:2", "ColumnSeparator:,", "Fields:a;b", "</ListHeader>", "A,1",
               "<ListHeader>", "NumColumns:1", "ColumnSeparator:;", "Fields:a", "</ListHeader>", "B;2"}),
        ListColumns());
    ASSERT_EQ(content.layouts.size(), 2);
    // firstRow is an index into the rows, not a line number: the second layout starts at 1 because
    // one row was read before it. Rows already read keep their own cell count, so the first has
    // three cells and the second two.
    EXPECT_EQ(content.layouts[0].firstRow, 0);
    EXPECT_EQ(content.layouts[0].columns.count, 3);
    EXPECT_EQ(content.layouts[1].firstRow, 1);
    EXPECT_EQ(content.layouts[1].columns.count, 2);
    ASSERT_EQ(content.rows.size(), 2);
    EXPECT_EQ(content.rows[0].cells, Cells({"A", "1", "A,1"}));
    EXPECT_EQ(content.rows[1].cells, Cells({"B", "B;2"}));
}

TEST(ListFile, ReadsMacRomanFilesAndNothingFromMissingOnes)
{
    const QString weapons = TestEnv::FixturesFolder() + QStringLiteral("/lists/OakenmirrorData/Weapons");
    const ListFileContent content = ListFile::Read(weapons + QStringLiteral("/Simple Weapons"), ListColumns());
    ASSERT_EQ(content.rows.size(), 5);
    // Mac Roman stores É, é and the long dash as single bytes above 127, which a UTF-8 reading
    // would not turn into these characters.
    EXPECT_EQ(content.rows[3].raw, QStringLiteral("Épée,1d6,18-20/x2,—,2 lb.,Piercing"));
    EXPECT_EQ(content.rows[3].cells.first(), QStringLiteral("Épée"));
    EXPECT_EQ(content.rows[2].raw, QString());
    EXPECT_EQ(content.rows[4].cells.first(), QStringLiteral("Sling"));

    const ListColumns before{4, "150,60,60,0", {}};
    // A path that does not exist, a folder and an empty path are treated alike: no rows, and the
    // columns passed in come back unchanged rather than reset to the defaults.
    for (const QString& path : {weapons + QStringLiteral("/Missing"), weapons, QString()}) {
        SCOPED_TRACE(path.toStdString());
        const ListFileContent none = ListFile::Read(path, before);
        EXPECT_TRUE(none.rows.isEmpty());
        EXPECT_EQ(none.columns, before);
    }
}

TEST(ListFile, AnyTextReadsWithoutHarm)
{
    // Scrambled header keys, separators and lines: every row still has one cell per column and the
    // raw line in the last one.
    const char* pieces[] = {"<ListHeader>", "</ListHeader>", "NumColumns:", "ColumnWidths:", "ColumnTitles:",
                            "ColumnSeparator:", "Fields:", "#", ":", ";", ",", "", "-7", "3", "x", "\xc3\xa9"};
    // A fixed start value gives the same 200 files on each run, so a failure can be repeated.
    // Unsigned 32-bit arithmetic wraps around, which the generator relies on.
    std::uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int file = 0; file < 200; ++file) {
        QStringList lines;
        const int count = int(next() % 30);
        for (int i = 0; i < count; ++i) {
            QString line;
            const int parts = int(next() % 4);
            // Up to three pieces are joined without a gap, so "NumColumns:" and "-7" can form one
            // header line, and zero pieces give a blank line.
            for (int p = 0; p < parts; ++p)
                line += QString::fromUtf8(pieces[next() % std::size(pieces)]);
            lines << line;
        }
        const ListFileContent content = ListFile::Parse(lines, ListColumns());
        for (const ListFileRow& row : content.rows) {
            // Ends the test here when a row has no cells, since last() needs a list that is not
            // empty.
            ASSERT_GE(row.cells.size(), 1);
            EXPECT_EQ(row.cells.last(), row.raw);
        }
        // The bounds hold for the final layout whatever count the text asked for, -7 included; the
        // one above kMaxColumns is the raw column, added on top of the cap.
        EXPECT_GE(content.columns.count, 1);
        EXPECT_LE(content.columns.count, ListFile::kMaxColumns + 1);
    }
}
