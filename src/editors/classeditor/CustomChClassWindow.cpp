/*
 * Runs the editor window for a character class file. Tables at the top describe the frame, the
 * file kind, the section loads and the handler of each control; the constructor builds the
 * controls from them and fills the lists with default rows. From then on the controls hold the
 * class: loading resets them through Record() and reads the file's lines into them, and WriteFile
 * turns a record back into file text. The combat tab can also copy attack bonuses from a shipped
 * class, and the gear fields take their lines from a list browser.
 */
#include "editors/classeditor/CustomChClassWindow.h"

#include "core/Orlek.h"
#include "core/TextUtil.h"
#include "editors/classeditor/CustomChClassWindow_Tables.h"
#include "editors/common/EditorFiles.h"
#include "editors/common/SkillMarksPanel.h"
#include "editors/common/SpecialAbilitiesPanel.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"
#include "shell/WindowFactory.h"
#include "shell/dialogs/HelpInfoWindow.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

OAK_REGISTER_WINDOW(CustomChClassWindow)

namespace {
using namespace ControlTable;
using W = CustomChClassWindow;
namespace N = ClassFile::Names;

const ToolWindow::Frame kFrame = {
    .title = "Custom Character Class",
    .design = {685, 485},
    .minimum = {685, 485},
    .maximum = {685, 485},
    .usualSize = 11,
    .placement = ToolWindow::Placement::AtTop,
    .ownMenuEntry = true,
};

const RulesEditorWindow::Editor kEditor = {
    .file = {RulesFile::Kind::CharacterClass, "A Class File named ", MenuList::kClassList},
    .saveQuestion = "Do you wish to save this Class File?",
    .invalidQuestion = "This is not a VALID class file. Click Save to return to the file to make changes.",
    .invalidFile = RulesFile::kInvalidClassFile,
    .nameEdit = "ClassNameEdit",
    .saveButton = "SaveClassFileButton",
    .saveHint = "SaveMessageTxt",
    .lists = &ClassFile::ListSeparatorTable,
};

// The controls each "Enable" box switches, keeping their values.
constexpr const char* kSpellControls[] = {
    "SpellListbox",     "CopySpells",     "KeySpellAbilityRadio", "SpellTypeRadio", "LoadSpellsButton",
    "ClearRowSpells",   "ClearAllSpellsButton", "EditSpells",     "SpellArrows",
};
constexpr const char* kSLAControls[] = {
    "SpellLevelAdjustmentList", "SLAclassList", "SLAClassMenu",  "SLAarrows",
    "ClearSLAButton",           "LoadSLAButton", "DeleteSLAclassButton", "SLAcopyButton",
};
constexpr const char* kSpeedControls[] = {
    "SpeedAdjustmentList", "SpeedAdjArrows", "LoadSpeedAdjButton", "ClearSpeedAdjButton", "SpeedAdjCopyButton",
};
constexpr const char* kMonkControls[] = {
    "MonkSpecialListBox", "CustomizeMonkSpecial", "ClearMonkSpecial", "LoadMonkSpecial", "MonkWISmodACcheck",
};

// Speed adjustments move in fives, unlike the spell level adjustments, which step by
// Steps::kWhole.
constexpr StepRule kSpeedStep{.holds = Holds::WholeNumber, .by = 5};

// The Load buttons that fill one group each from any file picked.
constexpr RulesEditorWindow::SectionLoad kSectionLoads[] = {
    {"LoadSkills", &ClassFile::ReadSkills},
    {"LoadAbilities", &ClassFile::ReadSpecialAbilities},
    {"LoadSpellsButton", &ClassFile::ReadSpellList},
    {"LoadSLAButton", &ClassFile::ReadSpellLevelAdjustment},
    {"LoadSpeedAdjButton", &ClassFile::ReadSpeedAdjustment},
    {"LoadPsionicPoints", &ClassFile::ReadPsionicPoints},
    {"LoadMonkSpecial", &ClassFile::ReadMonkSpecial},
    {"LoadStartingGold", &ClassFile::ReadStartingGold},
    {"LoadPrefWeapons", &ClassFile::ReadPrefWeapons},
    {"LoadPrefArmor", &ClassFile::ReadPrefArmor},
};

// Connects controls to methods by control name, so a renamed control must be renamed here too. The
// buttons in kSectionLoads are connected separately by ConnectEditor; LoadBaseAttack stands here
// instead because it must clear the radio choice before it loads.
constexpr Handler<W> kHandlers[] = {
    OnText("ClassNameEdit", &W::ClassNameEdit_TextChange, ShowsOnly),
    OnClick("LoadClassFileButton", &W::LoadClassFileButton_Action),
    OnTabChange("TabPanel1", &W::TabPanel1_Change),
    OnClick("BaseAttackRadio", &W::BaseAttackRadio_Action),
    OnClick("LoadBaseAttack", &W::LoadBaseAttack_Action),
    OnClick("SpecialWP", &W::SpecialWP_Action),
    OnClick("SpecialAPCheck", &W::SpecialAPCheck_Action),
    OnClick("ChooseWeaponButton", &W::ChooseWeaponButton_Action),
    OnClick("ChooseArmorButton", &W::ChooseArmorButton_Action),
    Enables("EnableSpells", kSpellControls),
    OnArrows("SpellArrows", &W::SpellArrows_Action),
    OnClick("CopySpells", &W::CopySpells_Action),
    OnClick("ClearRowSpells", &W::ClearRowSpells_Action),
    OnClick("ClearAllSpellsButton", &W::ClearAllSpellsButton_Action),
    OnClick("EditSpells", &W::EditSpells_Action),
    OnClick("SpellTypeRadio", &W::SpellTypeRadio_Action),
    Enables("EnableSLA", kSLAControls),
    OnChange("SLAClassMenu", &W::SLAClassMenu_Change),
    OnClick("DeleteSLAclassButton", &W::DeleteSLAclassButton_Action),
    StepCell("SLAarrows", "SpellLevelAdjustmentList", 1, Steps::kWhole),
    OnClick("ClearSLAButton", &W::ClearSLAButton_Action),
    OnClick("SLAcopyButton", &W::SLAcopyButton_Action),
    Enables("EnableSpeedAdj", kSpeedControls),
    StepCell("SpeedAdjArrows", "SpeedAdjustmentList", 1, kSpeedStep),
    OnClick("ClearSpeedAdjButton", &W::ClearSpeedAdjButton_Action),
    OnClick("SpeedAdjCopyButton", &W::SpeedAdjCopyButton_Action),
    OnClick("PsionicPointsRadio", &W::PsionicPointsRadio_Action),
    OnMouseEnter("GroupBox6", &W::GroupBox6_MouseEnter),
    OnMouseExit("GroupBox6", &W::GroupBox6_MouseExit),
    Enables("EnableMonkSpecial", kMonkControls),
    OnClick("CustomizeMonkSpecial", &W::CustomizeMonkSpecial_Action),
    OnClick("ClearMonkSpecial", &W::ClearMonkSpecial_Action),
    OnClick("PreferredWAhelp", &W::PreferredWAhelp_Action),
    OnClick("ChoosePrefWeapons", &W::ChoosePrefWeapons_Action),
    OnClick("ChoosePrefArmor", &W::ChoosePrefArmor_Action),
};

// Indexes of BaseAttackRadio: 1 to 3 copy the bonuses of the shipped class named in
// kAttackSources, and 4 lets the user type them. The empty entry 0 keeps radio and array indexes
// equal. kCustomAttack lies just past the array, so it has to move if a source is added.
constexpr int kCustomAttack = 4;
constexpr const char* kAttackSources[] = {"", "Fighter", "Cleric", "Wizard"};

// Appends without clearing first, so a second call for the same list would double its rows.
void AddRows(ListBox* list, const QList<QStringList>& rows)
{
    for (const QStringList& row : rows)
        list->AddRow(row);
}

QString MissingFileMessage(const QString& className)
{
    return QStringLiteral("The ") + className + QStringLiteral(" file is missing from the DataFolder! Please replace it!");
}

} // namespace

// The order matters: Build creates the controls, BindControls sets the member pointers, and
// SetUpLists uses them. The handlers are connected only after that, so the initial choices made in
// SetUpLists do not run them. Open comes last, when the lists, handlers and both panels are in
// place.
CustomChClassWindow::CustomChClassWindow() : RulesEditorWindow(kFrame, kEditor)
{
    Table().Build(ClassEditorTables::Controls());
    BindControls();
    SetUpLists();
    ConnectEditor(kSectionLoads);
    Connect(this, kHandlers);
    m_skills = new SkillMarksPanel(this, Table());
    m_abilities = new SpecialAbilitiesPanel(this, Table(), {.newRowsFollowLastLevel = true, .chooseSeveral = true});
    Adopt(m_skills);
    Adopt(m_abilities);
    DisablePsionics();
    Open();
}

// Fills the control members, such as BaseAttackListBox, from the built table; code that uses those
// members must not run earlier.
void CustomChClassWindow::BindControls()
{
    OAK_BIND_CONTROLS(CLASS_EDITOR_CONTROLS, Table());
}

// Gives the lists their rows and formatting and makes the choices a new class starts with. It runs
// once, from the constructor, after the controls are bound.
void CustomChClassWindow::SetUpLists()
{
    Table().SetUpLists(ClassEditorTables::Lists());
    BaseAttackListBox->SetHasHeading(false);
    SLAclassList->SetHasHeading(false);
    AddRows(BaseAttackListBox, ClassFile::DefaultBaseAttackRows());
    AddRows(SpellListbox, ClassFile::DefaultSpellRows());
    AddRows(PsionicPointsListBox, ClassFile::DefaultPsionicRows());
    AddRows(MonkSpecialListBox, ClassFile::DefaultMonkRows());
    AddRows(SpellLevelAdjustmentList, ClassFile::DefaultAdjustmentRows());
    AddRows(SpeedAdjustmentList, ClassFile::DefaultAdjustmentRows());
    // The chart's title rows in bold, its levels to the right, its counts centred; the monk
    // table's damages and armour class bonus centred.
    SpellListbox->SetCellBold(0, 0, true);
    SpellListbox->SetCellBold(ClassFile::kKnownTitleRow, 0, true);
    SpellListbox->SetColumnAlignment(0, Qt::AlignRight);
    for (int c = 1; c <= ClassFile::kSpellLevels; ++c)
        SpellListbox->SetColumnAlignment(c, Qt::AlignHCenter);
    for (int c = 1; c <= 3; ++c)
        MonkSpecialListBox->SetColumnAlignment(c, Qt::AlignHCenter);
    // Checkable buttons stay down until they are clicked again, so these three work as switches
    // rather than as single actions.
    for (QPushButton* toggle : {EditSpells, CustomizeMonkSpecial, Table().Find<QPushButton>("ClearMonkSpecial")})
        toggle->setCheckable(true);
    // The choices of a new window.
    Table().Find<QRadioButton>("HitDieRadio", 8)->setChecked(true);
    // Index 2 stands for Cleric in kAttackSources. BaseAttackRadio_Action is not connected yet, so
    // the default rows stay and no class file is read.
    BaseAttackRadio[2]->setChecked(true);
    ClearAttackCheck->setChecked(true);
    for (const char* radio : {"FortitudeSaveLow", "ReflexSaveLow", "WillSaveLow", "StandardClassType", "UserDataFile"})
        Table().Find<QRadioButton>(radio)->setChecked(true);
    ClearPsionicCheck->setChecked(true);
    Table().Find<QCheckBox>("MonkWISmodACcheck")->setChecked(true);
}

void CustomChClassWindow::Event_Open()
{
    PopulateSLAClassList();
    // Set after the class list is filled, so the flag is false on return whatever the filling did
    // to it.
    DontSave = false;
}

// The saving throw table does not come from the record; it is read anew for each write and handed
// over beside it.
Sections::Writer CustomChClassWindow::WriteFile(const ControlRecord& record)
{
    return ClassFile::Write(record, RecordSections::ReadSavingThrowTable());
}

std::span<const QStringView> CustomChClassWindow::Markers() const
{
    return ClassFile::Markers();
}

// Copies one part of a shipped class into this window: `read` picks the part, as ReadBaseAttacks
// does for the attack column. When the file is missing the user is told, `read` is not called, and
// false comes back with the controls as they were.
bool CustomChClassWindow::ReadShippedClass(const QString& className, void (*read)(ControlRecord&, const QStringList&))
{
    // Only the shipped folder counts: a user's copy of the class is no standard.
    const QString path =
        Orlek::FindFolderItem(className, RulesFile::StandardFolder(RulesFile::Kind::CharacterClass));
    if (path.isEmpty()) {
        MsgBox(MissingFileMessage(className), this);
        return false;
    }
    read(Record(), RulesFile::ReadLines(path));
    return true;
}

// BEGIN loading and the name

void CustomChClassWindow::ClassNameEdit_TextChange()
{
    // The class name is also the file name, as LoadClassFile shows by putting the file's name
    // here, so an empty one leaves nothing to save under.
    SaveButton->setEnabled(!NameEdit->text().isEmpty());
}

void CustomChClassWindow::LoadClassFileButton_Action()
{
    LoadClassFile();
}

// Loads a whole class file chosen by the user and returns true only when that happened. Both ways
// out come before any control is changed, so a cancelled dialog or a wrong file leaves the class
// being edited as it was.
bool CustomChClassWindow::LoadClassFile()
{
    const EditorFiles::ChosenFile chosen = EditorFiles::ChooseTextFile(this);
    if (chosen.path.isEmpty())
        return false;
    // The lines read are the ones tested and loaded. The file must belong to the class folders: lie
    // in one, or be named after a class in one; that folder is where a save goes.
    const RulesFile::Kind kind = RulesFile::Kind::CharacterClass;
    // Both tests must pass: the place alone would admit another kind of text file lying in a class
    // folder, and the type line alone would admit a class file with no folder to save to.
    if (EditorFiles::PlaceOf(kind, chosen.path) == RulesFile::Place::None
        || !RulesFile::IsTypeLineOf(kind, RulesFile::TypeLine(chosen.lines))) {
        TellInvalidFile();
        return false;
    }
    ChooseFolderOf(chosen.path);

    // The focus goes first, so that no field is still being edited when its content is replaced.
    ClearFocus();
    // The reset has to come before ReadAll: it keeps values of the previous class from surviving
    // where the file gives none, and run afterwards it would wipe what was just read.
    // DisablePsionics likewise precedes the read, which then has the last word.
    ClassFile::ResetForLoad(Record());
    DisablePsionics();
    // fileName drops the folder but keeps an extension if there is one.
    NameEdit->setText(QFileInfo(chosen.path).fileName());
    ClassFile::ReadAll(Record(), chosen.lines);
    return true;
}

// The tabs show another page: it is redrawn.
void CustomChClassWindow::TabPanel1_Change()
{
    TabPanel1->update();
}

// END loading and the name

// BEGIN combat tab

void CustomChClassWindow::ClearAttackBonus()
{
    // Only the bonuses in column 1 are emptied; the rows and their first column stay for the user
    // to fill in beside.
    for (int r = 0; r < BaseAttackListBox->ListCount(); ++r)
        BaseAttackListBox->SetCell(r, 1, QString());
}

// Fills the attack column according to the radio just turned on. The three class choices copy a
// shipped class and leave the column closed to typing; the custom choice opens it. Choosing one
// radio turns another off, which is why the state is tested before anything else.
void CustomChClassWindow::BaseAttackRadio_Action(int index)
{
    // A radio turned off (another chosen, or every one cleared by a load) does nothing.
    if (!BaseAttackRadio[std::size_t(index)]->isChecked())
        return;
    ClearFocus();
    // Closed for every choice first, so that going from custom back to a class ends the typing;
    // the custom branch opens it again.
    BaseAttackListBox->SetColumnType(1, ListBox::CellType::Normal);
    if (index == kCustomAttack) {
        // With the box off the present bonuses stay as a starting point: choose Fighter, then
        // custom, and the Fighter column can be edited.
        if (ClearAttackCheck->isChecked())
            ClearAttackBonus();
        BaseAttackListBox->SetColumnType(1, ListBox::CellType::Editable);
        return;
    }
    // The result can be ignored: if the file is missing, ReadShippedClass has already said so and
    // the old bonuses stay.
    ReadShippedClass(QString::fromLatin1(kAttackSources[index]), &ClassFile::ReadBaseAttacks);
}

void CustomChClassWindow::LoadBaseAttack_Action()
{
    // The column loaded may be any: no radio stands for it, also when the dialog is cancelled.
    RecordSections::ClearChoice(Record(), ClassFile::kBaseAttackGroup);
    // The radios going off end BaseAttackRadio_Action at its first test, so clearing them neither
    // changes the bonuses nor the column type before the load.
    LoadSection(&ClassFile::ReadBaseAttacks);
}

// The special weapon proficiencies box: switches its field, and gives it the focus when on.
void CustomChClassWindow::SpecialWP_Action()
{
    // Enabled before the focus is set, because a disabled widget cannot take it. Switching the box
    // off only disables the field; its text is kept.
    SpecialWPEdit->setEnabled(SpecialWP->isChecked());
    if (SpecialWP->isChecked())
        SpecialWPEdit->setFocus();
}

// The special armour proficiencies box: switches its field, and gives it the focus when on.
void CustomChClassWindow::SpecialAPCheck_Action()
{
    // The same order as in SpecialWP_Action, for the same reason.
    SpecialAPEdit->setEnabled(SpecialAPCheck->isChecked());
    if (SpecialAPCheck->isChecked())
        SpecialAPEdit->setFocus();
}

// Adds lines picked in the list browser to a starting gear field, which takes three lines from
// here. A full field gives fullMessage and the browser is not opened; a cancelled browser leaves
// the field alone. With two lines present and three picks made, count is 2, the loop runs while i
// < 1, and only the first pick is added.
void CustomChClassWindow::ChooseStartingGear(TextArea* edit, const char* itemType, const char* fullMessage)
{
    constexpr int kMostLines = 3;
    const QString text = edit->Text();
    // Splitting an empty text with KeepEmptyParts yields one empty part, which would count as a
    // line and cost a free place, so empty is handled apart. A text that ends in kCR does count
    // its empty last line.
    const int count = text.isEmpty() ? 0 : int(text.split(kCR, Qt::KeepEmptyParts).size());
    if (count > kMostLines - 1) {
        MsgBox(QString::fromLatin1(fullMessage), this);
        return;
    }
    const ListBrowserWindow::Choice choice =
        ListBrowserWindow::Choose(this, QString::fromLatin1(itemType), ListBrowserWindow::Mode::Tab);
    if (!choice.chosen)
        return;
    // Picks past the free lines are dropped.
    QString result = text;
    // Several picks arrive as one string joined by kCR. Past the test above count is at most 2, so
    // at least one place is free.
    const QStringList picks = choice.item.split(kCR, Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < picks.size() && i < kMostLines - count; ++i)
        AppendLine(result, picks[i]);
    edit->SetText(result);
}

void CustomChClassWindow::ChooseWeaponButton_Action()
{
    ChooseStartingGear(StartingWeaponsEdit, "Weapon", "Too many weapons... Delete a line to add another.");
}

void CustomChClassWindow::ChooseArmorButton_Action()
{
    ChooseStartingGear(StartingArmorEdit, "Armor", "Too much armor... Delete a line to add another.");
}

// END combat tab

// BEGIN preferred gear and starting gold

void CustomChClassWindow::PreferredWAhelp_Action()
{
    HelpInfoWindow* help = HelpInfoWindow::Instance();
    help->ShowInFront();
    // SetText replaces whatever the help window showed for an earlier request.
    help->InfoTextEdit->SetText(
        QStringLiteral("Choose a set of Preferred Weapons and Armor that you wish to be able to randomly select from. "
                       "You may add more than one of each item to increase the chances of randomly selecting that "
                       "item. If no weapons or armor are listed then items will be randomly selected from each item "
                       "class that the character has Proficiency in. If the character has no Proficiency in a "
                       "particular item class and nothing is listed in these fields then no items will be randomly "
                       "selected when desired.")
        + kCR);
}

// Works like ChooseStartingGear but without a line limit. Picks already in the field are added
// again on purpose: as the help text says, an item listed more than once is more likely to be
// selected at random.
void CustomChClassWindow::ChoosePreferred(TextArea* edit, const char* itemType)
{
    const ListBrowserWindow::Choice choice =
        ListBrowserWindow::Choose(this, QString::fromLatin1(itemType), ListBrowserWindow::Mode::Tab);
    if (!choice.chosen)
        return;
    // Read after the browser closes and written back once, so new picks follow the lines already
    // there.
    QString result = edit->Text();
    for (const QString& pick : choice.item.split(kCR, Qt::KeepEmptyParts))
        AppendLine(result, pick);
    edit->SetText(result);
}

// Offers the same "Weapon" list as ChooseWeaponButton_Action, but fills the preferred field, where
// repeats and any number of lines are allowed.
void CustomChClassWindow::ChoosePrefWeapons_Action()
{
    ChoosePreferred(PreferredWeaponsEdit, "Weapon");
}

// The armour counterpart, with the same freedom from the three-line limit of
// ChooseArmorButton_Action.
void CustomChClassWindow::ChoosePrefArmor_Action()
{
    ChoosePreferred(PreferredArmorEdit, "Armor");
}

// END preferred gear and starting gold
