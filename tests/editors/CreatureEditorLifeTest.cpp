// The creature class editor's life: the save hint, the close prompt, loading a whole file, saving it
// (and what is refused), and a creature type built in the editor coming out of the monster
// generator.
#include "CreatureEditorTestEnv.h"

#include "common/ListTicks.h"
#include "common/NamedPipe.h"

#include "editors/lists/ClassMenuSelector.h"
#include "generators/monster/MonsterGenWindow.h"
#include "sheet/layout/CharacterW.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

TEST_F(CreatureEditorTest, TheSaveHintShowsOverTheDisabledSaveButtonOnly)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w);
    QPushButton* save = Button(w, "SaveButton");
    auto* hint = Control<QLabel>(w, QStringLiteral("SaveMessageTxt"));
    QTest::mouseMove(save, QPoint(5, 5));
    EXPECT_TRUE(hint->isVisible());
    // Save becoming enabled under the pointer: the hint goes when the pointer leaves.
    MakeSaveable(w, QStringLiteral("Beast"));
    EXPECT_TRUE(hint->isVisible());
    QTest::mouseMove(Button(w, "LoadButton"), QPoint(5, 5));
    EXPECT_FALSE(hint->isVisible());
    QTest::mouseMove(save, QPoint(5, 5));
    EXPECT_FALSE(hint->isVisible());
    // Pressing Save hides it too.
    hint->show();
    Save(w);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CreatureEditorTest, EveryCloseAsksAndOnlyASavedOrDeclinedClassLetsTheWindowGo)
{
    struct Case {
        const char* what;
        bool saveable;
        const char* answer;
        const char* overwrite; // the overwrite question's answer, when the file exists; null: none
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"not valid: Save keeps it", false, "Save", nullptr, false, false},
        {"not valid: Cancel keeps it", false, "Cancel", nullptr, false, false},
        {"not valid: Don't Save closes it", false, "DontSave", nullptr, true, false},
        {"valid: Cancel keeps it", true, "Cancel", nullptr, false, false},
        {"valid: Don't Save closes it unsaved", true, "DontSave", nullptr, true, false},
        {"valid: Save writes a new file and closes", true, "Save", nullptr, true, true},
        {"valid: Save and Cancel to the overwrite question keeps it", true, "Save", "Cancel", false, false},
        // A slip of Return in the overwrite question must not throw every edit away.
        {"valid: Save and Don't Save to the overwrite question keeps it", true, "Save", "DontSave", false, false},
        {"valid: Save and Save to the overwrite question writes and closes", true, "Save", "Save", true, true},
    };
    const QString file = UserFile(QStringLiteral("Beast"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        if (c.overwrite)
            TestEnv::WriteFile(file, "old");
        TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CrClassMenuList"), "X,X,Beast\r");
        QPointer<W> w = Open();
        ASSERT_TRUE(w);
        if (c.saveable)
            MakeSaveable(w, QStringLiteral("Beast"));
        AnswerPrompt(c.saveable ? kSaveQuestion : kInvalidQuestion, c.answer);
        if (c.overwrite)
            AnswerPrompt(QStringLiteral("A Class File named Beast already exists. Do you wish to overwrite this file?"),
                         c.overwrite);
        EXPECT_EQ(w->close(), c.closes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.isNull(), c.closes);
        const QByteArray bytes = TestEnv::ReadFile(file);
        EXPECT_EQ(bytes.startsWith("CreatureClass\r"), c.written);
        if (c.overwrite && !c.written)
            EXPECT_EQ(bytes, QByteArray("old"));
        if (w) {
            // Asked again at the next close.
            AnswerPrompt(c.saveable ? kSaveQuestion : kInvalidQuestion, "DontSave");
            EXPECT_TRUE(w->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(EntryTexts(), QStringList{});
    }
}

TEST_F(CreatureEditorTest, QuittingAsksWhatClosingAsks)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CrClassMenuList"), "X,X,Beast\r");
    QPointer<W> w = Open();
    ASSERT_TRUE(w);
    MakeSaveable(w, QStringLiteral("Beast"));
    AnswerPrompt(kSaveQuestion, "Cancel");
    EXPECT_FALSE(App::Quit());
    EXPECT_EQ(WindowFactory::Existing<W>(), w);
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("Beast"))));

    AnswerPrompt(kSaveQuestion, "Save");
    EXPECT_TRUE(App::Quit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(TestEnv::ReadFile(UserFile(QStringLiteral("Beast"))).startsWith("CreatureClass\r"));
}

// Quit writes an editor whose file is there already: the overwrite question sits on that editor,
// which it names, not in the middle of the screen.
TEST_F(CreatureEditorTest, TheOverwriteQuestionQuitAsksSitsOnTheEditor)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CrClassMenuList"), "X,X,Beast\r");
    TestEnv::WriteFile(UserFile(QStringLiteral("Beast")), "old");
    QPointer<W> w = Open();
    ASSERT_TRUE(w);
    MakeSaveable(w, QStringLiteral("Beast"));
    const QWidget* editor = w->window();
    AnswerPrompt(kSaveQuestion, "Save");
    const QWidget* on = nullptr;
    dialogs->AnswerModal([&on](QWidget* prompt) {
        EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(),
                  QStringLiteral("A Class File named Beast already exists. Do you wish to overwrite this file?"));
        on = prompt->parentWidget() ? prompt->parentWidget()->window() : nullptr;
        Control<QPushButton>(prompt, QStringLiteral("Save"))->click();
    });
    EXPECT_TRUE(App::Quit());
    EXPECT_EQ(on, editor);
    EXPECT_TRUE(TestEnv::ReadFile(UserFile(QStringLiteral("Beast"))).startsWith("CreatureClass\r"));
}

TEST_F(CreatureEditorTest, AClassThatCannotBeSavedKeepsTheEditorOpenWithEveryEdit)
{
    W* w = Open();
    ASSERT_TRUE(w);
    MakeSaveable(w, QStringLiteral("Beast"));
    SetControlText(w, QStringLiteral("ClassNotesEdit"), QStringLiteral("Hunts at night.\rNotesEnd"));
    // A note line the file would read as the end of the notes: refused, with a message.
    dialogs->AnswerMessage();
    Save(w);
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("\"NotesEnd\"")));
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("Beast"))));
    // From the close prompt the window stays.
    AnswerPrompt(kSaveQuestion, "Save");
    dialogs->AnswerMessage();
    EXPECT_FALSE(w->close());
    SetControlText(w, QStringLiteral("ClassNotesEdit"), QStringLiteral("Hunts at night."));

    // A file that cannot be written (a folder stands in its place): told, and the window stays.
    ASSERT_TRUE(QDir().mkpath(UserFile(QStringLiteral("Beast"))));
    AnswerPrompt(kSaveQuestion, "Save");
    dialogs->AnswerMessage();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(ControlText(w, QStringLiteral("ClassNotesEdit")), QStringLiteral("Hunts at night."));

    // A name that is no bare file name: refused before any lookup.
    Edit(w, "CreatureClassName")->setText(QStringLiteral("../Beast"));
    dialogs->AnswerMessage();
    Save(w);
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("cannot be used")));
}

// A name beginning with "." or longer than a file name may be, typed into the name field and saved
// with a click on Save, once a tick in every natural attack list lets Save be pressed: refused,
// saying why.
TEST_F(CreatureEditorTest, SaveRefusesAHiddenOrOverlongNameSayingWhy)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(TickEachNaturalAttackByHand(w));
    ExpectNamesNoFileCanTakeRefusedAtSave(w, "CreatureClassName", "SaveButton");
}

// A creature class is saved only under a name the program finds it by again: letters the MacRoman
// menu lists and character files cannot hold, a ";", the separator text anywhere in the name (the
// monster generator takes such a line for a separator), and the name of a shipped or user class (the
// class lookup would find the class) are refused at Save, saying why; a MacRoman accent is saved.
TEST_F(CreatureEditorTest, SaveTakesOnlyANameTheProgramFindsTheCreatureClassByAgain)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(TickEachNaturalAttackByHand(w));
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Hexblade"), "StandardCharacterClass\r");
    const char* const kCannotHold = "cannot hold the character";
    ExpectNamesSavedOnlyWhenFoundAgain(w, "CreatureClassName", "SaveButton", RulesFile::Kind::CreatureClass,
                                       {
                                           {"Cyrillic", QString::fromUtf8("Дракон"), kCannotHold},
                                           {"Polish", QString::fromUtf8("Żmij"), kCannotHold},
                                           {"a shipped class", QStringLiteral("Fighter"),
                                            "A class named \"Fighter\" already exists."},
                                           {"a user class", QStringLiteral("Hexblade"),
                                            "A class named \"Hexblade\" already exists."},
                                           {"a semicolon", QStringLiteral("Beast;Kin"), "cannot contain \";\""},
                                           {"the separator text inside a name",
                                            QStringLiteral("Old <<Separator >> Guard"), "separator"},
                                           {"MacRoman accents", QString::fromUtf8("Élémental"), ""},
                                       });
}

// A creature class's name stands alone on the type line of every race file of its type: a name a
// race file marks a section with, typed and saved, is refused, saying why (saved, it was offered as a
// race type, and every race of that type was then refused at its own Save). A name that marks only a
// class file's section is saved: no class or race file holds a creature class's name on a line alone.
TEST_F(CreatureEditorTest, SaveRefusesANameTheRaceFilesMarkALineWith)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(TickEachNaturalAttackByHand(w));
    const char* const kMarker = "mark their sections with that line";
    ExpectNamesSavedOnlyWhenFoundAgain(w, "CreatureClassName", "SaveButton", RulesFile::Kind::CreatureClass,
                                       {
                                           {"a race's start of feats", QStringLiteral("FeatsStart"), kMarker},
                                           {"a race's end of favoured classes", QStringLiteral("FavoredClassEnd"),
                                            kMarker},
                                           {"a class file's end of adjusted classes", QStringLiteral("SLAclassListEnd"),
                                            ""},
                                       });
}

TEST_F(CreatureEditorTest, LoadingAFileFillsEveryTabAndEnablesSave)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // What the file lacks keeps what the editor showed.
    SetControlText(w, QStringLiteral("ClassNotesEdit"), QStringLiteral("kept?"));
    Radio(w, "StandardDataFile")->click();
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Dragon")));
    Button(w, "LoadButton")->click();
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Dragon"));
    EXPECT_TRUE(Button(w, "SaveButton")->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("OpenContentCheck"))->isChecked());
    EXPECT_TRUE(Radio(w, "HitDieRadio", 4)->isChecked());
    EXPECT_TRUE(Radio(w, "FortitudeSaveHigh")->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Radio(w, "BaseAttackRadio", i)->isChecked());
    EXPECT_EQ(Edit(w, "BaseAttackMultiplierEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(List(w, "BaseAttackListBox")->Cell(0, 1), QStringLiteral("1"));
    EXPECT_TRUE(Radio(w, "StandardDataFile")->isChecked());
    EXPECT_NE(ControlText(w, QStringLiteral("ClassNotesEdit")), QStringLiteral("kept?"));
    EXPECT_GT(List(w, "SpecialAbilityListBox")->ListCount(), 0);

    // A file of no creature class is read all the same: its name, and lists emptied.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Odd"), "Nothing here\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Odd"));
    Button(w, "LoadButton")->click();
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Odd"));
    EXPECT_FALSE(Button(w, "SaveButton")->isEnabled());
    EXPECT_EQ(List(w, "HDsizeList")->ListCount(), 0);
    EXPECT_TRUE(Radio(w, "HitDieRadio", 4)->isChecked());
    // A cancelled dialog changes nothing.
    dialogs->AnswerOpenFile(QString());
    Button(w, "LoadButton")->click();
    EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Odd"));
}

TEST_F(CreatureEditorTest, LoadRefusesWhatIsNoFileAndKeepsTheClass)
{
    W* w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerOpenFile(StandardFile(QStringLiteral("Dragon")));
    Button(w, "LoadButton")->click();
    ASSERT_TRUE(Button(w, "SaveButton")->isEnabled());
    const QString folder = DataDir() + QStringLiteral("/UserData/CreatureClassFiles/Folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const NamedPipe pipe(DataDir() + QStringLiteral("/UserData/CreatureClassFiles/Pipe"));
    for (const QString& chosen : {folder, pipe.Path()}) {
        SCOPED_TRACE(chosen.toStdString());
        dialogs->AnswerOpenFile(chosen);
        dialogs->AnswerMessage(QStringLiteral("The file \"%1\" was not read: it is not a regular file.")
                                   .arg(QFileInfo(chosen).fileName()));
        EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { Button(w, "LoadButton")->click(); }));
        EXPECT_EQ(Edit(w, "CreatureClassName")->text(), QStringLiteral("Dragon"));
        EXPECT_TRUE(Radio(w, "StandardDataFile")->isChecked());
        EXPECT_TRUE(Button(w, "SaveButton")->isEnabled());
        EXPECT_GT(List(w, "HDsizeList")->ListCount(), 0);
    }
}

TEST_F(CreatureEditorTest, SkillMarksStayOneARowAndLoadFromAFile)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w, 3);
    ListBox* skills = List(w, "SkillListBox");
    ClickCheck(skills, 0, 1);
    ClickCheck(skills, 0, 0);
    EXPECT_TRUE(skills->CellCheck(0, 0));
    EXPECT_FALSE(skills->CellCheck(0, 1));
    ClickCheck(skills, 0, 0);
    EXPECT_FALSE(skills->CellCheck(0, 0) || skills->CellCheck(0, 1));

    ClickCheck(skills, 3, 0);
    Button(w, "CheckAllButton", 1)->click();
    for (int r = 0; r < skills->ListCount(); ++r)
        EXPECT_TRUE(skills->CellCheck(r, 1) && !skills->CellCheck(r, 0)) << r;
    Button(w, "CheckAllButton", 1)->click(); // no toggle
    EXPECT_TRUE(skills->CellCheck(5, 1));
    Button(w, "ClearAllSkills")->click();
    for (int r = 0; r < skills->ListCount(); ++r)
        EXPECT_FALSE(skills->CellCheck(r, 0) || skills->CellCheck(r, 1)) << r;

    // The two arrows point from "Load >" while the pointer rests on it.
    QTest::mouseMove(Button(w, "LoadSkills"), QPoint(5, 5));
    EXPECT_TRUE(Control<QWidget>(w, QStringLiteral("LoadSkillArrow"), 0)->isVisible());
    EXPECT_TRUE(Control<QWidget>(w, QStringLiteral("LoadSkillArrow"), 1)->isVisible());
    QTest::mouseMove(Button(w, "ClearAllSkills"), QPoint(5, 5));
    EXPECT_FALSE(Control<QWidget>(w, QStringLiteral("LoadSkillArrow"), 0)->isVisible());

    // "Load >": the skill points and marks of any file; a name in both sections is marked twice.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Skills"),
                       "StartClassSkills\rBluff\rHide\rSwimming\rEndClassSkills\rStartCrossClassSkills\rHide\r"
                       "EndCrossClassSkills\rCreatureSkillPointsStart\r1;9;X\r1;None;0\r");
    dialogs->AnswerOpenFile(DataDir() + QStringLiteral("/Skills"));
    Button(w, "LoadSkills")->click();
    QStringList marked;
    for (int r = 0; r < skills->ListCount(); ++r)
        if (skills->CellCheck(r, 0) || skills->CellCheck(r, 1))
            marked << skills->Cell(r, 2) + (skills->CellCheck(r, 0) ? QStringLiteral(" C") : QString())
                          + (skills->CellCheck(r, 1) ? QStringLiteral(" X") : QString());
    EXPECT_EQ(marked, (QStringList{"Bluff C", "Hide C X"}));
    EXPECT_TRUE(Radio(w, "InitialSkillPointRadio", 1)->isChecked());
    EXPECT_EQ(Edit(w, "InitialSPEdit", 1)->text(), QStringLiteral("9"));
    EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("InitialplusINTmodCheck"))->isChecked());
    EXPECT_TRUE(Radio(w, "ExtraSkillPointsRadio", 1)->isChecked());
    EXPECT_EQ(Edit(w, "ExtraSPEdit")->text(), QStringLiteral("2"));
}

TEST_F(CreatureEditorTest, ACreatureTypeBuiltHereIsOfferedByTheMonsterGenerator)
{
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    W* w = Open();
    ASSERT_TRUE(w);
    MakeSaveable(w, QStringLiteral("Shadow Stalker"));
    Radio(w, "HitDieRadio", 3)->click();
    Radio(w, "BaseAttackRadio", 0)->click();
    List(w, "SpecialAbilityListBox")->AddRow({QStringLiteral("1"), QStringLiteral("Scent")});
    Save(w);
    const QByteArray file = TestEnv::ReadFile(UserFile(QStringLiteral("Shadow Stalker")));
    EXPECT_TRUE(file.startsWith("CreatureClass\rHitDieStart\r10\rHitDieEnd\r"));

    // The new name waits in the creature menu list's editor, to be ticked for the menus.
    auto* menus = WindowFactory::Existing<ClassMenuSelector>();
    ASSERT_NE(menus, nullptr);
    ASSERT_EQ(menus->windowTitle(), QStringLiteral("Customize Creature Menus"));
    auto* rows = Control<ListBox>(menus, QStringLiteral("ClassMenuList"));
    const int row = rows->ListCount() - 1;
    ASSERT_EQ(rows->Cell(row, 2), QStringLiteral("Shadow Stalker"));
    rows->SetCellCheck(row, 0, true);
    rows->SetCellCheck(row, 1, true);
    EXPECT_TRUE(menus->close());

    App::ChooseMenuItem(QStringLiteral("GenerateCreateMonster"));
    MonsterGenWindow* generator = MonsterGenWindow::Existing();
    ASSERT_NE(generator, nullptr);
    auto* classes = Control<QComboBox>(generator, QStringLiteral("ClassMenu"));
    const int chosen = classes->findText(QStringLiteral("Shadow Stalker"));
    ASSERT_GE(chosen, 0);
    classes->setCurrentIndex(chosen);
    Edit(generator, "LevelEdit")->setText(QStringLiteral("3"));
    Button(generator, "GenerateButton")->click();
    CharacterW* sheet = nullptr;
    for (QWidget* window : App::Windows())
        if (CharacterW* s = CharacterW::FromWindow(window))
            sheet = s;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(sheet, QStringLiteral("ClassEdit")), QStringLiteral("Shadow Stalker"));
    EXPECT_EQ(ControlText(sheet, QStringLiteral("BaseAttackBonusEdit")), QStringLiteral("3"));
    EXPECT_TRUE(ControlText(sheet, QStringLiteral("SpecialAbilEdit")).contains(QStringLiteral("Scent")));
    App::DeleteMenu(sheet);
    delete sheet;
}

TEST_F(CreatureEditorTest, LoadChoosesTheFolderOfTheFileAsTheOtherEditorsDo)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ExpectTheLoadChoosesTheFolder(w, "LoadButton", "CreatureClass\r", QStringLiteral("Dragon"), "A Class File named ", "");
}

TEST_F(CreatureEditorTest, TheLoadButtonsOpenInTheCreatureClassFolders)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ExpectTheLoadsOpenInTheKindsFolder(w, {"LoadButton", "LoadHDsizeButton", "LoadSkills"}, "CreatureClass\r");
}

} // namespace

namespace {
// A custom base attack multiplier typed with a character the file holds in a plain form ("¾", as
// "3⁄4", the way rules texts write a three-quarters base attack) reads as the number the file will
// hold, 0.75, from the first keystroke: the column the editor
// shows is the one Save writes, the one it shows once saved, and the one the saved file loads.
TEST_F(CreatureEditorTest, ACustomMultiplierReadsAsTheNumberItsFileHoldsBeforeAndAfterTheSave)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ShowOn(w);
    ASSERT_NO_FATAL_FAILURE(TickEachNaturalAttackByHand(w));
    QLineEdit* name = Edit(w, "CreatureClassName");
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Beast"));
    QTest::mouseClick(Radio(w, "BaseAttackRadio", 3), Qt::LeftButton, {}, QPoint(6, Radio(w, "BaseAttackRadio", 3)->height() / 2));
    QLineEdit* multiplier = Edit(w, "BaseAttackMultiplierEdit");
    ASSERT_TRUE(multiplier->isEnabled());
    QTest::mouseClick(multiplier, Qt::LeftButton);
    QTest::keyClick(multiplier, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(multiplier, QString::fromUtf8("\u00BE"));
    ListBox* column = List(w, "BaseAttackListBox");
    const QStringList shown = Column(column, 1);
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"0", "1", "2", "3"})) << "three quarters of 1 to 4 HD";
    EXPECT_EQ(shown.value(19), QStringLiteral("15")) << "three quarters of 20 HD";

    QTest::mouseClick(Button(w, "SaveButton"), Qt::LeftButton);
    const QString file = QFileInfo(UserFile(QStringLiteral("Beast"))).isFile() ? UserFile(QStringLiteral("Beast"))
                                                                               : StandardFile(QStringLiteral("Beast"));
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("BaseAttackMultiplierStart\r3\xDA" "4\rBaseAttackMultiplierEnd\r")) << saved.toStdString();
    EXPECT_EQ(multiplier->text(), QString::fromUtf8("3\u20444"));
    EXPECT_EQ(Column(column, 1), shown) << "once saved";

    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Button(w, "LoadButton"), Qt::LeftButton);
    EXPECT_EQ(Column(column, 1), shown) << "loaded from its file";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}
} // namespace
