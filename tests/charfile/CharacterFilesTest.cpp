// Character files on real sheets: saving and reopening, older files, the unsaved-changes test and
// every way a file can be bad.
#include "sheet/files/SheetFiles.h"
#include "charfile/CharacterFile.h"
#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "common/ListTicks.h"
#include "common/TestEnv.h"
#include "core/InputOutput_Module.h"
#include "core/MemoryRecord.h"
#include "core/OutsideFiles.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

class CharacterFilesTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        CopyShippedData();
        StartupItems::ReadStartupFile();
    }
    void TearDown() override
    {
        for (const QPointer<CharacterW>& s : sheets)
            delete s.data();
        OakTest::TearDown();
    }

    CharacterW* NewSheet()
    {
        auto* s = CharacterW::OpenNew();
        sheets.push_back(s);
        return s;
    }
    CharacterW* Keep(CharacterW* s)
    {
        if (s)
            sheets.push_back(s);
        return s;
    }
    QString Path(const QString& name) const { return appDir.filePath(name); }

    // Saves a new sheet as `file` with a race information of two headings, each followed by a line
    // of text, as the file stores it.
    void WriteSheetWithRaceInformation(const QString& file)
    {
        ASSERT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
        QByteArray bytes = TestEnv::ReadFile(file);
        ASSERT_TRUE(bytes.contains("<RaceInfoEdit>\r\r</RaceInfoEdit>\r"));
        bytes.replace("<RaceInfoEdit>\r\r</RaceInfoEdit>\r",
                      "<RaceInfoEdit>\rVision:\rLow-light vision\rLanguages:\rCommon, Elven\r</RaceInfoEdit>\r");
        TestEnv::WriteFile(file, bytes);
    }

    // Closes the open sheets, then opens, through File > Open, a sheet saved as `name` with the race
    // information of WriteSheetWithRaceInformation, and makes it the active window: the sheet, or
    // null (a failure recorded) when any step failed.
    CharacterW* OpenSheetWithRaceInformation(const QString& name)
    {
        for (const QPointer<CharacterW>& open : sheets)
            delete open.data();
        sheets.clear();
        const QString file = Path(name);
        WriteSheetWithRaceInformation(file);
        if (testing::Test::HasFatalFailure())
            return nullptr;
        CharacterW* sheet = OpenThroughTheMenu(file);
        if (!sheet || !ListKeys::Activate(sheet)) {
            ADD_FAILURE() << "the sheet saved as " << name.toStdString() << " did not open as the active window";
            return nullptr;
        }
        return sheet;
    }

    // Shows the race information's tab by a click on its caption and clicks into the field: the
    // field, holding the keyboard focus, or null when it never took it.
    TextArea* ClickIntoRaceInformation(CharacterW* sheet)
    {
        return qobject_cast<TextArea*>(ClickIntoField(sheet, "RaceInfoEdit"));
    }
    // Shows the tab of the sheet's field `name` (when it stands on one) by a click on its caption and
    // clicks into the field: the field, holding the keyboard focus, or null when it never took it.
    QWidget* ClickIntoField(CharacterW* sheet, const char* name)
    {
        auto* field = Control<QWidget>(sheet, name);
        auto* tabs = Control<QTabWidget>(sheet, "TabPanel1");
        QWidget* page = field;
        while (page && tabs->indexOf(page) < 0)
            page = page->parentWidget();
        if (page)
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
        if (!field->isVisible())
            return nullptr;
        auto* area = qobject_cast<TextArea*>(field);
        QTest::mouseClick(area ? area->viewport() : field, Qt::LeftButton, {}, QPoint(4, 4));
        return QApplication::focusWidget() == field ? field : nullptr;
    }

    // Saves the sheet as the user does: File > Save Character, the file chosen in the save dialog
    // when the sheet has none yet.
    void SaveThroughTheMenu(CharacterW* sheet, const QString& file)
    {
        App::BringToFront(sheet);
        if (sheet->CharacterFileName.isEmpty())
            dialogs->AnswerSaveFile(file);
        App::ChooseMenuItem(MenuItemId::FileSaveCharacter);
        EXPECT_EQ(sheet->CharacterFileName, file);
    }
    // Opens a file as the user does: File > Open Character, the file chosen in the open dialog.
    // The sheet it opens comes to the front.
    CharacterW* OpenThroughTheMenu(const QString& file)
    {
        dialogs->AnswerOpenFile(file);
        App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
        CharacterW* front = CharacterW::FromWindow(App::FrontWindow());
        if (!front || front->CharacterFileName != file)
            return nullptr;
        return Keep(front);
    }

    // A new sheet saved as `file` and opened from it through the menu, its window active for the
    // keys; null when any step fails.
    CharacterW* OpenNewSheetSavedAs(const QString& file)
    {
        if (!App::SaveTaggedCharacterFile(NewSheet(), file))
            return nullptr;
        CharacterW* sheet = OpenThroughTheMenu(file);
        return sheet && ListKeys::Activate(sheet) ? sheet : nullptr;
    }

    std::vector<QPointer<CharacterW>> sheets;
};

void Type(CharacterW* s, const char* name, const QString& text, int index = -1)
{
    SetControlText(s, name, text, index);
}

// A character entered the way a user enters one: the input fields, the lists and the check
// boxes; the sheet computes the rest.
void FillCharacter(CharacterW* s)
{
    Type(s, "NameEdit", QString::fromUtf8("Ren\u00e9e"));
    Type(s, "RaceEdit", "Half-elf");
    Type(s, "AlignmentEdit", "CG");
    Type(s, "ClassEdit", "Cleric");
    Type(s, "LevelEdit", "3");
    Control<ListBox>(s, "ClassListBox")->AddRow(QStringList{"Cleric", "3"});
    Type(s, "SizeEdit", "Medium");
    Type(s, "AgeEdit", "31");
    Type(s, "GenderEdit", "Female");
    Type(s, "HeightEdit", "5 ft. 7 in.");
    Type(s, "WeightEdit", "130 lb.");
    Type(s, "RaceTypeEdit", "Humanoid");
    const char* bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
    const char* adjusts[] = {"STRadjustEdit", "DEXadjustEdit", "CONadjustEdit",
                             "INTadjustEdit", "WISadjustEdit", "CHAadjustEdit"};
    for (int i = 0; i < 6; ++i) {
        Type(s, bases[i], QString::number(10 + i));
        Type(s, adjusts[i], i == 4 ? "2" : "0");
    }
    Type(s, "FortBaseSaveEdit", "3");
    Type(s, "WillBaseSaveEdit", "3");
    Type(s, "RefMagicModEdit", "1");
    Type(s, "ACnaturalArEdit", "1");
    Type(s, "HitPointsTotalEdit", "21");
    Type(s, "HitPointsCurrentEdit", "17");
    Type(s, "DamageReductionEdit", "5/silver");
    Type(s, "InitMiscModEdit", "4");
    Control<ListBox>(s, "CondSaveList")->AddRow(QStringList{"vs. enchantment", "+2"});
    auto* moves = Control<ListBox>(s, "MovementModeList");
    if (moves->ListCount() == 0)
        moves->AddRow(QStringList{"Standard", ""});
    moves->SetCell(0, 1, "30");
    Type(s, "BaseAttackBonusEdit", "2");
    Type(s, "NumberAttacksEdit", "1");
    Type(s, "SpecialAttackEdit", "Turn Undead");
    Type(s, "SAdamageEdit", "2d6+3");
    Type(s, "ChallengeRatingEdit", "3");
    Type(s, "FaceReachEdit", "5 ft./5 ft.");
    Type(s, "WeaponProfEdit", "Simple weapons");
    Type(s, "ArmorProfEdit", "Light armor\rMedium armor\rShields");
    Type(s, "WeaponNameEdit", "Morningstar", 1);
    Type(s, "WeaponDamageEdit", "1d8", 1);
    Type(s, "WeaponCriticalEdit", "x2", 1);
    Type(s, "WeaponNameEdit", "Light crossbow", 2);
    Control<QCheckBox>(s, "WeaponRangedCheckBox", 2)->setChecked(true);
    Type(s, "WeaponSpecialPropertiesEdit", "Masterwork\r", 2);
    Type(s, "ArmorNameEdit", "Scale mail", 1);
    Type(s, "ArmorBonusEdit", "4", 1);
    Type(s, "ArmorMaxDexBonusEdit", "3", 1);
    Control<QCheckBox>(s, "ArmorInUseCheck", 1)->setChecked(true);
    Type(s, "ArmorNameEdit", "Heavy wooden shield", 2);
    Type(s, "ArmorBonusEdit", "2", 2);
    Control<QCheckBox>(s, "ArmorShieldCheck", 2)->setChecked(true);
    Type(s, "ArmorSpecialPropEdit", "Painted blue", 2);
    Type(s, "EquipmentEdit", "Backpack\rBedroll\r\rTorches (10)");
    Type(s, "TreasureEdit", QString::fromUtf8("Caf\u00e9 deed"));
    Type(s, "DescriptionEdit", "Tall and quiet.");
    Type(s, "PlatinumEdit", "2");
    Type(s, "GoldEdit", "37");
    Type(s, "ClimateTerrainEdit", "Temperate forest");
    Type(s, "SocialStatusEdit", "Middle");
    auto* skills = Control<ListBox>(s, "SkillsListBox");
    if (skills->ListCount() < 2) {
        skills->AddRow(QStringList{"C", "Concentration", "CON", "", "", "", ""});
        skills->AddRow(QStringList{"X", "Climb", "STR", "", "", "", ""});
    }
    skills->SetCell(0, 5, "6");
    skills->SetCell(1, 6, "2");
    Type(s, "SkillPointsEdit", "4");
    Type(s, "NumberOfFeatsEdit", "1");
    Type(s, "SpecialAbilEdit", "Turn undead\rSpontaneous casting");
    Type(s, "FeatsEdit", "Extra Turning");
    auto* spells = Control<ListBox>(s, "SpellListBox");
    while (spells->ListCount() < 4)
        spells->AddRow(QStringList{""});
    spells->SetCell(0, 0, "Cleric");
    spells->SetCell(1, 0, "Type:Divine");
    spells->SetCell(2, 0, "Spell Level:3");
    spells->SetCell(3, 0, "WIS");
    spells->SetCell(0, 2, "4");
    spells->SetCell(0, 3, "2");
    Type(s, "SpellListEdit", "Bless\rCure Light Wounds");
    Type(s, "PsionicPointsTotalEdit", "0");
    Type(s, "RaceInfoEdit", "Vision:\rLow-light vision");
    Type(s, "RaceandClassNotesEdit", "Raised in a temple.");
    // What opening a file does after the values, so the sheet is as a reopened one would be.
    s->AddLostSkills();
    s->UpdateSkillListbox();
    s->SpellAbilityChange();
}

// A cell of an older layout that the sheet works out from the values read, whatever the file's
// line holds there: a skill's total and ability modifier, a spell group's bonus spells and DCs.
bool WorkedOutFromAnOlderLayout(const QString& list, int row, int column)
{
    if (list == QLatin1String("SkillsListBox"))
        return column == 3 || column == 4;
    return list == QLatin1String("SpellListBox") && column >= 2 && row % 2 == 1;
}

// Every text, check mark and list cell that `bytes` hold (as the readers give them without a
// window) shows in the sheet as the file holds it (but for the figures the sheet works out from an
// older layout). The skills list may go on past the file's rows: opening adds the skills of the
// skill list that the file lacks.
void ExpectSheetHoldsFile(CharacterW* sheet, const QByteArray& bytes)
{
    const bool tagged = bytes.startsWith("Oakenmirror Character Record\rVersion 3.0.8 Tagged\r");
    MemoryRecord stored;
    CharacterFile::Read(bytes, stored);
    ASSERT_FALSE(stored.texts.isEmpty());
    const auto split = [](const QString& key) {
        const qsizetype hash = key.indexOf(QLatin1Char('#'));
        return hash < 0 ? std::pair{key, -1} : std::pair{key.left(hash), key.mid(hash + 1).toInt()};
    };
    for (auto it = stored.texts.cbegin(); it != stored.texts.cend(); ++it) {
        const auto [control, index] = split(it.key());
        EXPECT_EQ(sheet->Record().Text(control, index).toStdString(), it.value().toStdString())
            << it.key().toStdString();
    }
    for (auto it = stored.flags.cbegin(); it != stored.flags.cend(); ++it) {
        const auto [control, index] = split(it.key());
        EXPECT_EQ(sheet->Record().Flag(control, index), it.value()) << it.key().toStdString();
    }
    for (auto it = stored.lists.cbegin(); it != stored.lists.cend(); ++it) {
        const QString& list = it.key();
        const MemoryRecord::Rows& rows = it.value();
        const int shown = sheet->Record().RowCount(list);
        if (list == QLatin1String("SkillsListBox"))
            EXPECT_GE(shown, int(rows.size())) << list.toStdString();
        else
            EXPECT_EQ(shown, int(rows.size())) << list.toStdString();
        for (int r = 0; r < std::min(shown, int(rows.size())); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (tagged || !WorkedOutFromAnOlderLayout(list, r, c))
                    EXPECT_EQ(sheet->Record().Cell(list, r, c).toStdString(), rows[r][c].toStdString())
                        << list.toStdString() << " row " << r << " column " << c;
    }
}

// Closes a sheet as the user does; the scripted dialogs fail the test on any question.
void ExpectClosesWithoutAsking(CharacterW* sheet)
{
    QPointer<CharacterW> closing = sheet;
    closing->close();
    QApplication::processEvents();
    EXPECT_TRUE(closing.isNull() || !closing->isVisible());
}

TEST_F(CharacterFilesTest, SaveReopenSaveGivesTheSameBytes)
{
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    const QString first = Path("Renee");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, first));
    const QByteArray bytes = TestEnv::ReadFile(first);
    EXPECT_TRUE(bytes.startsWith("Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"));
    EXPECT_TRUE(bytes.contains("<NameEdit>\rRen\x8E" "e\r</NameEdit>\r"));
    EXPECT_TRUE(bytes.contains("<EquipmentEdit>\rBackpack\rBedroll\r\rTorches (10)\r</EquipmentEdit>\r"));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.endsWith("</RaceandClassInfoEdit>\r"));

    CharacterW* again = Keep(App::OpenCharacterFile(first));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CharacterFileName, first);
    EXPECT_EQ(ControlText(again, "NameEdit"), QString::fromUtf8("Ren\u00e9e"));
    EXPECT_EQ(ControlText(again, "EquipmentEdit"), "Backpack\rBedroll\r\rTorches (10)");
    EXPECT_EQ(ControlText(again, "WeaponSpecialPropertiesEdit", 2), "Masterwork\r");
    EXPECT_TRUE(Control<QCheckBox>(again, "ArmorShieldCheck", 2)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(again, "ArmorInUseCheck", 2)->isChecked());
    EXPECT_EQ(Control<ListBox>(again, "CondSaveList")->Cell(0, 0), "vs. enchantment");
    EXPECT_TRUE(Control<ListBox>(again, "SpellListBox")->CellBold(0, 0));
    EXPECT_FALSE(App::ChFileChanged(first, again));

    const QString second = Path("Renee again");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(again, second));
    EXPECT_EQ(TestEnv::ReadFile(second), bytes);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A field holding a word far longer than a line (wrapped anywhere on screen) keeps its text as
// it was, in the field, in the saved file and in the sheet opened from it.
TEST_F(CharacterFilesTest, ALongWordStaysWholeInTheFieldAndTheFile)
{
    const QString word = QStringLiteral("Shapechange").repeated(2000);
    struct Field { const char* name; const char* tag; QString text; };
    const Field fields[] = {
        {"SpecialAbilEdit", "SpecialAbilities", word + QStringLiteral("\rDarkvision 60 ft.")},
        {"FeatsEdit", "Feats", QStringLiteral("Power Attack\r") + word},
        {"DescriptionEdit", "DescriptionEdit", QStringLiteral("Tall ") + word + QStringLiteral(" and quiet.")},
        {"RaceandClassNotesEdit", "RaceandClassInfoEdit", word},
    };
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    for (const Field& f : fields) {
        Type(sheet, f.name, f.text);
        EXPECT_EQ(ControlText(sheet, f.name), f.text) << f.name;
    }
    const QString path = Path("Shifter");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, path));
    const QByteArray bytes = TestEnv::ReadFile(path);
    for (const Field& f : fields) {
        const QByteArray tag = f.tag;
        EXPECT_TRUE(bytes.contains("<" + tag + ">\r" + f.text.toLatin1() + "\r</" + tag + ">\r")) << f.name;
    }
    CharacterW* again = Keep(App::OpenCharacterFile(path));
    ASSERT_NE(again, nullptr);
    for (const Field& f : fields)
        EXPECT_EQ(ControlText(again, f.name), f.text) << f.name;
    EXPECT_FALSE(App::ChFileChanged(path, again));
}

// The cells of a list's row.
QStringList Row(const ListBox* list, int row)
{
    QStringList cells;
    for (int c = 0; c < list->ColumnCount(); ++c)
        cells << list->Cell(row, c);
    return cells;
}

// Whether `shown` is `whole`; a failure says how long each is rather than printing them.
void ExpectWhole(const QString& shown, const QString& whole, const char* what)
{
    EXPECT_TRUE(shown == whole) << what << ": " << shown.size() << " characters, not " << whole.size();
}

// Values far longer than Qt's one-line field keeps of itself (32,767 characters): the name, the
// race and a skill's misc modifier of a file open whole, the cell opened with F2 and closed with
// Return keeps its text, and saving the sheet writes the file as it was, byte for byte.
TEST_F(CharacterFilesTest, ValuesLongerThanALineFieldOpenAndSaveWhole)
{
    const QString name = QStringLiteral("Harima").repeated(20000).left(100000);
    const QString race = QStringLiteral("Half-orc ").repeated(5000);
    const QString note = QStringLiteral("from a ring ").repeated(4000);
    ASSERT_GT(race.size(), 32767);
    ASSERT_GT(note.size(), 32767);

    // A file as the program writes one, with the long values in.
    const QString file = Path("Long values");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
    QByteArray bytes = TestEnv::ReadFile(file);
    ASSERT_TRUE(bytes.contains("<NameEdit>\r\r</NameEdit>\r<RaceEdit>\r\r</RaceEdit>\r"));
    bytes.replace("<NameEdit>\r\r</NameEdit>\r<RaceEdit>\r\r</RaceEdit>\r",
                  "<NameEdit>\r" + name.toLatin1() + "\r</NameEdit>\r<RaceEdit>\r" + race.toLatin1() + "\r</RaceEdit>\r");
    const qsizetype rowAt = bytes.indexOf("<SkillsList>\r") + qsizetype(sizeof("<SkillsList>\r") - 1);
    const qsizetype rowEnd = bytes.indexOf('\r', rowAt);
    QList<QByteArray> cells = bytes.mid(rowAt, rowEnd - rowAt).split(';');
    ASSERT_EQ(cells.size(), 7);
    cells[6] = note.toLatin1();
    bytes.replace(rowAt, rowEnd - rowAt, cells.join(';'));
    TestEnv::WriteFile(file, bytes);

    CharacterW* sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ExpectWhole(sheet->NameEdit->text(), name, "the name");
    ExpectWhole(sheet->RaceEdit->text(), race, "the race");
    ListBox* skills = sheet->SkillsListBox;
    ExpectWhole(skills->Cell(0, 6), note, "the cell");

    // The cell opened and closed by the keys, as a user looks into it.
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, 0, 6));
    ListKeys::Key(Qt::Key_F2);
    ExpectWhole(ListKeys::EditorText(skills), note, "the cell's editor");
    ListKeys::Key(Qt::Key_Return);
    EXPECT_FALSE(ListTicks::EditorOpen(skills));
    ExpectWhole(skills->Cell(0, 6), note, "the cell edited");

    EXPECT_FALSE(App::ChFileChanged(file, sheet));
    SaveThroughTheMenu(sheet, file);
    EXPECT_TRUE(TestEnv::ReadFile(file) == bytes) << "the file saved is not the file opened";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A name pasted into the name field with Ctrl+V, and a note pasted into a skill's cell, are kept
// whole however long they are, and saved so.
TEST_F(CharacterFilesTest, ALongValuePastedByTheKeysIsKeptWholeAndSaved)
{
    const QString name = QStringLiteral("Harima the Tall ").repeated(3000);
    const QString note = QStringLiteral("from a ring ").repeated(4000);
    CharacterW* sheet = NewSheet();
    ASSERT_TRUE(ListKeys::Activate(sheet));

    QGuiApplication::clipboard()->setText(name);
    QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), sheet->NameEdit);
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    ExpectWhole(sheet->NameEdit->text(), name, "the name");

    ListBox* skills = sheet->SkillsListBox;
    ASSERT_GT(skills->ListCount(), 0);
    QGuiApplication::clipboard()->setText(note);
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, 0, 6));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_Return);
    ExpectWhole(skills->Cell(0, 6), note, "the cell");

    const QString file = Path("Pasted");
    SaveThroughTheMenu(sheet, file);
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("\r<NameEdit>\r" + name.toLatin1() + "\r</NameEdit>\r"));
    EXPECT_TRUE(saved.contains(";" + note.toLatin1() + "\r"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A description the user begins with an empty line (Return, then the text) keeps that line through
// every save and opening, and the opened sheet closes without asking.
TEST_F(CharacterFilesTest, ATextBegunWithAnEmptyLineKeepsItThroughEverySave)
{
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    auto* description = Control<TextArea>(sheet, "DescriptionEdit");
    description->clear();
    description->setFocus();
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("Tall and quiet."));
    const QString typed = QStringLiteral("\rTall and quiet.");
    ASSERT_EQ(description->Text(), typed);

    const QString file = Path("Renee");
    SaveThroughTheMenu(sheet, file);
    const QByteArray saved = TestEnv::ReadFile(file);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        CharacterW* opened = OpenThroughTheMenu(file);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ControlText(opened, "DescriptionEdit").toStdString(), typed.toStdString());
        EXPECT_FALSE(App::ChFileChanged(file, opened));
        SaveThroughTheMenu(opened, file);
        EXPECT_EQ(TestEnv::ReadFile(file), saved);
        ExpectClosesWithoutAsking(opened);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CharacterFilesTest, UnsavedChangesFollowTheSheet)
{
    CharacterW* sheet = NewSheet();
    EXPECT_TRUE(App::ChFileChanged(QString(), sheet)); // never saved
    FillCharacter(sheet);
    const QString file = Path("Hero");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
    EXPECT_FALSE(App::ChFileChanged(file, sheet));

    const struct {
        const char* what;
        std::function<void(bool)> edit; // true: change, false: undo
    } edits[] = {
        {"name", [&](bool on) { Type(sheet, "NameEdit", on ? "Renee" : QString::fromUtf8("Ren\u00e9e")); }},
        {"skill rank",
         [&](bool on) { Control<ListBox>(sheet, "SkillsListBox")->SetCell(0, 5, on ? "7" : "6"); }},
        {"weapon cell", [&](bool on) { Type(sheet, "WeaponCriticalEdit", on ? "19-20/x2" : "x2", 1); }},
        {"check box", [&](bool on) { Control<QCheckBox>(sheet, "WeaponRangedCheckBox", 3)->setChecked(on); }},
    };
    for (const auto& e : edits) {
        e.edit(true);
        EXPECT_TRUE(App::ChFileChanged(file, sheet)) << e.what;
        e.edit(false);
        EXPECT_FALSE(App::ChFileChanged(file, sheet)) << e.what;
    }

    // A file that differs only in its line ends or in the case of one letter counts as changed;
    // a file that is gone too.
    const QByteArray saved = TestEnv::ReadFile(file);
    QByteArray lf = saved;
    TestEnv::WriteFile(file, lf.replace('\r', '\n'));
    EXPECT_TRUE(App::ChFileChanged(file, sheet));
    QByteArray upper = saved;
    TestEnv::WriteFile(file, upper.replace("Scale mail", "Scale Mail"));
    EXPECT_TRUE(App::ChFileChanged(file, sheet));
    QFile::remove(file);
    EXPECT_TRUE(App::ChFileChanged(file, sheet));

    // The test compares in memory: nothing is written beside the data.
    EXPECT_FALSE(QFile::exists(DataDir() + "/TempChrFile"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Line breaks that code put into one-line fields, and separators in list cells, never move the
// values after them in the file (the save names the separator first and writes its stand-in).
TEST_F(CharacterFilesTest, StrayLineBreaksKeepTheFileWhole)
{
    CharacterW* sheet = NewSheet();
    Control<QLineEdit>(sheet, "NameEdit")->setText("Ann\nLee");
    Control<QLineEdit>(sheet, "GoldEdit")->setText("12\r");
    Control<ListBox>(sheet, "CondSaveList")->AddRow(QStringList{"vs. fear;charm", "+1\r"});
    const QString file = Path("Ann");
    QString asked;
    dialogs->AnswerModal([&asked](QWidget* w) {
        asked = Control<QLabel>(w, "Message")->text();
        Control<QPushButton>(w, "OkayButton")->click();
    });
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
    EXPECT_TRUE(asked.contains("\";\" (U+003B) in Condition in row 1 would be saved as \",\": \"vs. fear,charm\""))
        << asked.toStdString();
    CharacterW* again = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ControlText(again, "NameEdit"), "Ann Lee");
    EXPECT_EQ(ControlText(again, "GoldEdit"), "12");
    EXPECT_EQ(Control<ListBox>(again, "CondSaveList")->Cell(0, 0), "vs. fear,charm");
    EXPECT_EQ(Control<ListBox>(again, "CondSaveList")->Cell(0, 1), "+1");
    EXPECT_EQ(ControlText(again, "SilverEdit"), ControlText(sheet, "SilverEdit"));
    auto* moves = Control<ListBox>(again, "MovementModeList");
    ASSERT_EQ(moves->ListCount(), Control<ListBox>(sheet, "MovementModeList")->ListCount());
    EXPECT_EQ(moves->Cell(0, 0), Control<ListBox>(sheet, "MovementModeList")->Cell(0, 0));
}

TEST_F(CharacterFilesTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    const QString folder = Path("Heroes");
    QDir().mkpath(folder + "/Renee"); // a folder where the file should go
    const struct {
        QString target;
    } cases[] = {{folder + "/Renee"}, {Path("missing folder/Renee")}};
    for (const auto& c : cases) {
        dialogs->AnswerMessage();
        EXPECT_FALSE(App::SaveTaggedCharacterFile(sheet, c.target)) << c.target.toStdString();
        ASSERT_FALSE(dialogs->messages.isEmpty());
        EXPECT_TRUE(dialogs->messages.last().contains("could not be saved")) << dialogs->messages.last().toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder + "/Renee").isDir());
    EXPECT_FALSE(QFile::exists(Path("missing folder")));
    EXPECT_TRUE(sheet->isVisible());
}

// A character whose file would exceed the character files' limit was saved without a word, and then
// refused when opened: what the program saves, it must open again.
TEST_F(CharacterFilesTest, ACharacterTooLargeToOpenAgainIsNotSavedAndItsLongestFieldIsNamed)
{
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    const QString file = Path("Renee");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
    const QByteArray old = TestEnv::ReadFile(file);

    // A text pasted into a cell of the conditional saves, long enough to pass the limit.
    Control<ListBox>(sheet, "CondSaveList")
        ->AddRow(QStringList{QString(OutsideFiles::LargestFile(OutsideFiles::Kind::Character), QLatin1Char('c')), "+1"});
    dialogs->AnswerMessage(QStringLiteral("The file \"Renee\" could not be saved: it would be larger than 16 MB, the "
                                          "most a character file may hold. Its longest field, \"Conditional Save "
                                          "List\", holds more than 16 MB of text: shorten it and save again. Nothing "
                                          "was changed on disk."));
    EXPECT_FALSE(App::SaveTaggedCharacterFile(sheet, file));
    EXPECT_EQ(TestEnv::ReadFile(file), old);
}

TEST_F(CharacterFilesTest, SaveReplacesALongerFileWhole)
{
    const QString file = Path("Old");
    TestEnv::WriteFile(file, QByteArray(100000, 'x'));
    CharacterW* sheet = NewSheet();
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
    const QByteArray bytes = TestEnv::ReadFile(file);
    EXPECT_FALSE(bytes.contains("xxxx"));
    EXPECT_EQ(bytes.count('\r'), 311 + [&] {
        // the rows a new sheet starts with
        int rows = 0;
        for (const char* l : {"ClassListBox", "CondSaveList", "MovementModeList", "SkillsListBox"})
            rows += Control<ListBox>(sheet, l)->ListCount();
        return rows + 12 * Control<ListBox>(sheet, "SpellListBox")->ListCount();
    }());
}

TEST_F(CharacterFilesTest, OlderFilesOpenIntoTheirControls)
{
    const QString folder = TestEnv::FixturesFolder() + "/charfile/";
    const struct {
        const char* file;
        QString name, raceType, strengthLabel;
    } cases[] = {
        {"Mira-3.0.3.txt", "Mira", "Humanoid", ""},
        {"Grak-3.0.8.txt", "Grak", "Humanoid (Orc)", "99"},
        {"Kaito-headerless.txt", "Kaito", "ShapeChanger", ""},
    };
    for (const auto& c : cases) {
        // Opening works on a copy, so a save could never reach the fixture.
        const QString file = Path(c.file);
        QFile::copy(folder + c.file, file);
        const QByteArray before = TestEnv::ReadFile(file);
        CharacterW* sheet = Keep(App::OpenCharacterFile(file));
        ASSERT_NE(sheet, nullptr) << c.file;
        EXPECT_EQ(sheet->CharacterFileName, file);
        EXPECT_EQ(ControlText(sheet, "NameEdit"), c.name);
        EXPECT_EQ(ControlText(sheet, "RaceTypeEdit"), c.raceType) << c.file;
        if (!c.strengthLabel.isEmpty())
            EXPECT_EQ(ControlText(sheet, "STRengthEdit"), c.strengthLabel);
        EXPECT_EQ(ControlText(sheet, "WeaponNameEdit", 2), "Light crossbow");
        EXPECT_EQ(ControlText(sheet, "ArmorProfEdit"), "Light armor\rShields");
        EXPECT_EQ(ControlText(sheet, "FeatsEdit"), QString::fromUtf8("Extra Turning\rCaf\u00e9 brawler"));
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(Control<QCheckBox>(sheet, "ArmorInUseCheck", i)->isChecked());
        auto* spells = Control<ListBox>(sheet, "SpellListBox");
        ASSERT_EQ(spells->ListCount(), 4);
        EXPECT_TRUE(spells->CellBold(0, 0));
        EXPECT_FALSE(spells->CellBold(1, 0));
        EXPECT_EQ(ControlText(sheet, "PsionicPointsTotalEdit"), "12");
        // Opening never writes; the sheet counts as changed, since a save writes the tagged layout.
        EXPECT_EQ(TestEnv::ReadFile(file), before);
        EXPECT_TRUE(App::ChFileChanged(file, sheet));
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// What the sheet shows: the text of every label and field, and the colour of each, by name (and
// slot). Most of it a character file holds; the rest (the ability modifiers, touch and flat-footed
// armour class, the colour of a capped DEX part, the skill points used) the sheet works out.
QMap<QString, QString> Shown(const CharacterW* sheet)
{
    QMap<QString, QString> shown;
    for (const QWidget* w : sheet->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w)))
            continue;
        const int index = Controls::IndexOf(w);
        const QString key = index < 0 ? w->objectName() : QStringLiteral("%1 %2").arg(w->objectName()).arg(index);
        shown[key] = Controls::Text(w);
        shown[key + " colour"] = Controls::TextColour(w).name();
    }
    shown[QStringLiteral("title")] = sheet->windowTitle();
    return shown;
}

void ExpectShowsTheSame(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    EXPECT_EQ(before.keys(), after.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
}

// A total the user typed stands until the user changes one of its parts: opening the saved sheet
// is no such change, so every typed total comes back as typed, the sheet equals its file, and it
// shows what it showed when it was saved. Touch and flat-footed armour class come off a typed
// armour class total, before saving and once opened alike.
TEST_F(CharacterFilesTest, TypedTotalsComeBackAndAnOpenedSheetClosesWithoutAsking)
{
    struct Field {
        const char* control;
        int index;
        const char* text;
    };
    const struct {
        const char* control;
        int index;
        const char* typed;
        std::vector<Field> before = {}; // fields set first
        std::vector<Field> shown = {};  // what the sheet shows then, before saving and once opened
    } cases[] = {
        // Scale mail +4, Dexterity 11, natural armour 1: armour class 15, typed 23: touch 18 (23 - 4
        // - 1), flat-footed 23.
        {"ACtotalEdit", -1, "23", {}, {{"TouchST", -1, "18"}, {"FlatFootedST", -1, "23"}}},
        // Breastplate +5 (max DEX 3), Dexterity 14: armour class 17, typed 23: touch 18, flat-footed
        // 21 (23 - 2).
        {"ACtotalEdit", -1, "23",
         {{"DEXbaseEdit", -1, "14"}, {"ArmorNameEdit", 1, "Breastplate"}, {"ArmorBonusEdit", 1, "5"},
          {"ArmorMaxDexBonusEdit", 1, "3"}, {"ACnaturalArEdit", -1, "0"}},
         {{"TouchST", -1, "18"}, {"FlatFootedST", -1, "21"}}},
        {"InitTotalEdit", -1, "9"},
        {"MeleeAttackBonusEdit", -1, "11"},
        {"RangedAttackBonusEdit", -1, "-3"},
        {"WeaponTotalAttackBonusEdit", 1, "14"},
        {"WeaponTotalAttackBonusEdit", 2, "8"},
        {"SAtotalAttackBonusEdit", -1, "12"},
        {"ACdexModEdit", -1, "3"},             // a part the sheet works out from DEX and the armour worn
        {"MeleeBaseAttackBonusEdit", -1, "4"}, // apart from the base attack bonus
        {"SAtotalAttackBonusEdit", -1, "9", {{"SpecialAttackEdit", -1, "Flurry of Blows"}}}, // and the flurry line
        // A DEX part typed below the cap of the armour worn (red): touch and flat-footed follow it.
        {"ACdexModEdit", -1, "1",
         {{"DEXbaseEdit", -1, "16"}, {"ArmorNameEdit", 1, "Breastplate"}, {"ArmorBonusEdit", 1, "5"},
          {"ArmorMaxDexBonusEdit", 1, "2"}},
         {{"ACtotalEdit", -1, "17"}, {"TouchST", -1, "11"}, {"FlatFootedST", -1, "16"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " " << c.index << " " << c.typed << " after "
                                        << c.before.size() << " fields");
        CharacterW* sheet = NewSheet();
        FillCharacter(sheet);
        for (const Field& f : c.before)
            Type(sheet, f.control, f.text, f.index);
        Type(sheet, c.control, c.typed, c.index);
        const QMap<QString, QString> shown = Shown(sheet);
        for (const Field& f : c.shown)
            EXPECT_EQ(ControlText(sheet, f.control, f.index).toStdString(), f.text) << f.control;
        const QString file =
            Path(QStringLiteral("Typed %1 %2 %3 %4").arg(c.control).arg(c.index).arg(c.typed).arg(c.before.size()));
        ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
        const QByteArray saved = TestEnv::ReadFile(file);

        CharacterW* again = Keep(App::OpenCharacterFile(file));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(ControlText(again, c.control, c.index).toStdString(), c.typed);
        ExpectSheetHoldsFile(again, saved);
        ExpectShowsTheSame(shown, Shown(again));
        EXPECT_FALSE(App::ChFileChanged(file, again));
        ExpectClosesWithoutAsking(again);
        EXPECT_EQ(TestEnv::ReadFile(file), saved);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Every character file that ships with the tests, of each older layout, opens holding every value
// as its file holds it; with totals typed and saved in the current layout, it opens again equal to
// that file. Current hit points of 0 show red, also when the text the file writes is the one the
// field held.
TEST_F(CharacterFilesTest, EveryFixtureCharacterOpensAsItsFileHoldsIt)
{
    const QString folder = TestEnv::FixturesFolder() + "/charfile/";
    for (const char* name : {"Mira-3.0.3.txt", "Grak-3.0.8.txt", "Kaito-headerless.txt"}) {
        SCOPED_TRACE(name);
        const QString file = Path(name);
        ASSERT_TRUE(QFile::copy(folder + name, file));
        CharacterW* older = Keep(App::OpenCharacterFile(file));
        ASSERT_NE(older, nullptr);
        ExpectSheetHoldsFile(older, TestEnv::ReadFile(file));
        // An older layout's skill totals follow the modifiers its base scores and adjustments give:
        // Grak's Climb (2 ranks, misc 1) with Strength 12 + 2, though the file's score reads 99.
        if (QLatin1String(name) == QLatin1String("Grak-3.0.8.txt")) {
            const ListBox* skills = Control<ListBox>(older, "SkillsListBox");
            ASSERT_EQ(skills->Cell(1, 1).toStdString(), "Climb");
            EXPECT_EQ(skills->Cell(1, 4).toStdString(), "2");
            EXPECT_EQ(skills->Cell(1, 3).toStdString(), "5");
        }
        // A score the file holds shows with its own modifier, also where the file's base and
        // adjustment add up to another score (Grak's Strength 99 from 12 + 2).
        for (const auto& [score, mod] :
             {std::pair{"STRengthEdit", "STRmodEdit"}, std::pair{"DEXerityEdit", "DEXmodEdit"},
              std::pair{"CONstitutionEdit", "CONmodEdit"}, std::pair{"INTelligenceEdit", "INTmodEdit"},
              std::pair{"WISdomEdit", "WISmodEdit"}, std::pair{"CHArismaEdit", "CHAmodEdit"}})
            EXPECT_EQ(ControlText(older, mod).toStdString(),
                      QString::number(std::floor((Val(ControlText(older, score)) - 10) / 2)).toStdString())
                << score;
        Type(older, "ACtotalEdit", "31");
        Type(older, "WeaponTotalAttackBonusEdit", "13", 1);
        Type(older, "HitPointsCurrentEdit", "0");

        const QString tagged = Path(QStringLiteral("%1 tagged").arg(name));
        ASSERT_TRUE(App::SaveTaggedCharacterFile(older, tagged));
        const QByteArray saved = TestEnv::ReadFile(tagged);
        CharacterW* again = Keep(App::OpenCharacterFile(tagged));
        ASSERT_NE(again, nullptr);
        ExpectSheetHoldsFile(again, saved);
        EXPECT_EQ(ControlText(again, "ACtotalEdit"), "31");
        EXPECT_EQ(ControlText(again, "WeaponTotalAttackBonusEdit", 1), "13");
        EXPECT_EQ(RecordSupport::TextColour(again->HitPointsCurrentEdit), RecordSupport::kRed);
        EXPECT_FALSE(App::ChFileChanged(tagged, again));
        ExpectClosesWithoutAsking(again);
        EXPECT_EQ(TestEnv::ReadFile(tagged), saved);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A file whose ability score is not its base plus its adjustment (written by an older program, or
// edited by hand) opens showing the score as saved, and what the sheet shows beside it follows that
// score: its modifier, and the red of a DEX part that the armour worn holds below it.
TEST_F(CharacterFilesTest, WhatFollowsFromAScoreFollowsTheScoreAsSaved)
{
    CharacterW* source = NewSheet();
    FillCharacter(source);
    Type(source, "ArmorMaxDexBonusEdit", "2", 1); // scale mail, worn; Dexterity 11 (modifier 0) stays below it
    QByteArray bytes = App::TaggedCharacterBytes(source);
    const QByteArray totals = "<AbilityTotals>\r10\r11\r";
    ASSERT_TRUE(bytes.contains(totals));
    bytes.replace(totals, "<AbilityTotals>\r10\r16\r");
    const QString file = Path("Edited");
    TestEnv::WriteFile(file, bytes);

    CharacterW* sheet = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(sheet, "DEXerityEdit").toStdString(), "16");
    EXPECT_EQ(ControlText(sheet, "DEXmodEdit").toStdString(), "3");
    EXPECT_EQ(ControlText(sheet, "ACdexModEdit").toStdString(), "0"); // as saved
    EXPECT_EQ(RecordSupport::TextColour(sheet->ACdexModEdit).name().toStdString(),
              RecordSupport::kCapRed.name().toStdString());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A Cleric saved through the sheet, then edited by hand: Strength and Wisdom raised to 20 in the
// file's ability totals, their bases left at 14. Opened through File > Open Character, the sheet
// shows every value as the file holds it, the skill rows and the spell table included: working out
// what the file does not hold (the modifiers of the scores as saved, the skill points used)
// recomputes nothing the file holds, and closing the untouched sheet asks nothing.
TEST_F(CharacterFilesTest, AScoreEditedInTheFileLeavesTheSkillsAndSpellsAsSaved)
{
    CharacterW* cleric = NewSheet();
    FillCharacter(cleric);
    Type(cleric, "STRbaseEdit", "14");
    Type(cleric, "WISbaseEdit", "14");
    Type(cleric, "WISadjustEdit", "0");
    const QString file = Path("Cleric");
    SaveThroughTheMenu(cleric, file);
    QByteArray bytes = TestEnv::ReadFile(file);
    const QByteArray totals = "<AbilityTotals>\r14\r11\r12\r13\r14\r15\r</AbilityTotals>\r";
    ASSERT_TRUE(bytes.contains(totals));
    bytes.replace(totals, "<AbilityTotals>\r20\r11\r12\r13\r20\r15\r</AbilityTotals>\r");
    TestEnv::WriteFile(file, bytes);

    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ControlText(opened, "STRengthEdit").toStdString(), "20");
    EXPECT_EQ(ControlText(opened, "WISmodEdit").toStdString(), "5");
    // The rows that follow Strength and Wisdom, and the Cleric's bonus spells and DCs, as saved.
    const ListBox* skills = Control<ListBox>(opened, "SkillsListBox");
    int keyed = 0;
    for (int r = 0; r < skills->ListCount(); ++r) {
        if (skills->Cell(r, 2) == "STR" || skills->Cell(r, 2) == "WIS") {
            ++keyed;
            EXPECT_EQ(skills->Cell(r, 4).toStdString(), "2") << skills->Cell(r, 1).toStdString();
        }
    }
    EXPECT_EQ(keyed, 10);
    const ListBox* spells = Control<ListBox>(opened, "SpellListBox");
    EXPECT_EQ(spells->Cell(1, 3).toStdString(), "1");
    EXPECT_EQ(spells->Cell(1, 5).toStdString(), "");
    EXPECT_EQ(spells->Cell(3, 2).toStdString(), "12");
    ExpectSheetHoldsFile(opened, bytes);
    EXPECT_FALSE(App::ChFileChanged(file, opened));
    ExpectClosesWithoutAsking(opened);
    EXPECT_EQ(TestEnv::ReadFile(file), bytes);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A skill's misc modifier typed into its cell is in the skill's total once Return stores it, with no
// other row chosen: saved then, the sheet opens as it showed, and closes without asking.
TEST_F(CharacterFilesTest, ASkillCellTypedBeforeSavingIsInItsTotalAndOpensAsItShowed)
{
    CharacterW* sheet = NewSheet();
    FillCharacter(sheet);
    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    const int row = sheet->Record().FindRow("SkillsListBox", 1, "Climb");
    ASSERT_GE(row, 0);
    const QString total = NumText(Val(skills->Cell(row, 3)) - Val(skills->Cell(row, 6)) + 5);
    App::BringToFront(sheet);
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, row, 6));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("5"));
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents(); // the list takes the typed text in once the key is handled
    ASSERT_EQ(skills->Cell(row, 6), "5");
    ASSERT_EQ(skills->ListIndex(), row);
    EXPECT_EQ(skills->Cell(row, 3).toStdString(), total.toStdString());

    const QString file = Path("Climber");
    SaveThroughTheMenu(sheet, file);
    const QByteArray saved = TestEnv::ReadFile(file);
    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Control<ListBox>(opened, "SkillsListBox")->Cell(row, 3).toStdString(), total.toStdString());
    ExpectSheetHoldsFile(opened, saved);
    ExpectClosesWithoutAsking(opened);
    EXPECT_EQ(TestEnv::ReadFile(file), saved);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A file whose skill totals are not their rows' sums (saved by a build that left typed ranks out of
// them, or edited by hand) opens showing each row's Ability Mod + Ranks + Misc mod. The Ability Mod
// stays as saved, though Intelligence 14 gives 2 (the file's scores may have been edited too); a
// total that is its sum and a row of empty cells stay as they are; the points used count the ranks
// read, and Save writes the sums.
TEST_F(CharacterFilesTest, SkillTotalsSavedWrongOpenAsTheirRowsSums)
{
    struct Case {
        const char* what;
        const char* saved;
        QStringList shown;
    };
    const Case cases[] = {
        {"ranks left out", ";Appraise;INT;2;2;3;0", {"", "Appraise", "INT", "5", "2", "3", "0"}},
        {"ability mod as saved", ";Forgery;INT;9;4;3;1", {"", "Forgery", "INT", "8", "4", "3", "1"}},
        {"half rank, misc left out", "X;Climb;STR;0;0;2.5;-1", {"X", "Climb", "STR", "1.5", "0", "2.5", "-1"}},
        {"a right total", ";Hide;DEX;3;1;2;0", {"", "Hide", "DEX", "3", "1", "2", "0"}},
        {"empty cells", ";Balance;DEX;;;;", {"", "Balance", "DEX", "", "", "", ""}},
    };
    QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"
                       "<AbilityBases>\r10\r12\r10\r14\r10\r10\r</AbilityBases>\r<SkillsList>\r";
    for (const Case& c : cases)
        bytes += QByteArray(c.saved) + "\r";
    bytes += "</SkillsList>\r";
    const QString file = Path("Totals saved wrong");
    TestEnv::WriteFile(file, bytes);

    CharacterW* sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->INTmodEdit->text(), "2");
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].what);
        EXPECT_EQ(Row(sheet->SkillsListBox, row), cases[row].shown);
    }
    EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), "13");
    SaveThroughTheMenu(sheet, file);
    const QByteArray saved = TestEnv::ReadFile(file);
    for (const char* row : {"\r;Appraise;INT;5;2;3;0\r", "\r;Forgery;INT;8;4;3;1\r", "\rX;Climb;STR;1.5;0;2.5;-1\r",
                            "\r;Hide;DEX;3;1;2;0\r", "\r;Balance;DEX;;;;\r"})
        EXPECT_TRUE(saved.contains(row)) << row;
    ExpectClosesWithoutAsking(sheet);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CharacterFilesTest, OlderLayoutAsksBeforeItsFileIsReplaced)
{
    const QString file = Path("Mira");
    QFile::copy(TestEnv::FixturesFolder() + "/charfile/Mira-3.0.3.txt", file);
    CharacterW* older = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(older, nullptr);
    const struct {
        const char* button;
        bool replace;
    } answers[] = {{"CancelButton", false}, {"OkayButton", true}};
    for (const auto& a : answers) {
        QString asked;
        dialogs->AnswerModal([&](QWidget* w) {
            asked = ControlText(w, "Message");
            EXPECT_EQ(ControlText(w, "OkayButton"), "Replace");
            EXPECT_EQ(ControlText(w, "CancelButton"), "Save As...");
            Control<QPushButton>(w, a.button)->click();
        });
        EXPECT_EQ(App::ConfirmReplaceOlderLayout(older), a.replace) << a.button;
        EXPECT_TRUE(asked.contains("\"Mira\"")) << asked.toStdString();
    }

    // Once saved in the current layout, later saves need no question; neither do tagged files
    // nor new sheets.
    ASSERT_TRUE(App::SaveTaggedCharacterFile(older, Path("Mira tagged")));
    EXPECT_TRUE(App::ConfirmReplaceOlderLayout(older));
    CharacterW* tagged = Keep(App::OpenCharacterFile(Path("Mira tagged")));
    ASSERT_NE(tagged, nullptr);
    EXPECT_TRUE(App::ConfirmReplaceOlderLayout(tagged));
    EXPECT_TRUE(App::ConfirmReplaceOlderLayout(NewSheet()));
}

// The whole road of an older file: opened, changed, closed with "Save"; the user keeps the older
// file by choosing "Save As...", so the character goes to a new file and the old one stays as it was.
TEST_F(CharacterFilesTest, ClosingAnOlderFileWithSaveNeverOverwritesItUnasked)
{
    const QString file = Path("Mira");
    QFile::copy(TestEnv::FixturesFolder() + "/charfile/Mira-3.0.3.txt", file);
    const QByteArray original = TestEnv::ReadFile(file);
    QPointer<CharacterW> sheet = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(sheet, nullptr);
    Type(sheet, "GoldEdit", "250");

    const QString copy = Path("Mira saved");
    dialogs->AnswerModal([](QWidget* w) { Control<QPushButton>(w, "Save")->click(); });
    dialogs->AnswerModal([](QWidget* w) { Control<QPushButton>(w, "CancelButton")->click(); });
    dialogs->AnswerSaveFile(copy);
    sheet->close();
    QApplication::processEvents();

    EXPECT_EQ(TestEnv::ReadFile(file), original);
    const QByteArray saved = TestEnv::ReadFile(copy);
    EXPECT_TRUE(saved.contains("<GoldEdit>\r250\r</GoldEdit>\r"));
    EXPECT_TRUE(saved.contains("<NameEdit>\rMira\r</NameEdit>\r"));
    EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());

    // Reopened from the new file, it holds the change and saves without a question.
    CharacterW* again = Keep(App::OpenCharacterFile(copy));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ControlText(again, "GoldEdit"), "250");
    EXPECT_TRUE(App::ConfirmReplaceOlderLayout(again));
}

TEST_F(CharacterFilesTest, OpenCharacterCommandOpensTheChosenFile)
{
    // File > Open Character, through the shell's hook, into a real sheet shown in front.
    const QString file = Path("Grak");
    QFile::copy(TestEnv::FixturesFolder() + "/charfile/Grak-3.0.8.txt", file);
    for (int time = 0; time < 2; ++time) {
        dialogs->AnswerOpenFile(file);
        App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
        CharacterW* front = CharacterW::FromWindow(App::FrontWindow());
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->CharacterFileName, file);
        EXPECT_TRUE(front->isVisible());
    }
    QList<CharacterW*> opened;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        CharacterW* s = CharacterW::FromWindow(w);
        if (s && s->CharacterFileName == file)
            opened.append(Keep(s));
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(ControlText(opened[0], "NameEdit"), "Grak");
    // Each sheet has a Window-menu entry of its own.
    EXPECT_GE(App::WindowEntry(opened[0]), 0);
    EXPECT_GE(App::WindowEntry(opened[1]), 0);
    EXPECT_NE(App::WindowEntry(opened[0]), App::WindowEntry(opened[1]));
    dialogs->AnswerOpenFile(""); // cancelled: nothing happens
    App::_FileOpenCharacter_Action();
}

TEST_F(CharacterFilesTest, FilesThatCannotBeReadMakeNoSheet)
{
    QDir().mkpath(Path("a folder"));
    TestEnv::WriteFile(Path("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    {
        QFile film(Path("film"));
        ASSERT_TRUE(film.open(QIODevice::WriteOnly));
        ASSERT_TRUE(film.resize(17 * 1024 * 1024)); // far beyond any character
    }
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {Path("no such file"), "The file \"no such file\" was not read: there is no such file."},
        {Path("a folder"), "The file \"a folder\" was not read: it is not a regular file."},
        {Path("picture.png"), "The file \"picture.png\" is not a character file."},
        {Path("film"), QString("The file \"film\" was not read: it is larger than 16 MB, the most a character file may "
                               "hold.")},
    };
    for (const auto& c : cases) {
        const int windows = QApplication::topLevelWidgets().size();
        dialogs->AnswerMessage(c.message);
        EXPECT_EQ(App::OpenCharacterFile(c.file), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows) << c.file.toStdString();
    }
    dialogs->AnswerMessage("The file \"no such file\" was not read: there is no such file.");
    EXPECT_EQ(App::OpenTaggedCharacterFile(Path("no such file")), nullptr);
    EXPECT_EQ(TestEnv::ReadFile(Path("picture.png")).size(), 16);
}

TEST_F(CharacterFilesTest, DamagedFilesOpenAsFarAsTheyGo)
{
    CharacterW* source = NewSheet();
    FillCharacter(source);
    const QByteArray whole = App::TaggedCharacterBytes(source);
    const qsizetype equipment = whole.indexOf("<EquipmentEdit>");
    QByteArray noCloseTag = whole;
    noCloseTag.replace("</TreasureEdit>\r", "");

    const struct {
        const char* name;
        QByteArray bytes;
        QString expectedName;
        bool olderLayout;
    } cases[] = {
        {"empty", QByteArray(), "", true},
        {"truncated", whole.left(equipment + 30), QString::fromUtf8("Ren\u00e9e"), false},
        {"header only", "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r", "", false},
        {"missing close tag", noCloseTag, QString::fromUtf8("Ren\u00e9e"), false},
    };
    for (const auto& c : cases) {
        const QString file = Path(c.name);
        TestEnv::WriteFile(file, c.bytes);
        CharacterW* sheet = Keep(App::OpenCharacterFile(file));
        ASSERT_NE(sheet, nullptr) << c.name;
        EXPECT_EQ(ControlText(sheet, "NameEdit"), c.expectedName) << c.name;
        if (c.olderLayout)
            dialogs->AnswerModal([](QWidget* w) { Control<QPushButton>(w, "CancelButton")->click(); });
        EXPECT_EQ(App::ConfirmReplaceOlderLayout(sheet), !c.olderLayout) << c.name;
        EXPECT_EQ(TestEnv::ReadFile(file), c.bytes) << c.name;
    }
    // The tagged reader takes a file without its header too (the combat manager hands files to it
    // directly); such a file is not known to be a character file, so its first save asks.
    TestEnv::WriteFile(Path("no header"), whole.mid(whole.indexOf("<NameEdit>")));
    CharacterW* headless = Keep(App::OpenTaggedCharacterFile(Path("no header")));
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(ControlText(headless, "TreasureEdit"), QString::fromUtf8("Caf\u00e9 deed"));
    dialogs->AnswerModal([](QWidget* w) { Control<QPushButton>(w, "OkayButton")->click(); });
    EXPECT_TRUE(App::ConfirmReplaceOlderLayout(headless));

    // The treasure block without its close tag runs on to the end of the file, as it must.
    CharacterW* runOn = sheets[sheets.size() - 2];
    EXPECT_TRUE(ControlText(runOn, "TreasureEdit").contains("</RaceandClassInfoEdit>"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CharacterFilesTest, ABlockRepeatedThousandsOfTimesOpensWhole)
{
    // A fuzzing find: 2,000 repeats of the weapon proficiencies, one line each.
    const QString file = Path("repeats");
    ASSERT_TRUE(QFile::copy(TestEnv::FixturesFolder() + "/charfile/findings/charfile-append-x2000", file));
    CharacterW* sheet = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(sheet, nullptr);
    const QStringList lines = ControlText(sheet, "WeaponProfEdit").split(QChar(13));
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_EQ(lines.first(), "line 0");
    EXPECT_EQ(lines.last(), "line 1999");
}

TEST_F(CharacterFilesTest, WhatTheWriterWritesTheReaderOpensAgain)
{
    // A fuzzing find: a description holding a NUL after the first 4 KB opens; the saved file used
    // to carry the NUL into its first 4 KB, and the user could no longer open their character.
    const QString file = Path("odd");
    ASSERT_TRUE(QFile::copy(TestEnv::FixturesFolder() + "/charfile/findings/charfile-nul-after-4k", file));
    CharacterW* sheet = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(sheet, nullptr);
    const QString saved = Path("saved");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, saved));
    const QByteArray bytes = TestEnv::ReadFile(saved);
    EXPECT_FALSE(bytes.contains('\0'));
    CharacterW* again = Keep(App::OpenCharacterFile(saved));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ControlText(again, "DescriptionEdit"), "AB");
    // Opening a file runs the change handling of every field it writes, so the figures of a sheet
    // made from a description alone (abilities 0, modifiers shown 0) are worked out on the first
    // reopening; from then on what the writer writes the reader opens unchanged.
    ASSERT_TRUE(App::SaveTaggedCharacterFile(again, saved));
    CharacterW* third = Keep(App::OpenCharacterFile(saved));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(ControlText(third, "DescriptionEdit"), "AB");
    EXPECT_FALSE(App::ChFileChanged(saved, third));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CharacterFilesTest, AFirstLineOfControlCharactersStaysAnEmptyLineAtEverySave)
{
    // A fuzzing find: an older file whose weapon proficiencies begin with a line that holds only a
    // control character. Saved, that line is written empty; it comes back as an empty first line at
    // every opening, so every save writes the proficiencies alike.
    const QString file = Path("odd");
    ASSERT_TRUE(QFile::copy(TestEnv::FixturesFolder() + "/charfile/findings/charfile-control-only-first-line", file));
    CharacterW* sheet = Keep(App::OpenCharacterFile(file));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(sheet, "WeaponProfEdit").toStdString(), "\x05\ry");
    const QString saved = Path("saved");
    const QByteArray element = "<WeaponProficiencies>\r\ry\r</WeaponProficiencies>\r";
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, saved));
        EXPECT_TRUE(TestEnv::ReadFile(saved).contains(element));
        sheet = Keep(App::OpenCharacterFile(saved));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(ControlText(sheet, "WeaponProfEdit").toStdString(), "\ry");
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(CharacterFilesTest, OpeningUnderABrokenAbilityFormulaTellsTheFailureOnce)
{
    CharacterW* source = NewSheet();
    FillCharacter(source);
    const QString file = Path("Renee");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(source, file));
    // Every ability field's handler fails under this formula; the user opened one file.
    StartupItems::AbilityModFormula = QStringLiteral("(AbilityScore-");
    dialogs->SetMessagesAllowed(true);
    testing::internal::CaptureStderr();
    dialogs->AnswerOpenFile(file);
    App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialogs->messages.size(), 1) << dialogs->messages.join(" | ").toStdString();
    EXPECT_GT(std::count(err.begin(), err.end(), '\n'), 1) << "each failure is written to standard error";
    CharacterW* opened = CharacterW::FromWindow(App::FrontWindow());
    ASSERT_NE(opened, nullptr);
    Keep(opened);
    EXPECT_EQ(ControlText(opened, "NameEdit"), QString::fromUtf8("Ren\u00e9e"));
}

} // namespace

namespace {

// The four race information headings that opening a file shows in bold.
bool IsBoldHeading(const QString& line)
{
    return line == "Vision:" || line == "Racial Enemies:" || line == "Favored Class:" || line == "Languages:";
}

// Every character of `field` is bold exactly where its line is one of the headings, and nothing is
// italic or underlined.
void ExpectHeadingsBoldAndTheRestPlain(const TextArea* field)
{
    int boldLines = 0;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        const bool heading = IsBoldHeading(block.text());
        boldLines += heading ? 1 : 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if ((format.fontWeight() == QFont::Bold) != heading || format.fontItalic() || format.fontUnderline()) {
                ADD_FAILURE() << "line " << block.blockNumber() << " (\"" << block.text().toStdString()
                              << "\") has \"" << it.fragment().text().toStdString() << "\" "
                              << (format.fontWeight() == QFont::Bold ? "bold" : "not bold")
                              << (format.fontItalic() ? ", italic" : "") << (format.fontUnderline() ? ", underlined" : "");
                return;
            }
        }
    }
    EXPECT_GT(boldLines, 0);
}

// `field` holds `lines`, one to a line, and nothing else.
void ExpectLines(const TextArea* field, const QStringList& lines)
{
    const QStringList shown = field->Text().split(QChar(13));
    EXPECT_EQ(shown.size(), lines.size());
    for (qsizetype i = 0; i < std::min(shown.size(), lines.size()); ++i)
        if (shown[i] != lines[i]) {
            ADD_FAILURE() << "line " << i << " reads \"" << shown[i].toStdString() << "\", not \""
                          << lines[i].toStdString() << "\"";
            break;
        }
}

} // namespace

// A race information of thousands of lines, beginning with blank lines, with the four headings
// among text and blank lines (and lines that only look like headings), opens with every line where
// it was, the headings in bold and the rest plain, and saves to the same file, time after time.
TEST_F(CharacterFilesTest, ARaceInformationOfManyLinesOpensInItsStylesAndSavesAlike)
{
    QStringList lines{"", ""};
    const QStringList headings{"Vision:", "Racial Enemies:", "Favored Class:", "Languages:"};
    for (int i = 1; i <= 4000; ++i) {
        if (i % 1000 == 0)
            lines << headings[i / 1000 - 1] << "" << "";
        else if (i % 7 == 0)
            lines << "";
        else if (i % 500 == 0)
            lines << "Vision: " << "languages:";
        else
            lines << QStringLiteral("line %1 of the race").arg(i);
    }
    const QString text = lines.join(QChar(13));
    CharacterW* sheet = NewSheet();
    Type(sheet, "RaceInfoEdit", text);
    const QString file = Path("Many lines");
    SaveThroughTheMenu(sheet, file);
    const QByteArray saved = TestEnv::ReadFile(file);
    ASSERT_TRUE(saved.contains("<KeepBlankFirstLines/>\r<RaceInfoEdit>\r\r\rline 1 of the race\r"));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        CharacterW* opened = OpenThroughTheMenu(file);
        ASSERT_NE(opened, nullptr);
        const auto* field = Control<TextArea>(opened, "RaceInfoEdit");
        ExpectLines(field, lines);
        ExpectHeadingsBoldAndTheRestPlain(field);
        EXPECT_FALSE(App::ChFileChanged(file, opened));
        SaveThroughTheMenu(opened, file);
        EXPECT_EQ(TestEnv::ReadFile(file), saved);
        ExpectClosesWithoutAsking(opened);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Reading a race information of 3,000 lines in five runs of one style (blank lines and text, a
// bold heading, text, another heading, blank lines) changes the field's text once for a run at
// most, not once for every line, and leaves the field's insertion point after the text. The text
// read is no edit to undo, as in the plain fields.
TEST_F(CharacterFilesTest, AStyledTextIsPutInItsFieldARunOfLinesAtATime)
{
    QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"
                       "<KeepBlankFirstLines/>\r<RaceInfoEdit>\r";
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << (i < 10 ? QString() : QStringLiteral("low-light vision %1").arg(i));
    lines << "Vision:";
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("darkvision %1").arg(i);
    lines << "Languages:";
    for (int i = 0; i < 998; ++i)
        lines << QString();
    for (const QString& line : lines)
        bytes += line.toLatin1() + '\r';
    bytes += "</RaceInfoEdit>\r";

    CharacterW* sheet = NewSheet();
    auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
    int changes = 0;
    QObject::connect(field->document(), &QTextDocument::contentsChange, [&changes] { ++changes; });
    CharacterFile::Read(bytes, sheet->Record());
    EXPECT_GE(changes, 1);
    EXPECT_LE(changes, 5);
    ExpectLines(field, lines);
    ExpectHeadingsBoldAndTheRestPlain(field);
    const QTextCursor cursor = field->textCursor();
    EXPECT_FALSE(cursor.hasSelection());
    EXPECT_EQ(cursor.position(), field->document()->characterCount() - 1);
    EXPECT_FALSE(field->document()->isUndoAvailable());
    EXPECT_FALSE(Control<TextArea>(sheet, "DescriptionEdit")->document()->isUndoAvailable());
}

// A race information whose every line is a heading (the four of them, thousands of times, then a
// blank line, a line of text and a heading) opens with each heading in bold on its line and the
// text plain, in one write of the field; saved, it writes the file it came from.
TEST_F(CharacterFilesTest, ARaceInformationOfHeadingsAloneOpensAsOneRunAndSavesAlike)
{
    const QStringList headings{"Vision:", "Racial Enemies:", "Favored Class:", "Languages:"};
    QStringList lines;
    for (int i = 0; i < 4000; ++i)
        lines << headings[i % 4];
    lines << "" << "Low-light vision" << "Vision:";
    const QString file = Path("Headings");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
    QByteArray bytes = TestEnv::ReadFile(file);
    ASSERT_TRUE(bytes.contains("<RaceInfoEdit>\r\r</RaceInfoEdit>\r"));
    bytes.replace("<RaceInfoEdit>\r\r</RaceInfoEdit>\r",
                  "<RaceInfoEdit>\r" + lines.join(QChar(13)).toLatin1() + "\r</RaceInfoEdit>\r");
    TestEnv::WriteFile(file, bytes);

    CharacterW* sheet = NewSheet();
    auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
    int additions = 0;
    QObject::connect(field->document(), &QTextDocument::contentsChange,
                     [&additions](int, int, int added) { additions += added > 0 ? 1 : 0; });
    CharacterFile::Read(bytes, sheet->Record());
    EXPECT_EQ(additions, 1);
    ExpectLines(field, lines);
    ExpectHeadingsBoldAndTheRestPlain(field);

    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    const auto* shown = Control<TextArea>(opened, "RaceInfoEdit");
    ExpectLines(shown, lines);
    ExpectHeadingsBoldAndTheRestPlain(shown);
    EXPECT_FALSE(App::ChFileChanged(file, opened));
    SaveThroughTheMenu(opened, file);
    EXPECT_EQ(TestEnv::ReadFile(file), bytes);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

namespace {

// Each line of `field` as shown: "*" before a line all in bold, "?" before one partly bold, the
// text alone for a line with no bold. A character shows in the weight of its text, or in that of
// what the field's layout lays over it.
QStringList ShownLines(const TextArea* field)
{
    QStringList shown;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        int bold = 0, plain = 0;
        const QList<QTextLayout::FormatRange> over = block.layout()->formats();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            for (int at = fragment.position(); at < fragment.position() + fragment.length(); ++at) {
                int weight = fragment.charFormat().fontWeight();
                for (const QTextLayout::FormatRange& range : over)
                    if (at - block.position() >= range.start && at - block.position() < range.start + range.length &&
                        range.format.hasProperty(QTextFormat::FontWeight))
                        weight = range.format.fontWeight();
                (weight >= QFont::Bold ? bold : plain) += 1;
            }
        }
        shown << (bold > 0 ? plain > 0 ? "?" : "*" : "") + block.text();
    }
    return shown;
}

} // namespace

// A line of the race information edited by the keys shows in the style it opens in after Save: the
// text of a heading selected, deleted and replaced by other text is plain, a heading typed back or
// typed over a line is bold, text typed after a heading makes its line plain.
TEST_F(CharacterFilesTest, RaceInformationShowsAsTypedTheStylesItOpensIn)
{
    struct Case {
        const char* what;
        int line;          // reached by Down from the first line
        bool replace;      // Home, Shift+End and Delete before typing; else End
        const char* typed;
        QStringList shown; // after typing, and again after Save and opening the file
    };
    const Case cases[] = {
        {"a heading replaced by other text", 2, true, "Common, Dwarven",
         {"*Vision:", "Low-light vision", "Common, Dwarven", "Common, Elven"}},
        {"a heading typed back", 2, true, "Languages:",
         {"*Vision:", "Low-light vision", "*Languages:", "Common, Elven"}},
        {"a line replaced by a heading", 1, true, "Racial Enemies:",
         {"*Vision:", "*Racial Enemies:", "*Languages:", "Common, Elven"}},
        {"text typed after a heading", 0, false, " 60 ft.",
         {"Vision: 60 ft.", "Low-light vision", "*Languages:", "Common, Elven"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Path(QStringLiteral("Race info"));
        CharacterW* sheet = OpenSheetWithRaceInformation(QStringLiteral("Race info"));
        ASSERT_NE(sheet, nullptr);
        auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
        ASSERT_EQ(ShownLines(field), (QStringList{"*Vision:", "Low-light vision", "*Languages:", "Common, Elven"}));
        ASSERT_EQ(ClickIntoRaceInformation(sheet), field);

        ListKeys::Key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < c.line; ++i)
            ListKeys::Key(Qt::Key_Down);
        if (c.replace) {
            ListKeys::Key(Qt::Key_Home);
            ListKeys::Key(Qt::Key_End, Qt::ShiftModifier);
            ListKeys::Key(Qt::Key_Delete);
        } else {
            ListKeys::Key(Qt::Key_End);
        }
        ListKeys::Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(ShownLines(field).join(" | ").toStdString(), c.shown.join(" | ").toStdString()) << "as typed";

        SaveThroughTheMenu(sheet, file);
        EXPECT_FALSE(App::ChFileChanged(file, sheet));
        ExpectClosesWithoutAsking(sheet);
        CharacterW* opened = OpenThroughTheMenu(file);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ShownLines(Control<TextArea>(opened, "RaceInfoEdit")).join(" | ").toStdString(),
                  c.shown.join(" | ").toStdString())
            << "opened again";
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

namespace {

// What the race information shows, line by line as ShownLines gives it, differs from what its text
// opens in after Save: a heading in bold, every other line plain.
void ExpectShownAsItOpens(const TextArea* field, const char* after)
{
    QStringList opens;
    for (const QString& line : field->Text().split(QChar(13)))
        opens << (IsBoldHeading(line) ? "*" : "") + line;
    const QStringList shown = ShownLines(field);
    ASSERT_EQ(shown.size(), opens.size()) << after;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] != opens[i]) {
            ADD_FAILURE() << "after " << after << ", line " << i << " shows \"" << shown[i].toStdString()
                          << "\", not \"" << opens[i].toStdString() << "\"";
            return;
        }
}

} // namespace

// A paste of tens of thousands of plain lines into a race information opened from a file, then a heading
// typed on a new last line, text typed after a heading, a heading split by Return and joined again
// by Backspace: every line shows bold exactly when it is a heading, and so after each Undo back to
// the text the file opened with, and after each Redo to the end.
TEST_F(CharacterFilesTest, RaceInformationShowsItsHeadingsThroughAPasteTypingUndoAndRedo)
{
    CharacterW* sheet = OpenSheetWithRaceInformation(QStringLiteral("Race info pasted"));
    ASSERT_NE(sheet, nullptr);
    auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
    const QString opened = field->Text();
    ASSERT_EQ(ClickIntoRaceInformation(sheet), field);

    const QStringList headings{"Vision:", "Racial Enemies:", "Favored Class:", "Languages:"};
    QStringList pasted{""};
    for (int i = 0; i < 30000; ++i)
        pasted << (i % 3 == 0 ? headings[i / 3 % 4] : i % 3 == 1 ? QStringLiteral("line %1").arg(i) : QString());
    QGuiApplication::clipboard()->setText(pasted.join(u'\n'));
    ListKeys::Key(Qt::Key_End, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(field->Text(), opened + pasted.join(QChar(13)));
    ExpectShownAsItOpens(field, "the paste");
    ListKeys::Key(Qt::Key_Return);
    ListKeys::Type("Favored Class:");
    ExpectShownAsItOpens(field, "a heading typed on the last line");
    ListKeys::Key(Qt::Key_Home, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_End);
    ListKeys::Type(" 60 ft.");
    ExpectShownAsItOpens(field, "text typed after a heading");
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        ListKeys::Key(Qt::Key_Right);
    ListKeys::Key(Qt::Key_Return);
    ASSERT_TRUE(field->Text().contains("\rLan\rguages:\r"));
    ExpectShownAsItOpens(field, "a heading split");
    ListKeys::Key(Qt::Key_Backspace);
    ExpectShownAsItOpens(field, "a heading joined again");
    const QString edited = field->Text();

    int undos = 0;
    for (; field->document()->isUndoAvailable() && undos < 100; ++undos) {
        ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsItOpens(field, QStringLiteral("Undo %1").arg(undos + 1).toUtf8().constData());
    }
    EXPECT_EQ(field->Text(), opened);
    EXPECT_GE(undos, 5);
    for (int redos = 0; field->document()->isRedoAvailable() && redos < 100; ++redos) {
        ListKeys::Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ExpectShownAsItOpens(field, QStringLiteral("Redo %1").arg(redos + 1).toUtf8().constData());
    }
    EXPECT_EQ(field->Text(), edited);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A line of the race information shows bold only while it is a heading, whatever line Qt leaves the
// weight laid over a heading on: a heading typed and then joined with the line typed after it, by
// Delete or by Backspace, makes one plain line; the whole text cut, pasted back and both undone
// shows as it opened, and so does text typed after it.
TEST_F(CharacterFilesTest, RaceInformationShowsBoldOnlyItsHeadingsAfterAJoinAndAnUndonePaste)
{
    const auto typeAHeadingAndALine = [] {
        ListKeys::Key(Qt::Key_End, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_Return);
        ListKeys::Type("Vision:");
        ListKeys::Key(Qt::Key_Return);
        ListKeys::Type("abc");
    };
    const auto cutPasteAndUndoBoth = [] {
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_X, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    };
    const QStringList opens{"*Vision:", "Low-light vision", "*Languages:", "Common, Elven"};
    struct Case {
        const char* what;
        std::function<void()> keys;
        QStringList shown;
    };
    const Case cases[] = {
        {"a heading joined with the line after it by Delete",
         [&] {
             typeAHeadingAndALine();
             ListKeys::Key(Qt::Key_Up);
             ListKeys::Key(Qt::Key_End);
             ListKeys::Key(Qt::Key_Delete);
         },
         opens + QStringList{"Vision:abc"}},
        {"a heading joined with the line after it by Backspace",
         [&] {
             typeAHeadingAndALine();
             ListKeys::Key(Qt::Key_Home);
             ListKeys::Key(Qt::Key_Backspace);
         },
         opens + QStringList{"Vision:abc"}},
        {"the whole text cut, pasted back and both undone", cutPasteAndUndoBoth, opens},
        {"text typed after the undone paste",
         [&] {
             cutPasteAndUndoBoth();
             ListKeys::Key(Qt::Key_End, Qt::ControlModifier);
             ListKeys::Type(" and Dwarven");
         },
         {"*Vision:", "Low-light vision", "*Languages:", "Common, Elven and Dwarven"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = OpenSheetWithRaceInformation(QStringLiteral("Race info joined"));
        ASSERT_NE(sheet, nullptr);
        TextArea* field = ClickIntoRaceInformation(sheet);
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(ShownLines(field), opens);
        c.keys();
        EXPECT_EQ(ShownLines(field).join(" | ").toStdString(), c.shown.join(" | ").toStdString());
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A tagged file's own skill rows show their figures as it holds them, though the sheet would work
// out others; the skills the file lacks, added from the skill list, get their figures from the
// sheet's abilities, as does every row of a file without a skill list.
TEST_F(CharacterFilesTest, SkillRowsTheFileLacksAreFiguredAndItsOwnKeepTheirs)
{
    const QByteArray head = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"
                            "<AbilityBases>\r10\r12\r10\r14\r10\r10\r</AbilityBases>\r";
    const QString few = Path("One skill");
    TestEnv::WriteFile(few, head + "<SkillsList>\r;Appraise;INT;7;5;1;1\r</SkillsList>\r");
    const QString none = Path("No skills");
    TestEnv::WriteFile(none, head);

    for (const QString& file : {few, none}) {
        SCOPED_TRACE(file.toStdString());
        CharacterW* sheet = OpenThroughTheMenu(file);
        ASSERT_NE(sheet, nullptr);
        ListBox* skills = sheet->SkillsListBox;
        const int appraise = sheet->Record().FindRow("SkillsListBox", 1, "Appraise");
        const int craft = sheet->Record().FindRow("SkillsListBox", 1, "Craft");
        const int balance = sheet->Record().FindRow("SkillsListBox", 1, "Balance");
        ASSERT_GE(appraise, 0);
        ASSERT_GT(craft, appraise);
        ASSERT_GT(balance, appraise);
        const QString intMod = sheet->INTmodEdit->text();
        const QString dexMod = sheet->DEXmodEdit->text();
        ASSERT_EQ(Val(intMod), 2);
        ASSERT_EQ(Val(dexMod), 1);
        if (file == few)
            EXPECT_EQ(Row(skills, appraise), (QStringList{"", "Appraise", "INT", "7", "5", "1", "1"}));
        else
            EXPECT_EQ(Row(skills, appraise), (QStringList{"", "Appraise", "INT", "2", intMod, "0", "0"}));
        EXPECT_EQ(Row(skills, craft), (QStringList{"", "Craft", "INT", "2", intMod, "0", "0"}));
        EXPECT_EQ(Row(skills, balance), (QStringList{"", "Balance", "DEX", "1", dexMod, "0", "0"}));
        EXPECT_EQ(sheet->SkillPointsUsedEdit->text(), file == few ? "1" : "0");
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A list element of many empty rows opens with every row and saves each of them: rows of empty
// cells as the program writes them (";" between the cells) save to the file they came from, and
// the same rows as empty lines open as as many rows.
TEST_F(CharacterFilesTest, ListsOfManyEmptyRowsKeepEveryRow)
{
    const int blank = 30000;
    const QString file = Path("Empty rows");
    CharacterW* fresh = NewSheet();
    const int skills = fresh->SkillsListBox->ListCount();
    ASSERT_TRUE(App::SaveTaggedCharacterFile(fresh, file));
    const QByteArray base = TestEnv::ReadFile(file);
    ASSERT_TRUE(base.contains("<ConditionalSaveList>\r</ConditionalSaveList>\r"));
    ASSERT_TRUE(base.contains("\r</SkillsList>\r"));
    const auto withRows = [&base](const QByteArray& skillRow, const QByteArray& conditionRow) {
        QByteArray bytes = base;
        bytes.replace("<ConditionalSaveList>\r</ConditionalSaveList>\r",
                      "<ConditionalSaveList>\r" + conditionRow.repeated(blank) + "</ConditionalSaveList>\r");
        bytes.replace("\r</SkillsList>\r", "\r" + skillRow.repeated(blank) + "</SkillsList>\r");
        return bytes;
    };
    const QByteArray asWritten = withRows(";;;;;;\r", ";\r");
    const QByteArray emptyLines = withRows("\r", "\r");

    const std::pair<const char*, QByteArray> files[] = {{"rows of empty cells", asWritten}, {"empty lines", emptyLines}};
    for (const auto& [kind, bytes] : files) {
        SCOPED_TRACE(kind);
        TestEnv::WriteFile(file, bytes);
        CharacterW* sheet = OpenThroughTheMenu(file);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->SkillsListBox->ListCount(), skills + blank);
        EXPECT_EQ(sheet->CondSaveList->ListCount(), blank);
        EXPECT_EQ(sheet->SkillsListBox->RowText(skills + blank - 1), QStringLiteral("\t\t\t\t\t\t"));
        SaveThroughTheMenu(sheet, file);
        EXPECT_EQ(TestEnv::ReadFile(file), asWritten);
        ExpectClosesWithoutAsking(sheet);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A file's lists of thousands of rows (more than the reader hands a list at once) open with every
// row and cell as the file holds them, the spell groups' first rows in bold, and save to the same
// file; the rows reach each list a stretch at a time, not one by one.
TEST_F(CharacterFilesTest, ListsOfManyRowsOpenWholeAStretchAtATime)
{
    QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"
                       "<NameEdit>\rSage\r</NameEdit>\r";
    const int conditions = 5000;
    bytes += "<ConditionalSaveList>\r";
    for (int i = 0; i < conditions; ++i)
        bytes += i % 9 == 0 ? QByteArray("\r") : "vs. fear " + QByteArray::number(i) + ";+" + QByteArray::number(i % 5) + "\r";
    bytes += "</ConditionalSaveList>\r<SkillsList>\r";
    const int skills = 4200;
    for (int i = 0; i < skills; ++i)
        bytes += (i % 3 ? "X;" : ";") + QByteArray("Lore ") + QByteArray::number(i) + ";INT;" + QByteArray::number(i % 4)
                 + ";0;" + QByteArray::number(i % 4) + ";0\r";
    bytes += "</SkillsList>\r<SpellListBox>\r";
    const int spellRows = 4 * 1100;
    for (int i = 0; i < spellRows; ++i) {
        bytes += i % 4 == 0 ? "Wizard " + QByteArray::number(i / 4) + "\r" : QByteArray("\r");
        for (int c = 1; c < 12; ++c)
            bytes += QByteArray::number((i + c) % 10) + "\r";
    }
    bytes += "</SpellListBox>\r";
    const QString file = Path("Many rows");
    TestEnv::WriteFile(file, bytes);

    // Read into a sheet, counting the lists' insertions.
    CharacterW* sheet = NewSheet();
    std::map<QString, int> insertions;
    for (const char* list : {"CondSaveList", "SkillsListBox", "SpellListBox"})
        QObject::connect(Control<ListBox>(sheet, list)->model(), &QAbstractItemModel::rowsInserted,
                         [&insertions, list] { ++insertions[list]; });
    CharacterFile::Read(bytes, sheet->Record());
    EXPECT_EQ(Control<ListBox>(sheet, "CondSaveList")->ListCount(), conditions);
    EXPECT_LE(insertions["CondSaveList"], conditions / 50);
    EXPECT_LE(insertions["SkillsListBox"], skills / 50);
    EXPECT_LE(insertions["SpellListBox"], spellRows / 50);

    // Opened and saved as the user does.
    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    ExpectSheetHoldsFile(opened, bytes);
    auto* spells = Control<ListBox>(opened, "SpellListBox");
    ASSERT_EQ(spells->ListCount(), spellRows);
    for (int r = 0; r < spellRows; ++r)
        EXPECT_EQ(spells->CellBold(r, 0), r % 4 == 0) << "row " << r;
    const QString saved = Path("Many rows saved");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(opened, saved));
    const QByteArray once = TestEnv::ReadFile(saved);
    CharacterW* again = Keep(App::OpenCharacterFile(saved));
    ASSERT_NE(again, nullptr);
    ExpectSheetHoldsFile(again, once);
    ASSERT_TRUE(App::SaveTaggedCharacterFile(again, saved));
    EXPECT_EQ(TestEnv::ReadFile(saved), once);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// ---- What a text field holds is what it saves, worked by the keys ----------------------------------

namespace {

class TextFieldsByKeys : public CharacterFilesTest {
protected:
    void SetUp() override
    {
        CharacterFilesTest::SetUp();
        AppShell::Instance().SetWindowMenuBars(true);
    }

    // Saves a new sheet as `file` with each text element of the fixture `name` in place of its own
    // empty one: a whole file as the writer writes it, with the fixture's texts. Its bytes.
    QByteArray WriteSheetWithTextsOf(const QString& file, const char* name)
    {
        EXPECT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
        QByteArray bytes = TestEnv::ReadFile(file);
        const QList<QByteArray> lines =
            TestEnv::ReadFile(TestEnv::FixturesFolder() + "/charfile/" + name).split('\r');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith('<') || lines[i].startsWith("</"))
                continue;
            const QByteArray open = lines[i], close = "</" + lines[i].mid(1);
            QByteArray element = open + '\r';
            while (++i < lines.size() && lines[i] != close)
                element += lines[i] + '\r';
            element += close + '\r';
            const QByteArray empty = open + "\r\r" + close + '\r';
            EXPECT_TRUE(bytes.contains(empty)) << open.toStdString();
            bytes.replace(empty, element);
        }
        TestEnv::WriteFile(file, bytes);
        return bytes;
    }

    // Closes the active sheet by Ctrl+W, as the user does; the scripted dialogs fail the test on
    // any question. Whether it closed.
    static bool ClosedByCtrlW(CharacterW* sheet)
    {
        QPointer<CharacterW> closing = sheet;
        ListKeys::Key(Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closing.isNull() || !closing->isVisible();
    }
};

} // namespace

// A character file whose texts hold no-break spaces (byte 0xCA, as files made on the Mac hold
// them), in a text set whole, one appended line by line and the styled race information: the sheet
// opened from it holds them, closes by Ctrl+W without a question, and saved by Ctrl+S with nothing
// typed writes its file again byte for byte.
TEST_F(TextFieldsByKeys, NoBreakSpacesInAFileStayAndTheUntouchedSheetClosesUnasked)
{
    const QString file = Path(QStringLiteral("No-break spaces"));
    const QByteArray bytes = WriteSheetWithTextsOf(file, "NoBreakSpaces-texts.txt");
    ASSERT_FALSE(HasFailure());

    CharacterW* sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ExpectSheetHoldsFile(sheet, bytes);
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit").toStdString(), "Tall\u00A0and quiet.\rAnn\u00A0\u00A0Lee");
    EXPECT_EQ(ControlText(sheet, "RaceInfoEdit").toStdString(),
              "Vision:\rLow-light\u00A0vision\rLanguages:\rCommon,\u00A0Elven");
    ASSERT_TRUE(ListKeys::Activate(sheet));
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "opened and closed";

    sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(TestEnv::ReadFile(file).toStdString(), bytes.toStdString());
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A line break typed after a heading in the race information, by any key that breaks a line, or
// pasted, is a line of the field: the heading shows bold at once, as the file opens it. Ctrl+S
// writes the two lines, the sheet closes by Ctrl+W without a question and opens showing the same.
TEST_F(TextFieldsByKeys, ALineBreakAfterAHeadingInTheRaceInformationShowsAsItOpens)
{
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [=] {
            ListKeys::Type(QStringLiteral("Favored Class:"));
            ListKeys::Key(key, modifiers);
            ListKeys::Type(QStringLiteral("Fighter"));
        };
    };
    const auto pasted = [](const QString& lineBreak) {
        return [=] {
            QGuiApplication::clipboard()->setText(QStringLiteral("Favored Class:") + lineBreak + QStringLiteral("Fighter"));
            ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
        };
    };
    const struct {
        const char* what;
        std::function<void()> keys;
    } ways[] = {
        {"Return", keys(Qt::Key_Return, Qt::NoModifier)},
        {"Shift+Return", keys(Qt::Key_Return, Qt::ShiftModifier)},
        {"Shift+Enter on the keypad", keys(Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier)},
        {"a paste with a line separator", pasted(QString(QChar::LineSeparator))},
        {"a paste with CR LF", pasted(QStringLiteral("\r\n"))},
    };
    const QStringList shown{"*Vision:", "Low-light vision", "*Languages:", "Common, Elven", "*Favored Class:", "Fighter"};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const QString file = Path(QStringLiteral("Race info broken"));
        CharacterW* sheet = OpenSheetWithRaceInformation(QStringLiteral("Race info broken"));
        ASSERT_NE(sheet, nullptr);
        TextArea* field = ClickIntoRaceInformation(sheet);
        ASSERT_NE(field, nullptr);
        ListKeys::Key(Qt::Key_End, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_Return);
        way.keys();
        EXPECT_EQ(ShownLines(field).join(" | ").toStdString(), shown.join(" | ").toStdString()) << "as typed";

        ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(TestEnv::ReadFile(file).contains("\rCommon, Elven\rFavored Class:\rFighter\r</RaceInfoEdit>\r"));
        EXPECT_TRUE(ClosedByCtrlW(sheet));
        CharacterW* opened = OpenThroughTheMenu(file);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ShownLines(Control<TextArea>(opened, "RaceInfoEdit")).join(" | ").toStdString(),
                  shown.join(" | ").toStdString())
            << "opened again";
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// ---- What the user gives reaches the file, or the user is told ----------------------------------------

namespace {
// Pastes `text` where the keyboard focus is, by Ctrl+V, as the user does.
void Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
}
} // namespace

// A rules text pasted into the Description holds characters a character file cannot hold. Ctrl+S
// names those with no plain form ("ж", "а", "р", with a word they stand in) before anything is
// written, and not those with one ("×", "½") or that show nothing (a zero-width space, a soft hyphen).
// "Go Back" writes nothing and leaves the text as typed; "Save" writes the plain forms and "?", the
// field shows what the file holds, the sheet closes by Ctrl+W without a question and opens showing
// the same. A character no file holds typed after the save makes the sheet ask at its close.
TEST_F(TextFieldsByKeys, ACharacterTheFileCannotHoldIsNamedBeforeItIsWrittenAndTheFieldShowsWhatOpens)
{
    const QString file = Path(QStringLiteral("Scimitar"));
    ASSERT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
    const QByteArray before = TestEnv::ReadFile(file);
    CharacterW* sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_NE(ClickIntoField(sheet, "DescriptionEdit"), nullptr);
    const QString typed = QString::fromUtf8("Scimitar 18\u201320/\u00D72, \u00BD speed, \u0436\u0430\u0440\rRo\u200Bpe, iron\u00ADwood");
    Paste(typed);
    ASSERT_EQ(ControlText(sheet, "DescriptionEdit").toStdString(), typed.toStdString());

    QString asked;
    const auto answer = [&asked](const char* button) {
        return [&asked, button](QWidget* w) {
            asked = Control<QLabel>(w, "Message")->text();
            QTest::mouseClick(Control<QPushButton>(w, button), Qt::LeftButton);
        };
    };
    dialogs->AnswerModal(answer("CancelButton"));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(QString::fromUtf8("\"\u0436\" (U+0436) in \"\u0436\u0430\u0440\"")))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains(QString::fromUtf8("\"\u0440\" (U+0440)"))) << asked.toStdString();
    for (const char* plain : {"\u00D7", "\u00BD", "\u200B", "\u00AD"})
        EXPECT_FALSE(asked.contains(QString::fromUtf8(plain))) << plain;
    EXPECT_EQ(TestEnv::ReadFile(file), before) << "Go Back writes nothing";
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit").toStdString(), typed.toStdString());

    asked.clear();
    dialogs->AnswerModal(answer("OkayButton"));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(asked.isEmpty());
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("<DescriptionEdit>\rScimitar 18\xD0" "20/x2, 1\xDA" "2 speed, ???\rRope, ironwood\r"))
        << saved.toStdString();
    const std::string shown = "Scimitar 18\u201320/x2, 1\u20442 speed, ???\rRope, ironwood";
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit").toStdString(), shown);
    ExpectSheetHoldsFile(sheet, saved);
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";

    sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit").toStdString(), shown);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_NE(ClickIntoField(sheet, "DescriptionEdit"), nullptr);
    ListKeys::Key(Qt::Key_End, Qt::ControlModifier);
    Paste(QString::fromUtf8("\u00D7"));
    bool closeAsked = false;
    dialogs->AnswerModal([&closeAsked](QWidget* w) {
        closeAsked = true;
        QTest::mouseClick(Control<QPushButton>(w, "DontSave"), Qt::LeftButton);
    });
    EXPECT_TRUE(ClosedByCtrlW(sheet));
    EXPECT_TRUE(closeAsked) << "a character the file would hold otherwise is a change";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A tab in a multi-line text is a tab in the file: a file holding one opens and closes untouched
// without a question, and one pasted into the Equipment is saved as it was pasted. A one-line field
// takes a tab or any line break as a blank.
TEST_F(TextFieldsByKeys, ATabInATextIsATabAndAOneLineFieldTakesEveryBreakAsABlank)
{
    const QString file = Path(QStringLiteral("Tabs"));
    ASSERT_TRUE(App::SaveTaggedCharacterFile(NewSheet(), file));
    QByteArray bytes = TestEnv::ReadFile(file);
    ASSERT_TRUE(bytes.contains("<TreasureEdit>\r\r</TreasureEdit>\r"));
    bytes.replace("<TreasureEdit>\r\r</TreasureEdit>\r", "<TreasureEdit>\rGold\t50 gp\rGems\t2\r</TreasureEdit>\r");
    TestEnv::WriteFile(file, bytes);

    CharacterW* sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(sheet, "TreasureEdit").toStdString(), "Gold\t50 gp\rGems\t2");
    ASSERT_TRUE(ListKeys::Activate(sheet));
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "opened and closed untouched";

    sheet = OpenThroughTheMenu(file);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_NE(ClickIntoField(sheet, "EquipmentEdit"), nullptr);
    Paste(QStringLiteral("Rope\t50 ft.\nTorch\t1 lb."));
    ASSERT_NE(ClickIntoField(sheet, "NameEdit"), nullptr);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    Paste(QString::fromUtf8("Ann\tLee\u2028Mira\u2029Fen\u0085Orr"));
    EXPECT_EQ(ControlText(sheet, "NameEdit").toStdString(), "Ann Lee Mira Fen Orr");
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("<EquipmentEdit>\rRope\t50 ft.\rTorch\t1 lb.\r</EquipmentEdit>\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<NameEdit>\rAnn Lee Mira Fen Orr\r</NameEdit>\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<TreasureEdit>\rGold\t50 gp\rGems\t2\r</TreasureEdit>\r"));
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// ---- A save never changes a figure, and Undo undoes --------------------------------------------------

namespace {
// Every text the sheet shows, by control (and member) and by list cell: the figures and what they
// are worked out from.
std::map<QString, QString> Shown(CharacterW* sheet)
{
    std::map<QString, QString> shown;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        const QString key = w->objectName() + QLatin1Char('#') + QString::number(Controls::IndexOf(w));
        if (auto* list = qobject_cast<ListBox*>(w)) {
            for (int r = 0; r < list->ListCount(); ++r)
                for (int c = 0; c < list->ColumnCount(); ++c)
                    shown[key + QStringLiteral("/%1/%2").arg(r).arg(c)] = list->Cell(r, c);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            shown[key] = edit->text();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            shown[key] = label->text();
        }
    }
    return shown;
}

// The entries of `a` and `b` that differ, one a line.
std::string Differences(const std::map<QString, QString>& a, const std::map<QString, QString>& b)
{
    std::string out;
    for (const auto& [key, text] : a) {
        const auto it = b.find(key);
        if (it == b.end() || it->second != text)
            out += key.toStdString() + ": \"" + text.toStdString() + "\" -> \""
                   + (it == b.end() ? std::string("(none)") : it->second.toStdString()) + "\"\n";
    }
    return out;
}

int RowNamed(ListBox* list, const QString& name)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 1) == name)
            return r;
    return -1;
}
} // namespace

// Numbers typed and pasted with characters a file holds in a plain form: "2½" as Appraise's ranks,
// "−2" as DEX's adjust, "10²" as a skill's misc mod, a thin space in STR, and "1", a zero-width
// space, "4" as CON (named at the save, for it shows nothing but keeps two digits apart), and WIS
// typed in full-width digits, as an East Asian input method types them ("１２"). Each reads
// as the number the file will hold from the first moment: Ctrl+S changes no figure the sheet shows,
// the file holds the texts as the fields then show them, File > Open shows every figure again, and
// the sheet closes by Ctrl+W without a question.
TEST_F(TextFieldsByKeys, APlainFormNeverChangesAFigure)
{
    const QString file = Path(QStringLiteral("Plain numbers"));
    CharacterW* sheet = OpenNewSheetSavedAs(file);
    ASSERT_NE(sheet, nullptr);

    const auto pasteInto = [&](const char* field, const char* text) {
        ASSERT_NE(ClickIntoField(sheet, field), nullptr) << field;
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        Paste(QString::fromUtf8(text));
    };
    pasteInto("DEXbaseEdit", "14");
    pasteInto("DEXadjustEdit", "\u22122");
    pasteInto("STRbaseEdit", "1\u20092");
    pasteInto("CONbaseEdit", "1\u200B4");
    ASSERT_NE(ClickIntoField(sheet, "INTbaseEdit"), nullptr);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QStringLiteral("16"));
    EXPECT_EQ(ControlText(sheet, "DEXerityEdit"), QStringLiteral("12")) << "14 and a minus sign's 2";
    ASSERT_NE(ClickIntoField(sheet, "WISbaseEdit"), nullptr);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QString::fromUtf8("\uFF11\uFF12"));
    EXPECT_EQ(ControlText(sheet, "WISdomEdit"), QStringLiteral("12"));

    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    const int appraise = RowNamed(skills, QStringLiteral("Appraise"));
    const int balance = RowNamed(skills, QStringLiteral("Balance"));
    ASSERT_GE(appraise, 0);
    ASSERT_GE(balance, 0);
    ASSERT_NE(ClickIntoField(sheet, "SkillsListBox"), nullptr);
    ASSERT_TRUE(ListKeys::ToCell(skills, appraise, 5));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Type(QString::fromUtf8("2\u00BD"));
    ListKeys::Key(Qt::Key_Return);
    ASSERT_TRUE(ListKeys::ToCell(skills, balance, 6));
    ListKeys::Key(Qt::Key_F2);
    Paste(QString::fromUtf8("10\u00B2"));
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2\u00BD"));
    EXPECT_EQ(skills->Cell(appraise, 3), QStringLiteral("5.5")) << "2\u00BD ranks and INT's 3";

    const std::map<QString, QString> before = Shown(sheet);
    QString asked;
    dialogs->AnswerModal([&asked](QWidget* w) {
        asked = Control<QLabel>(w, "Message")->text();
        QTest::mouseClick(Control<QPushButton>(w, "OkayButton"), Qt::LeftButton);
    });
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(QStringLiteral("(U+200B) in \"1\u200B4\""))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("U+2212"))) << asked.toStdString();
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("<AbilityBases>\r1 2\r14\r1?4\r16\r12\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<AbilityAdjustments>\r0\r-2\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(";Appraise;INT;5.5;3;2 1\xDA" "2;")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(";10^2\r")) << saved.toStdString();

    // The fields show what the file holds, and every figure is as it was.
    std::map<QString, QString> expected = before;
    expected[QStringLiteral("DEXadjustEdit#-1")] = QStringLiteral("-2");
    expected[QStringLiteral("STRbaseEdit#-1")] = QStringLiteral("1 2");
    expected[QStringLiteral("CONbaseEdit#-1")] = QStringLiteral("1?4");
    expected[QStringLiteral("WISbaseEdit#-1")] = QStringLiteral("12");
    expected[QStringLiteral("SkillsListBox#-1/%1/5").arg(appraise)] = QString::fromUtf8("2 1\u20442");
    expected[QStringLiteral("SkillsListBox#-1/%1/6").arg(balance)] = QStringLiteral("10^2");
    const std::map<QString, QString> after = Shown(sheet);
    EXPECT_EQ(Differences(expected, after), "") << "after the save";
    ExpectSheetHoldsFile(sheet, saved);
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";

    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    const std::map<QString, QString> reopened = Shown(opened);
    for (const char* figure : {"DEXerityEdit#-1", "DEXmodEdit#-1", "STRengthEdit#-1", "CONstitutionEdit#-1", "WISdomEdit#-1"})
        EXPECT_EQ(reopened.at(QString::fromLatin1(figure)), after.at(QString::fromLatin1(figure))) << figure;
    EXPECT_EQ(Control<ListBox>(opened, "SkillsListBox")->Cell(appraise, 3), QStringLiteral("5.5"));
    EXPECT_EQ(Control<ListBox>(opened, "SkillsListBox")->Cell(balance, 3), after.at(QStringLiteral("SkillsListBox#-1/%1/3").arg(balance)));
    EXPECT_EQ(ControlText(opened, "SkillPointsUsedEdit"), after.at(QStringLiteral("SkillPointsUsedEdit#-1")));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A cross-class skill may hold a half rank, and a half rank on it costs one point. "½" typed into
// Appraise's Ranks and "1½" pasted into Craft's, each marked "X" by the keys, read 0.5 and 1.5 as
// "0.5" and "1.5" do: Skill Mod 0.5 and 1.5 (INT's modifier is 0), Skill Pts. Used 1, then 4. Ctrl+S
// writes them as the file holds them ("1⁄2", "1 1⁄2") and changes no figure; File > Open shows the
// same, and "+" on each keeps its half.
TEST_F(TextFieldsByKeys, AFractionOfARankReadsAsItsValueBeforeAndAfterTheSave)
{
    const QString file = Path(QStringLiteral("Half ranks"));
    CharacterW* sheet = OpenNewSheetSavedAs(file);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(ClickIntoField(sheet, "INTbaseEdit"), nullptr);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QStringLiteral("10"));
    ASSERT_EQ(ControlText(sheet, "INTmodEdit"), QStringLiteral("0"));

    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    const int appraise = RowNamed(skills, QStringLiteral("Appraise"));
    const int craft = RowNamed(skills, QStringLiteral("Craft"));
    ASSERT_GE(appraise, 0);
    ASSERT_GE(craft, 0);
    ASSERT_NE(ClickIntoField(sheet, "SkillsListBox"), nullptr);
    // The row marked "X", Tab on to its Ranks, the ranks typed or pasted there, Return.
    const auto crossClassRanks = [&](int row, const QString& ranks, bool paste) {
        ASSERT_TRUE(ListKeys::ToCell(skills, row, 0));
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("X"));
        ListKeys::Key(Qt::Key_Tab);
        ASSERT_EQ(skills->currentIndex().column(), 5);
        if (paste)
            Paste(ranks);
        else
            ListKeys::Type(ranks);
        ListKeys::Key(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(skills->Cell(row, 5), ranks);
    };
    ASSERT_NO_FATAL_FAILURE(crossClassRanks(appraise, QString::fromUtf8("\u00BD"), false));
    EXPECT_EQ(skills->Cell(appraise, 3), QStringLiteral("0.5"));
    EXPECT_EQ(ControlText(sheet, "SkillPointsUsedEdit"), QStringLiteral("1")) << "a half cross-class rank costs one point";
    ASSERT_NO_FATAL_FAILURE(crossClassRanks(craft, QString::fromUtf8("1\u00BD"), true));
    EXPECT_EQ(skills->Cell(craft, 3), QStringLiteral("1.5"));
    EXPECT_EQ(ControlText(sheet, "SkillPointsUsedEdit"), QStringLiteral("4"));

    const std::map<QString, QString> before = Shown(sheet);
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("X;Appraise;INT;0.5;0;1\xDA" "2;0")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("X;Craft;INT;1.5;0;1 1\xDA" "2;0")) << saved.toStdString();
    std::map<QString, QString> expected = before;
    expected[QStringLiteral("SkillsListBox#-1/%1/5").arg(appraise)] = QString::fromUtf8("1\u20442");
    expected[QStringLiteral("SkillsListBox#-1/%1/5").arg(craft)] = QString::fromUtf8("1 1\u20442");
    EXPECT_EQ(Differences(expected, Shown(sheet)), "") << "after the save";
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";

    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(ListKeys::Activate(opened));
    EXPECT_EQ(Differences(expected, Shown(opened)), "") << "opened from its file";

    // "+" on each row, chosen by a click on its name: the half stays.
    skills = Control<ListBox>(opened, "SkillsListBox");
    ASSERT_NE(ClickIntoField(opened, "SkillsListBox"), nullptr);
    struct Up { int row; const char* ranks; const char* used; };
    for (const Up& up : {Up{appraise, "1.5", "6"}, Up{craft, "2.5", "8"}}) {
        const QRect name = skills->visualRect(skills->model()->index(up.row, 1));
        ASSERT_TRUE(skills->viewport()->rect().contains(name.center()));
        QTest::mouseClick(skills->viewport(), Qt::LeftButton, {}, name.center());
        ASSERT_EQ(skills->ListIndex(), up.row);
        QTest::mouseClick(Control<QPushButton>(opened, "RanksUpButton"), Qt::LeftButton);
        EXPECT_EQ(skills->Cell(up.row, 5), QLatin1String(up.ranks));
        EXPECT_EQ(skills->Cell(up.row, 3), QLatin1String(up.ranks));
        EXPECT_EQ(ControlText(opened, "SkillPointsUsedEdit"), QLatin1String(up.used));
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Numbers pasted from a web page, whose blanks are no-break spaces (U+00A0, the narrow U+202F, the
// figure space U+2007), read as with an ordinary blank, before a number and between a whole number
// and its fraction: "14" after a no-break space as STR's base is 14, "−2" after a figure space as
// DEX's adjust -2, "12" after a narrow one as INT's base 12, and "2 ½" with a no-break space as
// Appraise's cross-class ranks is 2.5 (Skill Mod 3.5 with INT's 1), "1 ½" with a narrow one as
// Craft's 1.5. Ctrl+S writes each blank as the file holds one (a no-break space) and changes no
// figure; File > Open shows the same.
TEST_F(TextFieldsByKeys, ANoBreakSpaceInAPastedNumberIsABlank)
{
    const QString file = Path(QStringLiteral("No-break numbers"));
    CharacterW* sheet = OpenNewSheetSavedAs(file);
    ASSERT_NE(sheet, nullptr);

    struct Pasted { const char* field; const char* text; const char* figure; const char* value; };
    const Pasted abilities[] = {
        {"STRbaseEdit", "\u00A014", "STRengthEdit", "14"},
        {"DEXbaseEdit", "14", "DEXerityEdit", "14"},
        {"DEXadjustEdit", "\u2007\u22122", "DEXerityEdit", "12"},
        {"INTbaseEdit", "\u202F12", "INTmodEdit", "1"},
    };
    for (const Pasted& p : abilities) {
        SCOPED_TRACE(p.field);
        ASSERT_NE(ClickIntoField(sheet, p.field), nullptr);
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        Paste(QString::fromUtf8(p.text));
        ASSERT_EQ(ControlText(sheet, p.field), QString::fromUtf8(p.text));
        EXPECT_EQ(ControlText(sheet, p.figure), QLatin1String(p.value));
    }

    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    struct Ranks { const char* skill; const char* ranks; const char* mod; const char* used; };
    const Ranks ranks[] = {
        {"Appraise", "2\u00A0\u00BD", "3.5", "5"},
        {"Craft", "1\u202F\u00BD", "2.5", "8"},
    };
    ASSERT_NE(ClickIntoField(sheet, "SkillsListBox"), nullptr);
    for (const Ranks& r : ranks) {
        SCOPED_TRACE(r.skill);
        const int row = RowNamed(skills, QLatin1String(r.skill));
        ASSERT_GE(row, 0);
        // The row marked "X", Tab on to its Ranks, the ranks pasted there, Return.
        ASSERT_TRUE(ListKeys::ToCell(skills, row, 0));
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("X"));
        ListKeys::Key(Qt::Key_Tab);
        ASSERT_EQ(skills->currentIndex().column(), 5);
        Paste(QString::fromUtf8(r.ranks));
        ListKeys::Key(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(skills->Cell(row, 5), QString::fromUtf8(r.ranks));
        EXPECT_EQ(skills->Cell(row, 3), QLatin1String(r.mod));
        EXPECT_EQ(ControlText(sheet, "SkillPointsUsedEdit"), QLatin1String(r.used));
    }

    const std::map<QString, QString> before = Shown(sheet);
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = TestEnv::ReadFile(file);
    EXPECT_TRUE(saved.contains("<AbilityBases>\r\xCA" "14\r14\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<AbilityAdjustments>\r0\r\xCA-2\r")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("X;Appraise;INT;3.5;1;2\xCA" "1\xDA" "2;0")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("X;Craft;INT;2.5;1;1\xCA" "1\xDA" "2;0")) << saved.toStdString();
    std::map<QString, QString> expected = before;
    expected[QStringLiteral("DEXadjustEdit#-1")] = QString::fromUtf8("\u00A0-2");
    expected[QStringLiteral("INTbaseEdit#-1")] = QString::fromUtf8("\u00A012");
    expected[QStringLiteral("SkillsListBox#-1/%1/5").arg(RowNamed(skills, QStringLiteral("Appraise")))] =
        QString::fromUtf8("2\u00A01\u20442");
    expected[QStringLiteral("SkillsListBox#-1/%1/5").arg(RowNamed(skills, QStringLiteral("Craft")))] =
        QString::fromUtf8("1\u00A01\u20442");
    EXPECT_EQ(Differences(expected, Shown(sheet)), "") << "after the save";
    EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";

    CharacterW* opened = OpenThroughTheMenu(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Differences(expected, Shown(opened)), "") << "opened from its file";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A paste into a one-line field or a list cell is one step that Ctrl+Z takes back, whatever it held
// (a row copied from a spreadsheet: tabs and a line break), and what was typed before it can still be
// undone. A save that puts a field's plain form back is one more step: Ctrl+Z gives the field back as
// typed, and once more what it held before.
TEST_F(TextFieldsByKeys, UndoTakesBackAPasteAndThePutBackEachAsAStep)
{
    const QString file = Path(QStringLiteral("Undo"));
    CharacterW* sheet = OpenNewSheetSavedAs(file);
    ASSERT_NE(sheet, nullptr);

    ASSERT_NE(ClickIntoField(sheet, "NameEdit"), nullptr);
    ListKeys::Type(QStringLiteral("Ann "));
    Paste(QStringLiteral("Lee\tMira\r\nFen"));
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QStringLiteral("Ann Lee Mira Fen"));
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QStringLiteral("Ann ")) << "the paste taken back";
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QString()) << "and the typing before it";

    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    const int appraise = RowNamed(skills, QStringLiteral("Appraise"));
    ASSERT_GE(appraise, 0);
    ASSERT_NE(ClickIntoField(sheet, "SkillsListBox"), nullptr);
    ASSERT_TRUE(ListKeys::ToCell(skills, appraise, 6));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Key(Qt::Key_Delete);
    ListKeys::Type(QStringLiteral("1"));
    Paste(QStringLiteral("\t2\n"));
    EXPECT_EQ(ListKeys::EditorText(skills), QStringLiteral("1 2"));
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ListKeys::EditorText(skills), QStringLiteral("1")) << "the paste taken back in the cell";
    ListKeys::Key(Qt::Key_Escape);

    ASSERT_NE(ClickIntoField(sheet, "NameEdit"), nullptr);
    ListKeys::Type(QString::fromUtf8("Ann \u00BD"));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(TestEnv::ReadFile(file).contains("<NameEdit>\rAnn 1\xDA" "2\r"));
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QString::fromUtf8("Ann 1\u20442"));
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QString::fromUtf8("Ann \u00BD")) << "the put-back taken back";
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "NameEdit"), QString()) << "and the typing before it";

    ASSERT_NE(ClickIntoField(sheet, "DescriptionEdit"), nullptr);
    ListKeys::Type(QString::fromUtf8("\u00BD speed"));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit"), QString::fromUtf8("1\u20442 speed"));
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ControlText(sheet, "DescriptionEdit"), QString::fromUtf8("\u00BD speed")) << "the put-back taken back";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// ---- A cell the program writes meets its file's rule, or the save names it -----------------------

namespace {
// Clicks `row` of `list` (its name column) as the user does, the list's tab shown first.
void ClickRow(CharacterW* sheet, ListBox* list, int row)
{
    auto* tabs = Control<QTabWidget>(sheet, "TabPanel1");
    QWidget* page = list;
    while (page && tabs->indexOf(page) < 0)
        page = page->parentWidget();
    if (page)
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    const QModelIndex cell = list->model()->index(row, 1);
    list->scrollTo(cell);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
}

// Answers the next question by `button` and keeps its text in `asked`.
std::function<void(QWidget*)> Answer(QString& asked, const char* button)
{
    return [&asked, button](QWidget* w) {
        asked = Control<QLabel>(w, "Message")->text();
        QTest::mouseClick(Control<QPushButton>(w, button), Qt::LeftButton);
    };
}
} // namespace

// "4;2" typed into the class skills' Max Ranks, or "4", a Greek question mark (whose plain form is
// ";") and "2" pasted there, then Appraise clicked and MAX: the Ranks cell holds it as the field
// does. Ctrl+S asks before it writes, naming the character in Appraise's Ranks and what the file
// holds in its place; Go Back writes nothing. Save writes "4,2", the cell shows "4,2", the sheet
// closes by Ctrl+W unasked and File > Open shows "4,2".
TEST_F(TextFieldsByKeys, AProgramsSeparatorInACellIsNamedBeforeTheSaveWritesItsStandIn)
{
    const struct {
        const char* what;
        QString text;   // put into Max Ranks
        bool pasted;    // by Ctrl+V, else typed
        QString named;  // as the question names it
    } cases[] = {
        {"a semicolon typed", QStringLiteral("4;2"), false, QStringLiteral("\";\" (U+003B)")},
        {"a Greek question mark pasted", QString::fromUtf8("4\u037E2"), true, QString::fromUtf8("\"\u037E\" (U+037E)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Path(QStringLiteral("Max ranks"));
        CharacterW* sheet = OpenNewSheetSavedAs(file);
        ASSERT_NE(sheet, nullptr);
        const QByteArray before = TestEnv::ReadFile(file);
        auto* skills = Control<ListBox>(sheet, "SkillsListBox");
        const int appraise = RowNamed(skills, QStringLiteral("Appraise"));
        ASSERT_GE(appraise, 0);
        ASSERT_NE(skills->Cell(appraise, 0), QStringLiteral("X")) << "a class skill's maximum";

        ASSERT_NE(ClickIntoField(sheet, "MaxRanksMainEdit"), nullptr);
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        if (c.pasted)
            Paste(c.text);
        else
            ListKeys::Type(c.text);
        ASSERT_EQ(ControlText(sheet, "MaxRanksMainEdit"), c.text);
        ClickRow(sheet, skills, appraise);
        ASSERT_EQ(skills->ListIndex(), appraise);
        QTest::mouseClick(Control<QPushButton>(sheet, "MaxRanksButton"), Qt::LeftButton);
        ASSERT_EQ(skills->Cell(appraise, 5), c.text);

        QString asked;
        dialogs->AnswerModal(Answer(asked, "CancelButton"));
        ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(asked.contains(c.named + QStringLiteral(" in Appraise's Ranks would be saved as \",\": \"4,2\"")))
            << asked.toStdString();
        EXPECT_EQ(TestEnv::ReadFile(file), before) << "Go Back writes nothing";
        EXPECT_EQ(skills->Cell(appraise, 5), c.text);

        asked.clear();
        dialogs->AnswerModal(Answer(asked, "OkayButton"));
        ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(asked.isEmpty());
        const QByteArray saved = TestEnv::ReadFile(file);
        EXPECT_TRUE(saved.contains(";Appraise;INT;") && saved.contains(";4,2;")) << saved.toStdString();
        EXPECT_EQ(skills->Cell(appraise, 5), QStringLiteral("4,2")) << "the cell shows what the file holds";
        ExpectSheetHoldsFile(sheet, saved);
        EXPECT_TRUE(ClosedByCtrlW(sheet)) << "saved and closed";

        CharacterW* opened = OpenThroughTheMenu(file);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(Control<ListBox>(opened, "SkillsListBox")->Cell(appraise, 5), QStringLiteral("4,2"));
        ASSERT_TRUE(ListKeys::Activate(opened));
        EXPECT_TRUE(ClosedByCtrlW(opened));
        EXPECT_TRUE(dialogs->messages.isEmpty());
    }
}

// "2½" typed into Appraise's Ranks (a click, F2, the keys, Return): Ctrl+S puts "2 1⁄2" back, as the
// file holds it, and Ctrl+Z with the list still holding the keys (and Edit > Undo as well) takes
// the put-back back, as in a field: "2½" again, the figures as they were, and the sheet changed
// (Ctrl+W asks). A change of the list after the put-back leaves nothing for Undo to take back.
TEST_F(TextFieldsByKeys, UndoTakesBackTheCellsASavePutBack)
{
    const QString file = Path(QStringLiteral("Put back"));
    CharacterW* sheet = OpenNewSheetSavedAs(file);
    ASSERT_NE(sheet, nullptr);
    auto* skills = Control<ListBox>(sheet, "SkillsListBox");
    const int appraise = RowNamed(skills, QStringLiteral("Appraise"));
    ASSERT_GE(appraise, 0);
    const auto typeRanks = [&](const QString& text) {
        ClickRow(sheet, skills, appraise);
        ASSERT_TRUE(ListKeys::ToCell(skills, appraise, 5));
        ListKeys::Key(Qt::Key_F2);
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Type(text);
        ListKeys::Key(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(skills->Cell(appraise, 5), text);
    };
    const auto undo = {
        std::pair<const char*, std::function<void()>>{"Ctrl+Z", [] { ListKeys::Key(Qt::Key_Z, Qt::ControlModifier); }},
        std::pair<const char*, std::function<void()>>{"Edit > Undo",
                                                       [] { MenuByHand::ChooseByKeys(App::MenuItem(MenuItemId::EditUndo)); }},
    };
    for (const auto& [how, takeBack] : undo) {
        SCOPED_TRACE(how);
        ASSERT_NO_FATAL_FAILURE(typeRanks(QString::fromUtf8("2\u00BD")));
        const QString mod = skills->Cell(appraise, 3);
        const QString used = ControlText(sheet, "SkillPointsUsedEdit");
        ASSERT_EQ(QApplication::focusWidget(), skills);
        ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(TestEnv::ReadFile(file).contains(";Appraise;INT;"));
        EXPECT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2 1\u20442"));
        EXPECT_EQ(QApplication::focusWidget(), skills);

        takeBack();
        EXPECT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2\u00BD")) << "the put-back taken back";
        EXPECT_EQ(skills->Cell(appraise, 3), mod);
        EXPECT_EQ(ControlText(sheet, "SkillPointsUsedEdit"), used);
        EXPECT_TRUE(App::ChFileChanged(file, sheet)) << "a change since the save";
        ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2\u00BD")) << "one step, taken once";
    }

    // Saved again, then a change of the list (the "+" button on another row): nothing to take back.
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2 1\u20442"));
    ClickRow(sheet, skills, appraise + 1);
    QTest::mouseClick(Control<QPushButton>(sheet, "RanksUpButton"), Qt::LeftButton);
    ClickRow(sheet, skills, appraise);
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2 1\u20442"));

    // Taken back after the last save, the sheet shows what its file holds otherwise: Ctrl+W asks.
    ASSERT_NO_FATAL_FAILURE(typeRanks(QString::fromUtf8("2\u00BD")));
    ListKeys::Key(Qt::Key_S, Qt::ControlModifier);
    ListKeys::Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(skills->Cell(appraise, 5), QString::fromUtf8("2\u00BD"));
    bool closeAsked = false;
    dialogs->AnswerModal([&closeAsked](QWidget* w) {
        closeAsked = true;
        QTest::mouseClick(Control<QPushButton>(w, "DontSave"), Qt::LeftButton);
    });
    EXPECT_TRUE(ClosedByCtrlW(sheet));
    EXPECT_TRUE(closeAsked) << "the sheet shows a character its file holds otherwise";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}
