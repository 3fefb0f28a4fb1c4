/*
 * Runs the window that edits one race rules file: it fills the controls from a file, suggests
 * values that follow from size and creature type, and hands the record to RaceFile for writing.
 * Fixed tables name the controls and tie them to handlers; the constructor builds, binds, sets up
 * and connects them in that order. A change of size or race type runs the Adjust methods, which
 * work only while SizeSuggestCheck is ticked and read the creature class file through
 * CreatureClassFile. An Action object spans each such change, so that a missing class file is
 * reported once however many suggestions look for it.
 */
#include "editors/raceeditor/CustomRaceWindow.h"

#include "core/Orlek.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "editors/common/EditorFiles.h"
#include "editors/raceeditor/CustomRaceWindow_Tables.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RaceFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/SkillList.h"
#include "shell/WindowFactory.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

OAK_REGISTER_WINDOW(CustomRaceWindow)

namespace {
using namespace ControlTable;
using W = CustomRaceWindow;
using RaceFile::Names::Abilities;

// Minimum and maximum equal the design size, so the window cannot be resized and the control
// positions need no anchoring.
const ToolWindow::Frame kFrame = {
    .title = "Custom Race",
    .design = {745, 477},
    .minimum = {745, 477},
    .maximum = {745, 477},
    .usualSize = 11,
    .placement = ToolWindow::Placement::AtTop,
    .ownMenuEntry = true,
};

// What the shared editor base needs to know about race files. The control names here are looked up
// as text, so they must match the names in the control table.
const RulesEditorWindow::Editor kEditor = {
    .file = {RulesFile::Kind::Race, "A Race File named ", MenuList::kRaceList},
    .saveQuestion = "Do you wish to save this Race File?",
    .invalidQuestion = "This is not a VALID race file. Click Save to return to the file to make changes.",
    .invalidFile = "Invalid Race File",
    .nameEdit = "RaceNameEdit",
    .saveButton = "SaveRaceButton",
    .saveHint = "SaveMessageTxt",
    .lists = &RaceFile::ListSeparatorTable,
};

// What "Enable" on the random powers tab switches on and off.
constexpr const char* kPowerControls[] = {"RNDpowerArrows", "RNDpowersListEdit", "RNDpowersPerLevelList",
                                          "ChoosePowers",   "LoadRNDpowers",     "ResetRNDpowers",
                                          "RNDpowerListCopy"};

// A count of the first tab steps down only while it is above 0.
constexpr StepRule kCount = Steps::kDownWhileAboveZero;

// The skill adjustments, rebuilt over the skill list's active skills.
void ReadSkillAdjustments(ControlRecord& record, const QStringList& lines)
{
    // The names are fetched at the moment of loading, so the rows follow the skills active then
    // and not those of when the window opened.
    RaceFile::ReadSkillAdjustments(record, lines, CustomRaceWindow::SkillNames());
}

// The Load buttons that fill one group each from any file picked. A size loaded suggests its
// adjustments, which stay (no reader runs after it).
constexpr RulesEditorWindow::SectionLoad kSectionLoads[] = {
    {"LoadSAbutton", &RaceFile::ReadSpecialAbilities},
    {"LoadFeatsButton", &RaceFile::ReadFeats},
    {"LoadSkillAdjust", &ReadSkillAdjustments},
    {"LoadSkillPointsEtcButton", &RaceFile::ReadSkillPointsBFeat},
    {"LoadSaveBonuses", &RaceFile::ReadSavingThrowBonuses},
    {"LoadConditional", &RaceFile::ReadConditionalSaveBonuses},
    {"LoadRaceInfoButton", &RaceFile::ReadRemainingTab2Items},
    {"LoadSizeButton", &RaceFile::ReadRaceSize},
    {"LoadMovementListButton", &RaceFile::ReadMovementList},
    {"LoadNaturalArAC", &RaceFile::ReadNaturalArmorHPAdj},
    {"LoadAbilityAdj", &RaceFile::ReadAbilityAdjustments},
    {"LoadNaturalAttacks", &RaceFile::ReadNaturalAttackList},
    {"LoadSLAbutton", &RaceFile::ReadSpellLevelAdjustment},
    {"LoadFavoredClassButton", &RaceFile::ReadFavoredClass},
    {"LoadSpellListButton", &RaceFile::ReadSpellList},
    {"LoadHeightandWeight", &RaceFile::ReadMinMaxHeightWeight},
    {"LoadRNDpowers", &RaceFile::ReadRNDpowers},
};

// Why the height and weight fields refuse a character.
constexpr const char* kDigitsOnly = "it takes digits only";

// Controls are matched by name. The five attack fields that AddNaturalAttack requires share one
// handler, while NAttackSpecialEdit has none because it may stay empty; likewise HeightInchesEdit
// has no text handler, since CheckSaveStatus does not look at it.
constexpr Handler<W> kHandlers[] = {
    OnText("RaceNameEdit", &W::RaceNameEdit_TextChange, ShowsOnly),
    OnClick("LoadRaceButton", &W::LoadRaceButton_Action),
    OnTabChange("TabPanel1", &W::TabPanel1_Change),
    OnSort("SkillAdjustmentList", &W::SkillAdjustmentList_SortColumn),
    StepField("SkillPt1Arrow", "BonusSkillPointsL1", kCount),
    StepField("SkillPt2Arrow", "BonusSkillPointsL2", kCount),
    StepField("BonusFeatArrow", "BonusFeats", kCount),
    StepField("NaturalArmorArrows", "NaturalArmorEdit", Steps::kWhole),
    StepField("MiscACadjustmentArrows", "MiscACadjustmentEdit", Steps::kWhole),
    OnArrows("SaveBonusesArrows", &W::SaveBonusesArrows_Action),
    StepCell("ArrowsSkillAdj", "SkillAdjustmentList", RaceFile::kSkillAdjustment, Steps::kWhole),
    StepCell("CondSaveBonusesArrows", "CondSaveBonusesList", 1, Steps::kWhole),
    StepCell("AbilityAdjArrows", "AbilityAdjustmentList", 1, Steps::kWhole),
    StepCell("SpellLevelAdjArrows", "SpellLevelAdjList", 1, Steps::kWhole),
    StepCell("RNDpowerArrows", "RNDpowersPerLevelList", 1, kCount),
    OnArrows("LittleArrows1", &W::LittleArrows1_Action),
    OnChange("SizeMenu", &W::SizeMenu_Change),
    OnChange("RaceTypeMenu", &W::RaceTypeMenu_Change),
    OnChange("SuggestAttackMenu", &W::SuggestAttackMenu_Change),
    OnChange("NaturalArmorMenu", &W::NaturalArmorMenu_Change),
    OnText("NAttackNameEdit", &W::NAttackEdit_TextChange, ShowsOnly),
    OnText("NAttackDamageEdit", &W::NAttackEdit_TextChange, ShowsOnly),
    OnText("NAttackCriticalEdit", &W::NAttackEdit_TextChange, ShowsOnly),
    OnText("NAttackRangeEdit", &W::NAttackEdit_TextChange, ShowsOnly),
    OnText("NAttackTypeEdit", &W::NAttackEdit_TextChange, ShowsOnly),
    OnClick("AddNaturalAttack", &W::AddNaturalAttack_Action),
    OnClick("DeleteNaturalAttack", &W::DeleteNaturalAttack_Action),
    OnClick("EditNAlistButton", &W::EditNAlistButton_Action),
    OnClick("AddCondSaveBonus", &W::AddCondSaveBonus_Action),
    OnClick("DeleteCondSaveBonus", &W::DeleteCondSaveBonus_Action),
    OnClick("NewMovementMode", &W::NewMovementMode_Action),
    OnClick("DeleteMovementMode", &W::DeleteMovementMode_Action),
    OnClick("DeleteFavoredClass", &W::DeleteFavoredClass_Action),
    OnClick("SLAdeleteButton", &W::SLAdeleteButton_Action),
    OnChange("FavoredClassMenu", &W::FavoredClassMenu_Change),
    OnChange("SpellCasterMenu", &W::SpellCasterMenu_Change),
    OnClick("BevelButton8", &W::BevelButton8_Action),
    OnClick("ChooseSAButton", &W::ChooseSAButton_Action),
    OnClick("ChooseFeatsButton", &W::ChooseFeatsButton_Action),
    OnClick("ChooseSpellsButton", &W::ChooseSpellsButton_Action),
    OnClick("ChoosePowers", &W::ChoosePowers_Action),
    Enables("EnableRNDpowers", kPowerControls),
    OnClick("ResetRNDpowers", &W::ResetRNDpowers_Action),
    OnClick("RNDpowerListCopy", &W::RNDpowerListCopy_Action),
    OnText("HeightFeetEdit", &W::HeightFeetEdit_TextChange, ShowsOnly),
    OnText("WeightEdit", &W::WeightEdit_TextChange, ShowsOnly),
    KeysRefuse("HeightFeetEdit", &W::DigitsOnly_KeyDown, kDigitsOnly),
    KeysRefuse("HeightInchesEdit", &W::DigitsOnly_KeyDown, kDigitsOnly),
    KeysRefuse("WeightEdit", &W::DigitsOnly_KeyDown, kDigitsOnly),
    OnLostFocus("HeightInchesEdit", &W::HeightInchesEdit_LostFocus),
};

// The standard natural attacks: their names and the type of damage each deals.
struct AttackKind {
    // Compared with the attack name in a list row, and also the start of the section markers in a
    // creature class file: "Claw" leads to ClawAttackStart and ClawAttackEnd. A changed spelling
    // therefore changes which section is found.
    const char* name;
    const char* type;
};
// SuggestAttackMenu offers these in the same order, below its heading entry.
constexpr AttackKind kAttackKinds[] = {
    {"Claw", "Slashing"}, {"Bite", "Piercing"}, {"Slam", "Crushing"}, {"Gore", "Piercing"}};

// Returns null for a name that is not a standard attack. AdjustNaturalAttacks uses this as its
// test, so attacks the user named otherwise are left alone.
const char* AttackType(const QString& kind)
{
    for (const AttackKind& k : kAttackKinds)
        if (TextEquals(kind, QString::fromLatin1(k.name)))
            return k.type;
    return nullptr;
}

// NaturalArmorMenu_Change takes the bonus from the text after the plus sign, so an entry needs
// exactly one "+", directly before its number.
constexpr const char* kNaturalArmors[] = {"Thick Skin or Fur +1", "Thick Skin or Fur +2", "Hide +3",
                                          "Tough Hide +5",        "Small Scales +8",      "Large Scales +11",
                                          "Earth +14",            "Stone +18",            "Metal / Iron +22"};

const QString kZero = QStringLiteral("0");
// A zero-based position in RaceFile::kSizes: 4 picks the fifth entry, so reordering that table
// changes the size a new window starts with.
constexpr int kMediumSize = 4;
// Checked by the callers that add rows, AddNAttackToList and SuggestAttackMenu_Change;
// ReadNaturalAttack itself does not test it.
constexpr int kMaxNaturalAttacks = 3;
constexpr int kSpeedStep = 5;
// Abilities whose adjustments a size suggests: STR, DEX, CON.
constexpr int kSuggestedAbilities = 3;

// Fills menus with what a menu list shows (MenuList::MenuEntries). Returns the index of the last
// entry named `remember` ("" for none), or -1.
int AppendMenuEntries(const QList<MenuListEntry>& entries, std::initializer_list<QComboBox*> menus,
                      const QString& remember = QString())
{
    // Stays -1 when no entry matches, which callers must test before choosing an entry.
    int remembered = -1;
    for (const MenuListEntry& e : entries) {
        for (QComboBox* menu : menus) {
            if (e.separator) {
                menu->insertSeparator(menu->count());
            } else {
                // The index is taken from the menu's own count, because separators take up
                // positions too: for "Animal", a separator and "Humanoid", remembering "Humanoid"
                // gives 2. With several menus it belongs to the one filled last.
                menu->addItem(e.name);
                if (!remember.isEmpty() && TextEquals(e.name, remember))
                    remembered = menu->count() - 1;
            }
        }
    }
    return remembered;
}
} // namespace

// Only the outermost Action clears the flag; one created inside another finds the depth above 0
// and leaves it. A size change with two standard attacks in the list looks for the class file
// three times, twice for the attacks and once for the abilities, yet a missing file is told of
// once.
CustomRaceWindow::Action::Action(CustomRaceWindow* window) : m_window(window)
{
    if (m_window->m_actionDepth++ == 0)
        m_window->m_missingClassTold = false;
}

// Counting down in the destructor covers early returns as well, such as the one in ReadAllitems
// for an invalid file. A depth left above 0 would keep later actions from clearing the flag, and
// their message would not appear.
CustomRaceWindow::Action::~Action()
{
    --m_window->m_actionDepth;
}

// The order matters: BindControls looks up by name what Build created, SetUpControls works through
// the bound members, and Open comes last, when controls and handlers are in place.
CustomRaceWindow::CustomRaceWindow() : RulesEditorWindow(kFrame, kEditor)
{
    Table().Build(RaceEditorTables::Controls());
    BindControls();
    SetUpControls();
    ConnectEditor(kSectionLoads);
    Connect(this, kHandlers);
    Open();
}

// A bound member is used without a null test throughout the class, so a control renamed in the
// table must be renamed here too.
void CustomRaceWindow::BindControls()
{
    Table().Bind(TabPanel1, "TabPanel1");
    Table().Bind(RaceTypeMenu, "RaceTypeMenu");
    Table().Bind(SizeMenu, "SizeMenu");
    Table().Bind(SizeSuggestCheck, "SizeSuggestCheck");
    Table().Bind(NaturalArmorMenu, "NaturalArmorMenu");
    Table().Bind(SuggestAttackMenu, "SuggestAttackMenu");
    Table().Bind(SpellCasterMenu, "SpellCasterMenu");
    Table().Bind(FavoredClassMenu, "FavoredClassMenu");
    Table().Bind(SkillAdjustmentList, "SkillAdjustmentList");
    Table().Bind(NaturalAttackList, "NaturalAttackList");
    Table().Bind(CondSaveBonusesList, "CondSaveBonusesList");
    Table().Bind(MovementList, "MovementList");
    Table().Bind(AbilityAdjustmentList, "AbilityAdjustmentList");
    Table().Bind(SpellLevelAdjList, "SpellLevelAdjList");
    Table().Bind(FavoredClassList, "FavoredClassList");
    Table().Bind(RNDpowersPerLevelList, "RNDpowersPerLevelList");
    Table().Bind(NaturalArmorEdit, "NaturalArmorEdit");
    Table().Bind(SaveBonusesEdit, "SaveBonusesEdit");
    Table().Bind(HeightFeetEdit, "HeightFeetEdit");
    Table().Bind(HeightInchesEdit, "HeightInchesEdit");
    Table().Bind(WeightEdit, "WeightEdit");
    // The order is that of the columns of NaturalAttackList from column 1 on, because
    // AddNAttackToList copies the fields straight across. CheckNAttacksFilled requires the first
    // five, so the optional special properties must stay last.
    const char* attackEdits[] = {"NAttackNameEdit",  "NAttackDamageEdit", "NAttackCriticalEdit",
                                 "NAttackRangeEdit", "NAttackTypeEdit",   "NAttackSpecialEdit"};
    for (std::size_t i = 0; i < NAttackEdits.size(); ++i)
        NAttackEdits[i] = Table().Find<QLineEdit>(attackEdits[i]);
    Table().Bind(AddNaturalAttack, "AddNaturalAttack");
    Table().Bind(EditNAlistButton, "EditNAlistButton");
    Table().Bind(SpecialAbilitiesEdit, "SpecialAbilitiesEdit");
    Table().Bind(FeatsEdit, "FeatsEdit");
    Table().Bind(SpellListEdit, "SpellListEdit");
    Table().Bind(RNDpowersListEdit, "RNDpowersListEdit");
}

void CustomRaceWindow::SetUpControls()
{
    // The state of a new window, set before any handler is connected.
    Table().SetUpLists(RaceEditorTables::Lists());
    NaturalAttackList->SetHasHeading(false);
    CondSaveBonusesList->SetHasHeading(false);
    for (const char* size : RaceFile::kSizes)
        SizeMenu->addItem(QString::fromLatin1(size));
    SizeMenu->setCurrentIndex(kMediumSize);
    SizeSuggestCheck->setChecked(true);
    for (const char* armor : kNaturalArmors)
        NaturalArmorMenu->addItem(QString::fromLatin1(armor));
    // The first item added to an empty menu selects itself. Clearing the choice keeps a new window
    // from showing an armor that NaturalArmorEdit does not hold.
    NaturalArmorMenu->setCurrentIndex(-1);
    // Position 0 is a heading, not an attack: SuggestAttackMenu_Change ignores it and returns to
    // it after each pick.
    SuggestAttackMenu->addItem(QStringLiteral("Suggest by Attack Type"));
    for (const AttackKind& k : kAttackKinds)
        SuggestAttackMenu->addItem(QString::fromLatin1(k.name));
    // Being checkable, the button carries the editing state itself; EditNAlistButton_Action reads
    // it from there.
    EditNAlistButton->setCheckable(true);
    Table().Find<QRadioButton>("UserDataFile")->setChecked(true);

    // The lists' own set-up: the check box columns, the columns typed into in place.
    SkillAdjustmentList->SetColumnType(RaceFile::kSkillMark, ListBox::CellType::CheckBox);
    PopulateSkillList();
    NaturalAttackList->SetColumnType(0, ListBox::CellType::CheckBox);
    for (int c = 0; c < RaceFile::kAttackColumns; ++c)
        NaturalAttackList->SetColumnAlignment(c, Qt::AlignHCenter);
    CondSaveBonusesList->SetColumnType(0, ListBox::CellType::Editable);
    MovementList->SetColumnType(0, ListBox::CellType::Editable);
    FavoredClassList->SetColumnType(0, ListBox::CellType::Editable);
}

void CustomRaceWindow::Event_Open()
{
    // Spans both fills, so that an Action started by choosing the first race type nests inside
    // this one.
    const Action action(this);
    PopulateCreatureClassMenu();
    PopulateCharacterClassMenu();
    DontSave = false;
}

// BEGIN life of the window

void CustomRaceWindow::PopulateCreatureClassMenu()
{
    // Stays -1 when the creature list has no such entry. The menu is then left without a choice
    // and CreatureClassFile returns an empty path without a message.
    int humanoid = -1;
    {
        // Entries added to an empty menu would choose themselves: nothing is chosen until the end.
        const QSignalBlocker blocker(RaceTypeMenu);
        humanoid = AppendMenuEntries(MenuList::MenuEntries(MenuList::kCreatureList, MenuList::Flag::First),
                                     {RaceTypeMenu}, QStringLiteral("Humanoid"));
        // Needed even with signals blocked, because the first entry has selected itself by now. If
        // "Humanoid" is at position 0, choosing it below would otherwise be no change and send no
        // signal.
        RaceTypeMenu->setCurrentIndex(-1);
    }
    // Done after the blocker has gone out of scope, so that this choice, unlike the filling,
    // announces itself.
    if (humanoid >= 0)
        RaceTypeMenu->setCurrentIndex(humanoid);
}

void CustomRaceWindow::PopulateCharacterClassMenu()
{
    // Both menus would otherwise announce the entry that selects itself as the first item goes in,
    // though the user picked nothing.
    const QSignalBlocker spells(SpellCasterMenu);
    const QSignalBlocker favored(FavoredClassMenu);
    AppendMenuEntries(MenuList::MenuEntries(MenuList::kClassList, MenuList::Flag::Second),
                      {SpellCasterMenu, FavoredClassMenu});
}

void CustomRaceWindow::CheckSaveStatus()
{
    // Both feet fields and both weight fields must hold text, as must the name. The inches may
    // stay blank, and only emptiness is tested here, not whether the numbers make sense.
    const bool filled = !NameEdit->text().isEmpty() && !HeightFeetEdit[0]->text().isEmpty()
                        && !HeightFeetEdit[1]->text().isEmpty() && !WeightEdit[0]->text().isEmpty()
                        && !WeightEdit[1]->text().isEmpty();
    SaveButton->setEnabled(filled);
}

void CustomRaceWindow::RaceNameEdit_TextChange()
{
    CheckSaveStatus();
}

void CustomRaceWindow::LoadRaceButton_Action()
{
    const EditorFiles::ChosenFile chosen = EditorFiles::ChooseTextFile(this);
    // An empty path means that no file was chosen, and the window keeps what it shows.
    if (!chosen.path.isEmpty())
        ReadAllitems(chosen.path, chosen.lines);
}

void CustomRaceWindow::ReadAllitems(const QString& path, const QStringList& lines)
{
    // Reading a file can change several menus; one Action around the whole load keeps a missing
    // class file to a single message.
    const Action action(this);
    if (!RaceFile::IsRaceFile(lines)) {
        // Nothing changes, the Standard/User choice included.
        TellInvalidFile();
        return;
    }
    ChooseFolderOf(path);
    // The type is read before the sections: should it set off suggestions, they are in place
    // before the file's own values are read over them.
    RaceFile::ReadRaceType(Record(), lines);
    // Only the file name goes into the field; the folder was dealt with by ChooseFolderOf above.
    NameEdit->setText(QFileInfo(path).fileName());
    RaceFile::ReadSections(Record(), lines, SkillNames());
}

// The tabs show another page: it is redrawn.
void CustomRaceWindow::TabPanel1_Change()
{
    TabPanel1->update();
}

Sections::Writer CustomRaceWindow::WriteFile(const ControlRecord& record)
{
    return RaceFile::Write(record);
}

std::span<const QStringView> CustomRaceWindow::Markers() const
{
    return RaceFile::Markers();
}

// END life of the window

// BEGIN suggestions

QString CustomRaceWindow::CreatureClassFile()
{
    const QString name = RaceTypeMenu->currentText();
    if (name.isEmpty())
        return QString(); // no race type chosen: nothing to suggest from
    // The standard folder is searched first, so a user file of the same name is used only when no
    // standard one exists.
    QString path = Orlek::FindFolderItem(name, RulesFile::StandardFolder(RulesFile::Kind::CreatureClass));
    if (path.isEmpty())
        path = Orlek::FindFolderItem(name, RulesFile::UserFolder(RulesFile::Kind::CreatureClass));
    // The path is returned empty in either case; the flag affects only the message. It is set
    // before the box is shown, so a further lookup in the same action stays quiet.
    if (path.isEmpty() && !m_missingClassTold) {
        m_missingClassTold = true;
        MsgBox(QStringLiteral("The creature class file \"%1\" was not found, so nothing is suggested from it. Please "
                              "make sure the OakenmirrorData folder beside Oakenmirror holds all the data files.")
                   .arg(name),
               this);
    }
    return path;
}

void CustomRaceWindow::SizeMenu_Change()
{
    // Attacks and abilities both depend on the class file as well as on the size, so they share
    // this Action; the speed comes from a built-in table.
    const Action action(this);
    AdjustNaturalAttacks();
    AdjustAbilityScores();
    AdjustSpeed();
}

void CustomRaceWindow::RaceTypeMenu_Change()
{
    // The speed is left out here because AdjustSpeed goes by size alone.
    const Action action(this);
    AdjustNaturalAttacks();
    AdjustAbilityScores();
}

void CustomRaceWindow::AdjustNaturalAttacks()
{
    if (!SizeSuggestCheck->isChecked())
        return;
    // Each row found here already exists, so ReadNaturalAttack refills a row and does not add one:
    // the row count holds during the loop. Values typed over a standard attack are replaced,
    // unless SizeSuggestCheck is off.
    for (int r = 0; r < NaturalAttackList->ListCount(); ++r) {
        const QString name = NaturalAttackList->Cell(r, 1);
        if (AttackType(name))
            ReadNaturalAttack(name);
    }
}

void CustomRaceWindow::ReadNaturalAttack(const QString& kind)
{
    const char* type = AttackType(kind);
    if (!type)
        return;
    // Looks for a row already holding this attack, so that suggesting "Bite" again refreshes it
    // instead of adding a second one.
    int row = -1;
    for (int r = 0; r < NaturalAttackList->ListCount(); ++r)
        if (TextEquals(NaturalAttackList->Cell(r, 1), kind))
            row = r;
    const bool added = row < 0;
    const QString path = CreatureClassFile();
    // Without the class, a row that exists keeps its damage; a new one shows none.
    if (path.isEmpty() && !added)
        return;
    if (added)
        row = NaturalAttackList->AddRow(QStringList{QString()});

    // The dash stays when there is no class file, no section for this attack or no line for this
    // size.
    QString damage = QStringLiteral("-");
    if (!path.isEmpty()) {
        const QStringList lines = RulesFile::ReadLines(path);
        const QString size = SizeMenu->currentText();
        // Fields are counted from 1: the second is the size and the third the damage. For Claw and
        // Large, a line "x;Large;1d6" between the markers gives "1d6"; if several lines name the
        // size, the last one counts.
        if (const std::optional<QStringList> section =
                Sections::FindSection(lines, kind + QStringLiteral("AttackStart"), kind + QStringLiteral("AttackEnd")))
            for (const QString& line : *section)
                if (TextEquals(Sections::Field(line, u';', 2), size))
                    damage = Sections::Field(line, u';', 3);
    }
    // Fills columns 1 to 5. The critical "X2" and the range "-" are fixed here and do not come
    // from the class file; the check box in column 0 and the special properties in column 6 are
    // not among the cells given.
    NaturalAttackList->SetCells(row, 1, {kind, damage, QStringLiteral("X2"), QStringLiteral("-"), QString::fromLatin1(type)});
}

void CustomRaceWindow::AdjustAbilityScores()
{
    if (!SizeSuggestCheck->isChecked())
        return;
    const QString size = SizeMenu->currentText();
    // The standard adjustments of the size, then the class's own added: a size chosen sets the
    // values afresh every time (a size the table lacks starts from 0).
    QStringList values(kSuggestedAbilities, kZero);
    // Cell 0 of a row is the size and the next three are the values for STR, DEX and CON, in the
    // order of the ability list.
    for (const QStringList& row :
         CreatureClassFile::StandardSizeRows(RulesFile::ReadLines(CreatureClassFile::StandardSizeTablePath())))
        if (TextEquals(row[0], size))
            values = row.mid(1, kSuggestedAbilities);

    // Looked up after the standard values are set, so a missing class file still leaves those to
    // be shown.
    const QString path = CreatureClassFile();
    if (!path.isEmpty()) {
        const std::optional<QStringList> section = Sections::FindSection(
            RulesFile::ReadLines(path), u"SizeAbilityAdjustmentStart", u"SizeAbilityAdjustmentEnd");
        if (section) {
            for (const QString& line : *section) {
                // The size is field 1 and the abilities start at field 2, hence the a + 2 below.
                const Sections::Fields f(line, u';');
                if (!TextEquals(f(1), size))
                    continue;
                // Adds to the standard value: with "8" from the size table and "2" from the class,
                // the cell shows 10. Each further line for the same size adds again.
                for (int a = 0; a < kSuggestedAbilities; ++a)
                    values[a] = NumText(Val(values[a]) + Val(f(a + 2)));
            }
        }
    }
    // Relies on the first three rows being STR, DEX and CON. Later rows keep their values, and the
    // second bound guards against a list with fewer rows.
    for (int a = 0; a < kSuggestedAbilities && a < AbilityAdjustmentList->ListCount(); ++a)
        AbilityAdjustmentList->SetCell(a, 1, values[a]);
}

void CustomRaceWindow::AdjustSpeed()
{
    // Row 0 is the standard speed, the one row that DeleteMovementMode_Action keeps. Without it
    // there is nothing to set.
    if (!SizeSuggestCheck->isChecked() || MovementList->ListCount() == 0)
        return;
    const QString size = SizeMenu->currentText();
    // Only the standard speed follows the size; other movement modes are untouched, and a size the
    // table lacks changes nothing.
    for (const auto& row : StartupItems::ChSizeAdjustment)
        if (TextEquals(row[0], size))
            MovementList->SetCell(0, 1, row[2]);
}

void CustomRaceWindow::SuggestAttackMenu_Change()
{
    // Also ends the second call that the reset to 0 below sets off.
    if (SuggestAttackMenu->currentIndex() <= 0)
        return;
    const Action action(this);
    // The limit is tested here because ReadNaturalAttack adds a row for an attack not yet listed.
    if (NaturalAttackList->ListCount() < kMaxNaturalAttacks)
        ReadNaturalAttack(SuggestAttackMenu->currentText());
    // Back to the heading, so the same attack can be picked again: choosing an entry that is
    // already current is no change.
    SuggestAttackMenu->setCurrentIndex(0);
}

void CustomRaceWindow::NaturalArmorMenu_Change()
{
    // Below 0 no armor is chosen, and the field keeps its value.
    if (NaturalArmorMenu->currentIndex() < 0)
        return;
    // The field after the plus sign is the bonus: "Hide +3" gives "3". It replaces the old value
    // and is not added to it.
    NaturalArmorEdit->setText(Sections::Field(NaturalArmorMenu->currentText(), u'+', 2));
}

// END suggestions

// BEGIN natural attacks

void CustomRaceWindow::NAttackEdit_TextChange()
{
    CheckNAttacksFilled();
}

void CustomRaceWindow::CheckNAttacksFilled()
{
    // Clearing the fields in AddNAttackToList sends text changes that lead back here, which turns
    // the button off again until the next attack is typed.
    bool filled = true;
    for (std::size_t i = 0; i < 5 && filled; ++i) // the special properties are not required
        filled = !NAttackEdits[i]->text().isEmpty();
    AddNaturalAttack->setEnabled(filled);
}

void CustomRaceWindow::AddNaturalAttack_Action()
{
    AddNAttackToList();
}

void CustomRaceWindow::AddNAttackToList()
{
    // Returns before the fields are cleared, so what the user typed survives when the list is
    // full.
    if (NaturalAttackList->ListCount() >= kMaxNaturalAttacks)
        return;
    // The row starts with only its check box cell; the typed values go in from column 1.
    const int row = NaturalAttackList->AddRow(QStringList{QString()});
    QStringList cells;
    for (QLineEdit* edit : NAttackEdits)
        cells << edit->text();
    NaturalAttackList->SetCells(row, 1, cells);
    for (QLineEdit* edit : NAttackEdits)
        edit->clear();
}

void CustomRaceWindow::DeleteNaturalAttack_Action()
{
    DeleteSelectedRow(NaturalAttackList);
}

void CustomRaceWindow::EditNAlistButton_Action()
{
    // The click has already switched the checkable button on. With no row to edit it is switched
    // off again, and the column types stay as they are.
    if (NaturalAttackList->ListCount() == 0) {
        EditNAlistButton->setChecked(false);
        return;
    }
    const ListBox::CellType type =
        EditNAlistButton->isChecked() ? ListBox::CellType::Editable : ListBox::CellType::Normal;
    // Starts at 1 because column 0 holds the check boxes and must keep its type.
    for (int c = 1; c < RaceFile::kAttackColumns; ++c)
        NaturalAttackList->SetColumnType(c, type);
}

// END natural attacks

// BEGIN editable lists

void CustomRaceWindow::DeleteSelectedRow(ListBox* list, int keptRow)
{
    // Below 0 without a selection. A list whose first row must stay passes 0 as `keptRow`; a
    // selected row equal to it is not removed.
    const int row = list->ListIndex();
    if (row >= 0 && row != keptRow)
        list->RemoveRow(row);
}

void CustomRaceWindow::AddCondSaveBonus_Action()
{
    // The user types the name into the editable first column; the bonus starts at 0 for the arrows
    // to step.
    CondSaveBonusesList->AddRow({QString(), kZero});
}

void CustomRaceWindow::DeleteCondSaveBonus_Action()
{
    DeleteSelectedRow(CondSaveBonusesList);
}

void CustomRaceWindow::NewMovementMode_Action()
{
    // The speed starts blank, which LittleArrows1_Action treats as a mode without speed.
    MovementList->AddRow({QString(), QString()});
}

void CustomRaceWindow::DeleteMovementMode_Action()
{
    // The first row is the standard speed.
    DeleteSelectedRow(MovementList, 0);
}

void CustomRaceWindow::DeleteFavoredClass_Action()
{
    DeleteSelectedRow(FavoredClassList);
}

void CustomRaceWindow::SLAdeleteButton_Action()
{
    DeleteSelectedRow(SpellLevelAdjList);
}

void CustomRaceWindow::FavoredClassMenu_Change()
{
    // Position 0 is the menu's resting place and adds nothing; this also stops the call set off by
    // the reset below.
    if (FavoredClassMenu->currentIndex() <= 0)
        return;
    FavoredClassList->AddRow(FavoredClassMenu->currentText());
    FavoredClassMenu->setCurrentIndex(0);
}

void CustomRaceWindow::SpellCasterMenu_Change()
{
    if (SpellCasterMenu->currentIndex() <= 0)
        return;
    SpellLevelAdjList->AddRow({SpellCasterMenu->currentText(), kZero});
    // Returning to 0 lets the user pick the same class again, as a repeated choice of the current
    // entry sends no change.
    SpellCasterMenu->setCurrentIndex(0);
}

// "Clear": sets every ability adjustment back to 0.
void CustomRaceWindow::BevelButton8_Action()
{
    for (int r = 0; r < AbilityAdjustmentList->ListCount(); ++r)
        AbilityAdjustmentList->SetCell(r, 1, kZero);
}

// END editable lists

// BEGIN steppers

void CustomRaceWindow::StepSaveBonus(int index, bool up)
{
    // The result of Step is dereferenced without a test, so the rule used here must be one that
    // gives a value for both directions.
    QLineEdit* field = SaveBonusesEdit[std::size_t(index)];
    field->setText(*Step(field->text(), Steps::kWhole, up)); // a save bonus is a whole number
}

void CustomRaceWindow::SaveBonusesArrows_Action(int index, int step)
{
    StepSaveBonus(index, step > 0);
}

// The speed arrows: step the selected movement mode's speed by 5 feet.
void CustomRaceWindow::LittleArrows1_Action(int step)
{
    // Without a selected row the arrows do nothing.
    const int row = MovementList->ListIndex();
    if (row < 0)
        return;
    // A speed is whole feet: it steps from the whole number the cell reads.
    const std::int32_t speed = IntVal(MovementList->Cell(row, 1));
    // The sum is made as a double, so it cannot overflow an int before ToInt32 brings it back.
    // Downwards, 30 becomes 25 and 10 becomes 5; at 5 or less the standard speed stays as it is,
    // while another mode's cell is emptied.
    if (step > 0)
        MovementList->SetCell(row, 1, NumText(ToInt32(double(speed) + kSpeedStep)));
    else if (speed > kSpeedStep)
        MovementList->SetCell(row, 1, NumText(speed - kSpeedStep));
    else if (row != 0) // the standard speed is never emptied; another mode without speed is none
        MovementList->SetCell(row, 1, QString());
}

void CustomRaceWindow::SkillAdjustmentList_SortColumn(int /*column*/)
{
    // The skills stay in the skill list's order.
}

void CustomRaceWindow::ResetRNDpowers_Action()
{
    for (int r = 0; r < RNDpowersPerLevelList->ListCount(); ++r)
        RNDpowersPerLevelList->SetCell(r, 1, kZero);
}

void CustomRaceWindow::RNDpowerListCopy_Action()
{
    const int row = RNDpowersPerLevelList->ListIndex();
    if (row < 0)
        return;
    // Taken before the loop, which writes to every row including the selected one.
    const QString count = RNDpowersPerLevelList->Cell(row, 1);
    for (int r = 0; r < RNDpowersPerLevelList->ListCount(); ++r)
        RNDpowersPerLevelList->SetCell(r, 1, count);
}

// END steppers

// BEGIN height and weight

void CustomRaceWindow::HeightFeetEdit_TextChange(int /*index*/)
{
    CheckSaveStatus();
}

void CustomRaceWindow::WeightEdit_TextChange(int /*index*/)
{
    CheckSaveStatus();
}

bool CustomRaceWindow::DigitsOnly_KeyDown(int /*index*/, const QString& key) const
{
    // Typing puts only digits into the fields; backspace and tab keep working. Keys that type
    // nothing are the field's own.
    if (key.isEmpty())
        return false;
    // Read after the test for empty text, because front() needs at least one character.
    const QChar c = key.front();
    if (key.size() == 1 && c >= u'0' && c <= u'9')
        return false;
    // True refuses the key; 8 is backspace and 9 is tab. So "7" passes, "a" is refused, and text
    // of more than one character is refused even if it is all digits.
    return !(key.size() == 1 && (c == QChar(8) || c == QChar(9)));
}

void CustomRaceWindow::HeightInchesEdit_LostFocus(int index)
{
    QLineEdit* inches = HeightInchesEdit[std::size_t(index)];
    const double value = Val(inches->text());
    // Exactly 12 is left as typed; the carry starts above it.
    if (value <= 12)
        return;
    // 30 inches with 5 feet: the carry is 30 / 12 = 2, so the inches become 30 - 24 = 6 and the
    // feet 7.
    const std::int32_t n = ToInt32(value);
    const std::int32_t carry = n / 12;
    inches->setText(NumText(n - 12 * carry));
    QLineEdit* feet = HeightFeetEdit[std::size_t(index)];
    feet->setText(NumText(Val(feet->text()) + carry));
}

// END height and weight

// BEGIN pickers

void CustomRaceWindow::PopulateSkillList()
{
    // One row per active skill: an unticked mark, the name and an adjustment of 0.
    for (const QString& name : SkillNames())
        SkillAdjustmentList->AddRow({QString(), name, kZero});
}

QStringList CustomRaceWindow::SkillNames()
{
    // The one source of names for the first filling of the list, for a whole race file and for the
    // skill section's Load button, so all three agree on which skills get a row and in what order.
    QStringList names;
    for (const SkillRecord& skill : SkillList::ReadActive())
        names << skill.name;
    return names;
}

void CustomRaceWindow::AppendLine(TextArea* field, const QString& line)
{
    // The text is taken out, extended and put back whole. The call below needs its leading colons:
    // without them the name would mean this member, which hides the free function.
    QString text = field->Text();
    ::AppendLine(text, line);
    field->SetText(text);
}

void CustomRaceWindow::AddChosenNames(const QString& chosen, bool feats)
{
    // The flag chooses the target field and, in the loop, which lines are taken.
    TextArea* field = feats ? FeatsEdit : SpecialAbilitiesEdit;
    for (const QString& line : chosen.split(kCR)) {
        if (line.isEmpty())
            continue;
        // Field 1 is the name and field 3 the kind. "Dodge;x;Feat" adds "Dodge" when feats are
        // wanted and is passed over when special abilities are, since one list holds both kinds
        // and the user may have picked a mix.
        const Sections::Fields f(line, u';');
        if (TextEquals(f(3), u"Feat") == feats)
            AppendLine(field, f(1));
    }
}

void CustomRaceWindow::ChooseAbilities()
{
    // The same list as in ChooseFeats; only the flag passed on separates the two.
    const ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(this, QStringLiteral("Feats-SpAbilities"));
    if (choice.chosen)
        AddChosenNames(choice.item, false);
}

void CustomRaceWindow::ChooseFeats()
{
    const ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(this, QStringLiteral("Feats-SpAbilities"));
    if (choice.chosen)
        AddChosenNames(choice.item, true);
}

void CustomRaceWindow::ChooseSAButton_Action()
{
    ChooseAbilities();
}

void CustomRaceWindow::ChooseFeatsButton_Action()
{
    ChooseFeats();
}

void CustomRaceWindow::ChooseSpellsButton_Action()
{
    // The spell's whole list line becomes one line of the field.
    const ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(this, QStringLiteral("Spells"));
    if (choice.chosen)
        AppendLine(SpellListEdit, choice.item);
}

void CustomRaceWindow::ChoosePowers_Action()
{
    // Feats, abilities and spells in one chooser; every collected line is kept whole.
    const ListBrowserWindow::Choice choice = ListBrowserWindow::ChooseAmong(
        this,
        {QStringLiteral(":OakenmirrorData:Feats-SpAbilities"), QStringLiteral(":OakenmirrorData:UserData:Feats-SpAbilities"),
         QStringLiteral(":OakenmirrorData:Spells"), QStringLiteral(":OakenmirrorData:UserData:Spells")},
        {QStringLiteral("Standard Feats and Special Abilities"), QStringLiteral("User Feats and Special Abilities"),
         QStringLiteral("Standard Spells"), QStringLiteral("User Spells")},
        ListBrowserWindow::Mode::Tab);
    if (!choice.chosen)
        return;
    // Several picks arrive as one text divided by kCR. Unlike AddChosenNames, this neither filters
    // by kind nor cuts the line down to its name.
    for (const QString& line : choice.item.split(kCR))
        if (!line.isEmpty())
            AppendLine(RNDpowersListEdit, line);
}

// END pickers
