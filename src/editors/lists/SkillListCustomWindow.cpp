#include "editors/lists/SkillListCustomWindow.h"

#include "core/BoundedField.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "editors/lists/ListEditorSupport.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/RadioGroup.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
using namespace ControlTable;

constexpr int kWidth = 358;
constexpr int kHeight = 528;

// Opens centred across the screen at the usual top edge; the list grows with the window.
const ToolWindow::Frame kFrame = {
    .title = "Customize Skill List",
    .design = {kWidth, kHeight},
    .minimum = {64, 64},
    .maximum = {32000, 32000},
    .usualSize = 10,
    .placement = ToolWindow::Placement::CentredAtTop,
};

// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
// BEGIN layout
constexpr Row kControls[] = {
    {"GroupBox1", Kind::GroupBox, 0, 20, 11, 97, 102, "Key Ability"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 26, 32, 41, 20, "STR", 0, 0, 0, 0, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 26, 57, 41, 20, "CON", 0, 0, 0, 1, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 26, 82, 41, 20, "DEX", 0, 0, 0, 2, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 70, 32, 41, 20, "INT", 0, 0, 0, 3, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 70, 57, 41, 20, "WIS", 0, 0, 0, 4, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, 0, 70, 82, 41, 20, "CHA", 0, 0, 0, 5, "GroupBox1"},
    {"MoveSkillButtons", Kind::LittleArrows, 0, 121, 22, 13, 23},
    {"StaticText1", Kind::Label, 0, 138, 19, 70, 12, "Move up"},
    {"StaticText2", Kind::Label, 0, 138, 30, 70, 12, "Move down"},
    {"AddSkillButton", Kind::PushButton, 0, 158, 59, 84, 20, "Add to List"},
    {"DeleteSkillButton", Kind::PushButton, 0, 254, 59, 84, 20, "Delete"},
    {"SkillEdit", Kind::Edit, 0, 122, 91, 216, 22},
    // The list keeps its distance to every edge: it grows with the window.
    {"SkillsListBox", Kind::ListBox, 0, 20, 123, 318, 385, "", 0, 0, kLTRB},
};
// END layout

constexpr ListSetup kLists[] = {{"SkillsListBox", 3, "15%,15%", "Active|Ability|Skill Name", ""}};

using W = SkillListCustomWindow;
// Return in SkillEdit adds the skill; the key still reaches the field.
constexpr Handler<W> kHandlers[] = {
    OnReturn("SkillEdit", &W::AddItemToList),
    OnClick("AddSkillButton", &W::AddSkillButton_Action),
    OnClick("DeleteSkillButton", &W::DeleteSkillButton_Action),
    MoveRow("MoveSkillButtons", "SkillsListBox"),
};
} // namespace

SkillListCustomWindow::SkillListCustomWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().SetUpLists(kLists);
    BindControls();
    SkillsListBox->SetColumnType(0, ListBox::CellType::CheckBox);
    Connect(this, kHandlers);
    Open();
}

void SkillListCustomWindow::BindControls()
{
    OAK_BIND_CONTROLS(SKILL_LIST_CONTROLS, Table());
}

void SkillListCustomWindow::Event_Open()
{
    ReadListFile();
}

namespace {
QString ListFile()
{
    return Paths::Native(SkillList::FilePath());
}
} // namespace

void SkillListCustomWindow::ReadListFile()
{
    const SkillList::Loaded loaded = SkillList::Load();
    for (const SkillRecord& s : loaded.skills) {
        const int row = SkillsListBox->AddRow({QString(), s.ability, s.name});
        SkillsListBox->SetCellCheck(row, 0, s.active);
    }
    m_refused = OutsideFiles::Refused(loaded.refusal) ? loaded.refusal : OutsideFiles::Refusal::None;
    m_opened = Rows();
    if (m_refused != OutsideFiles::Refusal::None)
        MsgBox(ListEditorSupport::NotReadMessage(ListFile(), m_refused), this);
}

QList<SkillRecord> SkillListCustomWindow::Rows() const
{
    QList<SkillRecord> skills;
    for (int r = 0; r < SkillsListBox->ListCount(); ++r)
        skills << SkillRecord{SkillsListBox->CellCheck(r, 0), SkillsListBox->Cell(r, 1), SkillsListBox->Cell(r, 2)};
    return skills;
}

bool SkillListCustomWindow::SaveListFile(OutsideFiles::Refusal* why)
{
    return SkillList::Write(Rows(), SkillList::FilePath(), why);
}

void SkillListCustomWindow::AddItemToList()
{
    const int ability = RadioGroup::Checked(KeyAbilityRadio);
    const QString name = SkillEdit->text();
    if (name.isEmpty() || ability < 0)
        return;
    // A name the skill list, the character files or the rules files could not give back is refused,
    // and stays in the field to be corrected.
    if (const QString problem = SkillList::NameProblem(name); !problem.isEmpty()) {
        MsgBox(problem, this);
        return;
    }
    // The race and class files and the sheets find a skill by its name alone, compared as written
    // (letter case and blanks count): a second skill of a name the list holds, ticked or not, would
    // be taken for the first, and what a race or class gives it would go to the first.
    for (int r = 0; r < SkillsListBox->ListCount(); ++r) {
        if (TextEquals(SkillsListBox->Cell(r, 2), name)) {
            MsgBox(QStringLiteral("The skill list already holds \"%1\". The rules files and the character sheets find "
                                  "a skill by its name, so a second skill of that name would be taken for the first.")
                       .arg(NameInSentence(name)),
                   this);
            return;
        }
    }
    const int row = SkillsListBox->AddRow({QString(), KeyAbilityRadio[ability]->text(), name});
    SkillsListBox->SetCellCheck(row, 0, true);
    SkillEdit->clear();
    RadioGroup::Clear(KeyAbilityRadio);
}

void SkillListCustomWindow::AddSkillButton_Action()
{
    AddItemToList();
}

void SkillListCustomWindow::DeleteSkillButton_Action()
{
    ListEditorSupport::DeleteSelectedRow(SkillsListBox);
}

bool SkillListCustomWindow::SaveOrAsk(ListEditorSupport::Leaving leaving, const QString& goOnQuestion)
{
    return ListEditorSupport::WriteOrAsk(this, ListFile(), m_refused, Rows() != m_opened,
                                         [this](OutsideFiles::Refusal* why) { return SaveListFile(why); },
                                         leaving, goOnQuestion);
}

DocumentWindow::Question SkillListCustomWindow::UnsavedQuestion()
{
    return {QString(), [this] { return SaveOrAsk(ListEditorSupport::Leaving::Quitting); }};
}

bool SkillListCustomWindow::Event_CancelClose(bool /*appQuitting*/)
{
    // Nothing to write once the quit wrote the list before anything closed.
    if (!CloseQuestion().Writes())
        return false;
    return !SaveOrAsk(ListEditorSupport::Leaving::GoingOn,
                      QStringLiteral("Close the window anyway and lose your changes?"));
}

OAK_REGISTER_WINDOW(SkillListCustomWindow)
