/*
 * Exercises the preferences store, an ordered list of name and value pairs kept in a file of
 * alternating name and value lines, each ended by a carriage return. Bytes go from the file
 * through LoadPrefsFile to the getters, or from the setters through WritePrefsFile back to the
 * file, and the tests check both ends. Windows, popup menus and list boxes are stored as plain
 * entries too, and must come back within bounds even from damaged files. The store is shared by
 * the whole process, so the fixture empties it around each test, and nothing is written until a
 * load has settled the file.
 */
#include "core/MacRoman.h"
#include "core/Paths.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"
#include "common/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

class EasyPrefsTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        // The base class sets up first and tears down last, so the store is emptied while the base
        // fixture is in place at both ends.
        EasyPrefs::Clear();
    }
    void TearDown() override
    {
        EasyPrefs::Clear();
        OakTest::TearDown();
    }
    QString PrefsPath() const { return prefsDir.filePath(QStringLiteral("Oakenmirror Prefs")); }
    // Puts raw bytes where the program looks for its preferences and loads them. It does not empty
    // the store first, so a test that loads a second file calls Clear before it.
    void LoadFrom(const QByteArray& bytes)
    {
        TestEnv::WriteFile(PrefsPath(), bytes);
        EasyPrefs::LoadPrefsFile();
    }
    // Gives the names in stored order with repeats kept, so one comparison checks order,
    // duplicates and leftovers together.
    static QStringList Names()
    {
        QStringList out;
        for (int i = 0; i < EasyPrefs::Count(); ++i)
            out << EasyPrefs::NameAt(i);
        return out;
    }
};

TEST_F(EasyPrefsTest, LoadsAndWritesBackTheSameFile)
{
    const QByteArray file("SplashScreen\rfalse\rAutoOpenMenuSelection\rCombat Manager\r");
    LoadFrom(file);
    // The defaults differ from the stored values, so a lookup that missed its entry would fail
    // here.
    EXPECT_FALSE(EasyPrefs::GetPrefBoolean(QStringLiteral("SplashScreen"), true));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("AutoOpenMenuSelection"), QStringLiteral("Master Dice")),
              QStringLiteral("Combat Manager"));
    EXPECT_TRUE(EasyPrefs::WritePrefsFile());
    EXPECT_EQ(TestEnv::ReadFile(PrefsPath()), file);

    // A new name goes to the end, an existing one changes in place.
    EasyPrefs::SetPrefString(QStringLiteral("New"), QStringLiteral("x"));
    EasyPrefs::SetPrefBoolean(QStringLiteral("SplashScreen"), true);
    EXPECT_TRUE(EasyPrefs::WritePrefsFile());
    EXPECT_EQ(TestEnv::ReadFile(PrefsPath()),
              QByteArray("SplashScreen\rtrue\rAutoOpenMenuSelection\rCombat Manager\rNew\rx\r"));
}

TEST_F(EasyPrefsTest, MissingFileIsCreatedEmptyAndTrailingNameGetsEmptyValue)
{
    EasyPrefs::LoadPrefsFile();
    EXPECT_TRUE(QFile::exists(PrefsPath()));
    EXPECT_EQ(EasyPrefs::Count(), 0);
    EXPECT_EQ(EasyPrefs::PrefFilePath(), PrefsPath());

    EasyPrefs::Clear();
    LoadFrom("A\r1\rB");
    EXPECT_EQ(Names(), (QStringList{"A", "B"}));
    // The file has an odd number of lines: B stands last without a value. It still counts as an
    // entry, so the default is not used.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("B"), QStringLiteral("dflt")), QString());
}

TEST_F(EasyPrefsTest, RepeatedNameReadsAndSetsTheFirstAndDeletesAll)
{
    LoadFrom("K\rone\rOther\ro\rK\rtwo\r");
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("K"), QString()), QStringLiteral("one"));
    EasyPrefs::SetPrefString(QStringLiteral("K"), QStringLiteral("uno"));
    // ValueAt counts all entries, so the second K stands at 2, after Other at 1; the set must
    // leave it alone.
    EXPECT_EQ(EasyPrefs::ValueAt(0), QStringLiteral("uno"));
    EXPECT_EQ(EasyPrefs::ValueAt(2), QStringLiteral("two"));
    EasyPrefs::DeletePref(QStringLiteral("K"));
    EXPECT_EQ(Names(), QStringList{"Other"});
    EasyPrefs::DeletePref(QStringLiteral("absent"));
    EXPECT_EQ(Names(), QStringList{"Other"});
    // Names respect letter case.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("other"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(EasyPrefsTest, TypedValuesReadTheirStoredText)
{
    struct Case { const char* stored; bool boolean; int number; };
    const Case cases[] = {
        {"true", true, 0}, {"yes", false, 0}, {"True", false, 0}, {"312", false, 312},
        {"-7", false, -7}, {"3.7", false, 3}, {"+4", false, 4}, {"abc", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        EasyPrefs::SetPrefString(QStringLiteral("V"), QString::fromLatin1(c.stored));
        // The defaults true and 99 are for missing names. A stored text that is no boolean or
        // number reads as false or 0 instead, so "yes" gives false and "abc" gives 0; "True" is
        // false too, as letter case counts.
        EXPECT_EQ(EasyPrefs::GetPrefBoolean(QStringLiteral("V"), true), c.boolean) << c.stored;
        EXPECT_EQ(EasyPrefs::GetPrefNumber(QStringLiteral("V"), 99), c.number) << c.stored;
    }
    // Missing entries give their defaults; the typed setters write plain text.
    EXPECT_TRUE(EasyPrefs::GetPrefBoolean(QStringLiteral("SplashScreen"), true));
    EXPECT_FALSE(EasyPrefs::GetPrefBoolean(QStringLiteral("HPasPercentage"), false));
    EXPECT_EQ(EasyPrefs::GetPrefNumber(QStringLiteral("DiceWindowHeightMax"), 150), 150);
    EasyPrefs::SetPrefNumber(QStringLiteral("N"), -12);
    EasyPrefs::SetPrefBoolean(QStringLiteral("B"), false);
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("N"), QString()), QStringLiteral("-12"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("B"), QString()), QStringLiteral("false"));
}

TEST_F(EasyPrefsTest, FileEntriesHoldAbsolutePathsAndNoneDeletes)
{
    const QString folder = appDir.path();
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(QStringLiteral("CombatManager.CHfileLocation")), QString());
    EasyPrefs::SetPrefFolderItem(QStringLiteral("CombatManager.CHfileLocation"), folder);
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(QStringLiteral("CombatManager.CHfileLocation")), folder);
    // An empty path deletes the entry rather than storing an empty value, which the count of 0
    // shows.
    EasyPrefs::SetPrefFolderItem(QStringLiteral("CombatManager.CHfileLocation"), QString());
    EXPECT_EQ(EasyPrefs::Count(), 0);
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(QStringLiteral("X"), folder), folder);
}

TEST_F(EasyPrefsTest, LineEndsInNamesAndValuesCannotShiftTheFile)
{
    EasyPrefs::LoadPrefsFile();
    // Lines alternate between names and values, so one line end left inside a value would turn the
    // rest of the file into wrong pairs. Each line end becomes a space, and "\r\n" counts as one:
    // "three\r\nfour" reads "three four".
    EasyPrefs::SetPrefString(QStringLiteral("Notes"), QStringLiteral("one\rtwo\nthree\r\nfour"));
    EasyPrefs::SetPrefString(QStringLiteral("Odd\rName"), QStringLiteral("v"));
    EasyPrefs::SetPrefString(QStringLiteral("After"), QStringLiteral("kept"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("Notes"), QString()), QStringLiteral("one two three four"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("Odd\rName"), QString()), QStringLiteral("v"));
    ASSERT_TRUE(EasyPrefs::WritePrefsFile());

    EasyPrefs::Clear();
    EasyPrefs::LoadPrefsFile();
    EXPECT_EQ(Names(), (QStringList{"Notes", "Odd Name", "After"}));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("After"), QString()), QStringLiteral("kept"));
}

// A name or value MacRoman cannot hold (a folder named in Cyrillic or Chinese letters) reads back
// whole; every other line is written as it always was, in MacRoman.
TEST_F(EasyPrefsTest, TextMacRomanCannotHoldReadsBackWhole)
{
    // This mark at the start of a line says that the rest is UTF-8 with bytes written as "%" and
    // two hex digits.
    const QString mark = QStringLiteral("\u00ABUTF-8\u00BB");
    struct Case {
        const char* what;
        QString name;
        QString value;
    };
    // The value under "Odd" is plain text that happens to start with the mark. It has to be
    // written in the long form as well, its "%" as "%25", or reading would turn "%D0%9F" into the
    // letter П.
    const Case cases[] = {
        {"a Cyrillic folder", QStringLiteral("CharacterFolder"), QStringLiteral("/home/ivan/Персонажи")},
        {"a Chinese folder", QStringLiteral("CampaignFolder"), QStringLiteral("/home/li/角色 文件")},
        {"a campaign file named in Greek", QStringLiteral("CampaignFile:Ἀθῆναι"), QStringLiteral("/home/x/Ἀθῆναι")},
        {"a letter outside the Basic Multilingual Plane", QStringLiteral("Name"), QStringLiteral("🐉 100% Dragon")},
        {"text that begins like the long form", QStringLiteral("Odd"), mark + QStringLiteral("%D0%9F")},
        {"text MacRoman holds", QStringLiteral("Caf\u00E9"), QStringLiteral("100% \u00C5ngstr\u00F6m")},
    };
    EasyPrefs::LoadPrefsFile();
    for (const Case& c : cases)
        EasyPrefs::SetPrefString(c.name, c.value);
    ASSERT_TRUE(EasyPrefs::WritePrefsFile());
    // The last entry fits MacRoman and goes out without the mark: é is 0x8E, Å is 0x81 and ö is
    // 0x9A. Its "%" stays bare, since the escapes have a meaning in marked lines alone.
    EXPECT_TRUE(TestEnv::ReadFile(PrefsPath()).endsWith("Caf\x8E\r100% \x81ngstr\x9Am\r"));
    // The long form as the file holds it: printable ASCII but "%" as it is, every other byte in hex.
    for (const char* written : {"/home/ivan/%D0%9F%D0%B5%D1%80%D1%81%D0%BE%D0%BD%D0%B0%D0%B6%D0%B8\r",
                                "%F0%9F%90%89 100%25 Dragon\r", "%C2%ABUTF-8%C2%BB%25D0%259F\r"}) {
        EXPECT_TRUE(TestEnv::ReadFile(PrefsPath()).contains("\r" + MacRoman::Encode(mark) + written)) << written;
    }

    EasyPrefs::Clear();
    EasyPrefs::LoadPrefsFile();
    EXPECT_EQ(EasyPrefs::Count(), int(std::size(cases)));
    for (const Case& c : cases)
        EXPECT_EQ(EasyPrefs::GetPrefString(c.name, QString()), c.value) << c.what;

    // A line of an older or hand-edited file that only looks like the long form is its own text.
    for (const QString& line : {mark + QStringLiteral("%D0"), mark + QStringLiteral("%zz"),
                                mark + QStringLiteral("a%0Db"), mark + QStringLiteral("\u00E9")}) {
        // Each line fails as a long form for its own reason: "%D0" is half of a two-byte letter,
        // "%zz" is no hex, "%0D" gives a line end that the setters would have made a space, and a
        // bare é would have been written in hex. Such a line is kept as it stands, mark included.
        EasyPrefs::Clear();
        LoadFrom(QByteArray("V\r") + MacRoman::Encode(line) + '\r');
        EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("V"), QString()), line);
    }
}

// A name or value in letters MacRoman cannot hold reads back whole however long its written form
// is, and writing it again writes the same file: it never comes back as its written form.
TEST_F(EasyPrefsTest, ALongTextMacRomanCannotHoldReadsBackWholeAtAnyLength)
{
    struct Case {
        const char* what;
        QString text;
    };
    // A Cyrillic letter is two bytes and so six characters in the long form: "/Персонажи" takes
    // 1+9*6=55, and 3000 of them 165000. The Chinese text takes 4*9*25000=900000. A limit on line
    // length in reading would show here.
    const Case cases[] = {
        {"a deep Cyrillic folder", QStringLiteral("/home/ivan") + QStringLiteral("/Персонажи").repeated(3000)},
        {"a long name with \"%\" among its letters", QStringLiteral("100% Дракон ").repeated(4000)},
        {"a very long Chinese text", QStringLiteral("角色文件").repeated(25000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EasyPrefs::Clear();
        LoadFrom(QByteArray());
        EasyPrefs::SetPrefString(c.text, QStringLiteral("a name"));
        EasyPrefs::SetPrefString(QStringLiteral("Value"), c.text);
        ASSERT_TRUE(EasyPrefs::WritePrefsFile());
        const QByteArray written = TestEnv::ReadFile(PrefsPath());

        EasyPrefs::Clear();
        EasyPrefs::LoadPrefsFile();
        // The comparison inside EXPECT_TRUE keeps a failure from printing texts of this length.
        EXPECT_TRUE(Names() == (QStringList{c.text, QStringLiteral("Value")}));
        EXPECT_TRUE(EasyPrefs::GetPrefString(QStringLiteral("Value"), QString()) == c.text);
        ASSERT_TRUE(EasyPrefs::WritePrefsFile());
        // A text that came back as its written form would be encoded again, each "%" becoming
        // "%25", and the file would grow.
        EXPECT_EQ(TestEnv::ReadFile(PrefsPath()).size(), written.size());
    }
}

TEST_F(EasyPrefsTest, CampaignFilesHaveTheirOwnNames)
{
    EasyPrefs::SetPrefBoolean(QStringLiteral("SplashScreen"), false);
    const QString campaign = appDir.filePath(QStringLiteral("SplashScreen"));
    // The campaign shares its name with a plain preference, so a common key would overwrite the
    // false stored above.
    EasyPrefs::SetPrefCampaignFile(QStringLiteral("SplashScreen"), campaign);
    EasyPrefs::SetPrefCampaignFile(QStringLiteral("Party"), appDir.filePath(QStringLiteral("Party")));
    EXPECT_FALSE(EasyPrefs::GetPrefBoolean(QStringLiteral("SplashScreen"), true));
    EXPECT_EQ(EasyPrefs::GetPrefCampaignFile(QStringLiteral("SplashScreen")), campaign);
    // The list holds campaign names alone, in stored order; the plain SplashScreen entry must not
    // add a second one.
    EXPECT_EQ(EasyPrefs::PrefCampaignFileNames(), (QStringList{"SplashScreen", "Party"}));
    EasyPrefs::DeletePrefCampaignFile(QStringLiteral("SplashScreen"));
    EXPECT_EQ(EasyPrefs::GetPrefCampaignFile(QStringLiteral("SplashScreen")), QString());
    EXPECT_FALSE(EasyPrefs::GetPrefBoolean(QStringLiteral("SplashScreen"), true));
}

TEST_F(EasyPrefsTest, FailedWriteIsReportedAndNothingIsWrittenBeforeLoading)
{
    EXPECT_TRUE(EasyPrefs::WritePrefsFile()); // no file known yet: nothing to do
    EXPECT_FALSE(QFile::exists(PrefsPath()));

    // A folder that took the file's place after loading cannot be replaced: the write fails and
    // says why. (One there when loading is kept aside instead: the start-up tests show it.)
    EasyPrefs::LoadPrefsFile();
    // The file has to go first, as mkpath cannot make a folder where a file of that name stands.
    ASSERT_TRUE(QFile::remove(PrefsPath()));
    QDir().mkpath(PrefsPath());
    EasyPrefs::SetPrefString(QStringLiteral("A"), QStringLiteral("1"));
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    EXPECT_FALSE(EasyPrefs::WritePrefsFile(&why));
    EXPECT_EQ(why, OutsideFiles::Refusal::NotAFile);
    EXPECT_TRUE(QFileInfo(PrefsPath()).isDir());
}

TEST_F(EasyPrefsTest, WindowBoundsRoundTrip)
{
    QWidget w;
    // The stored fields are x, y, width and height. The restore fits bounds onto the screen, so
    // these come back unchanged only if the area reaches at least 540 across and 380 down.
    w.setGeometry(40, 60, 500, 320);
    EasyPrefs::SetPrefWindow(QStringLiteral("TreasureGenWindow"), &w);
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("TreasureGenWindow"), QString()),
              QStringLiteral("40,60,500,320"));
    QWidget other;
    other.setGeometry(1, 2, 300, 200);
    EasyPrefs::GetPrefWindow(QStringLiteral("TreasureGenWindow"), &other);
    EXPECT_EQ(other.geometry(), QRect(40, 60, 500, 320));
    // A missing entry keeps the bounds; null deletes.
    EasyPrefs::GetPrefWindow(QStringLiteral("Missing"), &other);
    EXPECT_EQ(other.geometry(), QRect(40, 60, 500, 320));
    EasyPrefs::SetPrefWindow(QStringLiteral("TreasureGenWindow"), nullptr);
    EXPECT_EQ(EasyPrefs::Count(), 0);
}

TEST_F(EasyPrefsTest, PopupStoresAndRestoresRows)
{
    EasyPrefs::SetPrefString(QStringLiteral("First"), QStringLiteral("1"));
    QComboBox popup;
    popup.addItems({QStringLiteral("a"), QStringLiteral("b")});
    popup.setCurrentIndex(1);
    EasyPrefs::SetPrefPopupMenu(QStringLiteral("N"), &popup);
    // A popup becomes a row count, one entry for each row and the selected row counted from 0,
    // placed after what was there.
    EXPECT_EQ(Names(), (QStringList{"First", "N Items", "N Item 0", "N Item 1", "N Selection"}));
    EXPECT_EQ(EasyPrefs::ValueAt(1), QStringLiteral("2"));
    EXPECT_EQ(EasyPrefs::ValueAt(4), QStringLiteral("1"));

    // Stored again after a row went: no stale row entry.
    popup.removeItem(0);
    EasyPrefs::SetPrefPopupMenu(QStringLiteral("N"), &popup);
    EXPECT_EQ(Names(), (QStringList{"First", "N Items", "N Item 0", "N Selection"}));

    QComboBox restored;
    restored.addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EasyPrefs::GetPrefPopupMenuReplace(QStringLiteral("N"), &restored);
    EXPECT_EQ(restored.count(), 1);
    EXPECT_EQ(restored.itemText(0), QStringLiteral("b"));
    // Row 1 was selected when row 0 was taken out, which moved the selection to 0 along with its
    // text "b".
    EXPECT_EQ(restored.currentIndex(), 0);

    // Nothing stored: rows and selection stay.
    QComboBox untouched;
    untouched.addItems({QStringLiteral("x"), QStringLiteral("y")});
    untouched.setCurrentIndex(1);
    EasyPrefs::GetPrefPopupMenuReplace(QStringLiteral("Other"), &untouched);
    EXPECT_EQ(untouched.count(), 2);
    EXPECT_EQ(untouched.currentIndex(), 1);
}

TEST_F(EasyPrefsTest, ListBoxStoresAndRestoresCellsMarksAndSelection)
{
    ListBox list;
    list.SetColumnCount(2);
    list.SetColumnType(0, ListBox::CellType::CheckBox);
    list.SetColumnWidths(QStringLiteral("20,155"));
    list.SetMultipleSelection(true);
    for (int r = 0; r < 3; ++r)
        list.AddRow(QStringList{QString(), QStringLiteral("Page %1").arg(r)});
    list.SetCellCheck(0, 0, true);
    list.SetCellCheck(2, 0, true);
    list.SetSelected(1, true);
    EasyPrefs::SetPrefListBox(QStringLiteral("TemplateListBox"), &list);

    int cells = 0, checks = 0, sels = 0;
    for (const QString& n : Names()) {
        // Adding the bool counts the matches. The leading space and the parenthesis keep " Cell("
        // from matching the "CellCheck(" names.
        cells += n.contains(QStringLiteral(" Cell("));
        checks += n.contains(QStringLiteral(" CellCheck("));
        sels += n.contains(QStringLiteral(" Sel "));
    }
    // Three rows of two columns give 6 cells. Marks are stored for the check box column alone,
    // unset ones included, which gives 3, while a selection entry exists just for the selected
    // row.
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(sels, 1);
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("TemplateListBox Cell(2,1)"), QString()),
              QStringLiteral("Page 2"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("TemplateListBox CellCheck(1,0)"), QString()),
              QStringLiteral("false"));

    ListBox restored;
    restored.SetColumnCount(2);
    restored.SetColumnType(0, ListBox::CellType::CheckBox);
    // The column type and selection mode are set before the restore, while the widths are left
    // out, so "20,155" must come from the stored entries.
    restored.SetMultipleSelection(true);
    EasyPrefs::GetPrefListBox(QStringLiteral("TemplateListBox"), &restored);
    ASSERT_EQ(restored.ListCount(), 3);
    EXPECT_EQ(restored.ColumnWidths(), QStringLiteral("20,155"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(restored.Cell(r, 1), list.Cell(r, 1));
        EXPECT_EQ(restored.CellCheck(r, 0), list.CellCheck(r, 0)) << r;
        EXPECT_EQ(restored.Selected(r), list.Selected(r)) << r;
    }

    // Stored again with fewer rows: the old row entries go. Without check entries every mark is set.
    list.RemoveRow(2);
    EasyPrefs::SetPrefListBox(QStringLiteral("TemplateListBox"), &list);
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("TemplateListBox Cell(2,1)"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    // Row 1 was stored unmarked, so its mark below can only come from the missing entry.
    for (int r = 0; r < 2; ++r)
        EasyPrefs::DeletePref(QStringLiteral("TemplateListBox CellCheck(%1,0)").arg(r));
    ListBox marked;
    marked.SetColumnCount(2);
    marked.SetColumnType(0, ListBox::CellType::CheckBox);
    EasyPrefs::GetPrefListBox(QStringLiteral("TemplateListBox"), &marked);
    ASSERT_EQ(marked.ListCount(), 2);
    EXPECT_TRUE(marked.CellCheck(0, 0));
    EXPECT_TRUE(marked.CellCheck(1, 0));
}

} // namespace

namespace {

// The screen area a restored window must lie in.
QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The far edges are worked out in 64 bits, as left + width can pass the 32-bit range for damaged
// bounds. Touching the edge counts as inside, as does an empty size: left 500 with width 300 ends
// at 800 and fits an area 800 wide that starts at 0.
bool Inside(const QRect& r, const QRect& area)
{
    return r.width() >= 0 && r.height() >= 0 && r.left() >= area.left() && r.top() >= area.top()
        && qint64(r.left()) + r.width() <= qint64(area.left()) + area.width()
        && qint64(r.top()) + r.height() <= qint64(area.top()) + area.height();
}

} // namespace

// Inputs a fuzzing run over the preferences reader found (tests/fixtures/findings): each loads as
// the preferences file and is restored into its control, which ends up within its bounds.
TEST_F(EasyPrefsTest, DamagedPreferencesRestoreWithinBounds)
{
    struct Case {
        const char* file;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"prefs-listbox-ncols",
         [] {
             ListBox list;
             EasyPrefs::GetPrefListBox(QStringLiteral("L"), &list);
             EXPECT_EQ(list.ColumnCount(), ListBox::kMaxColumns);
             EXPECT_EQ(list.ListCount(), 0);
         }},
        {"prefs-listbox-nrows",
         [] {
             ListBox list;
             EasyPrefs::GetPrefListBox(QString(), &list);
             EXPECT_EQ(list.ListCount(), EasyPrefs::kMaxRestoredRows);
         }},
        {"prefs-popup-items",
         [] {
             QComboBox popup;
             EasyPrefs::GetPrefPopupMenuReplace(QString(), &popup);
             EXPECT_EQ(popup.count(), EasyPrefs::kMaxRestoredRows);
         }},
        {"prefs-window-x",
         [] {
             QWidget w;
             EasyPrefs::GetPrefWindow(QStringLiteral("W"), &w);
             EXPECT_TRUE(Inside(w.geometry(), ScreenArea())) << w.geometry().x();
             EXPECT_EQ(w.geometry().left(), ScreenArea().left());
         }},
        {"prefs-window-h",
         [] {
             QWidget w;
             EasyPrefs::GetPrefWindow(QStringLiteral("W"), &w);
             EXPECT_TRUE(Inside(w.geometry(), ScreenArea())) << w.geometry().height();
             EXPECT_EQ(w.geometry().height(), ScreenArea().height());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EasyPrefs::Clear();
        LoadFrom(TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/findings/") + QString::fromLatin1(c.file)));
        // An empty file would leave nothing to restore, and the checks would not be testing
        // damaged values.
        ASSERT_GT(EasyPrefs::Count(), 0);
        c.check();
    }
}

TEST_F(EasyPrefsTest, WindowPlacementsAreFittedOntoTheScreen)
{
    const QRect a = ScreenArea();
    struct Case {
        const char* what;
        QRect stored;
        QRect restored;
    };
    // QRect::right() is left + width - 1, hence the + 1 for the true edge. On an area of 800 by
    // 800 at 0,0, a window stored at 699,749 with size 300 by 200 moves to 500,600, while a width
    // of 2400 is cut to 800 and leaves 0 as the one possible left edge.
    const Case cases[] = {
        {"inside: kept", {a.left() + 40, a.top() + 60, 500, 320}, {a.left() + 40, a.top() + 60, 500, 320}},
        {"off the left: moved in", {a.left() - 100, a.top() + 50, 300, 200}, {a.left(), a.top() + 50, 300, 200}},
        {"off the bottom right: moved in", {a.right() - 100, a.bottom() - 50, 300, 200},
         {a.right() + 1 - 300, a.bottom() + 1 - 200, 300, 200}},
        {"larger than the screen: shrunk", {a.left() + 10, a.top() + 10, a.width() * 3, a.height() * 2},
         {a.left(), a.top(), a.width(), a.height()}},
        {"far away: brought back", {a.left() + 100000, a.top() - 100000, 300, 200},
         {a.right() + 1 - 300, a.top(), 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EasyPrefs::SetPrefString(QStringLiteral("W"), QStringLiteral("%1,%2,%3,%4")
                                                          .arg(c.stored.x())
                                                          .arg(c.stored.y())
                                                          .arg(c.stored.width())
                                                          .arg(c.stored.height()));
        QWidget w;
        EasyPrefs::GetPrefWindow(QStringLiteral("W"), &w);
        EXPECT_EQ(w.geometry(), c.restored);
    }
    // A negative size is no size; the extreme numbers of 32 bits stay on the screen.
    EXPECT_EQ(EasyPrefs::FitOnScreens(a.left(), a.top(), -5, -1).size(), QSize(0, 0));
    // The huge width has to be cut to the screen and the negative height taken as 0, without an
    // overflow in the sums on the way.
    EXPECT_TRUE(Inside(EasyPrefs::FitOnScreens(INT_MIN, INT_MAX, INT_MAX, INT_MIN), a));
}

TEST_F(EasyPrefsTest, StoringAgainRemovesEveryEarlierEntryWhateverCountsWereStored)
{
    // A damaged file: counts far beyond the entries it holds, and entries beyond its counts.
    LoadFrom("N Items\r2147483647\rN Item 0\ra\rN Item 7\rstale\rN Item x\rkept\r"
             "T NRows\r99999\rT NCols\r2147483647\rT Cell(0,0)\rc\rT Cell(5,9)\rstale\rT Sel 12\rtrue\r"
             "T CellCheck(3,1)\rfalse\rT Cellar\rkept\r");
    // Removal has to go by the form of the names and not by the counts: 99999 rows times
    // 2147483647 columns could not be walked. So "N Item 7" and "T Cell(5,9)" go, while "N Item x"
    // and "T Cellar", which merely begin alike, stay.
    QComboBox popup;
    popup.addItem(QStringLiteral("only"));
    EasyPrefs::SetPrefPopupMenu(QStringLiteral("N"), &popup);
    ListBox list;
    list.AddRow(QStringLiteral("one"));
    EasyPrefs::SetPrefListBox(QStringLiteral("T"), &list);
    // The kept entries come first and the new ones follow at the end. A one-column list without
    // check boxes or a selection gets no CellCheck or Sel entries.
    EXPECT_EQ(Names(), (QStringList{"N Item x", "T Cellar", "N Items", "N Item 0", "N Selection", "T NRows", "T NCols",
                                    "T CWidths", "T Cell(0,0)"}));
}
