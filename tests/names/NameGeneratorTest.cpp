/*
 * Checks the name generator from its text rules up to its window. Tables of cases cover the count
 * text, the clipboard text and the title case; the remaining tests open the real window through
 * its menu item and work its controls. Such a test first writes name files and has them listed,
 * then opens the window, so that the type menu shows them. Results are read back from the list
 * box, the clipboard or the preferences. Where the exact name matters, either the file holds a
 * single possible name or the die shared through Random is scripted, and that script has to be
 * cleared before real rolls are wanted.
 */
#include "shell/ShellTestEnv.h"

#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "core/Random.h"
#include "generators/names/NameGenerator.h"
#include "generators/names/NameList.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TitleCase.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The leading whole number counts and the rest is ignored: " 7 names" gives 7, "1e9" gives 1 and
// "0.9" gives 0. Negative numbers give 0 and are not reported as capped.
TEST(NameListTest, CountTextGivesTheNumberOfNames)
{
    // The flag tells that the number was cut down, not that the maximum was reached: 10000 leaves
    // it false, 10001 sets it.
    struct Case { const char* text; int names; bool capped; };
    const Case cases[] = {
        {"20", 20, false},     {"2.5", 2, false},   {"0", 0, false},          {"-3", 0, false},
        {"", 0, false},        {"abc", 0, false},   {"0.9", 0, false},        {" 7 names", 7, false},
        {"10000", 10000, false}, {"10001", 10000, true}, {"999999999", 10000, true}, {"1e9", 1, false},
    };
    for (const Case& c : cases) {
        const NameList::BatchSize b = NameList::NamesFor(QString::fromLatin1(c.text));
        EXPECT_EQ(b.names, c.names) << c.text;
        EXPECT_EQ(b.capped, c.capped) << c.text;
    }
}

// A return is put in only once there is text before it, so empty names at the start vanish, while
// later ones keep their place: "Ann" and an empty name give "Ann\r".
TEST(NameListTest, ClipboardTextPutsCarriageReturnsBetweenNames)
{
    struct Case { QStringList names; const char* text; };
    const Case cases[] = {
        {{"Ann", "Bo", "Cy"}, "Ann\rBo\rCy"},
        {{"Ann", "", "Bo"}, "Ann\r\rBo"},
        {{"", "", "Ann"}, "Ann"},
        {{"Ann", ""}, "Ann\r"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameList::JoinForClipboard(c.names), QString::fromLatin1(c.text)) << c.text;
}

// Only a blank begins a new word, so the letter after a hyphen or an apostrophe stays small. Other
// letters are made small ("ALRIC" becomes "Alric"), and runs of blanks are kept as they are.
TEST(TitleCaseTest, EveryWordBeginsWithACapital)
{
    struct Case { const char* text; const char* titled; };
    const Case cases[] = {
        {"bran talwen", "Bran Talwen"},
        {"ALRIC", "Alric"},
        {"the fox & lantern", "The Fox & Lantern"},
        {"The Three-Legged Badger", "The Three-legged Badger"},
        {"  two  blanks ", "  Two  Blanks "},
        {"o'dell", "O'dell"},
        {"\xC3\xA9lan \xC3\x9F", "\xC3\x89lan \xC3\x9F"}, // a capital of two letters keeps the one letter
        {"", ""},
    };
    // The cases hold UTF-8 bytes for the accented letters, so they are read with fromUtf8;
    // toStdString gives UTF-8 again and the comparison is byte for byte.
    for (const Case& c : cases)
        EXPECT_EQ(TitleCase(QString::fromUtf8(c.text)).toStdString(), c.titled) << c.text;
}

// Gives each window test an empty NameData folder, ways to fill it, and short access to the
// window's controls. The static helpers look their control up at each call and keep no pointer to
// it, so they also work on a window that was closed and opened again.
class NameGeneratorTest : public ShellTest {
protected:
    // The base set-up runs first, and only then is NameData removed, so that the menu rows come
    // solely from files the test writes itself.
    void SetUp() override
    {
        ShellTest::SetUp();
        QDir(DataDir() + QStringLiteral("/NameData")).removeRecursively();
    }

    // Writes name files (path below NameData, bytes) and lists them as start-up does.
    void UseNameFiles(const QList<QPair<QString, QByteArray>>& files)
    {
        // The files must be on disk before the listing below runs. The reset stands between the
        // two, so the listing starts anew, also for an empty set of files.
        for (const auto& f : files)
            TestEnv::WriteFile(DataDir() + QStringLiteral("/NameData/") + f.first, f.second);
        Orlek::ResetNameFiles();
        Load::NameFilesSetup();
    }

    // Three one-name files (a sub-folder without files stands between the first two).
    void UseThreeFiles()
    {
        // The empty folder must not give a menu row. Each file has one prefix and one suffix, so
        // whatever the die shows, a name tells its file: "al" and "ric" can only become "Alric".
        QDir().mkpath(DataDir() + QStringLiteral("/NameData/B Empty"));
        UseNameFiles({{QStringLiteral("A"), "#PRE\ral\r#SUF\rric\r"},
                      {QStringLiteral("C/Sea"), "#PRE\rbo\r#SUF\rdan\r"},
                      {QStringLiteral("D"), "#PRE\rcy\r#SUF\rwin\r"}});
    }

    // Goes through the menu item as a user does, so a window that is already open comes back as
    // the same pointer. The result is null when another window is in front; the expectation here
    // does not stop the test, so callers assert on it.
    NameGenerator* Open()
    {
        App::ChooseMenuItem(QStringLiteral("GenerateNames"));
        auto* w = qobject_cast<NameGenerator*>(App::FrontWindow());
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Copies the rows in list order, so the result stays as it was when a later batch replaces the
    // list.
    static QStringList Names(NameGenerator* w)
    {
        auto* list = Control<ListBox>(w, QStringLiteral("NameListBox"));
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->List(r);
        return out;
    }
    // Row 0 is Random and the name files follow from row 1.
    static QComboBox* Menu(NameGenerator* w) { return Control<QComboBox>(w, QStringLiteral("NameTypeMenu")); }
    static QLineEdit* Count(NameGenerator* w) { return Control<QLineEdit>(w, QStringLiteral("NumberNamesEdit")); }
    static QPushButton* Copy(NameGenerator* w) { return Control<QPushButton>(w, QStringLiteral("CopyButton")); }
    // The click is handled before this returns, so the new names can be read straight away.
    static void Go(NameGenerator* w) { Control<QPushButton>(w, QStringLiteral("MoreButton"))->click(); }
};

TEST_F(NameGeneratorTest, OpensWithRandomTheFileRowsAndAnEmptyList)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Name Generator");
    QStringList rows;
    for (int i = 0; i < Menu(w)->count(); ++i)
        rows << Menu(w)->itemText(i);
    EXPECT_EQ(rows, QStringList({"Random", "A", "C:Sea", "D"}));
    EXPECT_EQ(Menu(w)->currentIndex(), 0);
    EXPECT_EQ(Count(w)->text(), "20");
    // Opening the window makes no names yet, and Copy stays off as long as the list is empty.
    EXPECT_TRUE(Names(w).isEmpty());
    EXPECT_FALSE(Copy(w)->isEnabled());
    EXPECT_EQ(EntryTexts(), QStringList{"Name Generator"});
    // Only the height can change.
    EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(289, 378));
    EXPECT_EQ(w->centralWidget()->maximumSize(), QSize(289, 32000));
}

// Choosing a row makes a batch by itself, without a push of Go.
TEST_F(NameGeneratorTest, PickingARowFillsTheListFromItsFileInTitleCase)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    const char* const expected[] = {"Alric", "Bodan", "Cywin"};
    for (int row = 1; row <= 3; ++row) {
        Menu(w)->setCurrentIndex(row);
        const QStringList names = Names(w);
        EXPECT_EQ(names.size(), 20) << row;
        // Twenty names that shrink to a set of one show that the whole batch came from the chosen
        // file. The expected names start at 0 and the file rows at 1, hence row - 1.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>{QString::fromLatin1(expected[row - 1])})
            << row;
        EXPECT_TRUE(Copy(w)->isEnabled());
    }
}

TEST_F(NameGeneratorTest, RandomReachesEveryFileOneFilePerBatch)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    Count(w)->setText(QStringLiteral("1"));
    // The file first (one roll over the three file rows), then a prefix and a suffix per name.
    const char* const expected[] = {"Alric", "Bodan", "Cywin"};
    for (int file = 1; file <= 3; ++file) {
        // With Random chosen, the first roll is the file's row: 2, 1, 1 takes the second file,
        // then its only prefix and suffix, and gives "Bodan".
        Random::Script({file, 1, 1});
        Go(w);
        EXPECT_EQ(Names(w), QStringList{QString::fromLatin1(expected[file - 1])});
        EXPECT_EQ(Random::ScriptLeft(), 0);
    }
    Random::ClearScript();
    // With the real die every file comes up, and a batch never mixes files.
    Count(w)->setText(QStringLiteral("3"));
    QSet<QString> seen;
    // If the three files are equally likely, the chance that one is missing after 60 batches is
    // below one in a billion.
    for (int i = 0; i < 60; ++i) {
        Go(w);
        const QStringList names = Names(w);
        ASSERT_EQ(names.size(), 3);
        // The three files give three different names, so a batch equal to its first name
        // throughout came from one file.
        EXPECT_EQ(names.count(names.first()), 3);
        seen.insert(names.first());
    }
    EXPECT_EQ(seen, QSet<QString>({"Alric", "Bodan", "Cywin"}));
}

// All cases run in one window, so each also has to undo the one before: 0 empties the list that
// 2.5 filled, and the last case hides the limit text that 999999999 brought up.
TEST_F(NameGeneratorTest, CountDecidesTheNumberOfNames)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    auto* limit = Control<QLabel>(w, QStringLiteral("LimitText"));
    struct Case { const char* count; int names; bool limitShown; };
    const Case cases[] = {
        {"2.5", 2, false}, {"0", 0, false}, {"5", 5, false}, {"-3", 0, false},
        {"", 0, false},    {"abc", 0, false}, {"999999999", NameList::kMostNames, true}, {"1", 1, false},
    };
    for (const Case& c : cases) {
        Count(w)->setText(QString::fromLatin1(c.count));
        Go(w);
        EXPECT_EQ(Names(w).size(), c.names) << c.count;
        EXPECT_EQ(Copy(w)->isEnabled(), c.names > 0) << c.count;
        // isVisibleTo asks whether the label would show within the window, which does not depend
        // on the window itself being on screen.
        EXPECT_EQ(limit->isVisibleTo(w), c.limitShown) << c.count;
    }
    EXPECT_EQ(limit->text(), "10,000 at most");
}

TEST_F(NameGeneratorTest, WithoutNameFilesGoGivesEmptyNames)
{
    UseNameFiles({});
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Menu(w)->count(), 1);
    Random::Script({1, 1, 1});
    Go(w);
    EXPECT_EQ(Names(w), QStringList(20, QString()));
    // The list has twenty rows, though blank ones, and it is the rows that switch Copy on.
    EXPECT_TRUE(Copy(w)->isEnabled());
    EXPECT_EQ(Random::ScriptLeft(), 3); // no file, nothing to roll for
    Random::ClearScript();
}

// Covers both keys, Return in the count field and the keypad's Enter in the list. The counts
// differ, 4 and then 3, so the second key cannot pass on the names of the first.
TEST_F(NameGeneratorTest, ReturnPushesGo)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    Count(w)->setText(QStringLiteral("4"));
    QTest::keyClick(Count(w), Qt::Key_Return);
    EXPECT_EQ(Names(w).size(), 4);
    Count(w)->setText(QStringLiteral("3"));
    QTest::keyClick(Control<ListBox>(w, QStringLiteral("NameListBox")), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Names(w).size(), 3);
}

// Return in the name list (or in the count field) makes new names and leaves the keyboard where it
// was: the list is hidden while it fills, and the focus does not go on to another control.
TEST_F(NameGeneratorTest, ReturnKeepsTheFocusWhereItWas)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    App::BringToFront(w);
    // A widget has the keyboard focus only while its window is active, so the checks below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* list = Control<ListBox>(w, QStringLiteral("NameListBox"));
    // The first batch gives the list the rows that the mouse click below needs.
    Go(w);
    ASSERT_TRUE(Copy(w)->isEnabled()); // the control after the list can take the focus
    Count(w)->setText(QStringLiteral("5"));
    for (QWidget* field : {static_cast<QWidget*>(list), static_cast<QWidget*>(Count(w))}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // A list takes mouse clicks on its viewport, so the click goes to the middle of its second
        // row there. The line edit is clicked directly.
        if (field == list)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->topLevelItem(1)).center());
        else
            QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(Names(w).size(), 5);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), field);
        Count(w)->setText(QStringLiteral("4"));
        // This key goes to whichever widget has the focus, as from a real keyboard, so a focus
        // that had moved on after the first key would show here as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(Names(w).size(), 4);
        EXPECT_EQ(QApplication::focusWidget(), field);
        Count(w)->setText(QStringLiteral("5"));
    }
}

TEST_F(NameGeneratorTest, CopyPutsTheNamesOnTheClipboard)
{
    // Three prefixes, the middle one empty, and a single empty suffix: a name is just its prefix,
    // and the second prefix gives an empty name.
    UseNameFiles({{QStringLiteral("Two"), "#PRE\rann\r\rbo\r#SUF\r\r#END\r"}});
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    Count(w)->setText(QStringLiteral("3"));
    // Choosing a row would make a batch at once. With the signals blocked the row changes
    // silently, and the batch comes from Go with the script in place.
    Menu(w)->blockSignals(true);
    Menu(w)->setCurrentIndex(1);
    Menu(w)->blockSignals(false);
    // A file row is chosen, so there is no roll for the file. The rolls are pairs of prefix and
    // suffix: 1 1, 2 1 and 3 1.
    Random::Script({1, 1, 2, 1, 3, 1});
    Go(w);
    EXPECT_EQ(Names(w), QStringList({"Ann", "", "Bo"}));
    Copy(w)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ann\r\rBo");
    Random::ClearScript();
}

TEST_F(NameGeneratorTest, DraggingARowCarriesItsText)
{
    UseNameFiles({{QStringLiteral("Three"), "#PRE\rann\rbo\rcy\r#SUF\rx\r"}});
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    Count(w)->setText(QStringLiteral("3"));
    // The menu stands on Random, so a roll for the file comes first even though there is just one.
    // The pairs of prefix and suffix follow.
    Random::Script({1, 1, 1, 2, 1, 3, 1});
    Go(w);
    Random::ClearScript();
    auto* list = Control<ListBox>(w, QStringLiteral("NameListBox"));
    ASSERT_EQ(Names(w), QStringList({"Annx", "Box", "Cyx"}));
    EXPECT_TRUE(list->dragEnabled());
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::DragOnly);
    for (int row = 0; row < 3; ++row) {
        // The data is asked of the model directly, which spares the test a real drag with the
        // mouse. The caller owns what mimeData returns, hence the unique_ptr.
        std::unique_ptr<QMimeData> drag(list->model()->mimeData({list->model()->index(row, 0)}));
        ASSERT_TRUE(drag);
        EXPECT_TRUE(drag->hasText());
        EXPECT_EQ(drag->text(), Names(w).at(row));
    }
}

TEST_F(NameGeneratorTest, ReopeningRestoresThePlacementAndStartsAfresh)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    Count(w)->setText(QStringLiteral("7"));
    Menu(w)->setCurrentIndex(2);
    // Only the height grows, because the width of this window is fixed.
    w->setGeometry(40, 220, w->width(), w->height() + 100);
    const QRect placed = w->geometry();
    App::ChooseMenuItem(QStringLiteral("FileCloseWindow"));
    // Qt carries out deferred deletions from its event loop, which does not run here, so they are
    // sent by hand. From here on the old pointer must not be used, and the window is fetched anew
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(App::Windows().isEmpty());
    EXPECT_EQ(EntryTexts(), QStringList{});
    // The placement is kept as left, top, width and height with commas between. The type and the
    // count are not restored: they were 2 and 7 and open as 0 and 20.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("NameGeneratorWindow3.1.3"), QString()),
              QStringLiteral("%1,%2,%3,%4").arg(placed.left()).arg(placed.top()).arg(placed.width()).arg(placed.height()));

    w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->geometry(), placed);
    EXPECT_TRUE(Names(w).isEmpty());
    EXPECT_EQ(Menu(w)->currentIndex(), 0);
    EXPECT_EQ(Count(w)->text(), "20");
    EXPECT_FALSE(Copy(w)->isEnabled());
}

TEST_F(NameGeneratorTest, NamesAgainBringsTheOpenWindowForwardUnchanged)
{
    UseThreeFiles();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->y(), 165);
    Count(w)->setText(QStringLiteral("5"));
    Menu(w)->setCurrentIndex(3);
    // The window is moved away from the height it opened at, 165, so that placing it afresh would
    // be noticed.
    w->move(w->x(), 300);
    // A second window has to be in front, or the menu item would have nothing to bring forward.
    NewWindow(QStringLiteral("Other"));
    EXPECT_NE(App::FrontWindow(), w);
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(w->y(), 300);
    EXPECT_EQ(Count(w)->text(), "5");
    EXPECT_EQ(Menu(w)->currentIndex(), 3);
    EXPECT_EQ(Names(w).size(), 5);
    App::UpdateMenuItems();
    EXPECT_TRUE(App::MenuItem(QStringLiteral("FileCloseWindow"))->isEnabled());
    EXPECT_EQ(EntryTexts(), QStringList{"Name Generator"});
}

// Here the names come from the shipped lists with the real die, so the checks are loose: at least
// eleven files beside Random, and names of three letters or more that begin with a capital.
TEST_F(NameGeneratorTest, ShippedListsGiveTwentyNames)
{
    Orlek::ResetNameFiles();
    UseShippedDataReadOnly();
    Load::NameFilesSetup();
    NameGenerator* w = Open();
    ASSERT_TRUE(w);
    EXPECT_GE(Menu(w)->count(), 12);
    Go(w);
    const QStringList names = Names(w);
    ASSERT_EQ(names.size(), 20);
    for (const QString& name : names) {
        EXPECT_GE(name.size(), 3) << name.toStdString();
        EXPECT_TRUE(name.at(0).isUpper()) << name.toStdString();
    }
}

} // namespace
