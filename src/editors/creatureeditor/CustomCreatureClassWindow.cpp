#include "editors/creatureeditor/CustomCreatureClassWindow.h"

#include "core/Steps.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "editors/common/SkillMarksPanel.h"
#include "editors/common/SpecialAbilitiesPanel.h"
#include "editors/creatureeditor/CustomCreatureClassWindow_Tables.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"
#include "shell/WindowFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

OAK_REGISTER_WINDOW(CustomCreatureClassWindow)

namespace {
using namespace ControlTable;
using W = CustomCreatureClassWindow;

const ToolWindow::Frame kFrame = {
    .title = "Custom Creature Class",
    .design = {704, 484},
    .minimum = {64, 64},
    .maximum = {32000, 32000},
    .usualSize = 11,
    .placement = ToolWindow::Placement::AtTop,
    .ownMenuEntry = true,
};

const RulesEditorWindow::Editor kEditor = {
    .file = {RulesFile::Kind::CreatureClass, "A Class File named ", MenuList::kCreatureList},
    .saveQuestion = "Do you wish to save this Class File?",
    .invalidQuestion = "This is not a VALID class file. Click Save to return to the file to make changes.",
    .invalidFile = RulesFile::kInvalidClassFile,
    .nameEdit = "CreatureClassName",
    .saveButton = "SaveButton",
    .saveHint = "SaveMessageTxt",
    .lists = &CreatureClassFile::ListSeparatorTable,
};

// The Load buttons that fill one group each from any file picked.
constexpr RulesEditorWindow::SectionLoad kSectionLoads[] = {
    {"LoadSkills", &CreatureClassFile::ReadSkills},
    {"LoadAbilities", &CreatureClassFile::ReadSpecialAbilities},
    {"LoadHDsizeButton", &CreatureClassFile::ReadHDsizeChart},
    {"LoadAbilityAdjButoon", &CreatureClassFile::ReadAbilitySizeAdj}, // the ability adjustments by size
    {"LoadHPsizeAdjButton", &CreatureClassFile::ReadHPsizeAdj},
};

constexpr Handler<W> kHandlers[] = {
    OnText("CreatureClassName", &W::CreatureClassName_TextChange, ShowsOnly),
    OnClick("LoadButton", &W::LoadButton_Action),
    OnTabChange("TabPanel1", &W::TabPanel1_Change),
    OnClick("BaseAttackRadio", &W::BaseAttackRadio_Action),
    OnText("BaseAttackMultiplierEdit", &W::BaseAttackMultiplierEdit_TextChange),
    OnClick("LoadBaseAttack", &W::LoadBaseAttack_Action),
    OnCellAction("NaturalAttackList", &W::NaturalAttackList_CellAction),
    OnClick("LoadNaturalAttacksButton", &W::LoadNaturalAttacksButton_Action),
    OnArrows("AbilitySizeAdjArrows", &W::AbilitySizeAdjArrows_Action),
    StepCell("HPsizeAdjArrows", "HPsizeAdjList", 1, Steps::kWhole),
    OnClick("EditAbilityAdjButton", &W::EditAbilityAdjButton_Action),
};

// The multipliers of "as Fighter", "as Cleric" and "as Wizard".
constexpr const char* kMultipliers[] = {"1", "0.75", "0.5"};
constexpr int kCustom = 3;
constexpr int kMarkColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kLargestSize = StartupItems::kSizeRows - 1;

// The list's cell written into a column of size names.
QString SizeName(int row)
{
    return StartupItems::ChSizeAdjustment[std::size_t(row)][0];
}
} // namespace

CustomCreatureClassWindow::CustomCreatureClassWindow() : RulesEditorWindow(kFrame, kEditor)
{
    Table().Build(CreatureEditorTables::Controls());
    BindControls();
    SetUpLists();
    ConnectEditor(kSectionLoads);
    Connect(this, kHandlers);
    m_skills = new SkillMarksPanel(this, Table());
    m_abilities = new SpecialAbilitiesPanel(this, Table(), {});
    Adopt(m_skills);
    Adopt(m_abilities);
    Open();
}

void CustomCreatureClassWindow::BindControls()
{
    OAK_BIND_CONTROLS(CREATURE_CLASS_CONTROLS, Table());
}

void CustomCreatureClassWindow::SetUpLists()
{
    Table().SetUpLists(CreatureEditorTables::Lists());
    BaseAttackListBox->SetHasHeading(false);
    for (ListBox* list : NaturalAttackList) {
        list->SetColumnCount(CreatureClassFile::kAttackColumns);
        list->SetHeadings({QStringLiteral("X"), QStringLiteral("Size"), QStringLiteral("Damage")});
        list->SetColumnWidths(QStringLiteral("14%,60%"));
    }
    EditAbilityAdjButton->setCheckable(true);
    // The chosen radios of a new window.
    Table().Find<QRadioButton>("HitDieRadio", 2)->setChecked(true);
    BaseAttackRadio[1]->setChecked(true);
    for (const char* low : {"FortitudeSaveLow", "ReflexSaveLow", "WillSaveLow"})
        Table().Find<QRadioButton>(low)->setChecked(true);
    Table().Find<QRadioButton>("StartingFeatsRadio", 0)->setChecked(true);
    Table().Find<QRadioButton>("InitialSkillPointRadio", 0)->setChecked(true);
    Table().Find<QRadioButton>("ExtraSkillPointsRadio", 0)->setChecked(true);
    Table().Find<QRadioButton>("UserDataFile")->setChecked(true);
}

void CustomCreatureClassWindow::Event_Open()
{
    PopulateNaturalAttacks();
    PopulateHDsizeList();
    PopulateAbilitySizeAdj();
    PopulateHitpointSizeAdj();
    DontSave = false;
}

// BEGIN life of the window

void CustomCreatureClassWindow::CreatureClassName_TextChange()
{
    CheckSaveStatus();
}

void CustomCreatureClassWindow::LoadButton_Action()
{
    LoadCreatureClassFile();
}

void CustomCreatureClassWindow::LoadCreatureClassFile()
{
    if (LoadWholeFile([this](const QStringList& lines) { CreatureClassFile::ReadAll(Record(), lines); }))
        CheckSaveStatus();
}

// The tabs show another page: it is redrawn.
void CustomCreatureClassWindow::TabPanel1_Change()
{
    TabPanel1->update();
}

Sections::Writer CustomCreatureClassWindow::WriteFile(const ControlRecord& record)
{
    return CreatureClassFile::Write(record, RecordSections::ReadSavingThrowTable());
}

std::span<const QStringView> CustomCreatureClassWindow::Markers() const
{
    return CreatureClassFile::Markers();
}

// END life of the window

// BEGIN hit die, base attack and saves

void CustomCreatureClassWindow::CalculateBaseAttack()
{
    // The whole part of hit dice times the multiplier, as class application works it out past the
    // chart; a base attack bonus is never below 0. The column a new window shows is the one of its
    // multiplier, so the column always follows the multiplier's text.
    const double multiplier = Val(BaseAttackMultiplierEdit->text());
    for (int r = 0; r < BaseAttackListBox->ListCount(); ++r) {
        const std::int32_t bonus = ToInt32(std::floor((r + 1) * multiplier));
        BaseAttackListBox->SetCell(r, 1, NumText(std::max(bonus, 0)));
    }
}

void CustomCreatureClassWindow::BaseAttackRadio_Action(int index)
{
    // Turning a radio off (another one chosen, or every one cleared by a load) does nothing.
    if (!BaseAttackRadio[std::size_t(index)]->isChecked())
        return;
    if (index == kCustom) {
        BaseAttackMultiplierEdit->setEnabled(true);
    } else {
        BaseAttackMultiplierEdit->setText(QString::fromLatin1(kMultipliers[index]));
        BaseAttackMultiplierEdit->setEnabled(false);
    }
    CalculateBaseAttack();
}

void CustomCreatureClassWindow::BaseAttackMultiplierEdit_TextChange()
{
    CalculateBaseAttack();
}

void CustomCreatureClassWindow::LoadBaseAttack_Action()
{
    // The multiplier loaded may be any: no radio stands for it, also when the dialog is cancelled.
    RecordSections::ClearChoice(Record(), CreatureClassFile::kBaseAttackGroup);
    LoadSection(&CreatureClassFile::ReadBaseAttacks);
}

// END hit die, base attack and saves

// BEGIN natural attacks

void CustomCreatureClassWindow::PopulateNaturalAttacks()
{
    for (ListBox* list : NaturalAttackList)
        list->SetColumnType(kMarkColumn, ListBox::CellType::CheckBox);
    const QStringList damages =
        CreatureClassFile::DamageTexts(RulesFile::ReadLines(CreatureClassFile::DamageListPath()));
    for (const QString& damage : damages)
        for (ListBox* list : NaturalAttackList)
            list->AddRow({QString(), QString(), damage});
}

bool CustomCreatureClassWindow::NaturalAttacksSelected(int index) const
{
    const ListBox* list = NaturalAttackList[std::size_t(index)];
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->CellCheck(r, kMarkColumn))
            return true;
    return false;
}

void CustomCreatureClassWindow::CheckSaveStatus()
{
    bool chosen = !NameEdit->text().isEmpty();
    for (int i = 0; i < CreatureClassFile::kNaturalAttacks && chosen; ++i)
        chosen = NaturalAttacksSelected(i);
    SaveButton->setEnabled(chosen);
}

void CustomCreatureClassWindow::NaturalAttackList_CellAction(int index, int row, int /*column*/)
{
    ListBox* list = NaturalAttackList[std::size_t(index)];
    // One damage a list: a tick moves to the row ticked.
    for (int r = 0; r < list->ListCount(); ++r)
        if (r != row)
            list->SetCellCheck(r, kMarkColumn, false);
    RelabelSizes(list);
    CheckSaveStatus();
}

void CustomCreatureClassWindow::RelabelSizes(ListBox* list)
{
    // The ticked row is the largest size; each row above it the next smaller one, while sizes last.
    bool found = false;
    int size = kLargestSize;
    for (int r = list->ListCount() - 1; r >= 0; --r) {
        if (list->CellCheck(r, kMarkColumn))
            found = true;
        if (!found || size < 0) {
            list->SetCell(r, kSizeColumn, QStringLiteral("-"));
        } else {
            list->SetCell(r, kSizeColumn, SizeName(size));
            --size;
        }
    }
}

void CustomCreatureClassWindow::LoadNaturalAttacksButton_Action()
{
    if (LoadSection(&CreatureClassFile::LoadNaturalAttacks))
        CheckSaveStatus();
}

// END natural attacks

// BEGIN size tables

void CustomCreatureClassWindow::PopulateHDsizeList()
{
    HDsizeList->SetColumnType(1, ListBox::CellType::Editable);
    for (int s = 0; s < StartupItems::kSizeRows; ++s)
        HDsizeList->AddRow({SizeName(s)});
}

void CustomCreatureClassWindow::PopulateAbilitySizeAdj()
{
    const QString zero = QStringLiteral("0");
    for (int s = 0; s < StartupItems::kSizeRows; ++s)
        SizeAbilityAdjList->AddRow({SizeName(s), zero, zero, zero});
    // The standard humanoid's table: one line per table row under each heading.
    QLabel* columns[] = {SizeColumn, STRcolumn, DEXcolumn, CONcolumn};
    QString texts[4];
    for (int c = 0; c < 4; ++c)
        texts[c] = Controls::Text(columns[c]);
    const QList<QStringList> rows =
        CreatureClassFile::StandardSizeRows(RulesFile::ReadLines(CreatureClassFile::StandardSizeTablePath()));
    for (const QStringList& row : rows)
        for (int c = 0; c < 4; ++c)
            texts[c] += kCR + row[c];
    for (int c = 0; c < 4; ++c)
        Controls::SetText(columns[c], texts[c]);
}

void CustomCreatureClassWindow::PopulateHitpointSizeAdj()
{
    for (int s = 0; s < StartupItems::kSizeRows; ++s)
        HPsizeAdjList->AddRow({SizeName(s), QStringLiteral("0")});
}

void CustomCreatureClassWindow::StepAbility(int index, bool up)
{
    const int row = SizeAbilityAdjList->ListIndex();
    if (row < 0)
        return;
    if (const std::optional<QString> next = Step(SizeAbilityAdjList->Cell(row, index), Steps::kWhole, up))
        SizeAbilityAdjList->SetCell(row, index, *next);
}

void CustomCreatureClassWindow::AbilitySizeAdjArrows_Action(int index, int step)
{
    StepAbility(index, step > 0);
}

void CustomCreatureClassWindow::EditAbilityAdjButton_Action()
{
    const ListBox::CellType type =
        EditAbilityAdjButton->isChecked() ? ListBox::CellType::Editable : ListBox::CellType::Normal;
    for (int c = 1; c <= 3; ++c)
        SizeAbilityAdjList->SetColumnType(c, type);
}

// END size tables
