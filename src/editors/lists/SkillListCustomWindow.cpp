#include "editors/lists/SkillListCustomWindow.h"

#include "editors/lists/ListEditorSupport.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "rulesdata/SkillList.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
using namespace ControlTable;

constexpr int kWidth = 358;
constexpr int kHeight = 528;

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
} // namespace

SkillListCustomWindow::SkillListCustomWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Customize Skill List"));
    resize(kWidth, kHeight);
    m_table = new ControlTable::Table(this, {kWidth, kHeight}, 10);
    m_table->Build(kControls);
    m_table->SetUpLists(kLists);
    BindControls();
    SkillsListBox->SetColumnType(0, ListBox::CellType::CheckBox);
    Event_Open();
    ConnectHandlers();
}

void SkillListCustomWindow::BindControls()
{
    m_table->Bind(KeyAbilityRadio, "KeyAbilityRadio");
    m_table->Bind(MoveSkillButtons, "MoveSkillButtons");
    m_table->Bind(AddSkillButton, "AddSkillButton");
    m_table->Bind(DeleteSkillButton, "DeleteSkillButton");
    m_table->Bind(SkillEdit, "SkillEdit");
    m_table->Bind(SkillsListBox, "SkillsListBox");
}

void SkillListCustomWindow::ConnectHandlers()
{
    using namespace ControlTable;
    // Return in SkillEdit adds the skill; the key still reaches the field.
    static constexpr Handler<SkillListCustomWindow> kHandlers[] = {
        OnReturn("SkillEdit", &SkillListCustomWindow::AddItemToList),
        OnClick("AddSkillButton", &SkillListCustomWindow::AddSkillButton_Action),
        OnClick("DeleteSkillButton", &SkillListCustomWindow::DeleteSkillButton_Action),
        OnUp("MoveSkillButtons", &SkillListCustomWindow::MoveSkillButtons_Up),
        OnDown("MoveSkillButtons", &SkillListCustomWindow::MoveSkillButtons_Down),
    };
    m_table->Connect(this, kHandlers, &App::Guard);
}

void SkillListCustomWindow::Event_Open()
{
    ListEditorSupport::PlaceAtTop(this);
    ReadListFile();
}

void SkillListCustomWindow::ReadListFile()
{
    for (const SkillRecord& s : SkillList::Read()) {
        const int row = SkillsListBox->AddRow({QString(), s.ability, s.name});
        SkillsListBox->SetCellCheck(row, 0, s.active);
    }
}

bool SkillListCustomWindow::SaveListFile()
{
    QList<SkillRecord> skills;
    for (int r = 0; r < SkillsListBox->ListCount(); ++r)
        skills << SkillRecord{SkillsListBox->CellCheck(r, 0), SkillsListBox->Cell(r, 1), SkillsListBox->Cell(r, 2)};
    return SkillList::Write(skills);
}

int SkillListCustomWindow::ChosenAbility() const
{
    for (int i = 0; i < 6; ++i) {
        if (KeyAbilityRadio[i]->isChecked())
            return i;
    }
    return -1;
}

void SkillListCustomWindow::AddItemToList()
{
    const int ability = ChosenAbility();
    const QString name = SkillEdit->text();
    if (name.isEmpty() || ability < 0)
        return;
    // The file's fields are separated by commas with no escape: a comma would cut the name on reading.
    if (const QString problem = SkillList::NameProblem(name); !problem.isEmpty()) {
        MsgBox(problem, this);
        return;
    }
    const int row = SkillsListBox->AddRow({QString(), KeyAbilityRadio[ability]->text(), name});
    SkillsListBox->SetCellCheck(row, 0, true);
    SkillEdit->clear();
    for (QRadioButton* radio : KeyAbilityRadio) {
        // An exclusive radio button cannot be turned off on its own.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void SkillListCustomWindow::AddSkillButton_Action()
{
    AddItemToList();
}

void SkillListCustomWindow::MoveSkillButtons_Up()
{
    ListEditorSupport::MoveSelectedRow(SkillsListBox, -1);
}

void SkillListCustomWindow::MoveSkillButtons_Down()
{
    ListEditorSupport::MoveSelectedRow(SkillsListBox, +1);
}

void SkillListCustomWindow::DeleteSkillButton_Action()
{
    ListEditorSupport::DeleteSelectedRow(SkillsListBox);
}

bool SkillListCustomWindow::Event_Close()
{
    if (SaveListFile())
        return true;
    if (ListEditorSupport::Quitting()) {
        MsgBox(QStringLiteral("The skill list could not be saved, so your changes to it are lost."), this);
        return true;
    }
    return ListEditorSupport::AskToGoOnWithoutSaving(
        this,
        QStringLiteral("The skill list could not be saved. Close the window anyway and lose your changes?"),
        QStringLiteral("Discard"), QStringLiteral("Keep Open"));
}

void SkillListCustomWindow::closeEvent(QCloseEvent* event)
{
    if (Event_Close())
        event->accept();
    else
        event->ignore();
}

OAK_REGISTER_WINDOW(SkillListCustomWindow)
