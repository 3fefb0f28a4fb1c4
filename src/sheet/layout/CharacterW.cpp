// The sheet's frame, the building of its controls from the area tables (through the control-table
// builder, which also keeps them placed as the window is resized), and the binding of the typed
// members and handlers.
#include "sheet/layout/CharacterW.h"

#include "charfile/TaggedFormat.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/WindowRecord.h"
#include "sheet/layout/SheetLayout.h"
#include "sheet/layout/SkillColumns.h"
#include "shell/App.h"
#include "shell/ToolWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

using namespace SheetLayout;

namespace {

// The content area as the sheet opens, and its least size.
constexpr int kWidth = 785;
constexpr int kHeight = 545;
constexpr int kMaxSize = 32000;
// Most controls use this size; the content area carries it, so they inherit it.
constexpr int kUsualSize = 10;

} // namespace

namespace SheetLayout {

std::span<const Row* const> AllRows()
{
    static const std::vector<const Row*> rows = ControlTable::Ordered(
        {kTopArea, kCombatTab, kAttacksTab, kWeaponsTab, kArmorTab, kEquipTab, kSkillsTab, kSpellsTab, kRaceClassTab});
    return rows;
}

} // namespace SheetLayout

void CharacterW::RunHandler(const std::function<void()>& handler)
{
    App::Guard(handler);
}

CharacterW::CharacterW(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kNewTitle);
    m_content = new QWidget(this);
    m_content->setMinimumSize(kWidth, kHeight);
    m_content->setMaximumSize(kMaxSize, kMaxSize);
    m_content->resize(kWidth, kHeight);
    setCentralWidget(m_content);
    resize(kWidth, kHeight);

    m_table = new ControlTable::Table(m_content, {kWidth, kHeight}, kUsualSize);
    m_table->Build(AllRows());
    m_table->SetUpLists(kListBoxes);
    BindControls();
    // The file keeps the race information as plain text and gives its headings back in bold: the
    // field shows the same styles as the user types, so what is saved opens as it was shown.
    RaceInfoEdit->SetBoldLines(&TaggedFormat::IsRaceHeading);
    // Every initial value is set: from here on a change runs its handler, and a change of what the
    // figures are worked out from works them out.
    m_table->Connect(this, kHandlers, &App::Guard);
    m_skillTotals.Follow(SkillsListBox, {SkillColumns::kMark, SkillColumns::kAbilityMod, SkillColumns::kRanks,
                                         SkillColumns::kMisc});
    m_skillTotals.Writes(SkillsListBox, {SkillColumns::kTotal});
    // The first values were set before any handler ran: the armour class is worked out from them
    // (the base armour class of the rules with empty parts), as any later change of a part does.
    RunHandler([this] { ACupdate(); });

    RunHandler([this] { AddMenuHandlers(this); });
    RunHandler([this] { Event_Open(); });
    m_table->RunOpenHandlers();
}

CharacterW* CharacterW::OpenNew()
{
    auto* sheet = new CharacterW();
    sheet->Present();
    return sheet;
}

void CharacterW::Present()
{
    // The sheet shows every figure as its values give it, also when the change that filled it goes
    // on after (a generator's or an import's run, a file opened by a command).
    RunHandler([] { Figures::Settle(); });
    // Showing lets events through (the window system's, while a run waits for the sheet to be on
    // screen), among them a close of this very sheet.
    const QPointer<CharacterW> self(this);
    App::ShowInFront(this);
    if (self)
        App::AddMenu(this);
}

CharacterW::~CharacterW()
{
    // The controls die after this body; none of their last signals may reach a handler.
    m_table->Disconnect(this);
}

QWidget* CharacterW::NamedControl(std::string_view name, int index) const
{
    return m_table->Widget(name, index);
}

ControlRecord& CharacterW::Record()
{
    if (!m_record)
        m_record = std::make_unique<WindowRecord>(this, m_table);
    return *m_record;
}

CharacterW* CharacterW::FromWindow(QObject* window)
{
    return qobject_cast<CharacterW*>(window);
}

void CharacterW::closeEvent(QCloseEvent* event)
{
    // A value typed into a list cell is part of the sheet the close asks about (and saves).
    ListBox::StoreOpenCells(this);
    bool keepOpen = false;
    RunHandler([&] { keepOpen = Event_CancelClose(false); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    RunHandler([this] { Event_Close(); });
    event->accept();
}

void CharacterW::showEvent(QShowEvent* event)
{
    // The first showing, with the menu bar on: the sheet lies whole on the screen.
    if (!m_placed) {
        m_placed = true;
        ToolWindow::KeepOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void CharacterW::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            RunHandler([this] { Event_Activate(); });
            RunHandler([this] { Event_EnableMenuItems(); });
        } else {
            RunHandler([this] { Event_Deactivate(); });
        }
    }
    QMainWindow::changeEvent(event);
}

void CharacterW::BindControls()
{
    OAK_BIND_CONTROLS(CHARACTER_CONTROLS, *m_table);
}
