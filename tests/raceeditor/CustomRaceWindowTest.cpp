// The race editor's window: a new window, its life (save enabling, the whole-race load, saving and
// closing), the suggestions, the natural attack list, the editable lists, the steppers, the height
// and weight fields, the random powers and the pickers.
#include "RaceEditorTestEnv.h"

#include "classapply/RaceAppliers.h"
#include "common/FieldsByHand.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/TestEnv.h"
#include "rulesdata/RulesFile.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QFocusEvent>

namespace {

// ---- A new window and its life ----------------------------------------------------------------

TEST_F(RaceEditorTest, ANewWindowHoldsTheDefaultsAndHumanoidAsRaceType)
{
    W* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Custom Race"));
    EXPECT_EQ(Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->currentIndex(), 0);
    // A new window lacks at least one of the texts Save waits for: the name, both heights in feet
    // and both weights.
    EXPECT_FALSE(Button(w, "SaveRaceButton")->isEnabled());
    // isHidden() reads the label's own state. isVisible() would also be false for a label inside a
    // window not yet on screen, so it would prove nothing here.
    EXPECT_TRUE(Control<QLabel>(w, QStringLiteral("SaveMessageTxt"))->isHidden());
    EXPECT_EQ(Menu(w, "RaceTypeMenu")->currentText(), QStringLiteral("Humanoid"));
    EXPECT_EQ(Menu(w, "SizeMenu")->currentText(), QStringLiteral("Medium"));
    // -1 means no entry is chosen at all. The three menus below differ: each shows a prompt, which
    // is its entry 0.
    EXPECT_EQ(Menu(w, "NaturalArmorMenu")->currentIndex(), -1);
    EXPECT_EQ(Menu(w, "SuggestAttackMenu")->currentText(), QStringLiteral("Suggest by Attack Type"));
    EXPECT_EQ(Menu(w, "FavoredClassMenu")->currentText(), QStringLiteral("Choose a Favored Class"));
    EXPECT_EQ(Menu(w, "SpellCasterMenu")->currentText(), QStringLiteral("Choose a Spell Casting Class"));
    // findText gives -1 for a missing entry, and the prompt holds index 0, so 1 or more proves the
    // class is listed after the prompt.
    EXPECT_GE(Menu(w, "SpellCasterMenu")->findText(QStringLiteral("Wizard")), 1);
    EXPECT_TRUE(Radio(w, "UserDataFile")->isChecked());
    EXPECT_TRUE(Check(w, "SizeSuggestCheck")->isChecked());
    EXPECT_FALSE(Check(w, "EnableRNDpowers")->isChecked());
    // Comparing with a filled list of six checks the number of rows as well as the zeros.
    EXPECT_EQ(Column(List(w, "AbilityAdjustmentList"), 1), QStringList(6, QStringLiteral("0")));
    // The order matters to other tests here, which address Standard as row 0 and Fly as row 3.
    EXPECT_EQ(Column(List(w, "MovementList"), 0),
              (QStringList{"Standard", "Burrow", "Climb", "Fly", "Swim"}));
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("30"));
    EXPECT_EQ(List(w, "RNDpowersPerLevelList")->ListCount(), 20);
    EXPECT_GT(List(w, "SkillAdjustmentList")->ListCount(), 30);
    // These controls start disabled along with the clear EnableRNDpowers box; the cell stepper
    // test has to tick it before the copy and reset buttons respond.
    for (const char* name : {"ChoosePowers", "LoadRNDpowers", "ResetRNDpowers", "RNDpowerListCopy"})
        EXPECT_FALSE(Button(w, name)->isEnabled()) << name;
    EXPECT_FALSE(Area(w, "RNDpowersListEdit")->isEnabled());
    // Add stays disabled until the five required attack fields hold text, and a new window has
    // none of them filled.
    EXPECT_FALSE(Button(w, "AddNaturalAttack")->isEnabled());
}

TEST_F(RaceEditorTest, SaveIsEnabledWhileTheNameBothHeightsInFeetAndBothWeightsHoldText)
{
    W* w = Open();
    // The name is a single space: enabling asks only whether the field holds text and does not
    // trim it.
    MakeSaveable(w, QStringLiteral(" "));
    EXPECT_TRUE(Button(w, "SaveRaceButton")->isEnabled());
    // The number picks one field of a pair, 0 for the minimum and 1 for the maximum; -1 is for a
    // field that stands alone.
    const std::pair<const char*, int> required[] = {
        {"RaceNameEdit", -1}, {"HeightFeetEdit", 0}, {"HeightFeetEdit", 1}, {"WeightEdit", 0}, {"WeightEdit", 1}};
    for (const auto& [name, index] : required) {
        SCOPED_TRACE(name);
        QLineEdit* field = Edit(w, name, index);
        // The text is kept and put back, so each pass starts with the other required fields filled
        // and a failure points to the one field just emptied.
        const QString text = field->text();
        field->clear();
        EXPECT_FALSE(Button(w, "SaveRaceButton")->isEnabled());
        field->setText(text);
        EXPECT_TRUE(Button(w, "SaveRaceButton")->isEnabled());
    }
    Edit(w, "HeightInchesEdit", 0)->clear(); // the inches are not required
    EXPECT_TRUE(Button(w, "SaveRaceButton")->isEnabled());
}

// A name beginning with "." or longer than a file name may be, typed into the name field and saved
// with a click on Save, once both heights and weights are typed: refused, saying why.
TEST_F(RaceEditorTest, SaveRefusesAHiddenOrOverlongNameSayingWhy)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // A fatal assertion inside a helper returns only from the helper. This wrapper ends the test
    // too, so the names are not tried on a half-filled window.
    ASSERT_NO_FATAL_FAILURE(TypeBothHeightsAndWeights(w));
    ExpectNamesNoFileCanTakeRefusedAtSave(w, "RaceNameEdit", "SaveRaceButton");
}

// A race is saved only under a name the program finds it by again: letters the MacRoman race menu
// list and character files cannot hold are refused at Save, saying why. A race is looked up apart
// from the classes, and its name is a one-line field of the sheet, so the name of a creature class
// and a ";" are saved, as is a MacRoman accent.
TEST_F(RaceEditorTest, SaveTakesOnlyANameTheProgramFindsTheRaceByAgain)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(TypeBothHeightsAndWeights(w));
    // Expected for the two names with letters outside MacRoman: the Cyrillic one, and the Polish
    // one with its Ł and ą.
    const char* const kCannotHold = "cannot hold the character";
    // Each case gives a label, the name to type and the part of the refusal to look for. The first
    // four names are refused, the last three are saved.
    ExpectNamesSavedOnlyWhenFoundAgain(w, "RaceNameEdit", "SaveRaceButton", RulesFile::Kind::Race,
                                       {
                                           {"Cyrillic", QString::fromUtf8("Эльф"), kCannotHold},
                                           {"Polish", QString::fromUtf8("Krasnolud Łąk"), kCannotHold},
                                           {"the separator text", QStringLiteral("<<Separator >>"), "separator"},
                                           {"the separator text inside a name",
                                            QStringLiteral("Old <<Separator >> Guard"), "separator"},
                                           {"a creature class's name", QStringLiteral("Outsider"), ""},
                                           {"a semicolon", QStringLiteral("Half;Elf"), ""},
                                           {"MacRoman accents", QString::fromUtf8("Elfe des Forêts"), ""},
                                       });
}

TEST_F(RaceEditorTest, ANewRaceIsSavedIntoTheUserFolderAndAppliedToACharacter)
{
    W* w = Open();
    MakeSaveable(w, QStringLiteral("Stoneborn"));
    Edit(w, "HeightInchesEdit", 1)->setText(QStringLiteral("6"));
    Button(w, "SaveRaceButton")->click();
    const QByteArray saved = TestEnv::ReadFile(UserFile(QStringLiteral("Stoneborn")));
    // The file's lines end in a carriage return alone, so splitting at character 13 gives the
    // lines. Latin-1 turns each byte into one character, which is enough for the plain ASCII
    // compared here.
    const QStringList lines = QString::fromLatin1(saved).split(QChar(13));
    // The first line marks the kind of file and the second is the race type, here the menu's
    // default.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"RaceFile", "Humanoid"}));
    // Heights are stored as total inches: 5 feet 6 inches is 5 * 12 + 6 = 66, and 48 is 4 feet.
    EXPECT_EQ(Sections::FindSection(lines, u"MinMaxHeightStart", u"MinMaxHeightEnd"), (QStringList{"48", "66"}));
    // The random powers were never switched on, so their section is left out of the file
    // altogether.
    EXPECT_FALSE(lines.contains(QStringLiteral("RNDpowersListStart")));
    // Class and race application find the race by its name.
    EXPECT_EQ(ClassApply::FindRaceFile(QStringLiteral("Stoneborn")), UserFile(QStringLiteral("Stoneborn")));
}

TEST_F(RaceEditorTest, ClosingAsksAndOnlyDontSaveClosesAnIncompleteRace)
{
    W* w = Open();
    // The answer has to be set up before close(), because the question is asked and answered
    // inside that call.
    AnswerPrompt(kInvalidQuestion, "Cancel");
    // close() gives false when the window refuses to close, so the same window is still there for
    // the second attempt with the other answer.
    EXPECT_FALSE(w->close());
    AnswerPrompt(kInvalidQuestion, "DontSave");
    EXPECT_TRUE(w->close());
}

TEST_F(RaceEditorTest, AFileThatIsNoRaceFileIsRefusedAndChangesNothing)
{
    W* w = Open();
    // A name typed beforehand shows whether a refused load has already cleared or replaced fields
    // before it looked at the kind of file.
    Edit(w, "RaceNameEdit")->setText(QStringLiteral("Mine"));
    const QString path = DataDir() + QStringLiteral("/UserData/NotARace");
    // The file names another kind, CreatureClass, where a race file says RaceFile. The Humanoid
    // after it would be a valid race type, so only the kind is wrong.
    WriteLines(path, {QStringLiteral("#comment"), QStringLiteral("CreatureClass"), QStringLiteral("Humanoid")});
    // The choice a valid file there would set ("User") is not made.
    Radio(w, "StandardDataFile")->setChecked(true);
    dialogs->AnswerMessage(QStringLiteral("Invalid Race File"));
    // The message appears inside this call, which is why its answer is set up first.
    w->ReadAllitems(path, RulesFile::ReadLines(path));
    EXPECT_EQ(Edit(w, "RaceNameEdit")->text(), QStringLiteral("Mine"));
    EXPECT_TRUE(Radio(w, "StandardDataFile")->isChecked());
}

TEST_F(RaceEditorTest, AWholeRaceLoadSetsTheFolderFromThePathAndTheFileReplacesTheSuggestions)
{
    W* w = Open();
    WriteLines(UserFile(QStringLiteral("Ogrekin")),
               {QStringLiteral("RaceFile"), QStringLiteral("Giant"), QStringLiteral("RaceSizeStart"),
                QStringLiteral("Large"), QStringLiteral("RaceSizeEnd"), QStringLiteral("MovementListStart"),
                QStringLiteral("Standard;35"), QStringLiteral("MovementListEnd"),
                QStringLiteral("AbilityAdjustmentListStart"), QStringLiteral("STR;2"),
                QStringLiteral("AbilityAdjustmentListEnd"), QStringLiteral("MinMaxHeightStart"), QStringLiteral("80"),
                QStringLiteral("90"), QStringLiteral("MinMaxHeightEnd"), QStringLiteral("MinMaxWeightStart"),
                QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("MinMaxWeightEnd")});
    // A new window already has the User folder chosen. Choosing Standard first makes the later
    // check prove that the load itself switched it back.
    Radio(w, "StandardDataFile")->setChecked(true);
    const QString file = UserFile(QStringLiteral("Ogrekin"));
    // No line of the file holds the race's name or folder; both are taken from the path, which is
    // why it is passed along with the lines.
    w->ReadAllitems(file, RulesFile::ReadLines(file));
    EXPECT_TRUE(Radio(w, "UserDataFile")->isChecked());
    EXPECT_EQ(Menu(w, "RaceTypeMenu")->currentText(), QStringLiteral("Giant"));
    EXPECT_EQ(Edit(w, "RaceNameEdit")->text(), QStringLiteral("Ogrekin"));
    // A change to Large suggests a speed of 40, so the 35 shows that the file's own movement is
    // applied after the suggestions and wins over them.
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("35"));
    // STR from the file; DEX and CON as the Large size suggested them.
    EXPECT_EQ(Column(List(w, "AbilityAdjustmentList"), 1).mid(0, 3), (QStringList{"2", "-2", "4"}));
    // The file's 80 inches are split over the two fields: 80 = 6 * 12 + 8.
    EXPECT_EQ(Edit(w, "HeightFeetEdit", 0)->text(), QStringLiteral("6"));
    EXPECT_EQ(Edit(w, "HeightInchesEdit", 0)->text(), QStringLiteral("8"));
    // Nothing was typed: the name from the path and the heights and weights from the file are
    // enough to enable Save.
    EXPECT_TRUE(Button(w, "SaveRaceButton")->isEnabled());
}

// ---- Suggestions ----------------------------------------------------------------------------------

TEST_F(RaceEditorTest, ALargeSizeSuggestsDamageAbilitiesAndSpeedFromTheShippedFiles)
{
    W* w = Open();
    Menu(w, "RaceTypeMenu")->setCurrentText(QStringLiteral("Dragon"));
    // Choosing an attack type adds a row for it, with the damage worked out from the race type and
    // the size at that moment.
    Menu(w, "SuggestAttackMenu")->setCurrentText(QStringLiteral("Bite"));
    ListBox* attacks = List(w, "NaturalAttackList");
    ASSERT_EQ(attacks->ListCount(), 1);
    EXPECT_EQ(attacks->Cell(0, 2), QStringLiteral("1d8")); // the Medium bite of a dragon
    // The menu is back on its prompt, so choosing the same attack again counts as a change.
    EXPECT_EQ(Menu(w, "SuggestAttackMenu")->currentIndex(), 0);
    // The tick in column 0 and the text in column 6 are set by hand, to show that a size change
    // rewrites the suggested damage in the existing row and keeps these two.
    attacks->SetCellCheck(0, 0, true);
    attacks->SetCell(0, 6, QStringLiteral("Poison"));

    Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Large"));
    EXPECT_EQ(attacks->Cell(0, 1), QStringLiteral("Bite"));
    EXPECT_EQ(attacks->Cell(0, 2), QStringLiteral("2d6"));
    EXPECT_EQ(attacks->Cell(0, 3), QStringLiteral("X2"));
    EXPECT_EQ(attacks->Cell(0, 4), QStringLiteral("-"));
    EXPECT_EQ(attacks->Cell(0, 5), QStringLiteral("Piercing"));
    EXPECT_TRUE(attacks->CellCheck(0, 0));
    EXPECT_EQ(attacks->Cell(0, 6), QStringLiteral("Poison"));
    // The Large adjustments are 8 for STR, -2 for DEX and 4 for CON; the other three abilities
    // stay at 0.
    EXPECT_EQ(Column(List(w, "AbilityAdjustmentList"), 1), (QStringList{"8", "-2", "4", "0", "0", "0"}));
    // The size also raises the Standard speed, from the 30 of a new window to 40.
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("40"));

    // A race type changes the damage and the abilities, never the speed.
    List(w, "MovementList")->SetCell(0, 1, QStringLiteral("25"));
    Menu(w, "RaceTypeMenu")->setCurrentText(QStringLiteral("Animal"));
    // The bite of a Large animal. The row held 2d6 just before, so the new race type did change
    // the damage.
    EXPECT_EQ(attacks->Cell(0, 2), QStringLiteral("1d8"));
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("25"));

    // Switched off, size changes suggest nothing; the menus still work.
    Check(w, "SizeSuggestCheck")->setChecked(false);
    Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Small"));
    // This is still the Large animal's bite; the change to Small left the row alone.
    EXPECT_EQ(attacks->Cell(0, 2), QStringLiteral("1d8"));
    Menu(w, "NaturalArmorMenu")->setCurrentText(QStringLiteral("Large Scales +11"));
    // The number is taken from the end of the chosen entry and written without its plus sign.
    EXPECT_EQ(Edit(w, "NaturalArmorEdit")->text(), QStringLiteral("11"));
}

TEST_F(RaceEditorTest, TheClassAdjustmentsAddToTheTableAndEverySizeChangeSetsThemAfresh)
{
    // A class line holds a size and then its STR, DEX and CON adjustments. The two Large lines are
    // added together: 2+1, 0+1 and 1+1 give 3, 1 and 2. There is no Small line, so Small gets the
    // size table's values alone.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CreatureClassFiles/Beastkin"),
                       QByteArray("CreatureClass\rSizeAbilityAdjustmentStart\rLarge;2;0;1\rLarge;1;1;1\r"
                                  "SizeAbilityAdjustmentEnd\r"));
    W* w = Open();
    // The entry is added first because setCurrentText on a menu that cannot be typed into selects
    // only an entry it already has.
    Menu(w, "RaceTypeMenu")->addItem(QStringLiteral("Beastkin"));
    Menu(w, "RaceTypeMenu")->setCurrentText(QStringLiteral("Beastkin"));
    ListBox* abilities = List(w, "AbilityAdjustmentList");
    // The second round catches values added to what the list already holds: Large after Small
    // would then give -4 + 11 = 7 for STR instead of 11.
    for (int round = 0; round < 2; ++round) {
        Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Large"));
        // The table's 8, -2, 4 for Large plus the class's 3, 1, 2.
        EXPECT_EQ(Column(abilities, 1).mid(0, 3), (QStringList{"11", "-1", "6"}));
        Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Small"));
        EXPECT_EQ(Column(abilities, 1).mid(0, 3), (QStringList{"-4", "2", "-2"}));
    }
    // Without the size table the class's values stand alone: nothing piles up.
    QFile::remove(DataDir() + QStringLiteral("/Tables/StandardSize-AbilityBonuses"));
    for (int round = 0; round < 2; ++round) {
        Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Large"));
        EXPECT_EQ(Column(abilities, 1).mid(0, 3), (QStringList{"3", "1", "2"}));
        // Back to Medium, so that choosing Large in the next round is a change again; setting a
        // menu to the entry it already shows would suggest nothing.
        Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Medium"));
    }
}

TEST_F(RaceEditorTest, AMissingCreatureClassFileSuggestsNothingFromItAndStopsNothing)
{
    // Only the class's own file is removed. The size table and the speeds stay, so their
    // suggestions can still be told apart from the class's.
    QFile::remove(DataDir() + QStringLiteral("/CreatureClassFiles/Giant"));
    W* w = Open();
    WriteLines(UserFile(QStringLiteral("Hillfolk")),
               {QStringLiteral("RaceFile"), QStringLiteral("Giant"), QStringLiteral("SpecialAbilitiesStart"),
                QStringLiteral("Rock throwing"), QStringLiteral("SpecialAbilitiesEnd"), QStringLiteral("NaturalAttackListStart"),
                QStringLiteral("0;Slam;1d6;X2;-;Crushing;"), QStringLiteral("NaturalAttackListEnd"),
                QStringLiteral("RaceSizeStart"), QStringLiteral("Large"), QStringLiteral("RaceSizeEnd"),
                QStringLiteral("MinMaxWeightStart"), QStringLiteral("300"), QStringLiteral("400"),
                QStringLiteral("MinMaxWeightEnd")});
    dialogs->AnswerMessage(); // one message for the whole load
    const QString file = UserFile(QStringLiteral("Hillfolk"));
    w->ReadAllitems(file, RulesFile::ReadLines(file));
    // The file sets both a race type and a size, and either change calls for suggestions that need
    // the class's file. The missing file is still reported once, not once for each change.
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.first().contains(QStringLiteral("Giant")));
    // The load went on to its end.
    EXPECT_EQ(Area(w, "SpecialAbilitiesEdit")->Text(), QStringLiteral("Rock throwing"));
    // The weights are the last section of the file, so finding them shows the load was not cut
    // short by the missing class file.
    EXPECT_EQ(Edit(w, "WeightEdit", 1)->text(), QStringLiteral("400"));
    // A size change keeps the attack and still suggests the table's abilities and the speed.
    dialogs->AnswerMessage();
    Menu(w, "SizeMenu")->setCurrentText(QStringLiteral("Huge"));
    // The count includes the message from the load: a size chosen by hand afterwards reports the
    // missing file anew.
    EXPECT_EQ(dialogs->messages.size(), 2);
    // The damage for a size comes from the class's file. With that missing, the attack keeps the
    // 1d6 it was loaded with rather than being emptied.
    EXPECT_EQ(List(w, "NaturalAttackList")->Cell(0, 2), QStringLiteral("1d6"));
    // The size table alone supplies the STR adjustment for Huge.
    EXPECT_EQ(List(w, "AbilityAdjustmentList")->Cell(0, 1), QStringLiteral("16"));
    EXPECT_EQ(List(w, "MovementList")->Cell(0, 1), QStringLiteral("40"));
}

// ---- Natural attacks --------------------------------------------------------------------------------

TEST_F(RaceEditorTest, AddTakesACompleteEntryUpToThreeRows)
{
    W* w = Open();
    // The five required fields, in the order of columns 1 to 5 of the attack list; the special
    // text, column 6, is optional.
    const char* fields[] = {"NAttackNameEdit", "NAttackDamageEdit", "NAttackCriticalEdit", "NAttackRangeEdit",
                            "NAttackTypeEdit"};
    const char* texts[] = {"Tail", "1d6", "X2", "-", "Bludgeoning"};
    ListBox* attacks = List(w, "NaturalAttackList");
    // Three passes fill the list, and the fourth tries a complete entry against a full one.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // The optional text goes in first, to show that it does not enable Add by itself.
        Edit(w, "NAttackSpecialEdit")->setText(QStringLiteral("Trip"));
        EXPECT_FALSE(Button(w, "AddNaturalAttack")->isEnabled());
        for (int f = 0; f < 5; ++f) {
            // Checked before each field is filled, so Add is shown to stay disabled with four of
            // the five texts in place and to be enabled by the last.
            EXPECT_FALSE(Button(w, "AddNaturalAttack")->isEnabled());
            Edit(w, fields[f])->setText(QString::fromLatin1(texts[f]));
        }
        EXPECT_TRUE(Button(w, "AddNaturalAttack")->isEnabled());
        Button(w, "AddNaturalAttack")->click();
        EXPECT_EQ(attacks->ListCount(), std::min(n, 3));
        if (n <= 3) {
            EXPECT_EQ(attacks->Cell(n - 1, 6), QStringLiteral("Trip"));
            // A successful add empties the entry fields, and that disables Add again. The next
            // pass depends on it, since it expects to start from an empty entry.
            EXPECT_FALSE(Button(w, "AddNaturalAttack")->isEnabled());
            EXPECT_EQ(Edit(w, "NAttackNameEdit")->text(), QString());
        } else {
            EXPECT_EQ(Edit(w, "NAttackNameEdit")->text(), QStringLiteral("Tail")); // the entry stays
        }
    }
    // An alignment holds horizontal and vertical bits together; the mask leaves the horizontal
    // ones, so the vertical setting cannot spoil the comparison. Row 2 is the last of the three
    // and exists only until the delete below.
    EXPECT_EQ(attacks->topLevelItem(2)->textAlignment(6) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Delete acts on the selected row, so one has to be chosen first.
    attacks->SetListIndex(1);
    Button(w, "DeleteNaturalAttack")->click();
    EXPECT_EQ(attacks->ListCount(), 2);
    // The button is a toggle: the first click makes the damage column editable and the second
    // makes it plain again.
    Button(w, "EditNAlistButton")->click();
    EXPECT_EQ(attacks->ColumnType(2), ListBox::CellType::Editable);
    Button(w, "EditNAlistButton")->click();
    EXPECT_EQ(attacks->ColumnType(2), ListBox::CellType::Normal);
}

// ---- Editable lists -----------------------------------------------------------------------------------

TEST_F(RaceEditorTest, ClassMenusAppendRowsAndGoBackToTheirPrompt)
{
    W* w = Open();
    // The same class is chosen twice on purpose. The second choice is a change only if the menu
    // went back to its prompt after the first, and the two equal rows show that duplicates are
    // kept.
    for (int n = 1; n <= 2; ++n) {
        Menu(w, "FavoredClassMenu")->setCurrentText(QStringLiteral("Fighter"));
        Menu(w, "SpellCasterMenu")->setCurrentText(QStringLiteral("Wizard"));
    }
    EXPECT_EQ(Column(List(w, "FavoredClassList"), 0), (QStringList{"Fighter", "Fighter"}));
    // Each spell casting class starts with an adjustment of 0.
    EXPECT_EQ(Column(List(w, "SpellLevelAdjList"), 1), (QStringList{"0", "0"}));
    EXPECT_EQ(Menu(w, "FavoredClassMenu")->currentIndex(), 0);
    EXPECT_EQ(Menu(w, "SpellCasterMenu")->currentIndex(), 0);

    ListBox* movement = List(w, "MovementList");
    movement->SetListIndex(0);
    Button(w, "DeleteMovementMode")->click();
    // The Standard row cannot be deleted: the click leaves all five rows in place.
    EXPECT_EQ(movement->ListCount(), 5);
    // Row 3 is Fly. Rows other than Standard can be deleted, so it is missing from the names
    // below.
    movement->SetListIndex(3);
    Button(w, "DeleteMovementMode")->click();
    EXPECT_EQ(Column(movement, 0), (QStringList{"Standard", "Burrow", "Climb", "Swim"}));
    Button(w, "AddCondSaveBonus")->click();
    // The new row starts with a bonus of 0 instead of an empty cell.
    EXPECT_EQ(List(w, "CondSaveBonusesList")->Cell(0, 1), QStringLiteral("0"));
    // A value other than 0 is set first, so the button's reset of the whole column can be seen.
    List(w, "AbilityAdjustmentList")->SetCell(0, 1, QStringLiteral("2"));
    Button(w, "BevelButton8")->click();
    EXPECT_EQ(Column(List(w, "AbilityAdjustmentList"), 1), QStringList(6, QStringLiteral("0")));
}

// ---- Steppers -----------------------------------------------------------------------------------------

TEST_F(RaceEditorTest, FieldSteppersStopOnlyTheCountsAtZero)
{
    W* w = Open();
    struct Case {
        const char* arrows;
        int index;
        const char* field;
        const char* start;
        bool up;
        const char* result;
    };
    // The skill points and bonus feats are counts: down does nothing at a whole number of 0 or
    // less, so "-2" stays, while up still takes it to "-1". A refused step leaves the text as
    // typed, as with "0.5". The armor fields have no such floor and go from 0 to -1. A text that
    // is no number counts as 0, so "none" steps up to 1.
    const Case cases[] = {
        {"SkillPt1Arrow", -1, "BonusSkillPointsL1", "0", false, "0"},
        {"SkillPt1Arrow", -1, "BonusSkillPointsL1", "1", false, "0"},
        {"SkillPt2Arrow", -1, "BonusSkillPointsL2", "-2", false, "-2"},
        {"SkillPt2Arrow", -1, "BonusSkillPointsL2", "-2", true, "-1"},
        {"BonusFeatArrow", -1, "BonusFeats", "0.5", false, "0.5"}, // whole number 0: the count stops
        {"BonusFeatArrow", -1, "BonusFeats", "2.5", true, "3"},
        {"NaturalArmorArrows", -1, "NaturalArmorEdit", "0", false, "-1"},
        {"MiscACadjustmentArrows", -1, "MiscACadjustmentEdit", "99", true, "100"},
        {"MiscACadjustmentArrows", -1, "MiscACadjustmentEdit", "none", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrows) + " " + c.start);
        Edit(w, c.field)->setText(QString::fromLatin1(c.start));
        c.up ? Arrows(w, c.arrows, c.index)->ClickUp() : Arrows(w, c.arrows, c.index)->ClickDown();
        EXPECT_EQ(Edit(w, c.field)->text(), QString::fromLatin1(c.result));
    }
    // Each save arrow steps its own save only.
    Arrows(w, "SaveBonusesArrows", 1)->ClickDown();
    EXPECT_EQ(Edit(w, "SaveBonusesEdit", 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit(w, "SaveBonusesEdit", 1)->text(), QStringLiteral("-1"));
    EXPECT_EQ(Edit(w, "SaveBonusesEdit", 2)->text(), QStringLiteral("0"));
}

// The counts and bonuses are whole numbers: a fraction typed into one steps from its whole number,
// by the arrows of a count and by each save's own arrows. Typed and clicked by hand.
TEST_F(RaceEditorTest, ATypedFractionStepsFromItsWholeNumber)
{
    W* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* arrows;
        int index;
        const char* field;
        bool up;
        const char* result;
    };
    // All four cases start from 2½, so up gives 3 and down gives 1: the half is dropped before the
    // step, not carried along.
    const Case cases[] = {
        {"BonusFeatArrow", -1, "BonusFeats", true, "3"},
        {"BonusFeatArrow", -1, "BonusFeats", false, "1"},
        {"SaveBonusesArrows", 0, "SaveBonusesEdit", true, "3"},
        {"SaveBonusesArrows", 2, "SaveBonusesEdit", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrows) + (c.up ? " up" : " down"));
        QLineEdit* field = Edit(w, c.field, c.index);
        // The field is brought into view and the window made active first, because the typing and
        // clicking below are real key and mouse events.
        ASSERT_TRUE(ListTicks::ShowForHand(field));
        ASSERT_TRUE(ListKeys::Activate(w));
        FieldsByHand::Retype(field, QString::fromUtf8("2\u00BD"));
        // Makes sure the field really took the ½. Otherwise a result of 3 or 1 could come from a
        // plain 2 and prove nothing about fractions.
        ASSERT_EQ(field->text(), QString::fromUtf8("2\u00BD"));
        FieldsByHand::ClickArrow(Arrows(w, c.arrows, c.index), c.up);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.result));
    }
}

TEST_F(RaceEditorTest, CellSteppersStepTheSelectedRowAndTheSpeedStopsAtFive)
{
    W* w = Open();
    ListBox* movement = List(w, "MovementList");
    Arrows(w, "LittleArrows1")->ClickUp(); // no row selected
    EXPECT_EQ(movement->Cell(0, 1), QStringLiteral("30"));
    movement->SetListIndex(0);
    QStringList speeds;
    // One click more than is needed to get from 30 to 5 in steps of 5, so the last click shows the
    // stop.
    for (int i = 0; i < 6; ++i) {
        Arrows(w, "LittleArrows1")->ClickDown();
        speeds << movement->Cell(0, 1);
    }
    EXPECT_EQ(speeds, (QStringList{"25", "20", "15", "10", "5", "5"}));
    movement->SetListIndex(3); // Fly, no speed
    Arrows(w, "LittleArrows1")->ClickUp();
    Arrows(w, "LittleArrows1")->ClickUp();
    // An empty speed counts as 0, so two clicks up give 5 and then 10.
    EXPECT_EQ(movement->Cell(3, 1), QStringLiteral("10"));
    Arrows(w, "LittleArrows1")->ClickDown();
    Arrows(w, "LittleArrows1")->ClickDown();
    // Fly goes from 10 to 5 and then to an empty cell, meaning no speed. The floor of 5 seen above
    // for Standard does not apply to this row.
    EXPECT_EQ(movement->Cell(3, 1), QString());

    ListBox* abilities = List(w, "AbilityAdjustmentList");
    abilities->SetListIndex(0);
    Arrows(w, "AbilityAdjArrows")->ClickDown();
    Arrows(w, "AbilityAdjArrows")->ClickDown();
    // Ability adjustments step by 1 and may go below zero.
    EXPECT_EQ(abilities->Cell(0, 1), QStringLiteral("-2"));
    // Stepping writes the value column only and leaves the row's name as it was.
    EXPECT_EQ(abilities->Cell(0, 0), QStringLiteral("STR"));

    // The list's arrows and buttons are used only after the box is ticked, because the copy and
    // reset buttons start disabled.
    Check(w, "EnableRNDpowers")->setChecked(true);
    ListBox* powers = List(w, "RNDpowersPerLevelList");
    powers->SetListIndex(4);
    Arrows(w, "RNDpowerArrows")->ClickDown();
    // The row starts at 0 and a click down leaves it there: a number of powers does not go
    // negative.
    EXPECT_EQ(powers->Cell(4, 1), QStringLiteral("0"));
    Arrows(w, "RNDpowerArrows")->ClickUp();
    Arrows(w, "RNDpowerArrows")->ClickUp();
    // Copy takes the value of the selected row, here 2 after two clicks up, and writes it into all
    // 20 rows.
    Button(w, "RNDpowerListCopy")->click();
    EXPECT_EQ(Column(powers, 1), QStringList(20, QStringLiteral("2")));
    Button(w, "ResetRNDpowers")->click();
    EXPECT_EQ(Column(powers, 1), QStringList(20, QStringLiteral("0")));
    Check(w, "EnableRNDpowers")->setChecked(false);
    EXPECT_FALSE(powers->isEnabled());
}

// ---- Height and weight ------------------------------------------------------------------------------

TEST_F(RaceEditorTest, HeightAndWeightFieldsTakeDigitsOnlyAndCarryInchesAboveTwelve)
{
    W* w = Open();
    QLineEdit* feet = Edit(w, "HeightFeetEdit", 0);
    // Typed keys are judged one at a time: the letter, the signs and the space are dropped while
    // the 5 and the 7 around them stay.
    QTest::keyClicks(feet, QStringLiteral("5a-. 7"));
    EXPECT_EQ(feet->text(), QStringLiteral("57"));
    // Backspace is no digit either, but the filter has to let editing keys through or a typed
    // number could not be corrected.
    QTest::keyClick(feet, Qt::Key_Backspace);
    EXPECT_EQ(feet->text(), QStringLiteral("5"));
    QTest::keyClicks(Edit(w, "WeightEdit", 1), QStringLiteral("x1"));
    EXPECT_EQ(Edit(w, "WeightEdit", 1)->text(), QStringLiteral("1"));
    // A full-width digit typed (as an input method's keyboard types it) is that digit; a full-width
    // letter types nothing.
    for (const char16_t* typed : {u"\uFF12", u"\uFF41"})
        QTest::sendKeyEvent(QTest::Click, Edit(w, "WeightEdit", 1), Qt::Key_unknown, QString::fromUtf16(typed),
                            Qt::NoModifier);
    // The full-width 2 is stored as the plain digit, so the text after the earlier 1 is an
    // ordinary "12".
    EXPECT_EQ(Edit(w, "WeightEdit", 1)->text(), QStringLiteral("12"));

    struct Case {
        int index;
        const char* feet;
        const char* inches;
        const char* feetAfter;
        const char* inchesAfter;
    };
    // Inches above 12 move into the feet: 13 is 1 foot 1, so 5 feet become 6, and 100 is 8 feet 4,
    // so 4 feet become 12. Empty feet count as 0, so 24 inches give 2 feet 0. Exactly 12 stays as
    // typed, and empty inches stay empty and leave the feet alone.
    const Case cases[] = {{0, "5", "13", "6", "1"}, {1, "", "24", "2", "0"}, {0, "4", "100", "12", "4"},
                          {1, "5", "12", "5", "12"}, {0, "5", "", "5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        Edit(w, "HeightFeetEdit", c.index)->setText(QString::fromLatin1(c.feet));
        QLineEdit* inches = Edit(w, "HeightInchesEdit", c.index);
        inches->setText(QString::fromLatin1(c.inches));
        // The carry is done when the inches field loses the focus, not while its text changes. The
        // event is sent directly, so the test does not depend on which field really has the focus.
        // sendEvent finishes before it returns and does not take the event over, so one on the
        // stack will do.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(inches, &out);
        EXPECT_EQ(Edit(w, "HeightFeetEdit", c.index)->text(), QString::fromLatin1(c.feetAfter));
        EXPECT_EQ(inches->text(), QString::fromLatin1(c.inchesAfter));
    }
}

// A paste meets the rule the keys meet: a field that takes only digits from the keys takes a paste of
// digits (full-width ones as the digits they are) and refuses a paste holding anything else, leaving
// its text as it was.
TEST_F(RaceEditorTest, HeightAndWeightFieldsTakeAPasteOfDigitsOnly)
{
    W* w = Open();
    w->show();
    struct Case {
        const char* field;
        int index;
        const char* pasted;
        const char* after;
    };
    // Each field holds "7" with the cursor behind it, so an accepted "120" gives "7120". A refused
    // paste leaves the "7" and takes nothing from it, not even the digit in "line1". The fraction
    // ½ and the raised ² count as numbers in Unicode but are not decimal digits, so they are
    // refused too, as are the tab and both kinds of minus sign.
    const Case cases[] = {{"WeightEdit", 1, "line1", "7"},       {"WeightEdit", 0, "120", "7120"},
                          {"HeightFeetEdit", 0, "5 6", "7"},     {"HeightInchesEdit", 1, "5\u00BD", "7"},
                          {"HeightInchesEdit", 0, "4\t", "7"},   {"HeightFeetEdit", 1, "-3", "7"},
                          {"WeightEdit", 0, "\uFF11\uFF12\uFF10", "7120"}, {"HeightFeetEdit", 0, "\uFF15 ft", "7"},
                          {"HeightInchesEdit", 1, "\uFF0D3", "7"}, {"WeightEdit", 0, "5\u00B2", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        QLineEdit* field = Edit(w, c.field, c.index);
        QTest::mouseClick(field, Qt::LeftButton);
        // Selecting all first makes the typed 7 replace what an earlier case left in the same
        // field, and puts the cursor at the end for the paste.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("7"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    }
}

// ---- Pickers ------------------------------------------------------------------------------------------

TEST_F(RaceEditorTest, PickersAppendTheNamesOfTheirKindOnly)
{
    W* w = Open();
    // Names are separated by carriage returns, and the kind follows the second semicolon. With
    // false, the names marked Feat are skipped and the others go to the special abilities,
    // including one with no kind at all.
    w->AddChosenNames(QStringLiteral("Alertness;;Feat;x\rDarkvision;;Ex\rLow-light vision"), false);
    EXPECT_EQ(Area(w, "SpecialAbilitiesEdit")->Text(), QStringLiteral("Darkvision\rLow-light vision"));
    w->AddChosenNames(QStringLiteral("Alertness;;Feat;x\rDarkvision;;Ex"), true);
    // With true it is the other way round: the Feat goes to the feats and Darkvision is left out.
    EXPECT_EQ(Area(w, "FeatsEdit")->Text(), QStringLiteral("Alertness"));

    // The chooser holds up the click until it is closed, so what to do with it is set up
    // beforehand. The cast relies on the chooser being a ListBrowserWindow.
    dialogs->AnswerModal([](QWidget* chooser) { static_cast<ListBrowserWindow*>(chooser)->Cancel(); });
    Button(w, "ChooseSpellsButton")->click();
    // A cancelled chooser adds nothing to the field, not even an empty line.
    EXPECT_EQ(Area(w, "SpellListEdit")->Text(), QString());
}

TEST_F(RaceEditorTest, LoadChoosesTheFolderOfTheFileAsTheOtherEditorsDo)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // The question about an existing file begins with the text given here, followed by the race's
    // name, as in the overwrite prompts of the tests below.
    ExpectTheLoadChoosesTheFolder(w, "LoadRaceButton", "RaceFile\rHumanoid\r", QStringLiteral("Dwarf"),
                                  "A Race File named ", "");
}

// A race file whose texts hold no-break spaces (byte 0xCA, as files made on the Mac hold them),
// loaded by a click on Load and saved over itself by a click on Save, keeps them byte for byte.
TEST_F(RaceEditorTest, NoBreakSpacesInARaceFileAreSavedAsLoaded)
{
    QByteArray bytes = TestEnv::ReadFile(StandardFile(QStringLiteral("Elf")));
    for (const char* words : {"magic sleep", "Low-light vision", "Common and Elven"}) {
        const QByteArray spaced(words);
        // Replacing a text that is not there changes nothing and raises no error, so without this
        // check the test could pass on a file with no such spaces in it.
        ASSERT_TRUE(bytes.contains(spaced)) << words;
        // The inner replace works on a copy, because it changes the array it is called on and the
        // plain words are still needed as the text to search for.
        bytes.replace(spaced, QByteArray(spaced).replace(' ', '\xCA'));
    }
    const QString file = StandardFile(QStringLiteral("Elf"));
    TestEnv::WriteFile(file, bytes);
    W* w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Button(w, "LoadRaceButton"), Qt::LeftButton);
    // Byte 0xCA is the no-break space in MacRoman, so in the window it has to show as U+00A0 and
    // not as an ordinary space.
    EXPECT_EQ(Area(w, "VisionEdit")->Text().toStdString(), "Low-light\u00A0vision");
    // The load chose the file's own folder and name, so Save meets the same file and asks before
    // replacing it.
    AnswerPrompt(QStringLiteral("A Race File named Elf already exists. Do you wish to overwrite this file?"), "Save");
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    // The whole file is compared, so nothing else in it may change on the way through the window
    // either.
    EXPECT_EQ(TestEnv::ReadFile(file).toStdString(), bytes.toStdString());
}

// A text pasted into the race's vision that a race file cannot hold in full: a click on Save names
// the character with no plain form before anything is written; "Go Back" writes nothing, "Save"
// writes the plain form and "?" and the field shows what the file holds.
TEST_F(RaceEditorTest, ACharacterTheFileCannotHoldIsNamedBeforeItIsWrittenAndTheFieldShowsWhatOpens)
{
    const QString file = StandardFile(QStringLiteral("Elf"));
    const QByteArray before = TestEnv::ReadFile(file);
    W* w = Open();
    ASSERT_TRUE(w);
    dialogs->AnswerOpenFile(file);
    QTest::mouseClick(Button(w, "LoadRaceButton"), Qt::LeftButton);
    TextArea* vision = Area(w, "VisionEdit");
    ASSERT_TRUE(ListTicks::ShowForHand(vision));
    // A text area's mouse events arrive at its viewport, so the click is sent there, while the
    // keys go to the area itself.
    QTest::mouseClick(vision->viewport(), Qt::LeftButton);
    // The cursor goes to the very end, so the pasted text follows the loaded vision and the checks
    // on the end of the text hold.
    QTest::keyClick(vision, Qt::Key_End, Qt::ControlModifier);
    // A thin space, a multiplication sign and three Cyrillic letters, none of them in MacRoman.
    // The first two have plain forms, a space and an x; the letters have none.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" 60\u2009ft \u00D72, \u0436\u0430\u0440"));
    QTest::keyClick(vision, Qt::Key_V, Qt::ControlModifier);
    // Kept to compare with after "Go Back", when the field must still hold what was pasted.
    const QString typed = vision->Text();
    ASSERT_TRUE(typed.endsWith(QString::fromUtf8("\u0436\u0430\u0440"))) << typed.toStdString();

    QString asked;
    // The question's text is copied out while it is open, because the handler runs during the
    // click on Save below. The label may be gone once the question closes.
    dialogs->AnswerModal([&asked](QWidget* q) {
        asked = Control<QLabel>(q, "Message")->text();
        QTest::mouseClick(Control<QPushButton>(q, "CancelButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    // The character is named both as itself and by its code point.
    EXPECT_TRUE(asked.contains(QString::fromUtf8("\"\u0436\" (U+0436)"))) << asked.toStdString();
    // The multiplication sign can be written as x, so the question does not name it.
    EXPECT_FALSE(asked.contains(QString::fromUtf8("\u00D7"))) << asked.toStdString();
    EXPECT_EQ(TestEnv::ReadFile(file), before) << "Go Back writes nothing";
    EXPECT_EQ(vision->Text(), typed);

    // Two questions follow one click now, and the answers are set up in that order: first the
    // characters that cannot be held, then the existing file.
    dialogs->AnswerModal([](QWidget* q) { QTest::mouseClick(Control<QPushButton>(q, "OkayButton"), Qt::LeftButton); });
    AnswerPrompt(QStringLiteral("A Race File named Elf already exists. Do you wish to overwrite this file?"), "Save");
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    const QByteArray saved = TestEnv::ReadFile(file);
    // The thin space became a space, the multiplication sign an x and each of the three letters a
    // "?". The carriage return shows that the line ends there.
    EXPECT_TRUE(saved.contains(" 60 ft x2, ???\r")) << saved.toStdString();
    // The field is updated after the save, so it shows the text that opening the file again would
    // give.
    EXPECT_TRUE(vision->Text().endsWith(QStringLiteral(" 60 ft x2, ???"))) << vision->Text().toStdString();
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A further weapon proficiency typed as "Simple" would open as the "Simple" box ticked: a click on
// Save says so and writes nothing; with the box ticked instead, the race saves and opens as it was.
TEST_F(RaceEditorTest, AProficiencyLineThatIsABoxCaptionIsRefusedAtSaveAndTheBoxSavesInstead)
{
    W* w = Open();
    ASSERT_TRUE(w);
    QLineEdit* name = Edit(w, "RaceNameEdit");
    ASSERT_TRUE(ListTicks::ShowForHand(name));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Stoneborn"));
    TypeBothHeightsAndWeights(w);
    TextArea* weapons = Area(w, "WeaponProfEdit");
    ASSERT_TRUE(ListTicks::ShowForHand(weapons));
    QTest::mouseClick(weapons->viewport(), Qt::LeftButton);
    QTest::keyClicks(weapons, QStringLiteral("Longsword"));
    // Return starts a second line, so "Simple" stands alone on its line and matches the box's
    // caption exactly.
    QTest::keyClick(weapons, Qt::Key_Return);
    QTest::keyClicks(weapons, QStringLiteral("Simple"));

    dialogs->AnswerMessage(QStringLiteral("The line \"Simple\" cannot be saved with the other proficiencies: the file "
                                          "keeps the box \"Simple\" ticked with that line, so it would open as the box, "
                                          "not as text. Please tick the box instead, or change the line."));
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    // The refusal comes before anything is written, so not even an empty file is left behind.
    EXPECT_FALSE(QFile::exists(UserFile(QStringLiteral("Stoneborn"))));

    // The last line taken back by hand and the box ticked by a click.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(weapons, Qt::Key_Backspace);
    // The six before took back "Simple"; this one removes the line break, so that Longsword is the
    // only line left.
    QTest::keyClick(weapons, Qt::Key_Backspace);
    QCheckBox* simple = Control<QCheckBox>(w, QStringLiteral("WPcheck"), 0);
    ASSERT_TRUE(ListTicks::ShowForHand(simple));
    // The click goes near the left edge, where the box itself is. A check box reacts only on its
    // box and caption, so a click in the middle of a wide one could miss both.
    QTest::mouseClick(simple, Qt::LeftButton, {}, QPoint(6, simple->height() / 2));
    ASSERT_TRUE(simple->isChecked());
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    const QStringList lines = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Stoneborn")))).split(QChar(13));
    // A ticked box is written as its caption, ahead of the typed lines in the same section. The
    // file cannot tell the two apart, which is why a typed "Simple" is refused.
    EXPECT_EQ(Sections::FindSection(lines, u"WeaponProfStart", u"WeaponProfEnd"),
              (QStringList{"Simple", "Longsword"}));
    // The saved lines are read into a fresh record, so what is found there comes from the file and
    // not from the window.
    MemoryRecord back = NewRaceRecord();
    RaceFile::ReadRemainingTab2Items(back, lines);
    EXPECT_TRUE(back.Flag(RaceFile::Names::WeaponCheck, 0));
    // The caption's line became the tick and was taken out of the text, leaving only what was
    // typed.
    EXPECT_EQ(back.Text(RaceFile::Names::WeaponProf), QStringLiteral("Longsword"));
}

TEST_F(RaceEditorTest, TheLoadButtonsOpenInTheRaceFolders)
{
    W* w = Open();
    ASSERT_TRUE(w);
    // The same short race file serves all three buttons: the load of the whole race and the two
    // that load a part of it.
    ExpectTheLoadsOpenInTheKindsFolder(w, {"LoadRaceButton", "LoadSAbutton", "LoadRaceInfoButton"},
                                       "RaceFile\rHumanoid\r");
}

} // namespace
