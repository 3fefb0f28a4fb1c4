/*
 * A window for editing the skill list, with the list box as the working copy. The constructor
 * builds and binds the controls, sets up the columns, fills the rows from the file and connects
 * the handlers last. Adding, moving and deleting change only the rows; the file is written when
 * the window closes, from the rows as they then stand. Column 0 holds the active tick, column 1
 * the ability and column 2 the name, and the reading, saving and swapping code all rely on that
 * order.
 */
#include "rulesdata/SkillListCustomWindow.h"

#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "rulesdata/ListEditorSupport.h"
#include "rulesdata/SkillList.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
using ListEditorSupport::Kind;
using Row = ListEditorSupport::Row;

// The window size agrees with the list's place in the layout: 20 + 318 + 20 is 358 across, and 123
// + 385 + 20 is 528 down.
constexpr int kWidth = 358;
constexpr int kHeight = 528;
constexpr int kListLeft = 20, kListTop = 123;
constexpr int kListMargin = 20; // the list keeps this distance to the right and bottom edges

// BEGIN layout
constexpr Row kControls[] = {
    {"GroupBox1", Kind::GroupBox, "Key Ability", 20, 11, 97, 102},
    {"KeyAbilityRadio", Kind::RadioButton, "STR", 26, 32, 41, 20, 0, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, "CON", 26, 57, 41, 20, 1, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, "DEX", 26, 82, 41, 20, 2, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, "INT", 70, 32, 41, 20, 3, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, "WIS", 70, 57, 41, 20, 4, "GroupBox1"},
    {"KeyAbilityRadio", Kind::RadioButton, "CHA", 70, 82, 41, 20, 5, "GroupBox1"},
    {"MoveSkillButtons", Kind::LittleArrows, "", 121, 22, 13, 23},
    {"StaticText1", Kind::Label, "Move up", 138, 19, 70, 12},
    {"StaticText2", Kind::Label, "Move down", 138, 30, 70, 12},
    {"AddSkillButton", Kind::PushButton, "Add to List", 158, 59, 84, 20},
    {"DeleteSkillButton", Kind::PushButton, "Delete", 254, 59, 84, 20},
    {"SkillEdit", Kind::LineEdit, "", 122, 91, 216, 22},
    {"SkillsListBox", Kind::ListBox, "", kListLeft, kListTop, 318, 385},
};
// END layout
} // namespace

SkillListCustomWindow::SkillListCustomWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // A close that is accepted deletes the window; one that is ignored leaves it and its rows
    // alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Customize Skill List"));
    resize(kWidth, kHeight);
    ListEditorSupport::Build(this, kControls, 10);
    // Must follow Build, which makes the controls looked up here, and come before the first use of
    // SkillsListBox below.
    BindControls();
    SkillsListBox->SetHeadings({QStringLiteral("Active"), QStringLiteral("Ability"), QStringLiteral("Skill Name")});
    SkillsListBox->SetColumnWidths(QStringLiteral("15%,15%"));
    SkillsListBox->SetColumnType(0, ListBox::CellType::CheckBox);
    // The rows are filled after column 0 has become a check box column and before any handler is
    // connected.
    Event_Open();
    ConnectHandlers();
}

void SkillListCustomWindow::BindControls()
{
    // The six radio buttons share one name and differ by index, 0 for STR to 5 for CHA as in the
    // layout table. ChosenAbility counts to the same six.
    for (int i = 0; i < 6; ++i)
        KeyAbilityRadio[i] = Control<QRadioButton>(this, QStringLiteral("KeyAbilityRadio"), i);
    MoveSkillButtons = Control<LittleArrows>(this, QStringLiteral("MoveSkillButtons"));
    AddSkillButton = Control<QPushButton>(this, QStringLiteral("AddSkillButton"));
    DeleteSkillButton = Control<QPushButton>(this, QStringLiteral("DeleteSkillButton"));
    SkillEdit = Control<QLineEdit>(this, QStringLiteral("SkillEdit"));
    SkillsListBox = Control<ListBox>(this, QStringLiteral("SkillsListBox"));
}

void SkillListCustomWindow::ConnectHandlers()
{
    // Return in SkillEdit adds the skill; the key still reaches the field.
    Wire(SkillEdit, &QLineEdit::returnPressed, this, &SkillListCustomWindow::AddItemToList);
    Wire(AddSkillButton, &QPushButton::clicked, this, &SkillListCustomWindow::AddSkillButton_Action);
    Wire(DeleteSkillButton, &QPushButton::clicked, this, &SkillListCustomWindow::DeleteSkillButton_Action);
    Wire(MoveSkillButtons, &LittleArrows::Up, this, &SkillListCustomWindow::MoveSkillButtons_Up);
    Wire(MoveSkillButtons, &LittleArrows::Down, this, &SkillListCustomWindow::MoveSkillButtons_Down);
}

void SkillListCustomWindow::Event_Open()
{
    ListEditorSupport::PlaceAtTop(this, 165);
    // Reading appends rows without clearing the list, so a second call would show each skill
    // twice.
    ReadListFile();
}

void SkillListCustomWindow::ReadListFile()
{
    for (const SkillRecord& s : SkillList::Read()) {
        // Column 0 gets no text, as its state is the tick set on the next line through the row
        // number AddRow returns.
        const int row = SkillsListBox->AddRow({QString(), s.ability, s.name});
        SkillsListBox->SetCellCheck(row, 0, s.active);
    }
}

bool SkillListCustomWindow::SaveListFile()
{
    QList<SkillRecord> skills;
    // Row order becomes file order, which is how a move in the window lasts. Unticked skills are
    // saved too, as inactive ones.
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
    // No ability is chosen, which is also the state after each skill added, since AddItemToList
    // clears the buttons.
    return -1;
}

void SkillListCustomWindow::AddItemToList()
{
    const int ability = ChosenAbility();
    const QString name = SkillEdit->text();
    // Return or the button does nothing until there is both a name and an ability.
    if (name.isEmpty() || ability < 0)
        return;
    // The file's fields are separated by commas with no escape: a comma would cut the name on reading.
    if (const QString problem = SkillList::NameProblem(name); !problem.isEmpty()) {
        MsgBox(problem, this);
        // The name and the chosen ability stay as they were, so the user can correct the name and
        // try again.
        return;
    }
    // The button's caption is stored, not its index: DEX chosen with the name "Hide" gives a row
    // that is saved as "X,DEX,Hide".
    const int row = SkillsListBox->AddRow({QString(), KeyAbilityRadio[ability]->text(), name});
    SkillsListBox->SetCellCheck(row, 0, true);
    SkillEdit->clear();
    for (QRadioButton* radio : KeyAbilityRadio) {
        // An exclusive radio button cannot be turned off on its own.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        // Turned on again for each button, or the user could afterwards choose several abilities
        // at once.
        radio->setAutoExclusive(true);
    }
}

void SkillListCustomWindow::AddSkillButton_Action()
{
    AddItemToList();
}

void SkillListCustomWindow::SwapRows(int a, int b)
{
    // Both ticks are read before either is set, as setting the first would lose its old value. The
    // texts below need only one side held back.
    const bool checkA = SkillsListBox->CellCheck(a, 0);
    const bool checkB = SkillsListBox->CellCheck(b, 0);
    SkillsListBox->SetCellCheck(a, 0, checkB);
    SkillsListBox->SetCellCheck(b, 0, checkA);
    for (int c = 1; c <= 2; ++c) {
        const QString textA = SkillsListBox->Cell(a, c);
        SkillsListBox->SetCell(a, c, SkillsListBox->Cell(b, c));
        SkillsListBox->SetCell(b, c, textA);
    }
}

void SkillListCustomWindow::MoveSkillButtons_Up()
{
    const int r = SkillsListBox->ListIndex();
    // Covers the top row, which has nowhere to go, and a negative index, which stands for no
    // selection.
    if (r <= 0)
        return;
    SwapRows(r, r - 1);
    // SwapRows exchanges contents and leaves the selection alone, so it is moved here to follow
    // the skill. Repeated clicks then carry the same skill on, from row 3 to 2 to 1.
    SkillsListBox->SetListIndex(r - 1);
}

void SkillListCustomWindow::MoveSkillButtons_Down()
{
    const int r = SkillsListBox->ListIndex();
    // The last row cannot move down: with four rows, index 2 may still move and index 3 may not.
    if (r < 0 || r >= SkillsListBox->ListCount() - 1)
        return;
    SwapRows(r, r + 1);
    SkillsListBox->SetListIndex(r + 1);
}

void SkillListCustomWindow::DeleteSkillButton_Action()
{
    const int r = SkillsListBox->ListIndex();
    if (r >= 0)
        SkillsListBox->RemoveRow(r);
}

// True lets the window close. The save comes first, and the user hears of it only when it fails.
bool SkillListCustomWindow::Event_Close()
{
    if (SaveListFile())
        return true;
    // While the program is quitting the user is told of the loss but not asked, and the close goes
    // ahead.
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

void SkillListCustomWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list is bound only after the controls are built, so the test covers a resize that
    // arrives earlier. A window of 600 by 700 gives a list of 560 by 557, and qMax stops a very
    // small window from giving a negative size.
    if (SkillsListBox)
        SkillsListBox->setGeometry(kListLeft, kListTop, qMax(0, width() - kListLeft - kListMargin),
                                   qMax(0, height() - kListTop - kListMargin));
}

OAK_REGISTER_WINDOW(SkillListCustomWindow)
