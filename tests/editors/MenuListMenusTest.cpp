// Every menu built from the menu lists reads their lines alike: the character generator's class and
// race menus, the monster generator's class menu, the class editor's spell level adjustment menu and
// the race editor's race type, spell caster and favoured class menus, each opened from the menu bar
// by the keys, and the menu-list editor that shows the lines themselves.
#include "shell/ShellTestEnv.h"

#include "common/MenuByHand.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "generators/character/CharacterGenWindow.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/WindowFactory.h"

#include <QComboBox>

#include <string>

namespace {

// One line of a list, what the menu-list editor shows of it (its name; its ticks are the two flags)
// and what the menus going by the first and by the second flag show: nothing (null), a separator
// ("-") or a row showing the text.
struct Line {
    const char* line;
    const char* name;
    const char* first;
    const char* second;
};

const char* const kSep = "-";

const Line kLines[] = {
    {"X,X,Fighter", "Fighter", "Fighter", "Fighter"},
    {"X,0,Wizard", "Wizard", "Wizard", nullptr},
    {"0,X,Commoner", "Commoner", nullptr, "Commoner"},
    {"0,0,Expert", "Expert", nullptr, nullptr},
    {"X,X,<<Separator >>", "<<Separator >>", kSep, kSep},
    {"0,X,<<Separator >>", "<<Separator >>", nullptr, kSep},
    {"X,0,<<Separator >>", "<<Separator >>", kSep, nullptr},
    // The separator text anywhere in the line, in any field.
    {"X,X,Old <<Separator >> line", "Old <<Separator >> line", kSep, kSep},
    {"X,X,Dragon,<<Separator >>", "Dragon", kSep, kSep},
    {"X,<<Separator >>,Fey", "Fey", kSep, nullptr},
    {"<<Separator >>,X,Ooze", "Ooze", nullptr, kSep},
    {"X,X,<<Separator>>", "<<Separator>>", "<<Separator>>", "<<Separator>>"},
    // Only "X" sets a flag.
    {",X,Monk", "Monk", nullptr, "Monk"},
    {"x,X,Druid", "Druid", nullptr, "Druid"},
    {"X,x,Kobold", "Kobold", "Kobold", nullptr},
    {"X,,Orc", "Orc", "Orc", nullptr},
    {"#X,X,Elf", "Elf", nullptr, "Elf"},
    // Empty and short lines.
    {"", "", nullptr, nullptr},
    {"X,X", "", "", ""},
    {"X,X,", "", "", ""},
    {"X", "", "", nullptr},
    // Fields after the third.
    {"X,X,Ranger,extra", "Ranger", "Ranger", "Ranger"},
    {"X,X,Giant, Hill", "Giant", "Giant", "Giant"},
    // The last line has no line end.
    {"X,X,Bard", "Bard", "Bard", "Bard"},
};

class MenuListMenusTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        QByteArray bytes;
        for (const Line& l : kLines)
            bytes += QByteArray(l.line) + '\r';
        bytes.chop(1);
        for (const char* list : {"ChClassMenuList", "CrClassMenuList", "RaceMenuList"})
            TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/") + QString::fromLatin1(list), bytes);
    }

    void TearDown() override
    {
        // The editors go without the question a close asks.
        if (auto* w = WindowFactory::Existing<CustomChClassWindow>())
            w->DontSave = true;
        if (auto* w = WindowFactory::Existing<CustomRaceWindow>())
            w->DontSave = true;
        ShellTest::TearDown();
    }

    static void Open(const char* menuItem) { MenuByHand::ChooseByKeysFromFront(App::MenuItem(QString::fromLatin1(menuItem))); }

    // The rows a menu going by the first flag or by the second shows after its own fixed rows, "|"
    // between rows.
    static std::string Expected(QStringList fixed, bool byFirst)
    {
        for (const Line& l : kLines)
            if (const char* shown = byFirst ? l.first : l.second)
                fixed << QString::fromLatin1(shown);
        return fixed.join(u'|').toStdString();
    }

    static std::string Rows(QWidget* w, const char* menuName)
    {
        const QComboBox* menu = Control<QComboBox>(w, QString::fromLatin1(menuName));
        QStringList rows;
        for (int r = 0; r < menu->count(); ++r)
            rows << (menu->itemData(r, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                         ? QString::fromLatin1(kSep)
                         : menu->itemText(r));
        return rows.join(u'|').toStdString();
    }
};

TEST_F(MenuListMenusTest, EveryMenuReadsTheListLinesAlike)
{
    Open("FileNewCharacter");
    CharacterGenWindow* chargen = CharacterGenWindow::Existing();
    ASSERT_TRUE(chargen);
    EXPECT_EQ(Rows(chargen, "ClassMenu"), Expected({"Choose a Class"}, true));
    EXPECT_EQ(Rows(chargen, "RaceMenu"), Expected({"Choose a Race"}, false));

    Open("GenerateCreateMonster");
    MonsterGenWindow* monsters = MonsterGenWindow::Existing();
    ASSERT_TRUE(monsters);
    EXPECT_EQ(Rows(monsters, "ClassMenu"), Expected({}, true));

    Open("CustomizeClassFile");
    auto* classEditor = WindowFactory::Existing<CustomChClassWindow>();
    ASSERT_TRUE(classEditor);
    EXPECT_EQ(Rows(classEditor, "SLAClassMenu"), Expected({"Choose a Class"}, false));

    Open("CustomizeRaceFile");
    auto* raceEditor = WindowFactory::Existing<CustomRaceWindow>();
    ASSERT_TRUE(raceEditor);
    EXPECT_EQ(Rows(raceEditor, "RaceTypeMenu"), Expected({}, true));
    EXPECT_EQ(Rows(raceEditor, "SpellCasterMenu"), Expected({"Choose a Spell Casting Class"}, false));
    EXPECT_EQ(Rows(raceEditor, "FavoredClassMenu"), Expected({"Choose a Favored Class"}, false));

    // The menu-list editor shows every line as a row, its name and its two flags as they are, before
    // the rules files the list does not name.
    Open("CustomizeClassMenu");
    auto* lists = WindowFactory::Existing<ClassMenuSelector>();
    ASSERT_TRUE(lists);
    const ListBox* rows = Control<ListBox>(lists, QStringLiteral("ClassMenuList"));
    ASSERT_GE(rows->ListCount(), int(std::size(kLines)));
    for (int r = 0; r < int(std::size(kLines)); ++r) {
        const Line& l = kLines[r];
        SCOPED_TRACE(l.line);
        EXPECT_EQ(rows->Cell(r, 2), QString::fromLatin1(l.name));
        EXPECT_EQ(rows->CellCheck(r, 0), l.first != nullptr);
        EXPECT_EQ(rows->CellCheck(r, 1), l.second != nullptr);
    }
}

} // namespace
