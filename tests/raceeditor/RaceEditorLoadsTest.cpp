// The race editor's menus from the menu lists, its section "Load" buttons and the random powers
// chooser.
#include "RaceEditorTestEnv.h"

#include "common/TestEnv.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QFile>
#include <QPointer>

namespace {

QStringList Entries(QComboBox* menu)
{
    QStringList texts;
    for (int i = 0; i < menu->count(); ++i)
        texts << (menu->itemData(i, Qt::AccessibleDescriptionRole).toString() == QStringLiteral("separator")
                      ? QStringLiteral("---")
                      : menu->itemText(i));
    return texts;
}

TEST_F(RaceEditorTest, TheMenusFollowTheirFlagInTheMenuLists)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CrClassMenuList"),
                       QByteArray("0,X,Humanoid\rX,X,<<Separator >>\rX,0,Dragon\rX\r"));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"),
                       QByteArray("X,0,Fighter\r0,X,<<Separator >>\r0,X,Wizard\r"));
    W* w = Open();
    EXPECT_EQ(Entries(Menu(w, "RaceTypeMenu")), (QStringList{"---", "Dragon", ""}));
    EXPECT_EQ(Menu(w, "RaceTypeMenu")->currentIndex(), -1); // no Humanoid offered
    EXPECT_EQ(Entries(Menu(w, "SpellCasterMenu")), (QStringList{"Choose a Spell Casting Class", "---", "Wizard"}));
    EXPECT_EQ(Entries(Menu(w, "FavoredClassMenu")), (QStringList{"Choose a Favored Class", "---", "Wizard"}));
}

TEST_F(RaceEditorTest, WithoutMenuListsTheWindowOpensWithEmptyMenus)
{
    QFile::remove(DataDir() + QStringLiteral("/UserData/CrClassMenuList"));
    QFile::remove(DataDir() + QStringLiteral("/UserData/ChClassMenuList"));
    W* w = Open();
    EXPECT_EQ(Menu(w, "RaceTypeMenu")->count(), 0);
    EXPECT_EQ(Menu(w, "FavoredClassMenu")->count(), 1);
    // A size change has no race type to ask and suggests from the table alone.
    Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Small"));
    EXPECT_EQ(List(w, "AbilityAdjustmentList")->Cell(0, 1), QStringLiteral("-4"));
}

TEST_F(RaceEditorTest, SectionLoadsFillTheirGroupOnly)
{
    W* w = Open();
    const QString path = UserFile(QStringLiteral("Part"));
    WriteLines(path, {QStringLiteral("CreatureClass"), QStringLiteral("RaceSizeStart"), QStringLiteral("Large"),
                      QStringLiteral("RaceSizeEnd"), QStringLiteral("FeatsStart"), QStringLiteral("Alertness"),
                      QStringLiteral("FeatsEnd")});
    Area(w, "SpecialAbilitiesEdit")->SetText(QStringLiteral("Darkvision"));
    Edit(w, "BonusFeats")->setText(QStringLiteral("2"));

    dialogs->AnswerOpenFile(path);
    Button(w, "LoadSizeButton")->click();
    EXPECT_EQ(Menu(w, "SizeMenu")->currentText(), QStringLiteral("Large"));
    EXPECT_EQ(List(w, "AbilityAdjustmentList")->Cell(0, 1), QStringLiteral("8")); // the suggestion stays
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("40"));

    dialogs->AnswerOpenFile(path);
    Button(w, "LoadSkillPointsEtcButton")->click();
    EXPECT_EQ(Edit(w, "BonusFeats")->text(), QStringLiteral("2")); // no section: kept
    dialogs->AnswerOpenFile(QString()); // cancelled
    Button(w, "LoadSAbutton")->click();
    EXPECT_EQ(Area(w, "SpecialAbilitiesEdit")->Text(), QStringLiteral("Darkvision"));
    dialogs->AnswerOpenFile(path);
    Button(w, "LoadSAbutton")->click();
    EXPECT_EQ(Area(w, "SpecialAbilitiesEdit")->Text(), QString()); // no section: emptied
    dialogs->AnswerOpenFile(path);
    Button(w, "LoadFeatsButton")->click();
    EXPECT_EQ(Area(w, "FeatsEdit")->Text(), QStringLiteral("Alertness"));

    // Random powers from a file without them: switched off, the Load button with the rest.
    Check(w, "EnableRNDpowers")->setChecked(true);
    Area(w, "RNDpowersListEdit")->SetText(QStringLiteral("Fly"));
    dialogs->AnswerOpenFile(path);
    Button(w, "LoadRNDpowers")->click();
    EXPECT_FALSE(Check(w, "EnableRNDpowers")->isChecked());
    EXPECT_EQ(Area(w, "RNDpowersListEdit")->Text(), QString());
    EXPECT_FALSE(Button(w, "LoadRNDpowers")->isEnabled());
}

// The lines the editor would save.
QStringList SavedLines(CustomRaceWindow* w)
{
    return RaceFile::Write(w->Record()).Result();
}

// Closes the editor without its question; the next opening makes a new one.
void Discard(CustomRaceWindow* w)
{
    const QPointer<CustomRaceWindow> closed = w;
    w->DontSave = true;
    EXPECT_TRUE(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_F(RaceEditorTest, EverySectionLoadButtonTogetherFillsTheEditorAsTheWholeFileDoes)
{
    // Each "Load" button reads its own section: all of them, one after the other, leave a new
    // editor as loading the whole file does (the race type and the name aside, which only the
    // whole load reads).
    const char* const buttons[] = {
        "LoadSAbutton",        "LoadFeatsButton",     "LoadSkillAdjust",     "LoadSkillPointsEtcButton",
        "LoadSaveBonuses",     "LoadConditional",     "LoadRaceInfoButton",  "LoadSizeButton",
        "LoadMovementListButton", "LoadNaturalArAC",  "LoadAbilityAdj",      "LoadNaturalAttacks",
        "LoadSLAbutton",       "LoadFavoredClassButton", "LoadSpellListButton", "LoadHeightandWeight",
        "LoadRNDpowers",
    };
    for (const char* race : {"Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling", "Human"}) {
        SCOPED_TRACE(race);
        const QString path = StandardFile(QString::fromLatin1(race));
        W* whole = Open();
        dialogs->AnswerOpenFile(path);
        Button(whole, "LoadRaceButton")->click();
        ASSERT_EQ(Edit(whole, "RaceNameEdit")->text(), QString::fromLatin1(race));
        const QStringList expected = SavedLines(whole);
        Discard(whole);

        W* w = Open();
        Edit(w, "RaceNameEdit")->setText(QString::fromLatin1(race));
        // The random powers' Load works while they are switched on; the file then decides.
        Check(w, "EnableRNDpowers")->setChecked(true);
        for (const char* button : buttons) {
            ASSERT_TRUE(Button(w, button)->isEnabled()) << button;
            dialogs->AnswerOpenFile(path);
            Button(w, button)->click();
        }
        EXPECT_EQ(SavedLines(w), expected);
        Discard(w);
    }
}

TEST_F(RaceEditorTest, ChosenPowersAreAppendedWholeInTheOrderCollected)
{
    W* w = Open();
    Check(w, "EnableRNDpowers")->setChecked(true);
    Area(w, "RNDpowersListEdit")->SetText(QStringLiteral("Flight"));
    dialogs->AnswerModal([](QWidget* window) {
        auto* chooser = static_cast<ListBrowserWindow*>(window);
        EXPECT_EQ(chooser->CategoryRows().mid(0, 1), QStringList{QStringLiteral("Standard Feats and Special Abilities")});
        ASSERT_TRUE(chooser->SelectCategory(QStringLiteral("Special Abilities")));
        ASSERT_TRUE(chooser->SelectRowContaining(QStringLiteral("Darkvision")));
        chooser->AddToTab();
        ASSERT_TRUE(chooser->SelectRowContaining(QStringLiteral("Scent")));
        chooser->AddToTab();
        chooser->Choose();
    });
    Button(w, "ChoosePowers")->click();
    const QStringList lines = Area(w, "RNDpowersListEdit")->Text().split(QChar(13));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Flight"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Darkvision 60 ft.;Dwarf")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Scent;")));
}

} // namespace
