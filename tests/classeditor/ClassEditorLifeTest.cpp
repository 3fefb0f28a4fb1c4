// The class editor's life: a new window, the name and the save hint, the close prompt, loading a
// whole file (and what is refused), saving (the clash and overwrite questions), the combat tab, and
// a class built in the editor coming out of class application.
#include "ClassEditorTestEnv.h"

#include "classapply/Application.h"
#include "classapply/ReadClassFile.h"
#include "platform/TextArea.h"
#include "shell/dialogs/HelpInfoWindow.h"
#include "shell/lists/ListBrowserWindow.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"

#include <QComboBox>
#include <QDir>
#include <QPointer>

namespace {

TEST_F(ClassEditorTest, ANewWindowShowsTheDefaults)
{
    W* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Custom Character Class"));
    EXPECT_EQ(Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->count(), 7);
    EXPECT_EQ(Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->currentIndex(), 0);
    EXPECT_FALSE(Button(w, "SaveClassFileButton")->isEnabled());
    EXPECT_TRUE(Radio(w, "StandardClassType")->isChecked());
    EXPECT_TRUE(Radio(w, "UserDataFile")->isChecked());
    EXPECT_TRUE(Radio(w, "HitDieRadio", 8)->isChecked());
    EXPECT_TRUE(Radio(w, "BaseAttackRadio", 2)->isChecked());
    EXPECT_EQ(Column(List(w, "BaseAttackListBox"), 1),
              QStringLiteral("0 1 2 3 3 4 5 6 6 7 8 9 9 10 11 12 12 13 14 15").split(QLatin1Char(' ')));
    EXPECT_TRUE(Radio(w, "WillSaveLow")->isChecked());
    EXPECT_FALSE(Control<QWidget>(w, QStringLiteral("SpecialWPEdit"))->isEnabled());
    EXPECT_EQ(Edit(w, "SkillPointsEdit")->text(), QStringLiteral("4"));
    EXPECT_GT(List(w, "SkillListBox")->ListCount(), 40);
    // Spells: only "Enable" can be used; 42 chart rows of "-" under their titles.
    EXPECT_TRUE(Check(w, "EnableSpells")->isEnabled());
    EXPECT_FALSE(List(w, "SpellListbox")->isEnabled());
    EXPECT_FALSE(Radio(w, "SpellTypeRadio", 2)->isEnabled());
    ListBox* chart = List(w, "SpellListbox");
    ASSERT_EQ(chart->ListCount(), 42);
    EXPECT_EQ(chart->Cell(21, 0), QStringLiteral("Known"));
    EXPECT_EQ(chart->Cell(41, 10), QStringLiteral("-"));
    EXPECT_EQ(chart->ColumnAlignment(5), Qt::AlignHCenter);
    EXPECT_TRUE(chart->CellBold(21, 0));
    // The other switched parts start off; the monk table as built.
    EXPECT_FALSE(Control<QWidget>(w, QStringLiteral("SLAClassMenu"))->isEnabled());
    EXPECT_FALSE(Radio(w, "PsionicPointsRadio", 0)->isEnabled());
    EXPECT_FALSE(List(w, "PsionicPointsListBox")->isEnabled());
    EXPECT_TRUE(Check(w, "ClearPsionicCheck")->isChecked());
    EXPECT_FALSE(Check(w, "MonkWISmodACcheck")->isEnabled());
    EXPECT_TRUE(Check(w, "MonkWISmodACcheck")->isChecked());
    ListBox* monk = List(w, "MonkSpecialListBox");
    EXPECT_EQ(QStringList({monk->Cell(19, 0), monk->Cell(19, 1), monk->Cell(19, 2), monk->Cell(19, 3)}),
              QStringList({"20", "2D6", "1D20", "4"}));
    EXPECT_EQ(Edit(w, "StartingGoldEdit")->text(), QStringLiteral("0"));
    EXPECT_EQ(Column(List(w, "SpeedAdjustmentList"), 1), QStringList(20, QStringLiteral("0")));
    // The window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(ClassEditorTest, TheNameEnablesSaveAndTheHintShowsOverTheDisabledButtonOnly)
{
    W* w = Open();
    ASSERT_TRUE(w);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    QPushButton* save = Button(w, "SaveClassFileButton");
    auto* hint = Control<QLabel>(w, QStringLiteral("SaveMessageTxt"));
    QTest::mouseMove(save, QPoint(5, 5));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Enter a Class Name!"));
    QTest::mouseMove(Button(w, "LoadClassFileButton"), QPoint(5, 5));
    EXPECT_FALSE(hint->isVisible());
    Edit(w, "ClassNameEdit")->setText(QStringLiteral(" "));
    EXPECT_TRUE(save->isEnabled());
    QTest::mouseMove(save, QPoint(5, 5));
    EXPECT_FALSE(hint->isVisible());
    Edit(w, "ClassNameEdit")->setText(QString());
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(ClassEditorTest, EveryCloseAsksWithTheTextThatFitsTheName)
{
    struct Case {
        const char* what;
        const char* name;
        const char* answer;
        bool closes;
    };
    const Case cases[] = {
        {"no name: Save keeps it", "", "Save", false},
        {"no name: Cancel keeps it", "", "Cancel", false},
        {"no name: Don't Save closes it", "", "DontSave", true},
        {"named: Cancel keeps it", "Mystic", "Cancel", false},
        {"named: Don't Save closes it", "Mystic", "DontSave", true},
        {"named: Save writes and closes it", "Mystic", "Save", true},
    };
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(UserFile(QStringLiteral("Mystic")));
        QPointer<W> w = Open();
        ASSERT_TRUE(w);
        Edit(w, "ClassNameEdit")->setText(QString::fromLatin1(c.name));
        AnswerPrompt(*c.name ? kSaveQuestion : kInvalidQuestion, c.answer);
        EXPECT_EQ(w->close(), c.closes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.isNull(), c.closes);
        EXPECT_EQ(QFile::exists(UserFile(QStringLiteral("Mystic"))), c.closes && QByteArray(c.answer) == "Save");
        if (w) {
            AnswerPrompt(*c.name ? kSaveQuestion : kInvalidQuestion, "DontSave");
            EXPECT_TRUE(w->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(ClassEditorTest, SavingAsksBeforeOverwritingAndRefusesANameOfTheOtherFolder)
{
    W* w = Open();
    ASSERT_TRUE(w);
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Wizard\rX,X,Mystic\r");
    // "User" chosen, the name a standard class: refused.
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Wizard"));
    dialogs->AnswerMessage(QString::fromLatin1(
        "A file with the same name already exists in the Standard Data Files. Please select a new name or select the "
        "Standard Data radio button to overwrite the file."));
    Button(w, "SaveClassFileButton")->click();
    // "Standard" chosen, the name a user class: refused too.
    TestEnv::WriteFile(UserFile(QStringLiteral("Mystic")), "old");
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
    Radio(w, "StandardDataFile")->click();
    dialogs->AnswerMessage(QString::fromLatin1(
        "A file with the same name already exists in the User Data Files. Please select a new name or select the User "
        "Data radio button to overwrite the file."));
    Button(w, "SaveClassFileButton")->click();
    EXPECT_EQ(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))), QByteArray("old"));
    // The overwrite question: "Don't Save" keeps the file, "Save" writes it.
    Radio(w, "UserDataFile")->click();
    const QString question =
        QStringLiteral("A Class File named Mystic already exists. Do you wish to overwrite this file?");
    AnswerPrompt(question, "DontSave");
    Button(w, "SaveClassFileButton")->click();
    EXPECT_EQ(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))), QByteArray("old"));
    AnswerPrompt(question, "Save");
    Button(w, "SaveClassFileButton")->click();
    EXPECT_TRUE(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))).startsWith("StandardCharacterClass\rHitDieStart\r8\r"));
    EXPECT_EQ(dialogs->messages.size(), 2);
}

TEST_F(ClassEditorTest, LoadTestsThePickedFileAndNamesTheFolderItLiesIn)
{
    W* w = Open();
    ASSERT_TRUE(w);
    const QByteArray valid = "StandardCharacterClass\rHitDieStart\r10\rHitDieEnd\r";
    struct Case {
        const char* what;
        QString path;
        QByteArray bytes;     // written at `path` first; empty: as it is
        bool loads;
        bool standard;        // the folder radio after the load
    };
    const QString outside = DataDir() + QStringLiteral("/Elsewhere/");
    // A user file named like a standard class: the picked file is tested and read, and the
    // radio names the user folder it lies in.
    const Case cases[] = {
        {"a shipped class", StandardFile(QStringLiteral("Barbarian")), {}, true, true},
        {"a user class named like a shipped one", UserFile(QStringLiteral("Wizard")), valid, true, false},
        {"an invalid user file named like a shipped class", UserFile(QStringLiteral("Cleric")), "CreatureClass\r",
         false, false},
        {"a valid file outside, named like a user class", outside + QStringLiteral("Mystic"), valid, true, false},
        {"a valid file outside, named like no class", outside + QStringLiteral("Nobody"), valid, false, false},
        {"an invalid file outside, named like a shipped class", outside + QStringLiteral("Fighter"), "#x\r", false,
         false},
    };
    TestEnv::WriteFile(UserFile(QStringLiteral("Mystic")), valid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.isEmpty())
            TestEnv::WriteFile(c.path, c.bytes);
        Edit(w, "ClassNameEdit")->setText(QStringLiteral("before"));
        Radio(w, "HitDieRadio", 4)->click();
        dialogs->AnswerOpenFile(c.path);
        if (!c.loads)
            dialogs->AnswerMessage(QStringLiteral("Invalid Class File!"));
        Button(w, "LoadClassFileButton")->click();
        EXPECT_EQ(Edit(w, "ClassNameEdit")->text(), c.loads ? QFileInfo(c.path).fileName() : QStringLiteral("before"));
        EXPECT_EQ(Radio(w, "HitDieRadio", 4)->isChecked(), !c.loads);
        if (c.loads)
            EXPECT_EQ(Radio(w, "StandardDataFile")->isChecked(), c.standard);
    }
    // A cancelled dialog changes nothing.
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadClassFileButton")->click();
    EXPECT_EQ(Edit(w, "ClassNameEdit")->text(), QStringLiteral("before"));
}

TEST_F(ClassEditorTest, LoadingAClassWithoutSpellsAfterOneWithThemSwitchesEverythingOff)
{
    W* w = Open();
    ASSERT_TRUE(w);
    LoadFile(w, StandardFile(QStringLiteral("Psychic Warrior")));
    EXPECT_TRUE(Check(w, "EnableSpells")->isChecked());
    EXPECT_TRUE(Radio(w, "SpellTypeRadio", 2)->isChecked());
    EXPECT_TRUE(Radio(w, "KeySpellAbilityRadio", 4)->isChecked());
    EXPECT_TRUE(List(w, "PsionicPointsListBox")->isEnabled());
    EXPECT_EQ(List(w, "PsionicPointsListBox")->Cell(19, 1), QStringLiteral("12"));
    EXPECT_TRUE(Radio(w, "AllowBonusPsionicPoints")->isChecked());
    EXPECT_FALSE(Radio(w, "BaseAttackRadio", 2)->isChecked());

    LoadFile(w, StandardFile(QStringLiteral("Monk")));
    EXPECT_FALSE(Check(w, "EnableSpells")->isChecked());
    EXPECT_FALSE(List(w, "SpellListbox")->isEnabled());
    EXPECT_FALSE(List(w, "PsionicPointsListBox")->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Radio(w, "SpellTypeRadio", i)->isChecked());
    EXPECT_FALSE(Radio(w, "AllowBonusPsionicPoints")->isChecked());
    EXPECT_EQ(List(w, "SpellListbox")->Cell(2, 2), QStringLiteral("-"));
    EXPECT_EQ(List(w, "PsionicPointsListBox")->Cell(19, 1), QString());
    EXPECT_TRUE(Check(w, "EnableMonkSpecial")->isChecked());
    EXPECT_TRUE(List(w, "MonkSpecialListBox")->isEnabled());
    EXPECT_EQ(List(w, "MonkSpecialListBox")->Cell(19, 1), QStringLiteral("2d8"));

    // A class without a monk table after the monk: the table is kept, switched off.
    LoadFile(w, StandardFile(QStringLiteral("Fighter")));
    EXPECT_FALSE(Check(w, "EnableMonkSpecial")->isChecked());
    EXPECT_FALSE(List(w, "MonkSpecialListBox")->isEnabled());
    EXPECT_EQ(List(w, "MonkSpecialListBox")->Cell(19, 1), QStringLiteral("2d8"));
    EXPECT_TRUE(Radio(w, "HitDieRadio", 10)->isChecked());
}

TEST_F(ClassEditorTest, BaseAttackComesFromTheShippedClassesOrIsTyped)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* attacks = List(w, "BaseAttackListBox");
    Radio(w, "BaseAttackRadio", 1)->click();
    EXPECT_EQ(attacks->Cell(19, 1), QStringLiteral("20"));
    EXPECT_EQ(attacks->ColumnType(1), ListBox::CellType::Normal);
    Radio(w, "BaseAttackRadio", 4)->click();
    EXPECT_EQ(Column(attacks, 1), QStringList(20, QString()));
    EXPECT_EQ(attacks->ColumnType(1), ListBox::CellType::Editable);
    Radio(w, "BaseAttackRadio", 3)->click();
    EXPECT_EQ(attacks->Cell(19, 1), QStringLiteral("10"));
    EXPECT_EQ(attacks->ColumnType(1), ListBox::CellType::Normal);
    Check(w, "ClearAttackCheck")->click();
    Radio(w, "BaseAttackRadio", 4)->click();
    EXPECT_EQ(attacks->Cell(19, 1), QStringLiteral("10"));

    // Only the shipped folder counts.
    QFile::rename(StandardFile(QStringLiteral("Fighter")), UserFile(QStringLiteral("Fighter")));
    dialogs->AnswerMessage(QStringLiteral("The Fighter file is missing from the DataFolder! Please replace it!"));
    Radio(w, "BaseAttackRadio", 1)->click();
    EXPECT_EQ(attacks->Cell(19, 1), QStringLiteral("10"));
    EXPECT_TRUE(Radio(w, "BaseAttackRadio", 1)->isChecked());

    // "Load" leaves no radio chosen, also when cancelled.
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadBaseAttack")->click();
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(Radio(w, "BaseAttackRadio", i)->isChecked());
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Cleric")));
    Button(w, "LoadBaseAttack")->click();
    EXPECT_EQ(attacks->Cell(19, 1), QStringLiteral("15"));
}

TEST_F(ClassEditorTest, StartingGearTakesThreeLinesAtMost)
{
    W* w = Open();
    ASSERT_TRUE(w);
    auto* weapons = Control<TextArea>(w, QStringLiteral("StartingWeaponsEdit"));
    const auto pick = [this](const QString& lines) {
        dialogs->AnswerModal([lines](QWidget* chooser) {
            auto* browser = qobject_cast<ListBrowserWindow*>(chooser);
            ASSERT_TRUE(browser);
            EXPECT_EQ(browser->ListItemType, QStringLiteral("Weapon"));
            browser->BarTabEdit->SetText(lines);
            browser->Choose();
        });
    };
    pick(QStringLiteral("A\rB\rC\rD"));
    Button(w, "ChooseWeaponButton")->click();
    EXPECT_EQ(weapons->Text(), QStringLiteral("A\rB\rC"));
    dialogs->AnswerMessage(QStringLiteral("Too many weapons... Delete a line to add another."));
    Button(w, "ChooseWeaponButton")->click();
    weapons->SetText(QStringLiteral("A\r"));
    pick(QStringLiteral("E\rF"));
    Button(w, "ChooseWeaponButton")->click();
    EXPECT_EQ(weapons->Text(), QStringLiteral("A\r\rE"));

    // The special proficiency fields follow their boxes and keep their text.
    auto* special = Control<TextArea>(w, QStringLiteral("SpecialAPEdit"));
    Check(w, "SpecialAPCheck")->click();
    EXPECT_TRUE(special->isEnabled());
    special->SetText(QStringLiteral("Tower shield"));
    Check(w, "SpecialAPCheck")->click();
    EXPECT_FALSE(special->isEnabled());
    EXPECT_EQ(special->Text(), QStringLiteral("Tower shield"));
}

TEST_F(ClassEditorTest, TheShippedWizardChangedAndSavedAsAUserClassMakesCharacters)
{
    W* w = Open();
    ASSERT_TRUE(w);
    LoadFile(w, StandardFile(QStringLiteral("Wizard")));
    Radio(w, "HitDieRadio", 6)->click();
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Battle Wizard"));
    Radio(w, "UserDataFile")->click();
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Battle Wizard\r");
    Button(w, "SaveClassFileButton")->click();
    const QByteArray saved = TestEnv::ReadFile(UserFile(QStringLiteral("Battle Wizard")));
    QByteArray wizard = TestEnv::ReadFile(StandardFile(QStringLiteral("Wizard")));
    EXPECT_EQ(saved, wizard.replace("HitDieStart\r4\r", "HitDieStart\r6\r"));

    // A character of the new class, made as the character generator makes it, then a level up.
    auto* sheet = new CharacterW();
    const QPointer<CharacterW> kept(sheet);
    const auto set = [sheet](const char* control, const QString& text) {
        SetControlText(sheet, QString::fromLatin1(control), text);
    };
    set("ClassEdit", QStringLiteral("Battle Wizard"));
    set("RaceEdit", QStringLiteral("Human"));
    set("LevelEdit", QStringLiteral("1"));
    set("NameEdit", QStringLiteral("Ander"));
    for (const char* base : {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"})
        set(base, QStringLiteral("12"));
    Control<ListBox>(sheet, QStringLiteral("ClassListBox"))->AddRow({QStringLiteral("Battle Wizard"), QStringLiteral("1")});
    GenerationOptions options;
    options.randomWeapons = false;
    options.randomArmor = false;
    options.randomEquipment = false;
    const ClassFileOutcome outcome = App::ReadClassFile(sheet, options);
    EXPECT_TRUE(outcome.completed) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.kind, QStringLiteral("StandardCharacterClass"));
    EXPECT_EQ(ControlText(sheet, QStringLiteral("HitPointsTotalEdit")), QStringLiteral("6"));
    sheet->LevelUpButton->click();
    ListBox* classes = Control<ListBox>(sheet, QStringLiteral("ClassListBox"));
    EXPECT_EQ(classes->Cell(0, 0), QStringLiteral("Battle Wizard"));
    EXPECT_EQ(classes->Cell(0, 1), QStringLiteral("2"));
    delete kept.data();
}

} // namespace

namespace {

TEST_F(ClassEditorTest, PreferredGearIsChosenLoadedAndExplained)
{
    W* w = Open();
    ASSERT_TRUE(w);
    auto* weapons = Control<TextArea>(w, QStringLiteral("PreferredWeaponsEdit"));
    // Every pick is one more line, the same weapon as often as it is picked.
    for (const char* picks : {"Club,1d6\rClub,1d6", "Club,1d6"}) {
        const QString lines = QString::fromLatin1(picks);
        dialogs->AnswerModal([lines](QWidget* chooser) {
            auto* browser = qobject_cast<ListBrowserWindow*>(chooser);
            ASSERT_TRUE(browser);
            browser->BarTabEdit->SetText(lines);
            browser->Choose();
        });
        Button(w, "ChoosePrefWeapons")->click();
    }
    EXPECT_EQ(weapons->Text(), QStringLiteral("Club,1d6\rClub,1d6\rClub,1d6"));
    dialogs->AnswerModal([](QWidget* chooser) { qobject_cast<ListBrowserWindow*>(chooser)->Cancel(); });
    Button(w, "ChoosePrefWeapons")->click();
    EXPECT_EQ(weapons->Text(), QStringLiteral("Club,1d6\rClub,1d6\rClub,1d6"));

    // Loading replaces: the shields mark is taken out of the armour lines; a file without the
    // sections empties them and sets the gold to 0.
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Psychic Warrior")));
    Button(w, "LoadPrefArmor")->click();
    EXPECT_TRUE(Check(w, "RandomShieldCheck")->isChecked());
    EXPECT_TRUE(Control<TextArea>(w, QStringLiteral("PreferredArmorEdit"))->Text().startsWith(QStringLiteral("Scale mail,")));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Plain"), "Some text\r");
    Edit(w, "StartingGoldEdit")->setText(QStringLiteral("90"));
    for (const char* button : {"LoadPrefWeapons", "LoadPrefArmor", "LoadStartingGold"}) {
        dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Plain"));
        Button(w, button)->click();
    }
    EXPECT_EQ(weapons->Text(), QString());
    EXPECT_FALSE(Check(w, "RandomShieldCheck")->isChecked());
    EXPECT_EQ(Edit(w, "StartingGoldEdit")->text(), QStringLiteral("0"));

    // "?" shows the help text, ending with a line break, once however often it is pressed.
    Button(w, "PreferredWAhelp")->click();
    Button(w, "PreferredWAhelp")->click();
    HelpInfoWindow* help = HelpInfoWindow::Instance();
    const QString text = help->InfoTextEdit->Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Choose a set of Preferred Weapons and Armor that you wish")));
    EXPECT_TRUE(text.endsWith(kCR));
    EXPECT_EQ(text.count(QStringLiteral("Choose a set")), 1);
}

} // namespace

namespace {

TEST_F(ClassEditorTest, QuittingAsksWhatClosingAsksAndTheWindowMenuFollowsTheWindow)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    QPointer<W> w = Open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(EntryTexts().contains(QStringLiteral("Custom Character Class")));
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
    AnswerPrompt(kSaveQuestion, "Cancel");
    EXPECT_FALSE(App::Quit());
    EXPECT_EQ(WindowFactory::Existing<W>(), w);
    AnswerPrompt(kSaveQuestion, "Save");
    EXPECT_TRUE(App::Quit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(EntryTexts().contains(QStringLiteral("Custom Character Class")));
    EXPECT_TRUE(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))).startsWith("StandardCharacterClass\r"));
}

TEST_F(ClassEditorTest, ACellThatWouldNotReadBackRefusesTheSave)
{
    W* w = Open();
    ASSERT_TRUE(w);
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("Mystic"));
    Check(w, "EnableSpells")->click();
    // A chart cell holding the chart's separator would split into two cells.
    List(w, "SpellListbox")->SetCell(3, 2, QStringLiteral("1,2"));
    dialogs->AnswerMessage();
    Button(w, "SaveClassFileButton")->click();
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("Mystic"))));
    // Switched off, the chart is not written, so the class saves.
    Check(w, "EnableSpells")->click();
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    Button(w, "SaveClassFileButton")->click();
    EXPECT_TRUE(QFile::exists(UserFile(QStringLiteral("Mystic"))));
    // A name that is no bare file name is refused before any lookup.
    Edit(w, "ClassNameEdit")->setText(QStringLiteral("../Mystic"));
    dialogs->AnswerMessage();
    Button(w, "SaveClassFileButton")->click();
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("cannot be used")));
}

// A name beginning with "." or longer than a file name may be, typed into the name field and saved
// with a click on Save: refused, saying why.
TEST_F(ClassEditorTest, SaveRefusesAHiddenOrOverlongNameSayingWhy)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ExpectNamesNoFileCanTakeRefusedAtSave(w, "ClassNameEdit", "SaveClassFileButton");
}

// A class is saved only under a name the program finds it by again: letters the MacRoman menu lists
// and character files cannot hold, a ";" (the character's class list separates cells with it), the
// separator text anywhere in the name (the generators take such a line for a separator) and the name
// of a shipped or user creature class (the class lookup would find the creature class) are refused
// at Save, saying why; a MacRoman accent and a name only like the separator are saved.
TEST_F(ClassEditorTest, SaveTakesOnlyANameTheProgramFindsTheClassByAgain)
{
    W* w = Open();
    ASSERT_TRUE(w);
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CreatureClassFiles/Kobold Hunter"), "CreatureClass\r");
    const char* const kCannotHold = "cannot hold the character";
    ExpectNamesSavedOnlyWhenFoundAgain(
        w, "ClassNameEdit", "SaveClassFileButton", RulesFile::Kind::CharacterClass,
        {
            {"Cyrillic", QString::fromUtf8("Воин"), kCannotHold},
            {"Polish", QString::fromUtf8("Łucznik"), kCannotHold},
            {"an accent beside a letter MacRoman lacks", QString::fromUtf8("Éclaireur ŕ"), "\"ŕ\""},
            {"a shipped creature class", QStringLiteral("Outsider"),
             "A creature class named \"Outsider\" already exists."},
            {"a user creature class", QStringLiteral("Kobold Hunter"),
             "A creature class named \"Kobold Hunter\" already exists."},
            {"a semicolon", QStringLiteral("War;lord"), "cannot contain \";\""},
            {"the separator text", QStringLiteral("<<Separator >>"), "separator"},
            {"the separator text inside a name", QStringLiteral("Old <<Separator >> Guard"), "separator"},
            {"the separator text at the end", QStringLiteral("Guard<<Separator >>"), "separator"},
            {"a separator-like name", QStringLiteral("Old <<Separator>> Guard"), ""},
            {"MacRoman accents", QString::fromUtf8("Élève Ñandú"), ""},
        });
}

// A class's name stands alone on a line of every race file that lists it as a favoured class and of
// every class file whose spell level adjustment counts it: a name one of those files marks a section
// or a switch with, typed and saved, is refused, saying why (saved, it was offered in the menus, and
// every race and class that listed it was then refused at its own Save). A name holding such a marker
// among other words, or marking only a creature class file's section, is saved.
TEST_F(ClassEditorTest, SaveRefusesANameTheRaceAndClassFilesMarkALineWith)
{
    W* w = Open();
    ASSERT_TRUE(w);
    const char* const kMarker = "mark their sections with that line";
    ExpectNamesSavedOnlyWhenFoundAgain(w, "ClassNameEdit", "SaveClassFileButton", RulesFile::Kind::CharacterClass,
                                       {
                                           {"a race's end of favoured classes", QStringLiteral("FavoredClassEnd"),
                                            kMarker},
                                           {"a class's end of adjusted classes", QStringLiteral("SLAclassListEnd"),
                                            kMarker},
                                           {"a race's end of spell level adjustments",
                                            QStringLiteral("SpellLevelAdjustmentEnd"), kMarker},
                                           {"a class file's switch line", QStringLiteral("MonkWISmodACcheck"), kMarker},
                                           {"a marker among other words", QStringLiteral("FavoredClassEnd Two"), ""},
                                           {"a creature class file's marker", QStringLiteral("CreatureSkillPointsEnd"),
                                            ""},
                                       });
}

TEST_F(ClassEditorTest, LoadChoosesTheFolderOfTheFileAsTheOtherEditorsDo)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ExpectTheLoadChoosesTheFolder(w, "LoadClassFileButton", "StandardCharacterClass\rHitDieStart\r10\rHitDieEnd\r",
                                  QStringLiteral("Fighter"), "A Class File named ", "Invalid Class File!");
}

TEST_F(ClassEditorTest, TheLoadButtonsOpenInTheClassFolders)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ExpectTheLoadsOpenInTheKindsFolder(w, {"LoadClassFileButton", "LoadBaseAttack", "LoadSkills"},
                                       "StandardCharacterClass\r");
}

} // namespace
