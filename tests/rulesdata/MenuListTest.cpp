/*
 * Checks how the lines of a menu list become entries (two flags, a name and a separator mark) and
 * become bytes again, in memory and through files in the user data folder. Further tests ask a
 * stored list whether it names an item, and compare a list with the rules files on disk to find
 * the valid ones it leaves out. The fixture copies the small data folder before each test, so the
 * lists and files written here do not carry over to the next.
 */
#include "rulesdata/MenuList.h"

#include "RulesDataTestEnv.h"

using MenuListTest = RulesDataTest;

TEST_F(MenuListTest, FileRoundTripsByteForByte)
{
    const QByteArray bytes = CrLines({"X,X,Fighter", "X,X,<<Separator >>", "0,X,Loremaster", "0,0,"});
    const QList<MenuListEntry> entries = MenuList::Parse(bytes);
    // ASSERT, since the next checks index into the list and would run past its end if it were
    // shorter.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[1], (MenuListEntry{true, true, MenuList::Separator(), true}));
    EXPECT_EQ(entries[2], (MenuListEntry{false, true, "Loremaster"}));
    // Equal only because the input holds nothing an entry drops: "X,0,Elf, High" keeps just "Elf"
    // and could not come back whole.
    EXPECT_EQ(MenuList::Format(entries), bytes);

    const QString path = UserPath(QStringLiteral("ChClassMenuList"));
    TestEnv::WriteFile(path, bytes);
    EXPECT_EQ(MenuList::Read(MenuList::FilePath(QStringLiteral("ChClassMenuList"))), entries);
    ASSERT_TRUE(MenuList::Write(entries, MenuList::FilePath(QStringLiteral("ChClassMenuList"))));
    EXPECT_EQ(TestEnv::ReadFile(path), bytes);
    // Writing no entries must empty the file that still holds four lines, not leave it as it was.
    ASSERT_TRUE(MenuList::Write({}, MenuList::FilePath(QStringLiteral("ChClassMenuList"))));
    EXPECT_EQ(TestEnv::ReadFile(path), QByteArray());
}

TEST_F(MenuListTest, ReadingEdgeCases)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<MenuListEntry> entries;
    };
    // Fields a line lacks read as clear or empty, so "X" gives a set first flag, a clear second
    // one and no name. A flag is set only by exactly "X": in "#X,X,Elf" the first field is "#X",
    // hence clear, and the second is set.
    const Case cases[] = {
        {"empty file", QByteArray(), {}},
        {"a lone X", CrLines({"X"}), {{true, false, ""}}},
        {"blank line is an entry", CrLines({"", "0,X,Elf"}), {{false, false, ""}, {false, true, "Elf"}}},
        {"a name is cut at its first comma", CrLines({"X,0,Elf, High"}), {{true, false, "Elf"}}},
        {"a comment line is an entry too", CrLines({"#X,X,Elf"}), {{false, true, "Elf"}}},
        {"flags other than X are clear", CrLines({"x,Y,Dwarf"}), {{false, false, "Dwarf"}}},
        {"no final line end", QByteArray("X,X,Dwarf"), {{true, true, "Dwarf"}}},
        {"LF and CR LF line ends", QByteArray("X,X,Elf\n0,X,Dwarf\r\nX,0,Gnome"),
         {{true, true, "Elf"}, {false, true, "Dwarf"}, {true, false, "Gnome"}}},
        // A separator is judged from the whole line, the fields the entry drops included.
        {"a separator", CrLines({"X,X,<<Separator >>"}), {{true, true, "<<Separator >>", true}}},
        {"the separator text after the name", CrLines({"X,X,Dragon,<<Separator >>"}), {{true, true, "Dragon", true}}},
        {"the separator text in a flag", CrLines({"<<Separator >>,X,Ooze"}), {{false, true, "Ooze", true}}},
        {"a name like it", CrLines({"X,X,<<Separator>>"}), {{true, true, "<<Separator>>", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MenuList::Parse(c.bytes), c.entries);
    }
    // The entry read from a lone "X" is written with all three fields, so such a line changes when
    // saved.
    EXPECT_EQ(MenuList::Format({{true, false, ""}}), CrLines({"X,0,"}));
    EXPECT_TRUE(MenuList::Read(MenuList::FilePath(QStringLiteral("RaceMenuList"))).isEmpty());
}

// Whether a list names a class: by the name the one reader gives an entry, the whole third field,
// as the list's editor shows it.
TEST_F(MenuListTest, NamesMatchesTheWholeThirdField)
{
    struct Case { const char* what; QByteArray list; const char* item; bool found; };
    const Case cases[] = {
        {"third field", "x,y,Wizard\rtrue,false,Fighter\r", "Fighter", true},
        {"third field of the last line without line end", "a,b,Fighter", "Fighter", true},
        {"first field only", "Fighter,b,c\r", "Fighter", false},
        {"second field only", "a,Fighter,c\r", "Fighter", false},
        {"followed by a blank", "a,b,Fighter \r", "Fighter", false},
        {"followed by a fourth field", "a,b,Fighter,d\r", "Fighter", true},
        {"letter case counts", "a,b,fighter\r", "Fighter", false},
    };
    const QString list = QString::fromLatin1(MenuList::kClassList);
    for (const Case& c : cases) {
        // Each case overwrites the same list file, so Names must see the new content on every
        // call; an answer kept from the case before would fail here.
        TestEnv::WriteFile(UserPath(list), c.list);
        EXPECT_EQ(MenuList::Names(list, QString::fromLatin1(c.item)), c.found) << c.what;
    }
    EXPECT_FALSE(MenuList::Names(QString::fromLatin1(MenuList::kRaceList), QStringLiteral("Fighter")))
        << "a missing list names nothing";
    // The list's name is a name in the user data folder: a path cannot reach another file.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Elsewhere"), "a,b,Fighter\r");
    // The file just written does name Fighter, so following ".." out of the user data folder would
    // give true.
    EXPECT_FALSE(MenuList::Names(QStringLiteral("../Elsewhere"), QStringLiteral("Fighter")));
}

TEST_F(MenuListTest, UnlistedFilesListsEveryValidFileOnceShippedFolderFirst)
{
    struct Case {
        const char* list;
        QStringList listed;
        QStringList added;
    };
    // The expected names are compared in order: Duelist, from the user folder, comes after the
    // shipped classes. A listed name without a file, such as "Gone", is simply passed over.
    const Case cases[] = {
        // Fighter lies in both folders: once. Loremaster and Duelist lie in sub-folders. Misfiled is a
        // race file, Blank has no type line, ".hidden" is hidden and "Elf, High" cannot be a list field.
        {"ChClassMenuList", {}, {"Barbarian", "Fighter", "Loremaster", "Duelist"}},
        {"ChClassMenuList", {"Fighter", "Duelist", "Gone"}, {"Barbarian", "Loremaster"}},
        {"CrClassMenuList", {}, {"Humanoid"}}, // no user folder for creature classes
        {"RaceMenuList", {}, {"Dwarf", "Elf", "Tiefling"}},
        {"SomeOtherList", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(MenuList::UnlistedFiles(QString::fromLatin1(c.list), c.listed), c.added);
    }
    // The list's name decides which kind of file counts: Tiefling is a race, so the class list
    // does not find it, and a list of no known kind does not find even the valid class Fighter.
    EXPECT_TRUE(MenuList::VerifyExistance(QStringLiteral("RaceMenuList"), QStringLiteral("Tiefling")));
    EXPECT_FALSE(MenuList::VerifyExistance(QStringLiteral("ChClassMenuList"), QStringLiteral("Tiefling")));
    EXPECT_FALSE(MenuList::VerifyExistance(QStringLiteral("SomeOtherList"), QStringLiteral("Fighter")));
}
