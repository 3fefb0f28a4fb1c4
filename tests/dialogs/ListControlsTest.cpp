/*
 * Drives the text and list controls directly and compares what they hold with expected values. The
 * styled text tests append pieces to a TextArea and read the format back one character at a time,
 * and the DoubleClickLB test sends a mouse click to one cell. The folder tree tests write files,
 * folders and links below appDir, fill an HFileListBoxCustom from tab-separated paths and labels,
 * and flatten the shown rows into strings. Row numbers there are positions as shown, so they shift
 * when a folder opens or closes and the order of the calls matters.
 */
#include "platform/StyledTextStuff.h"
#include "shell/lists/DoubleClickLB.h"
#include "shell/lists/HFileListBoxCustom.h"

#include "common/TestEnv.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <type_traits>

namespace {

// The style of the character at `pos`: "b" bold, "i" italic, "u" underline.
std::string StyleAt(QTextEdit* field, int pos)
{
    QTextCursor c(field->document());
    // charFormat describes the character before the cursor, so the cursor goes one past `pos`: for
    // character 0 it stands at 1. `pos` therefore has to name an existing character.
    c.setPosition(pos + 1);
    const QTextCharFormat f = c.charFormat();
    std::string s;
    if (f.fontWeight() >= QFont::Bold)
        s += 'b';
    if (f.fontItalic())
        s += 'i';
    if (f.fontUnderline())
        s += 'u';
    return s;
}

} // namespace

TEST(StyledTextStuff, AppendsEachPieceInTheStyleNamed)
{
    struct Piece {
        const char* text;
        const char* style;
        const char* expected; // style of the piece's characters
    };
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
    };
    // The expected letters follow StyleAt's order. "plain" and an empty style drop what came
    // before, while "underline" alone leaves the earlier bold on: "A" in bold is "b", and "B" with
    // just "underline" is "bu".
    const Case cases[] = {
        {"bold heading then plain text", {{"Vision:", "bold", "b"}, {" Darkvision", "plain", ""}}},
        {"bold and italic together", {{"Name", "bold italic", "bi"}}},
        {"underline keeps the bold of the piece before", {{"A", "bold", "b"}, {"B", "underline", "bu"}}},
        {"an empty style is plain", {{"A", "bold italic underline", "biu"}, {"B", "", ""}}},
        {"an empty field starts with the style asked for", {{"First", "bold", "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextArea field;
        int start = 0;
        for (const Piece& p : c.pieces) {
            StyledTextStuff::AddStyledText(&field, QString::fromUtf8(p.text), QString::fromUtf8(p.style));
            const int length = int(QString::fromUtf8(p.text).size());
            for (int i = start; i < start + length; ++i)
                EXPECT_EQ(StyleAt(&field, i), p.expected) << p.text << " at " << i;
            start += length;
        }
    }
}

TEST(StyledTextStuff, AppendsAtTheEndWhateverTheSelectionAndKeepsLines)
{
    TextArea field;
    field.SetText(QStringLiteral("Languages: Common"));
    QTextCursor selection = field.textCursor();
    selection.setPosition(0);
    // The selection covers the nine characters of "Languages". Text inserted through this cursor
    // would replace them, so the append has to find the end by itself.
    selection.setPosition(9, QTextCursor::KeepAnchor);
    field.setTextCursor(selection);
    StyledTextStuff::AddStyledText(&field, QStringLiteral("\rFavored Class:"), QStringLiteral("bold"));
    EXPECT_EQ(field.Text(), QStringLiteral("Languages: Common\rFavored Class:"));
    EXPECT_FALSE(field.textCursor().hasSelection());
    EXPECT_EQ(field.textCursor().position(), int(field.toPlainText().size()));
    EXPECT_EQ(StyleAt(&field, 0), "");
}

TEST(DoubleClickLB, RemembersTheCellClickedLast)
{
    DoubleClickLB list;
    list.SetColumnCount(3);
    list.resize(300, 200);
    for (int r = 0; r < 5; ++r)
        list.AddRow(QStringList{QStringLiteral("a%1").arg(r), QStringLiteral("b"), QStringLiteral("c")});
    list.show();
    // Both start at 0, so a click on the first cell would look the same as no click; the test
    // therefore clicks row 3, column 2.
    EXPECT_EQ(list.CellClickedRow, 0);
    EXPECT_EQ(list.CellClickedColumn, 0);
    const QRect cell = list.visualRect(list.model()->index(3, 2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(list.CellClickedRow, 3);
    EXPECT_EQ(list.CellClickedColumn, 2);
    EXPECT_EQ(list.ListIndex(), 3);
    list.SetListIndex(1); // selecting by code is no click
    EXPECT_EQ(list.CellClickedRow, 3);
}

class FolderTreeTest : public OakTest {
protected:
    QString Make(const QString& relative, bool folder = false)
    {
        const QString path = appDir.path() + QStringLiteral("/tree/") + relative;
        if (folder)
            QDir().mkpath(path);
        else
            TestEnv::WriteFile(path, QByteArray("x\r"));
        return path;
    }
    QStringList Rows(const HFileListBoxCustom& tree) const
    {
        // Each row as text: indentation by depth, "*" for bold rows, "+" for expanded ones.
        QStringList rows;
        for (int r = 0; r < tree.ListCount(); ++r)
            rows << QString(tree.RowDepth(r) * 2, QLatin1Char(' ')) + tree.Cell(r, 0)
                        + (tree.RowBold(r) ? QStringLiteral("*") : QString())
                        + (tree.RowExpanded(r) ? QStringLiteral("+") : QString());
        return rows;
    }
};

// "exotic" comes before "Linked File" and "Martial", so the sort ignores case and mixes folders
// with files. .DS_Store is written too, yet has no row.
TEST_F(FolderTreeTest, TopFoldersAreLabelledExpandedAndListedSorted)
{
    const QString weapons = Make(QStringLiteral("Weapons"), true);
    Make(QStringLiteral("Weapons/Simple"));
    Make(QStringLiteral("Weapons/.DS_Store"));
    Make(QStringLiteral("Weapons/exotic"), true);
    Make(QStringLiteral("Weapons/exotic/Whips"));
    Make(QStringLiteral("Weapons/Martial"));
    const QString outside = Make(QStringLiteral("Elsewhere"), true);
    Make(QStringLiteral("Elsewhere/Loop"));
    // Elsewhere is not among the paths passed to the tree, so its contents can be reached just
    // through these links. "Gone" is never created, which leaves Broken Link dangling and without
    // a row.
    QFile::link(outside, weapons + QStringLiteral("/Linked Folder"));
    QFile::link(outside + QStringLiteral("/Loop"), weapons + QStringLiteral("/Linked File"));
    QFile::link(outside + QStringLiteral("/Gone"), weapons + QStringLiteral("/Broken Link"));
    const QString user = Make(QStringLiteral("UserWeapons"), true);
    Make(QStringLiteral("UserWeapons/Mine"));
    const QString missing = appDir.path() + QStringLiteral("/tree/NotThere");

    struct Case {
        const char* what;
        QString paths;
        QString labels;
        QStringList rows;
    };
    const QString tab = QStringLiteral("\t");
    // Labels are used when their number equals the number of paths; three for two give the folder
    // names instead. They are matched by position before missing paths drop out, so "User Weapons"
    // stays with the second path although the first has no row. A lone folder gets no row of its
    // own: its items move up to depth 0 and its label is not shown.
    const Case cases[] = {
        {"two folders, two labels",
         weapons + tab + user,
         QStringLiteral("Standard Weapons\tUser Weapons"),
         {"Standard Weapons*+", "  exotic*", "  Linked File", "  Linked Folder*", "  Martial", "  Simple",
          "User Weapons*+", "  Mine"}},
        {"three labels for two folders: the folders' names",
         weapons + tab + user,
         QStringLiteral("A\tB\tC"),
         {"Weapons*+", "  exotic*", "  Linked File", "  Linked Folder*", "  Martial", "  Simple", "UserWeapons*+",
          "  Mine"}},
        {"a missing folder has no row; labels still go by position",
         missing + tab + user,
         QStringLiteral("Standard Weapons\tUser Weapons"),
         {"User Weapons*+", "  Mine"}},
        {"one folder lists its items at the top level",
         weapons,
         QStringLiteral("Standard Weapons"),
         {"exotic*", "Linked File", "Linked Folder*", "Martial", "Simple"}},
        {"a file among the paths is a file row", weapons + QStringLiteral("/Simple") + tab + user,
         QStringLiteral("Simple List\tUser Weapons"),
         {"Simple List", "User Weapons*+", "  Mine"}},
        {"nothing at all", QString(), QString(), {}},
    };
    HFileListBoxCustom tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.PopulateFileList(c.paths, c.labels);
        EXPECT_EQ(Rows(tree), c.rows);
    }

    tree.PopulateFileList(weapons + tab + user, QStringLiteral("Standard Weapons\tUser Weapons"));
    tree.resize(200, 300);
    tree.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width());
    EXPECT_TRUE(tree.isColumnHidden(1));
    EXPECT_EQ(tree.RowPath(0), QDir(weapons).absolutePath());
    EXPECT_EQ(tree.RowPath(5), QDir(weapons).absolutePath() + QStringLiteral("/Simple"));
    EXPECT_TRUE(tree.IsFolderRow(1));
    EXPECT_TRUE(tree.IsFolderRow(3));
    EXPECT_TRUE(tree.RowIsLink(3));
    EXPECT_FALSE(tree.IsFolderRow(5));
}

// The tree numbers its rows as shown, which a flat list does not: it is no ListBox, so no ListBox
// pointer can reach it and number its rows the other way.
static_assert(!std::is_base_of_v<ListBox, HFileListBoxCustom>);

TEST_F(FolderTreeTest, AFolderReachedThroughALinkOpensOneLevelPerClick)
{
    const QString root = Make(QStringLiteral("Data"), true);
    Make(QStringLiteral("Data/Real/Item"));
    QFile::link(root, root + QStringLiteral("/Loop")); // leads back up: a loop
    HFileListBoxCustom tree;
    // A second folder is passed so that Data gets a row of its own; alone, its items would stand
    // at the top level and the row numbers below would be one less.
    tree.PopulateFileList(root + QStringLiteral("\t") + Make(QStringLiteral("Other"), true),
                          QStringLiteral("Standard\tUser"));
    EXPECT_EQ(Rows(tree), (QStringList{"Standard*+", "  Loop*", "  Real*", "User*+"}));

    // Each click opens one more level, however often the loop leads round.
    tree.SetRowExpanded(1, true);
    // This has to follow the call above: opening row 1 puts the inner Loop at row 2, where Real
    // stood before.
    tree.SetRowExpanded(2, true);
    EXPECT_EQ(Rows(tree), (QStringList{"Standard*+", "  Loop*+", "    Loop*+", "      Loop*", "      Real*", "    Real*",
                                       "  Real*", "User*+"}));
    // The path keeps the link names as walked instead of resolving them to Data/Real, so the same
    // folder has a different path at each depth.
    EXPECT_EQ(tree.RowPath(4), QDir(root).absolutePath() + QStringLiteral("/Loop/Loop/Real"));
}

TEST_F(FolderTreeTest, SubFoldersOpenLazilyAndListAfreshEachTime)
{
    const QString root = Make(QStringLiteral("Spells"), true);
    Make(QStringLiteral("Spells/Cleric"), true);
    Make(QStringLiteral("Spells/Cleric/Level 0"));
    Make(QStringLiteral("Spells/Wizard"));
    const QString other = Make(QStringLiteral("Other"), true);
    HFileListBoxCustom tree;
    tree.PopulateFileList(root + QStringLiteral("\t") + other, QStringLiteral("Standard Spells\tUser Spells"));
    const QStringList collapsed{"Standard Spells*+", "  Cleric*", "  Wizard", "User Spells*+"};
    EXPECT_EQ(Rows(tree), collapsed);

    tree.SetRowExpanded(1, true);
    EXPECT_EQ(Rows(tree), (QStringList{"Standard Spells*+", "  Cleric*+", "    Level 0", "  Wizard", "User Spells*+"}));
    // Written while Cleric is open. Closing and opening must read the folder again for it to show;
    // keeping the children from the first opening would miss it.
    Make(QStringLiteral("Spells/Cleric/Level 1"));
    tree.SetRowExpanded(1, false);
    EXPECT_EQ(Rows(tree), collapsed);
    tree.SetRowExpanded(1, true);
    EXPECT_EQ(Rows(tree), (QStringList{"Standard Spells*+", "  Cleric*+", "    Level 0", "    Level 1", "  Wizard",
                                       "User Spells*+"}));

    // Double-clicking the selected folder row closes and opens it; a file row or no selection: nothing.
    tree.SetListIndex(1);
    tree.Event_DoubleClick();
    EXPECT_EQ(Rows(tree), collapsed);
    tree.Event_DoubleClick();
    EXPECT_TRUE(tree.RowExpanded(1));
    // With Cleric open, row 2 is the file Level 0, and -1 clears the selection. Neither double
    // click may change row 1.
    tree.SetListIndex(2);
    tree.Event_DoubleClick();
    tree.SetListIndex(-1);
    tree.Event_DoubleClick();
    EXPECT_TRUE(tree.RowExpanded(1));

    // The user's own disclosure click lists the folder the same way.
    tree.SetRowExpanded(1, false);
    // Goes to the tree item directly, past SetRowExpanded, so the listing has to hang on the
    // expansion itself. The six rows are the two top folders, Cleric with its two levels, and
    // Wizard.
    tree.ItemAtRow(1)->setExpanded(true);
    EXPECT_EQ(tree.ListCount(), 6);
    tree.ItemAtRow(1)->setExpanded(false);
    EXPECT_EQ(Rows(tree), collapsed);
}
