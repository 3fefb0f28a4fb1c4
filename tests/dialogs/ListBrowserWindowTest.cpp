#include "shell/lists/ListBrowserWindow.h"

#include "common/TestEnv.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/lists/HFileListBoxCustom.h"
#include "shell/lists/KeyState.h"

#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <ostream>
#include <stdexcept>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class ChooserTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/lists/OakenmirrorData"), DataDir()));
    }
    void TearDown() override
    {
        KeyState::Reset();
        OakTest::TearDown();
    }
    // A fresh chooser for `type`, with its category tree filled.
    ListBrowserWindow* Open(const QString& type)
    {
        auto* lb = new ListBrowserWindow();
        lb->ListItemType = type;
        lb->PopulateCategoryList();
        return lb;
    }
    QStringList Headings(ListBox* list)
    {
        QStringList h;
        for (int c = 0; c < list->ColumnCount(); ++c)
            h << list->Heading(c);
        return h;
    }
};

} // namespace

TEST_F(ChooserTest, WindowIsLaidOutInSinglePickMode)
{
    ListBrowserWindow* lb = new ListBrowserWindow();
    EXPECT_EQ(lb->windowTitle(), QStringLiteral("Listless List Lister"));
    EXPECT_EQ(lb->size(), QSize(780, 450));
    struct Row {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    const Row rows[] = {
        // The category list is wide enough for "Standard Feats and Special Abilities" in bold.
        {"CategoryListB", nullptr, {13, 13, 233, 280}},
        {"Listbox1", nullptr, {258, 13, 511, 280}},
        {"StaticText1", "Put it on my tab:", {463, 293, 100, 20}},
        {"BarTabEdit", "", {258, 310, 511, 130}},
        {"SubmitSelection", "Choose/Finish", {74, 310, 172, 20}},
        {"CancelButton", "Cancel", {177, 340, 69, 20}},
        {"AddTabButton", "Add this item to my tab", {74, 370, 172, 20}},
        {"AddTabFinishButton", "Add this item to my tab\rAnd Finish", {74, 401, 172, 35}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Control<QWidget>(lb, QString::fromLatin1(r.name))->geometry(), r.geometry);
        if (r.caption)
            EXPECT_EQ(ControlText(lb, QString::fromLatin1(r.name)), QString::fromUtf8(r.caption));
    }
    EXPECT_EQ(Control<HFileListBoxCustom>(lb, "CategoryListB")->Heading(), QStringLiteral("Choose a category"));
    EXPECT_EQ(lb->Listbox1->ColumnCount(), 2);
    EXPECT_TRUE(lb->SubmitSelection->isDefault());
    EXPECT_TRUE(lb->SubmitSelection->isEnabled());
    EXPECT_FALSE(lb->AddTabButton->isEnabled());
    EXPECT_FALSE(lb->AddTabFinishButton->isEnabled());
    EXPECT_TRUE(lb->ListItemType.isEmpty() && lb->ButtonPressed.isEmpty() && lb->ChosenItem.isEmpty());
    EXPECT_EQ(lb->NumberinTab, 0);
}

TEST_F(ChooserTest, CategoriesFollowTheItemType)
{
    for (const char* folder : {"Armor", "Spells", "ChTemplates", "UserData/Armor", "UserData/Feats-SpAbilities",
                               "UserData/Spells", "UserData/ClassFiles", "UserData/CreatureClassFiles",
                               "UserData/ChTemplates", "UserData/Equipment"})
        QDir().mkpath(DataDir() + QLatin1Char('/') + QString::fromLatin1(folder));
    struct Case {
        const char* type;
        QStringList tops; // the top rows
    };
    const Case cases[] = {
        {"Weapon", {"Standard Weapons", "User Weapons"}},
        {"Armor", {"Standard Armor", "User Armor"}},
        {"Feats-SpAbilities", {"Standard Feats and Special Abilities", "User Feats and Special Abilities"}},
        {"Spells", {"Standard Spells", "User Spells"}},
        {"Classes", {"Standard Classes", "User Classes", "Standard Creature Classes", "User Creature Classes"}},
        {"ChTemplates", {"Standard Character Templates", "User Character Templates"}},
        {"Equipment", {"Standard Equipment", "User Equipment"}},
        {"weapon", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ListBrowserWindow* lb = Open(QString::fromLatin1(c.type));
        QStringList tops;
        for (int r = 0; r < lb->CategoryListB->ListCount(); ++r)
            if (lb->CategoryListB->RowDepth(r) == 0)
                tops << lb->CategoryListB->Cell(r, 0);
        EXPECT_EQ(tops, c.tops);
    }
    // A twin that was never created simply has no row.
    QDir(DataDir() + QStringLiteral("/UserData/Armor")).removeRecursively();
    EXPECT_EQ(Open(QStringLiteral("Armor"))->CategoryRows(), QStringList{QStringLiteral("Standard Armor")});
}

TEST_F(ChooserTest, ChoosingAWeaponThroughTheDialogSeam)
{
    QWidget sheet;
    dialogs->AnswerModal([this](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        EXPECT_EQ(lb->CategoryRows(), (QStringList{"Standard Weapons", "Exotic", "Simple Weapons", "User Weapons",
                                                   "My Weapons"}));
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Weapons/Simple Weapons")));
        EXPECT_EQ(lb->Listbox1->ListCount(), 5);
        EXPECT_EQ(lb->Listbox1->ColumnCount(), 4);
        EXPECT_EQ(Headings(lb->Listbox1), (QStringList{"Name", "Damage", "Critical", ""}));
        EXPECT_EQ(lb->Listbox1->ColumnWidths(), QStringLiteral("150,60,60,0"));
        EXPECT_TRUE(lb->Listbox1->isColumnHidden(3));
        EXPECT_EQ(lb->Listbox1->Cell(3, 0), QStringLiteral("Épée"));
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Club")));
        lb->Choose();
    });
    const ListBrowserWindow::Choice chosen = ListBrowserWindow::Choose(&sheet, QStringLiteral("Weapon"));
    EXPECT_TRUE(chosen.chosen);
    EXPECT_EQ(chosen.item, QStringLiteral("Club,1d6,x2,10 ft.,3 lb.,Bludgeoning"));
    EXPECT_EQ(chosen.inTab, 0);
    EXPECT_EQ(dialogs->modalTitles, QStringList{QStringLiteral("Listless List Lister")});

    // The next use starts afresh; a file inside a collapsed sub-folder is found by its name.
    QPointer<QWidget> second;
    dialogs->AnswerModal([&second](QWidget* w) {
        second = w;
        auto* lb = static_cast<ListBrowserWindow*>(w);
        EXPECT_EQ(lb->Listbox1->ListCount(), 0);
        EXPECT_TRUE(lb->ButtonPressed.isEmpty());
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Odd Weapons")));
        ASSERT_TRUE(lb->SelectRow(0));
        EXPECT_FALSE(lb->SelectCategory(QStringLiteral("No Such List")));
        lb->Cancel();
    });
    const ListBrowserWindow::Choice cancelled = ListBrowserWindow::Choose(nullptr, QStringLiteral("Weapon"));
    EXPECT_FALSE(cancelled.chosen);
    EXPECT_TRUE(cancelled.item.isEmpty());
    ASSERT_TRUE(second);
    EXPECT_TRUE(static_cast<ListBrowserWindow*>(second.data())->IsClosed());

    // Closed on every path, also when a failure ends the showing.
    QPointer<QWidget> failed;
    dialogs->AnswerModal([&failed](QWidget* w) {
        failed = w;
        throw std::runtime_error("failed while shown");
    });
    EXPECT_THROW(ListBrowserWindow::Choose(&sheet, QStringLiteral("Armor")), std::runtime_error);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->isVisible());
    EXPECT_TRUE(static_cast<ListBrowserWindow*>(failed.data())->IsClosed());
}

TEST_F(ChooserTest, BlankRowsArePassedOverInTheDirectionOfTravel)
{
    struct Case {
        const char* what;
        const char* file;
        int held; // 0, or the key code held down
        int clicked;
        int expected; // -1: no row
    };
    const Case cases[] = {
        {"a click moves on to the next item", "Gaps", 0, 1, 3},
        {"a click on a blank last row stays", "Gaps", 0, 7, 7},
        {"up arrow goes back to the item above", "Gaps", KeyState::kUpArrow, 2, 0},
        {"up arrow from the first row, blank: no row", "Leading Gap", KeyState::kUpArrow, 0, -1},
        {"a click on a blank first row moves down", "Leading Gap", 0, 0, 1},
        {"down arrow goes on to the next item", "Gaps", KeyState::kDownArrow, 1, 3},
        {"down arrow on the blank last row goes back one", "Gaps", KeyState::kDownArrow, 7, 6},
        {"down arrow on a blank row just above the last row stays", "Gaps", KeyState::kDownArrow, 6, 6},
        {"an item row is simply selected", "Gaps", KeyState::kDownArrow, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBrowserWindow* lb = Open(QStringLiteral("Equipment"));
        ASSERT_TRUE(lb->SelectCategory(QString::fromLatin1(c.file)));
        KeyState::Reset();
        if (c.held)
            KeyState::SimulateHeld(c.held, true);
        lb->SelectRow(c.clicked);
        EXPECT_EQ(lb->Listbox1->ListIndex(), c.expected);
    }
}

TEST_F(ChooserTest, ArrowKeysInTheListPassOverBlankRows)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Equipment"));
    lb->show();
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Gaps")));
    lb->SelectRow(0);
    lb->Listbox1->setFocus();
    QTest::keyClick(lb->Listbox1, Qt::Key_Down);
    EXPECT_EQ(lb->Listbox1->ListIndex(), 3);
    QTest::keyClick(lb->Listbox1, Qt::Key_Up);
    EXPECT_EQ(lb->Listbox1->ListIndex(), 0);
    EXPECT_FALSE(KeyState::AsyncKeyDown(KeyState::kUpArrow)); // released after the click

    // A mouse click on a blank row moves on to the next item.
    const QRect blank = lb->Listbox1->visualItemRect(lb->Listbox1->topLevelItem(4));
    QTest::mouseClick(lb->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, blank.center());
    EXPECT_EQ(lb->Listbox1->ListIndex(), 5);
}

TEST_F(ChooserTest, CategoryClicksAndArrowKeysShowTheFileReached)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    lb->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lb));
    HFileListBoxCustom* tree = lb->CategoryListB;
    const auto click = [tree](int row) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->ItemAtRow(row)).center());
    };
    // Rows: Standard Weapons, Exotic, Simple Weapons, User Weapons, My Weapons.
    click(0); // a folder: nothing to show
    EXPECT_EQ(lb->Listbox1->ListCount(), 0);
    click(1);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->ListIndex(), 2);
    EXPECT_EQ(lb->Listbox1->ListCount(), 5);
    QTest::keyClick(tree, Qt::Key_Down); // a folder row: the list stays
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->ListIndex(), 4);
    EXPECT_EQ(lb->Listbox1->ListCount(), 1);
    click(2);
    click(4);
    QTest::keyClick(tree, Qt::Key_Down); // at the end: nothing moves, the list stays
    EXPECT_EQ(tree->ListIndex(), 4);
    EXPECT_EQ(lb->Listbox1->ListCount(), 1);
    QTest::keyClick(tree, Qt::Key_Up); // a folder row above: unchanged
    EXPECT_EQ(tree->ListIndex(), 3);
    EXPECT_EQ(lb->Listbox1->ListCount(), 1);
    click(2);
    EXPECT_EQ(lb->Listbox1->ListCount(), 5);
    const QRect myWeapons = tree->visualItemRect(tree->ItemAtRow(4));
    QTest::mouseClick(lb->CategoryListB->viewport(), Qt::LeftButton, Qt::NoModifier, myWeapons.center());
    EXPECT_EQ(lb->Listbox1->ListCount(), 1);
    EXPECT_EQ(lb->RawLine(0), QStringLiteral("Grandfather's Axe,1d8,x3,,6 lb.,Slashing"));

    // A list without a header keeps the columns of the one before: only the raw line shows, every
    // row is blank, and a click passes on to the last row.
    lb->ReadList(QStringLiteral(":OakenmirrorData:Equipment:Equipment.txt"));
    EXPECT_EQ(lb->Listbox1->ColumnCount(), 4);
    EXPECT_EQ(lb->Listbox1->Cell(1, 3), QStringLiteral("Bedroll"));
    EXPECT_EQ(lb->Listbox1->Cell(1, 0), QString());
    lb->SelectRow(0);
    EXPECT_EQ(lb->Listbox1->ListIndex(), 2);
    lb->ReadList(QStringLiteral("OakenmirrorData/Equipment/Missing"));
    EXPECT_EQ(lb->Listbox1->ListCount(), 0);
}

// Whatever key moves the folder tree onto a file, its list is shown (a folder row leaves the list
// as it was): the keyboard reaches the tree by Tab, with a current row and no selection, and moves
// by arrows, Home, End, Page Up, Page Down and typed letters, as a click would show it.
TEST_F(ChooserTest, EveryKeyThatReachesAFileRowShowsItsList)
{
    // Each list holds one line, its own name. The user folder is longer than the tree's page.
    const QString shipped = DataDir() + QStringLiteral("/Feats-SpAbilities/");
    for (const char* name : {"Epic Feats", "Feats", "Monster Feats", "Psionic Feats", "Special Abilities"})
        TestEnv::WriteFile(shipped + QLatin1String(name), QByteArray(name) + '\r');
    for (int i = 1; i <= 30; ++i) {
        const QByteArray name = QStringLiteral("User Feats %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/Feats-SpAbilities/") + QString::fromLatin1(name),
                           name + '\r');
    }
    // As the sheet's feat chooser opens it.
    ListBrowserWindow* lb = Open(QStringLiteral("Feats-SpAbilities"));
    lb->EnableBarTab();
    lb->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lb));
    HFileListBoxCustom* tree = lb->CategoryListB;
    const auto shown = [lb] { return lb->Listbox1->ListCount() > 0 ? lb->RawLine(0) : QStringLiteral("(none)"); };

    // Tab onto the tree from the control before it.
    QWidget* before = tree->previousInFocusChain();
    while (before != tree && !(before->focusPolicy() & Qt::TabFocus && before->isEnabled() && before->isVisible()))
        before = before->previousInFocusChain();
    ASSERT_NE(before, tree);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(tree->hasFocus());
    ASSERT_EQ(shown(), QStringLiteral("(none)"));

    struct Step {
        const char* what;
        Qt::Key key;
        const char* row; // the row the key reaches; null: some file row
    };
    const char* const userFolder = "User Feats and Special Abilities";
    const Step steps[] = {
        {"Down from the current row", Qt::Key_Down, "Epic Feats"},
        {"a typed letter", Qt::Key_M, "Monster Feats"},
        {"End", Qt::Key_End, "User Feats 30"},
        {"Home, onto a folder", Qt::Key_Home, "Standard Feats and Special Abilities"},
        {"Down again", Qt::Key_Down, "Epic Feats"},
        {"End again", Qt::Key_End, "User Feats 30"},
        {"Page Up", Qt::Key_PageUp, nullptr},
        {"Page Down", Qt::Key_PageDown, nullptr},
        {"Page Up again", Qt::Key_PageUp, nullptr},
        {"Left, up to the folder", Qt::Key_Left, userFolder},
        {"Left, closing it", Qt::Key_Left, userFolder},
        {"Right, opening it", Qt::Key_Right, userFolder},
        {"Right, onto its first file", Qt::Key_Right, "User Feats 01"},
        {"Up, onto the folder", Qt::Key_Up, userFolder},
        {"Up, onto the file above", Qt::Key_Up, "Special Abilities"},
    };
    QString last = shown();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        QTest::keyClick(tree, s.key);
        const int row = tree->CurrentRow();
        ASSERT_GE(row, 0);
        EXPECT_EQ(tree->ListIndex(), row); // the row reached is the one selected
        if (s.row)
            EXPECT_EQ(tree->Cell(row, 0), QString::fromLatin1(s.row));
        if (tree->IsFolderRow(row)) {
            EXPECT_EQ(shown(), last);
        } else {
            EXPECT_NE(tree->Cell(row, 0), last); // each file row reached is another list
            EXPECT_EQ(shown(), tree->Cell(row, 0));
        }
        last = shown();
        EXPECT_TRUE(lb->isVisible());
    }
}

TEST_F(ChooserTest, TabModeCollectsSeveralFeats)
{
    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        EXPECT_TRUE(lb->AddTabButton->isDefault());
        EXPECT_FALSE(lb->SubmitSelection->isDefault());
        EXPECT_FALSE(lb->SubmitSelection->isEnabled());
        EXPECT_TRUE(lb->AddTabFinishButton->isEnabled());
        lb->AddToTabAndFinish(); // empty tab, no row: nothing happens
        EXPECT_TRUE(lb->ButtonPressed.isEmpty());
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Feats")));
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Dodge")));
        lb->Choose(); // disabled until the tab holds text
        EXPECT_TRUE(lb->ButtonPressed.isEmpty());
        lb->AddToTab();
        lb->AddToTab();
        EXPECT_TRUE(lb->SubmitSelection->isEnabled());
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Alertness")));
        lb->AddToTabAndFinish();
    });
    ListBrowserWindow* lb = Open(QStringLiteral("Feats-SpAbilities"));
    lb->EnableBarTab();
    lb->ShowModal();
    EXPECT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    EXPECT_EQ(lb->ChosenItem, QStringLiteral("Dodge;+1 dodge bonus to AC;Feat\rDodge;+1 dodge bonus to AC;Feat\r"
                                             "Alertness;+2 Listen and Spot;Feat"));
    EXPECT_EQ(lb->NumberinTab, 3);
}

TEST_F(ChooserTest, KeysAndTheCloseBox)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Feats-SpAbilities"));
    lb->EnableBarTab();
    lb->show();
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Feats")));
    lb->SelectRow(0);
    QTest::keyClick(lb, Qt::Key_Return); // the default button in tab mode: add to the tab
    EXPECT_EQ(lb->NumberinTab, 1);
    EXPECT_TRUE(lb->isVisible());
    QTest::keyClick(lb, Qt::Key_Escape);
    EXPECT_EQ(lb->ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_TRUE(lb->ChosenItem.isEmpty());
    EXPECT_FALSE(lb->isVisible());

    lb = Open(QStringLiteral("Weapon"));
    lb->show();
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Simple Weapons")));
    lb->SelectRow(4);
    QTest::keyClick(lb, Qt::Key_Return);
    EXPECT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    EXPECT_EQ(lb->ChosenItem, QStringLiteral("Sling,1d4,x2,50 ft.,0 lb.,Bludgeoning"));

    lb = Open(QStringLiteral("Weapon"));
    lb->show();
    lb->close(); // the close box: no answer
    EXPECT_FALSE(lb->isVisible());
    EXPECT_TRUE(lb->ButtonPressed.isEmpty());
}

TEST_F(ChooserTest, SinglePickReturnsTheTabBeforeTheRowAndWaitsForAChoice)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    lb->Choose(); // nothing to return
    EXPECT_TRUE(lb->ButtonPressed.isEmpty());
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Simple Weapons")));
    lb->SelectRow(0);
    lb->BarTabEdit->SetText(QStringLiteral("Club, my own"));
    lb->Choose();
    EXPECT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    EXPECT_EQ(lb->ChosenItem, QStringLiteral("Club, my own"));
}

TEST_F(ChooserTest, ClassesModeReturnsTheClassFileName)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Classes"));
    EXPECT_EQ(lb->CategoryRows(), (QStringList{"Standard Classes", "Fighter", "Standard Creature Classes", "Dragon"}));
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Classes")));
    lb->Choose(); // a folder row: nothing
    EXPECT_TRUE(lb->ButtonPressed.isEmpty());
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Dragon")));
    EXPECT_EQ(lb->Listbox1->ListCount(), 0); // class files are not shown as lists
    lb->Choose();
    EXPECT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    EXPECT_EQ(lb->ChosenItem, QStringLiteral("Dragon"));
}

using ShippedListsTest = OakTest;

TEST_F(ShippedListsTest, PicksARealWeaponAndCollectsRealFeats)
{
    UseShippedDataReadOnly();
    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Weapons/Simple Weapons")));
        EXPECT_EQ(lb->Listbox1->Heading(0), QStringLiteral("Weapon"));
        // The blank line between two groups passes the selection on to the next group's first item.
        int blank = -1;
        for (int r = 0; r < lb->Listbox1->ListCount() && blank < 0; ++r)
            if (lb->Listbox1->Cell(r, 0).isEmpty())
                blank = r;
        ASSERT_GE(blank, 0);
        lb->SelectRow(blank);
        EXPECT_EQ(lb->Listbox1->ListIndex(), blank + 1);
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Dagger,")));
        lb->Choose();
    });
    ListBrowserWindow* lb = new ListBrowserWindow();
    lb->ListItemType = QStringLiteral("Weapon");
    lb->PopulateCategoryList();
    lb->ShowModal();
    ASSERT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    const QStringList fields = lb->ChosenItem.split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0], QStringLiteral("Dagger"));
    EXPECT_EQ(fields[1], QStringLiteral("1d4"));
    EXPECT_EQ(fields[2], QStringLiteral("19-20/x2"));
    lb->close();

    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Feats and Special Abilities/Feats")));
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Dodge;")));
        lb->AddToTab();
        ASSERT_TRUE(lb->SelectRowContaining(QStringLiteral("Alertness;")));
        lb->AddToTabAndFinish();
    });
    lb = new ListBrowserWindow();
    lb->ListItemType = QStringLiteral("Feats-SpAbilities");
    lb->EnableBarTab();
    lb->PopulateCategoryList();
    lb->ShowModal();
    ASSERT_EQ(lb->ButtonPressed, QStringLiteral("Choose"));
    EXPECT_EQ(lb->NumberinTab, 2);
    const QStringList feats = lb->ChosenItem.split(kCR);
    ASSERT_EQ(feats.size(), 2);
    EXPECT_TRUE(feats[0].startsWith(QStringLiteral("Dodge;")));
    EXPECT_TRUE(feats[1].startsWith(QStringLiteral("Alertness;")));
    for (const QString& feat : feats)
        EXPECT_EQ(feat.section(QLatin1Char(';'), 2, 2), QStringLiteral("Feat"));
}

TEST_F(ChooserTest, ColumnsHaveNoHeadingsUntilAListGivesThem)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    EXPECT_EQ(Headings(lb->Listbox1), (QStringList{"", ""}));

    // A list without titles keeps the empty headings; one with two titles over three shown
    // columns heads only those two.
    const QString plain = appDir.filePath(QStringLiteral("Plain"));
    TestEnv::WriteFile(plain, "Rope\rTorch\r");
    lb->ReadList(plain);
    EXPECT_EQ(Headings(lb->Listbox1), (QStringList{"", ""}));
    const QString titled = appDir.filePath(QStringLiteral("Titled"));
    TestEnv::WriteFile(titled, "<ListHeader>\rNumColumns:3\rColumnTitles:Name;Cost\r</ListHeader>\rRope\r");
    lb->ReadList(titled);
    EXPECT_EQ(Headings(lb->Listbox1), (QStringList{"Name", "Cost", "", ""}));
}

// Inputs a fuzzing run over the list files found (tests/fixtures/findings): column widths far
// beyond any screen are narrowed before use, and the columns stay within the list.
TEST_F(ChooserTest, DamagedColumnWidthsAreClamped)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    const QString findings = TestEnv::FixturesFolder() + QStringLiteral("/findings/");
    const int total = lb->Listbox1->viewport()->width();
    ASSERT_GT(total, 0);

    // A width is read as every number is, with no exponent: "1e300%" is a share of 1 %.
    lb->ReadList(findings + QStringLiteral("list-widths-percent")); // ColumnWidths:1e300%
    EXPECT_LT(lb->Listbox1->columnWidth(0), total / 2);
    EXPECT_LE(lb->Listbox1->header()->length(), total);
    const QString wide = appDir.filePath(QStringLiteral("Wide"));
    for (const QString& share : {QStringLiteral("150"), QString(400, QLatin1Char('9'))}) {
        TestEnv::WriteFile(wide, "<ListHeader>\rColumnWidths:" + share.toLatin1() + "%\r</ListHeader>\rRope\r");
        lb->ReadList(wide);
        EXPECT_EQ(lb->Listbox1->columnWidth(0), total) << share.size();
        EXPECT_TRUE(lb->Listbox1->isColumnHidden(1));
    }

    lb->ReadList(findings + QStringLiteral("list-widths-sum")); // ColumnWidths:2000000000,2000000000
    // Each narrowed to the most a column takes, then both share the list.
    EXPECT_EQ(lb->Listbox1->columnWidth(0) + lb->Listbox1->columnWidth(1), total);
    EXPECT_EQ(lb->Listbox1->columnWidth(0), lb->Listbox1->columnWidth(1));
    EXPECT_EQ(lb->Listbox1->header()->length(), total);
}

TEST_F(ChooserTest, AFolderReachedThroughALinkIsShownAndSearchesDoNotFollowIt)
{
    const QString weapons = DataDir() + QStringLiteral("/Weapons");
    // Two links that lead back up: loops whose paths branch at every level.
    ASSERT_TRUE(QFile::link(weapons, weapons + QStringLiteral("/Back")));
    ASSERT_TRUE(QFile::link(weapons, weapons + QStringLiteral("/Up")));
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    EXPECT_EQ(lb->CategoryRows(), (QStringList{"Standard Weapons", "Back", "Exotic", "Simple Weapons", "Up",
                                               "User Weapons", "My Weapons"}));
    // A search for a name anywhere ends (it does not go round the loop); a path through the link
    // is followed one named level at a time.
    EXPECT_FALSE(lb->SelectCategory(QStringLiteral("No Such List")));
    ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Standard Weapons/Back/Back/Simple Weapons")));
    EXPECT_EQ(lb->Listbox1->ListCount(), 5);
}

// The folder tree by the keys: Return on a folder row opens or closes it as a double-click does
// (and chooses nothing), Right opens a closed folder and Left closes an open one.
TEST_F(ChooserTest, TheKeysOpenAndCloseAFolderRow)
{
    ListBrowserWindow* lb = Open(QStringLiteral("Weapon"));
    lb->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lb));
    HFileListBoxCustom* tree = lb->CategoryListB;
    const auto click = [](QTreeWidget* list, QTreeWidgetItem* item) {
        ASSERT_TRUE(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    };
    // A list is shown and one of its weapons selected: the default button would choose it.
    click(tree, tree->ItemAtRow(2));
    ASSERT_EQ(tree->Cell(2, 0), QStringLiteral("Simple Weapons"));
    ASSERT_EQ(lb->Listbox1->ListCount(), 5);
    click(lb->Listbox1, lb->Listbox1->topLevelItem(0));
    ASSERT_EQ(lb->Listbox1->ListIndex(), 0);

    click(tree, tree->ItemAtRow(1));
    ASSERT_EQ(tree->Cell(1, 0), QStringLiteral("Exotic"));
    const QStringList closed{"Standard Weapons", "Exotic", "Simple Weapons", "User Weapons", "My Weapons"};
    const QStringList open{"Standard Weapons", "Exotic", "Odd Weapons", "Simple Weapons", "User Weapons", "My Weapons"};
    const QStringList allClosed{"Standard Weapons", "User Weapons", "My Weapons"};
    ASSERT_EQ(lb->CategoryRows(), closed);
    struct Step {
        Qt::Key key;
        QStringList rows;
        int selected;
    };
    const Step steps[] = {
        {Qt::Key_Return, open, 1},      {Qt::Key_Return, closed, 1},    {Qt::Key_Enter, open, 1},
        {Qt::Key_Left, closed, 1},      {Qt::Key_Right, open, 1},       {Qt::Key_Left, closed, 1},
        // Left on a closed folder goes up to the row of the folder holding it, and closes that.
        {Qt::Key_Left, closed, 0},      {Qt::Key_Left, allClosed, 0},   {Qt::Key_Right, closed, 0},
        {Qt::Key_Return, allClosed, 0}, {Qt::Key_Return, closed, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        QTest::keyClick(tree, s.key);
        EXPECT_EQ(lb->CategoryRows(), s.rows);
        EXPECT_EQ(tree->ListIndex(), s.selected);
        EXPECT_TRUE(lb->isVisible());
        EXPECT_TRUE(lb->ButtonPressed.isEmpty());
    }
}
