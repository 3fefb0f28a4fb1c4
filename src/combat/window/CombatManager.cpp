// The combat manager's frame: building it from its tables, binding members and handlers, the
// window's own events, and showing the combat state the roster holds.
#include "combat/window/CombatManager.h"

#include "combat/SheetToCombat.h"
#include "combat/window/AddCharactersPage.h"
#include "combat/window/AddNamesMenu.h"
#include "combat/window/CellEditListBox.h"
#include "combat/window/CombatManager_Tables.h"
#include "combat/window/CombatQuestions.h"
#include "combat/window/GroupView.h"
#include "combat/window/ListView.h"
#include "combat/window/DetailView.h"
#include "combat/window/DetailView_Tables.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/RememberedControls.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"
#include "shell/lists/KeyState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

namespace {

constexpr int kWidth = 950;
constexpr int kHeight = 560;

// A fixed window with its top edge at the usual height.
const ToolWindow::Frame kFrame = {
    .title = "Combat Manager",
    .design = {kWidth, kHeight},
    .minimum = {kWidth, kHeight},
    .maximum = {kWidth, kHeight},
    .usualSize = 12,
};

const QColor kBlack(0, 0, 0);
const QColor kDirectionRed(200, 0, 0);

using namespace ControlTable;
using W = CombatManager;
// Pairs each control name with the member function that answers it; the constructor connects the
// whole table at once. The five option check boxes share Option_Action, which tells them apart by
// the widget it is handed. A name here has to match a control built from the layout tables.
constexpr Handler<CombatManager> kHandlers[] = {
    OnClick("NextTurnButton", &CombatManager::NextTurnButton_Action),
    // The press on Next Round is looked at before the button sees it (it may be taken).
    OnMouseDown("NextRoundButton", &CombatManager::NextRoundButton_MouseDown),
    OnSignal<&QAbstractButton::pressed>("NextRoundButton", &CombatManager::NextRoundButton_Pressed),
    OnKeyDown("NextRoundButton", &CombatManager::NextRoundButton_KeyDown),
    OnClick("NextRoundButton", &CombatManager::NextRoundButton_Action),
    OnClick("LV_RollinitiativeAll", &CombatManager::LV_RollinitiativeAll_Action),
    OnClick("SortbyInitButton", &CombatManager::SortbyInitButton_Action),
    OnClick("SortByNumButton", &CombatManager::SortByNumButton_Action),
    OnClick("DirectionButton", &CombatManager::DirectionButton_Action),
    OnChange("InitiativeListBox", &CombatManager::InitiativeListBox_Change),
    OnSort("InitiativeListBox", &CombatManager::InitiativeListBox_SortColumn),
    OnDoubleClick("InitiativeListBox", &CombatManager::InitiativeListBox_DoubleClick),
    OnCellAction("InitiativeListBox", &CombatManager::InitiativeListBox_CellAction),
    OnSignal<&CellEditListBox::EditEnded>("InitiativeListBox", &CombatManager::InitiativeListBox_EditEnded),
    OnClick("ClearRowInit", &CombatManager::ClearRowInit_Action),
    OnClick("ClearAllinit", &CombatManager::ClearAllinit_Action),
    OnClick("RollInitButton", &CombatManager::RollInitButton_Action),
    OnClick("AddRowInit", &CombatManager::AddRowInit_Action),
    OnChange("AddFromInitMenu", &CombatManager::AddFromInitMenu_Change),
    OnArrows("InitArrows", &CombatManager::InitArrows_Action),
    OnChange("EventTrackerListBox", &CombatManager::EventTrackerListBox_Change),
    OnDoubleClick("EventTrackerListBox", &CombatManager::EventTrackerListBox_DoubleClick),
    OnCellAction("EventTrackerListBox", &CombatManager::EventTrackerListBox_CellAction),
    OnSignal<&CellEditListBox::EditEnded>("EventTrackerListBox", &CombatManager::EventTrackerListBox_EditEnded),
    OnClick("RemoveEvent", &CombatManager::RemoveEvent_Action),
    OnClick("AddEvent", &CombatManager::AddEvent_Action),
    OnArrows("LittleArrows1", &CombatManager::LittleArrows1_Action),
    OnClick("InitRemoveCheck", &CombatManager::Option_Action),
    OnClick("ManagerRemoveCheck", &CombatManager::Option_Action),
    OnClick("ShowCharCheck", &CombatManager::Option_Action),
    OnClick("AutoInitCheck", &CombatManager::Option_Action),
    OnClick("DisplayHPpercentCB", &CombatManager::Option_Action),
    OnChange("ScrollBarGV", &CombatManager::ScrollBarGV_ValueChanged),
    OnChange("SRD_ScrollBar", &CombatManager::SRD_ScrollBar_ValueChanged),
    OnTabChange("TabPanel2", &CombatManager::TabPanel2_Change),
    OnKeyDown(kWindow, &CombatManager::Event_KeyDown),
};

// The list view's choice of whether a failed save selects its row outlives the window.
constexpr RememberedControls::Row kRemembered[] = {
    {"LV_AutoSelectCheck", "LV_AutoSelectCheck", "true"},
};

// Changes only the text colour in a copy of the widget's palette, so its other colours stay as
// they are.
void SetTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

ListBox::CellType EditableOr(bool editable)
{
    return editable ? ListBox::CellType::Editable : ListBox::CellType::Normal;
}

} // namespace

// The order of the steps matters: the tables build the controls, BindControls fills the member
// pointers, and only then can the page, the views and the initial values use them. Handlers are
// connected after the initial values, and the window is opened last, when everything it shows
// exists.
CombatManager::CombatManager() : ToolWindow(kFrame)
{
    KeyState::Watch();
    // The maker has to be set before the first Build. It ignores the row it is given, so each
    // control it is asked for becomes a CellEditListBox, the type whose EditEnded signal the
    // handler table connects.
    Table().SetCustomMaker([](const ControlTable::Row&, QWidget* parent) { return new CellEditListBox(parent); });
    Table().Build(CombatManagerTables::AllRows());
    Table().Build(DetailViewTables::Rows());
    Table().SetUpLists(CombatManagerTables::Lists());
    BindControls();
    // The page adds its own controls to the same table, so it has to exist before the loop below
    // sets the focus policy of the bevel buttons.
    m_addPage = new AddCharactersPage(*this, Table());
    m_groupView = std::make_unique<GroupView>(*this, Table(), m_roster);
    m_listView = std::make_unique<ListView>(*this, Table(), m_roster);
    m_detail = std::make_unique<DetailView>(*this, Table());

    // Initial values the tables do not hold; no handler is bound yet.
    AddFromInitMenu->addItem(QStringLiteral("A Saved Character File..."));
    AddFromInitMenu->addItem(QStringLiteral("A Campaign File..."));
    // The boxes start from the built-in defaults; Event_Open later replaces these with the options
    // the roster loads.
    for (const CombatOptionInfo& info : kCombatOptions)
        OptionBoxes[std::size_t(info.option)]->setChecked(info.defaultValue);
    // Bevel buttons leave the focus in the field being edited when clicked, and Tab reaches them.
    for (QWidget* w : Table().Widgets())
        if (const ControlTable::Row* row = Table().RowOf(w); row && row->kind == ControlTable::Kind::BevelButton)
            w->setFocusPolicy(Qt::TabFocus);
    ScrollBarGV->setPageStep(4);
    ScrollBarGV->setFocusPolicy(Qt::StrongFocus);
    SRD_ScrollBar->setPageStep(1);
    // Without tracking, dragging the slider reports its value on release only. Each report ends
    // the current edit and moves the detail view to another record, which should not happen for
    // every position passed.
    SRD_ScrollBar->setTracking(false);
    SRD_ScrollBar->setFocusPolicy(Qt::StrongFocus);
    // Both bars have nowhere to scroll until ShowScrollBars gives them the roster's limits.
    ScrollBarGV->setRange(0, 0);
    SRD_ScrollBar->setRange(0, 0);
    // The initiative list has one current row, passed on by its index, while several events can be
    // selected and then stepped or removed together.
    InitiativeListBox->SetMultipleSelection(false);
    EventTrackerListBox->SetMultipleSelection(true);
    PopupInfoBack->setStyleSheet(QStringLiteral("background-color: rgb(255, 247, 178);"
                                                "border-style: solid; border-width: 1px;"
                                                "border-color: rgb(136, 136, 136) rgb(102, 102, 102) "
                                                "rgb(102, 102, 102) rgb(136, 136, 136);"));

    Connect(this, kHandlers);
    ConnectRoster();
    m_roster.SetAsker(CombatQuestions::ConfirmDAsker(this));
    Remember(kRemembered);
    show();
    Open();
}

CombatManager::~CombatManager()
{
    // The controls outlive this body: none of their last signals may reach a handler.
    Table().Disconnect(this);
    disconnect(&m_roster, nullptr, this, nullptr);
    delete m_addPage; // with it go its connections
}

// Brings the window up through the factory and shows it, so a hidden one reappears. A null result
// is handed on to the caller.
CombatManager* CombatManager::Instance()
{
    auto* w = WindowFactory::Get<CombatManager>();
    if (w)
        w->show();
    return w;
}

// Unlike Instance, this does not call show(), so asking for the window leaves its visibility
// alone.
CombatManager* CombatManager::Existing()
{
    return WindowFactory::Existing<CombatManager>();
}

// Fills the member pointers by control name. The rest of the class uses them without a null test,
// so a control used there has to be bound here first.
void CombatManager::BindControls()
{
    Table().Bind(TabPanel1, "TabPanel1");
    Table().Bind(TabPanel2, "TabPanel2");
    Table().Bind(ScrollBarGV, "ScrollBarGV");
    Table().Bind(SRD_ScrollBar, "SRD_ScrollBar");
    Table().Bind(InitiativeListBox, "InitiativeListBox");
    Table().Bind(ClearRowInit, "ClearRowInit");
    Table().Bind(ClearAllinit, "ClearAllinit");
    Table().Bind(RollInitButton, "RollInitButton");
    Table().Bind(AddRowInit, "AddRowInit");
    Table().Bind(AddFromInitMenu, "AddFromInitMenu");
    Table().Bind(InitArrows, "InitArrows");
    Table().Bind(EventTrackerListBox, "EventTrackerListBox");
    Table().Bind(RemoveEvent, "RemoveEvent");
    Table().Bind(AddEvent, "AddEvent");
    Table().Bind(LittleArrows1, "LittleArrows1");
    // The slot in OptionBoxes is the option's own enumerator, so an entry in kCombatOptions is
    // enough for its box to be bound, shown and stored.
    for (const CombatOptionInfo& info : kCombatOptions)
        Table().Bind(OptionBoxes[std::size_t(info.option)], info.control);
    Table().Bind(NextTurnButton, "NextTurnButton");
    Table().Bind(NextRoundButton, "NextRoundButton");
    Table().Bind(TotalRoundsStatic, "TotalRoundsStatic");
    Table().Bind(SortbyInitButton, "SortbyInitButton");
    Table().Bind(SortByNumButton, "SortByNumButton");
    Table().Bind(LV_RollinitiativeAll, "LV_RollinitiativeAll");
    Table().Bind(DirectionButton, "DirectionButton");
    // Binding starts at index 1 so that the slot number equals the direction number: ShowDirection
    // compares slots 1 to 8 directly with the roster's value.
    Table().Bind(DirectionText, "DirectionText", 1);
    Table().Bind(PopupInfoBack, "PopupInfoBack");
    Table().Bind(PopupInfoText, "PopupInfoText");
}

// This is the way back from the state to the screen. Handlers pass the user's input to the roster,
// and the roster's signals call the Show functions, which read the new state from it. A handler
// therefore need not redraw the lists itself.
void CombatManager::ConnectRoster()
{
    Wire(&m_roster, &CombatRoster::InitiativeChanged, this, &CombatManager::ShowInitiative);
    Wire(&m_roster, &CombatRoster::EventsChanged, this, &CombatManager::ShowEvents);
    Wire(&m_roster, &CombatRoster::PointersChanged, this, &CombatManager::ShowScrollBars);
    Wire(&m_roster, &CombatRoster::RoundsChanged, this, &CombatManager::ShowRounds);
    Wire(&m_roster, &CombatRoster::NextRoundDefaultChanged, this, &CombatManager::ShowNextRoundDefault);
    Wire(&m_roster, &CombatRoster::DirectionChanged, this, &CombatManager::ShowDirection);
    Wire(&m_roster, &CombatRoster::OptionsChanged, this, &CombatManager::ShowOptions);
    Wire(&m_roster, &CombatRoster::ShownPageChanged, this, &CombatManager::ShowPage);
    Wire(&m_roster, &CombatRoster::Refresh, this, &CombatManager::OnRefresh);
    Wire(&m_roster, &CombatRoster::Located, this, &CombatManager::CharacterLocated);
    // Before records are deleted, the field being edited stores its text while its index is right.
    Wire(&m_roster, &CombatRoster::BeforeRemoval, this, &CombatManager::TakeFocus);
}

bool CombatManager::OptionHeld() const
{
    return KeyState::OptionKeyDown();
}

// Text still in an editor is stored by row or record index, so this has to run before anything
// reorders or deletes them. With a cell open in row 4, for example, a sort done first could leave
// the text to be written into another row. List cells are stored first, then the edit in the
// remaining fields is ended.
void CombatManager::TakeFocus()
{
    ListBox::StoreOpenCells(this);
    ControlTable::EndEdit(this);
}

int CombatManager::AddCharFromWindow(const CharLocationListItem& item)
{
    return m_roster.AddCharFromWindow(item, Combat::OpenSheets());
}

// BEGIN Window events

void CombatManager::Event_Open()
{
    // ShowPage is called directly as well, so the tab is right whether or not setting the page
    // signals a change.
    m_roster.SetShownPage(CombatRoster::Page::Add);
    ShowPage();
    // The check box columns get their type here once for the whole column; the editable text cells
    // are typed row by row in ShowInitiative and ShowEvents.
    InitiativeListBox->SetColumnType(InitiativeList::MarkColumn, ListBox::CellType::CheckBox);
    EventTrackerListBox->SetColumnType(EventList::AscendingColumn, ListBox::CellType::CheckBox);
    EventTrackerListBox->SetColumnType(EventList::NotifyColumn, ListBox::CellType::CheckBox);
    // The stored options are loaded before the roster is initialized, and shown at once in the
    // check boxes.
    m_roster.LoadOptions();
    ShowOptions();
    // The stored menu has to be back before AddSeparatorIfBare looks at it further down; a menu
    // restored with its separator has more than three rows and is left alone.
    AddFromInitMenu_Open();
    m_roster.InitializeData();
    m_addPage->InitializeData();
    AddNamesMenu::AddSeparatorIfBare(AddFromInitMenu);
    ShowRounds();
    ShowDirection();
    ShowScrollBars();
}

// Counterpart of Event_Open: the options and the menu rows read there are written back here.
void CombatManager::Event_Close()
{
    m_roster.SaveOptions();
    AddFromInitMenu_Close();
}

// Looks only at the first character of the key. Return, or character 3, runs the round while Next
// Round is the default button, and only then is true returned. Characters 28 and 29 step the shown
// view back or forward by one but still return false, so the key is not reported as used.
bool CombatManager::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    if ((code == u'\r' || code == 3) && m_roster.NextRoundIsDefault()) {
        NextRoundButton_Action();
        return true;
    }
    if (code == 28)
        m_roster.StepShownView(-1);
    else if (code == 29)
        m_roster.StepShownView(1);
    return false;
}

// The roster's tabs: the roster shows the page the user chose.
void CombatManager::TabPanel2_Change()
{
    // While m_showing is set, the tab was moved by ShowPage and not by the user, so there is
    // nothing to report to the roster.
    if (m_showing)
        return;
    // Tab index and Page value are converted straight into each other, here and in ShowPage, so
    // the enumerators have to follow the order of the tabs.
    m_roster.SetShownPage(CombatRoster::Page(TabPanel2->currentIndex()));
}

// Places the tip a little to the right of and below the given point, with the text 4 pixels inside
// its background. For (100, 50) the background goes to (108, 52) and the text to (112, 56).
void CombatManager::ShowInfoTip(int x, int y, const QString& text)
{
    PopupInfoBack->move(x + 8, y + 2);
    PopupInfoText->move(x + 12, y + 6);
    PopupInfoText->setText(CrToLf(text));
    PopupInfoBack->show();
    PopupInfoText->show();
    // The two are siblings on the window, so the background is raised first; the other way round
    // it would cover the text.
    PopupInfoBack->raise();
    PopupInfoText->raise();
}

// Besides hiding both parts, this puts them back at the positions the layout table gives them.
void CombatManager::HideInfoTip()
{
    PopupInfoBack->hide();
    PopupInfoText->hide();
    PopupInfoBack->move(CombatManagerTables::kTipBackLeft, CombatManagerTables::kTipBackTop);
    PopupInfoText->move(CombatManagerTables::kTipTextLeft, CombatManagerTables::kTipTextTop);
}

// END Window events

// BEGIN Round bar

void CombatManager::NextTurnButton_Action()
{
    // A score or name still being typed has to reach the roster before the turn moves on.
    ListBox::StoreOpenCells(this);
    if (m_roster.NextTurn())
        TabPanel1->setCurrentIndex(0);
}

// The result decides whether the button sees the press at all: true means that the roster has used
// it up. The Option state is read at the press and again in the action, each time as it is at that
// moment.
bool CombatManager::NextRoundButton_MouseDown(int, int)
{
    ListBox::StoreOpenCells(this);
    return m_roster.NextRoundPress(OptionHeld());
}

// The pressed signal also comes from the keyboard, when Space is used on the focused button, and
// then no mouse-down handler has run before it.
void CombatManager::NextRoundButton_Pressed()
{
    // A press with Option held that the mouse-down handler let through reaches the button too: its
    // action runs the round.
    if (OptionHeld())
        return;
    ListBox::StoreOpenCells(this);
    m_roster.NextRoundPress(false);
}

// Lets Return, or character 3, work the button while it has the focus, whether or not it is the
// default. The key goes straight to the action, without the press handling; other keys are left to
// the button.
bool CombatManager::NextRoundButton_KeyDown(const QString& key)
{
    if (key != QStringLiteral("\r") && key != QString(QChar(3)))
        return false;
    NextRoundButton_Action();
    return true;
}

void CombatManager::NextRoundButton_Action()
{
    ListBox::StoreOpenCells(this);
    m_roster.NextRoundAction(OptionHeld());
}

// The roster adds as many characters as fit, and the message appears only when some were left out.
void CombatManager::LV_RollinitiativeAll_Action()
{
    ListBox::StoreOpenCells(this);
    if (const InitiativeList::Added added = m_roster.RollInitiativeForAll(); added.leftOut > 0)
        MsgBox(CombatRoster::InitiativeFullMessage(
                   CombatRoster::RowsOutcome(added, QStringLiteral("character"), QStringLiteral("characters"))),
               this);
}

// TakeFocus comes first because sorting gives the rows new numbers, and a cell stored afterwards
// could land in the wrong row.
void CombatManager::SortbyInitButton_Action()
{
    TakeFocus();
    m_roster.SortbyInit();
}

void CombatManager::SortByNumButton_Action()
{
    TakeFocus();
    m_roster.SortByNum();
}

void CombatManager::DirectionButton_Action()
{
    m_roster.RollDirection();
}

// END Round bar

// BEGIN Initiative

void CombatManager::InitiativeListBox_Change()
{
    // ShowInitiative also sets the selected row; without the test, that would be sent back to the
    // roster as a choice by the user.
    if (!m_showing)
        m_roster.SelectInitiativeRow(InitiativeListBox->ListIndex());
}

// Only a click on the name header turns the direction round. Clicks on name, score and name again
// flip the flag, leave it, and flip it back, so a sort by another column does not disturb the name
// order to come.
void CombatManager::InitiativeListBox_SortColumn(int column)
{
    ListBox::StoreOpenCells(this);
    if (column == InitiativeList::NameColumn)
        m_nameSortAscending = !m_nameSortAscending;
    m_roster.SortInitiativeColumn(column, m_nameSortAscending);
}

// The cell double-clicked (the one the list recorded at the click), or the selected row's cell at
// which Return was pressed.
void CombatManager::InitiativeListBox_DoubleClick(int row, int column)
{
    // The roster decides whether the cell may be opened. EditCell needs a cell that is already
    // editable, and that type is set by ShowInitiative from the row's own flags.
    if (m_roster.InitiativeDoubleClick(OptionHeld(), row, column))
        InitiativeListBox->EditCell(row, column);
}

void CombatManager::InitiativeListBox_CellAction(int row, int column)
{
    // Text cells are stored when their edit ends (EditEnded); here only the turn marks.
    if (!m_showing && column == InitiativeList::MarkColumn)
        m_roster.SetTurnMark(row, InitiativeListBox->CellCheck(row, column));
}

// This comes even when the text was left unchanged, so the roster learns of the end of each edit
// and not just of new text. Marks are left out because CellAction has already delivered them.
void CombatManager::InitiativeListBox_EditEnded(int row, int column)
{
    if (!m_showing && column != InitiativeList::MarkColumn)
        m_roster.FinishInitiativeEdit(row, column, InitiativeListBox->Cell(row, column));
}

void CombatManager::ClearRowInit_Action()
{
    TakeFocus();
    m_roster.ClearRowInit();
}

// The open edit is ended before the rows go, so no editor is left to write into a row that has
// been cleared.
void CombatManager::ClearAllinit_Action()
{
    TakeFocus();
    m_roster.ClearAllinit();
}

void CombatManager::RollInitButton_Action()
{
    ListBox::StoreOpenCells(this);
    m_roster.RollEmptyScores();
}

// A negative result means that the list had no room for another row; this is the only case the
// user is told about.
void CombatManager::AddRowInit_Action()
{
    ListBox::StoreOpenCells(this);
    if (m_roster.AddRowInit() < 0)
        MsgBox(CombatRoster::InitiativeFullMessage(QStringLiteral("No new row was added.")), this);
}

void CombatManager::AddFromInitMenu_Open()
{
    AddNamesMenu::Restore(AddFromInitMenu);
}

void CombatManager::AddFromInitMenu_Close()
{
    AddNamesMenu::Store(AddFromInitMenu);
}

// The choice can open dialogs and add rows to the list, so an open cell is stored before either
// happens.
void CombatManager::AddFromInitMenu_Change()
{
    ListBox::StoreOpenCells(this);
    AddNamesMenu::Choose(AddFromInitMenu, m_roster, OptionHeld(), this);
}

// Only the sign of the step counts, so each call moves by one however large the step is. The event
// arrows differ: they hand the step itself to the roster.
void CombatManager::InitArrows_Action(int step)
{
    ListBox::StoreOpenCells(this);
    if (step > 0)
        m_roster.InitArrowUp();
    else
        m_roster.InitArrowDown();
}

// END Initiative

// BEGIN Event tracker and options

void CombatManager::EventTrackerListBox_Change()
{
    // SetSelected in ShowEvents changes the selection row by row; reporting those half-finished
    // states would overwrite the roster's selection while it is being shown.
    if (m_showing)
        return;
    // The complete selection is sent each time, in ascending row order, so the roster needs no
    // record of what changed. With nothing selected, an empty list is passed.
    std::vector<int> rows;
    for (int row = 0; row < EventTrackerListBox->ListCount(); ++row)
        if (EventTrackerListBox->Selected(row))
            rows.push_back(row);
    m_roster.SelectEvents(rows);
}

// The two check columns are stored as soon as they are clicked; the event and count texts wait for
// the end of their edit in EventTrackerListBox_EditEnded.
void CombatManager::EventTrackerListBox_CellAction(int row, int column)
{
    if (!m_showing && (column == EventList::AscendingColumn || column == EventList::NotifyColumn))
        m_roster.SetEventCheck(row, column, EventTrackerListBox->CellCheck(row, column));
}

void CombatManager::EventTrackerListBox_EditEnded(int row, int column)
{
    if (!m_showing && (column == EventList::EventColumn || column == EventList::CountColumn))
        m_roster.FinishEventEdit(row, column, EventTrackerListBox->Cell(row, column));
}

void CombatManager::EventTrackerListBox_DoubleClick()
{
    m_roster.EventDoubleClick();
}

// With no event selected, the function returns before TakeFocus, so a useless click does not end
// the edit in progress.
void CombatManager::RemoveEvent_Action()
{
    if (m_roster.Events().FirstSelected() < 0)
        return;
    TakeFocus();
    m_roster.RemoveSelectedEvents();
}

void CombatManager::AddEvent_Action()
{
    ListBox::StoreOpenCells(this);
    m_roster.AddEvent();
}

// The event tracker's arrows: add 1 to (or take 1 from) the count of every selected event.
void CombatManager::LittleArrows1_Action(int step)
{
    // The count being typed is stored first, so that the step is applied to the number the user
    // sees.
    ListBox::StoreOpenCells(this);
    m_roster.StepSelectedEvents(step);
}

// Finds the option by comparing the clicked widget with the bound boxes, so a new option needs no
// handler of its own. A widget that matches none of them changes nothing.
void CombatManager::Option_Action(QWidget* box)
{
    if (m_showing)
        return;
    for (const CombatOptionInfo& info : kCombatOptions)
        if (QCheckBox* option = OptionBoxes[std::size_t(info.option)]; option == box)
            m_roster.SetOption(info.option, option->isChecked());
}

// END Event tracker and options

// BEGIN Views

void CombatManager::ScrollBarGV_ValueChanged()
{
    // Only a scroll by the user moves the group view's pointer; values set by ShowScrollBars came
    // from the roster in the first place.
    if (!m_showing)
        m_roster.SetGroupViewPointer(ScrollBarGV->value());
}

void CombatManager::SRD_ScrollBar_ValueChanged()
{
    // The test has to stand before TakeFocus, or a value set by ShowScrollBars would end the
    // user's edit.
    if (m_showing)
        return;
    TakeFocus(); // the field being edited belongs to the record shown until now
    m_roster.SetDetailViewPointer(SRD_ScrollBar->value());
}

// Sends the roster's redraw request to the view of the given page, either for its attacks alone or
// for the whole view. The Add page needs nothing here, because AddCharactersPage shows its own
// lists.
void CombatManager::OnRefresh(CombatRoster::Page page, CombatRoster::Redraw redraw)
{
    const bool attacks = redraw == CombatRoster::Redraw::Attacks;
    switch (page) {
    case CombatRoster::Page::Group:
        attacks ? RefreshGroupAttacks() : RefreshGroupView();
        break;
    case CombatRoster::Page::List:
        attacks ? RefreshListAttacks() : RefreshListView();
        break;
    case CombatRoster::Page::Detail:
        attacks ? RefreshDetailAttacks() : RefreshDetailView();
        break;
    case CombatRoster::Page::Add:
        break;
    }
}

void CombatManager::RefreshGroupView()
{
    m_groupView->RefreshGroupView();
}

void CombatManager::RefreshGroupAttacks()
{
    m_groupView->RefreshGroupAttacks();
}

void CombatManager::RefreshListView()
{
    m_listView->RefreshListView();
}

void CombatManager::RefreshListAttacks()
{
    m_listView->RefreshListAttacks();
}

void CombatManager::RefreshDetailView()
{
    m_detail->RefreshDetailView();
}

void CombatManager::RefreshDetailAttacks()
{
    m_detail->RefreshDetailAttacks();
}

// The group view marks a character by name, so the record is looked up first and a missing one is
// passed over. The list view works with the index itself. The other pages have nothing to mark.
void CombatManager::CharacterLocated(CombatRoster::Page page, int index)
{
    if (page == CombatRoster::Page::Group) {
        if (const CombatCharRecord* r = m_roster.Record(index))
            m_groupView->MarkName(r->Name);
    } else if (page == CombatRoster::Page::List) {
        m_listView->Locate(index);
    }
}

// END Views

// BEGIN Showing the combat state

void CombatManager::ShowInitiative()
{
    // Marks the changes below as the program's own, so the list's handlers do not send them back
    // to the roster. The rollback restores the earlier value instead of plain false, so one Show
    // function may run inside another.
    const QScopedValueRollback<bool> showing(m_showing, true);
    const std::vector<InitiativeRow>& rows = m_roster.Initiative().Rows();
    // Rows are added or removed only at the end, and those that remain are overwritten in place,
    // instead of the list being emptied and refilled. Going from 5 rows to 3 removes rows 4 and 3;
    // going from 2 to 4 adds two empty ones.
    while (InitiativeListBox->ListCount() > int(rows.size()))
        InitiativeListBox->RemoveRow(InitiativeListBox->ListCount() - 1);
    while (InitiativeListBox->ListCount() < int(rows.size()))
        InitiativeListBox->AddRow(QStringList());
    for (int i = 0; i < int(rows.size()); ++i) {
        const InitiativeRow& r = rows[std::size_t(i)];
        InitiativeListBox->SetCellCheck(i, InitiativeList::MarkColumn, r.Mark);
        InitiativeListBox->SetCell(i, InitiativeList::ScoreColumn, r.Score);
        InitiativeListBox->SetCell(i, InitiativeList::NameColumn, r.Name);
        // Whether a cell can be edited belongs to the row's state in the roster, so it is set
        // again on each showing and an opened cell closes once its flag is cleared.
        InitiativeListBox->SetCellType(i, InitiativeList::ScoreColumn, EditableOr(r.ScoreEditable));
        InitiativeListBox->SetCellType(i, InitiativeList::NameColumn, EditableOr(r.NameEditable));
    }
    // The selection comes last, when the row it refers to exists and has its contents.
    InitiativeListBox->SetListIndex(m_roster.Initiative().Selected());
}

void CombatManager::ShowEvents()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    const std::vector<EventRow>& rows = m_roster.Events().Rows();
    // The list is brought to the right length in the same way as the initiative list; here the
    // selection is set for each row, because several events may be selected.
    while (EventTrackerListBox->ListCount() > int(rows.size()))
        EventTrackerListBox->RemoveRow(EventTrackerListBox->ListCount() - 1);
    while (EventTrackerListBox->ListCount() < int(rows.size()))
        EventTrackerListBox->AddRow(QStringList());
    for (int i = 0; i < int(rows.size()); ++i) {
        const EventRow& r = rows[std::size_t(i)];
        EventTrackerListBox->SetCell(i, EventList::EventColumn, r.Event);
        EventTrackerListBox->SetCell(i, EventList::CountColumn, r.Count);
        EventTrackerListBox->SetCellCheck(i, EventList::AscendingColumn, r.Ascending);
        EventTrackerListBox->SetCellCheck(i, EventList::NotifyColumn, r.Notify);
        EventTrackerListBox->SetCellType(i, EventList::EventColumn, EditableOr(r.EventEditable));
        EventTrackerListBox->SetCellType(i, EventList::CountColumn, EditableOr(r.CountEditable));
        EventTrackerListBox->SetSelected(i, r.Selected);
    }
}

void CombatManager::ShowScrollBars()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    // The range has to be set before the value, because a scroll bar limits its value to the
    // current range. With an old maximum of 3, a new one of 9 and a pointer of 7, the reverse
    // order would leave the bar at 3.
    ScrollBarGV->setRange(0, m_roster.GroupViewMaximum());
    ScrollBarGV->setValue(m_roster.GroupViewPointer());
    SRD_ScrollBar->setRange(0, CombatRoster::ScrollMaximum(m_roster.DetailViewMaximum()));
    SRD_ScrollBar->setValue(m_roster.DetailViewPointer());
}

void CombatManager::ShowRounds()
{
    TotalRoundsStatic->setText(m_roster.TotalRoundsText());
}

// The button's default look and the test in Event_KeyDown both follow the roster's
// NextRoundIsDefault, so the button is marked exactly when Return would run the round.
void CombatManager::ShowNextRoundDefault()
{
    NextRoundButton->setDefault(m_roster.NextRoundIsDefault());
}

// All eight labels are coloured each time, which also clears the earlier red one. A direction of 3
// turns only the third label red, and a value outside 1 to 8 leaves them all black.
void CombatManager::ShowDirection()
{
    for (int i = 1; i <= 8; ++i)
        SetTextColor(DirectionText[std::size_t(i)], i == m_roster.Direction() ? kDirectionRed : kBlack);
}

// Sets the boxes from the roster, whose values are the ones that count, and then updates the views
// that depend on them.
void CombatManager::ShowOptions()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (const CombatOptionInfo& info : kCombatOptions)
        OptionBoxes[std::size_t(info.option)]->setChecked(m_roster.Option(info.option));
    m_listView->ShowOptions();
    RefreshGroupView(); // the percentage labels follow the option
}

void CombatManager::ShowPage()
{
    // Setting the tab triggers TabPanel2_Change, which has to see m_showing and leave the roster's
    // page alone.
    const QScopedValueRollback<bool> showing(m_showing, true);
    TabPanel2->setCurrentIndex(int(m_roster.ShownPage()));
}

// END Showing the combat state

OAK_REGISTER_WINDOW(CombatManager)
