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
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"
#include "shell/lists/KeyState.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

namespace {

constexpr int kWidth = 950;
constexpr int kHeight = 560;
constexpr int kUsualSize = 12;
const QString kTitle = QStringLiteral("Combat Manager");

const QColor kBlack(0, 0, 0);
const QColor kDirectionRed(200, 0, 0);

// The handlers bound through the table; the others (the Next Round press, the lists' double clicks
// and edits, the tab panel, the option boxes) are wired in ConnectHandlers.
using namespace ControlTable;
constexpr Handler<CombatManager> kHandlers[] = {
    OnClick("NextTurnButton", &CombatManager::NextTurnButton_Action),
    OnClick("NextRoundButton", &CombatManager::NextRoundButton_Action),
    OnClick("LV_RollinitiativeAll", &CombatManager::LV_RollinitiativeAll_Action),
    OnClick("SortbyInitButton", &CombatManager::SortbyInitButton_Action),
    OnClick("SortByNumButton", &CombatManager::SortByNumButton_Action),
    OnClick("DirectionButton", &CombatManager::DirectionButton_Action),
    OnChange("InitiativeListBox", &CombatManager::InitiativeListBox_Change),
    OnSort("InitiativeListBox", &CombatManager::InitiativeListBox_SortColumn),
    OnClick("ClearRowInit", &CombatManager::ClearRowInit_Action),
    OnClick("ClearAllinit", &CombatManager::ClearAllinit_Action),
    OnClick("RollInitButton", &CombatManager::RollInitButton_Action),
    OnClick("AddRowInit", &CombatManager::AddRowInit_Action),
    OnChange("AddFromInitMenu", &CombatManager::AddFromInitMenu_Change),
    OnUp("InitArrows", &CombatManager::InitArrows_Up),
    OnDown("InitArrows", &CombatManager::InitArrows_Down),
    OnChange("EventTrackerListBox", &CombatManager::EventTrackerListBox_Change),
    OnClick("RemoveEvent", &CombatManager::RemoveEvent_Action),
    OnClick("AddEvent", &CombatManager::AddEvent_Action),
    OnUp("LittleArrows1", &CombatManager::LittleArrows1_Up),
    OnDown("LittleArrows1", &CombatManager::LittleArrows1_Down),
    OnChange("ScrollBarGV", &CombatManager::ScrollBarGV_ValueChanged),
    OnChange("SRD_ScrollBar", &CombatManager::SRD_ScrollBar_ValueChanged),
};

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

CombatManager::CombatManager(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CombatManager"));
    setWindowTitle(kTitle);
    setFixedSize(kWidth, kHeight);
    KeyState::Watch();

    m_table = new ControlTable::Table(this, {kWidth, kHeight}, kUsualSize);
    m_table->SetCustomMaker([](const ControlTable::Row&, QWidget* parent) { return new CellEditListBox(parent); });
    m_table->Build(CombatManagerTables::AllRows());
    m_table->Build(DetailViewTables::Rows());
    m_table->SetUpLists(CombatManagerTables::Lists());
    BindControls();
    m_addPage = new AddCharactersPage(*this, *m_table);
    m_groupView = std::make_unique<GroupView>(*this, *m_table, m_roster);
    m_listView = std::make_unique<ListView>(*this, *m_table, m_roster);
    m_detail = std::make_unique<DetailView>(*this, *m_table);

    // Initial values the tables do not hold; no handler is bound yet.
    AddFromInitMenu->addItem(QStringLiteral("A Saved Character File..."));
    AddFromInitMenu->addItem(QStringLiteral("A Campaign File..."));
    for (const CombatOptionInfo& info : kCombatOptions)
        OptionBoxes[std::size_t(info.option)]->setChecked(info.defaultValue);
    for (QWidget* w : m_table->Widgets()) // bevel buttons leave the focus in the field being edited
        if (const ControlTable::Row* row = m_table->RowOf(w); row && row->kind == ControlTable::Kind::BevelButton)
            w->setFocusPolicy(Qt::NoFocus);
    ScrollBarGV->setPageStep(4);
    ScrollBarGV->setFocusPolicy(Qt::StrongFocus);
    SRD_ScrollBar->setPageStep(1);
    SRD_ScrollBar->setTracking(false);
    SRD_ScrollBar->setFocusPolicy(Qt::StrongFocus);
    ScrollBarGV->setRange(0, 0);
    SRD_ScrollBar->setRange(0, 0);
    InitiativeListBox->SetMultipleSelection(false);
    EventTrackerListBox->SetMultipleSelection(true);
    PopupInfoBack->setStyleSheet(QStringLiteral("background-color: rgb(255, 247, 178);"
                                                "border-style: solid; border-width: 1px;"
                                                "border-color: rgb(136, 136, 136) rgb(102, 102, 102) "
                                                "rgb(102, 102, 102) rgb(136, 136, 136);"));

    ConnectHandlers();
    ConnectRoster();
    m_roster.SetAsker(CombatQuestions::ConfirmDAsker(this));
    App::SetEnableMenuItemsHandler(this, [this] { App::Guard([this] { Event_EnableMenuItems(); }); });
    show();
    App::Guard([this] { Event_Open(); });
}

CombatManager::~CombatManager()
{
    // The controls outlive this body: none of their last signals may reach a handler.
    m_table->Disconnect(this);
    disconnect(&m_roster, nullptr, this, nullptr);
    delete m_addPage; // with it go its connections and its event filter
}

CombatManager* CombatManager::Instance()
{
    auto* w = WindowFactory::Get<CombatManager>();
    if (w)
        w->show();
    return w;
}

CombatManager* CombatManager::Existing()
{
    return WindowFactory::Existing<CombatManager>();
}

void CombatManager::BindControls()
{
    m_table->Bind(TabPanel1, "TabPanel1");
    m_table->Bind(TabPanel2, "TabPanel2");
    m_table->Bind(ScrollBarGV, "ScrollBarGV");
    m_table->Bind(SRD_ScrollBar, "SRD_ScrollBar");
    m_table->Bind(InitiativeListBox, "InitiativeListBox");
    m_table->Bind(ClearRowInit, "ClearRowInit");
    m_table->Bind(ClearAllinit, "ClearAllinit");
    m_table->Bind(RollInitButton, "RollInitButton");
    m_table->Bind(AddRowInit, "AddRowInit");
    m_table->Bind(AddFromInitMenu, "AddFromInitMenu");
    m_table->Bind(InitArrows, "InitArrows");
    m_table->Bind(EventTrackerListBox, "EventTrackerListBox");
    m_table->Bind(RemoveEvent, "RemoveEvent");
    m_table->Bind(AddEvent, "AddEvent");
    m_table->Bind(LittleArrows1, "LittleArrows1");
    for (const CombatOptionInfo& info : kCombatOptions)
        m_table->Bind(OptionBoxes[std::size_t(info.option)], info.control);
    m_table->Bind(NextTurnButton, "NextTurnButton");
    m_table->Bind(NextRoundButton, "NextRoundButton");
    m_table->Bind(TotalRoundsStatic, "TotalRoundsStatic");
    m_table->Bind(SortbyInitButton, "SortbyInitButton");
    m_table->Bind(SortByNumButton, "SortByNumButton");
    m_table->Bind(LV_RollinitiativeAll, "LV_RollinitiativeAll");
    m_table->Bind(DirectionButton, "DirectionButton");
    m_table->Bind(DirectionText, "DirectionText", 1);
    m_table->Bind(PopupInfoBack, "PopupInfoBack");
    m_table->Bind(PopupInfoText, "PopupInfoText");
}

void CombatManager::ConnectHandlers()
{
    m_table->Connect(this, kHandlers, &App::Guard);
    // The press on Next Round is looked at before the button sees it (it may be taken).
    NextRoundButton->installEventFilter(this);
    Wire(TabPanel2, &QTabWidget::currentChanged, this, &CombatManager::TabPanel2_Change);
    Wire(InitiativeListBox, &QTreeWidget::itemDoubleClicked, this, &CombatManager::InitiativeListBox_DoubleClick);
    Wire(InitiativeListBox, &ListBox::CellAction, this, &CombatManager::InitiativeListBox_CellAction);
    Wire(InitiativeListBox, &CellEditListBox::EditEnded, this, [this](int row, int column) {
        if (!m_showing && column != InitiativeList::MarkColumn)
            m_roster.FinishInitiativeEdit(row, column, InitiativeListBox->Cell(row, column));
    });
    Wire(EventTrackerListBox, &QTreeWidget::itemDoubleClicked, this, &CombatManager::EventTrackerListBox_DoubleClick);
    Wire(EventTrackerListBox, &ListBox::CellAction, this, &CombatManager::EventTrackerListBox_CellAction);
    Wire(EventTrackerListBox, &CellEditListBox::EditEnded, this, [this](int row, int column) {
        if (!m_showing && (column == EventList::EventColumn || column == EventList::CountColumn))
            m_roster.FinishEventEdit(row, column, EventTrackerListBox->Cell(row, column));
    });
    for (int i = 0; i < int(kCombatOptions.size()); ++i)
        Wire(OptionBoxes[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { Option_Action(i); });
}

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

void CombatManager::TakeFocus()
{
    CommitEdits();
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void CombatManager::CommitEdits()
{
    InitiativeListBox->CommitEdit();
    EventTrackerListBox->CommitEdit();
}

QPoint CombatManager::DesignOrigin() const
{
    // The left tab panel stands at 20, 14 of the design; a menu bar moves everything down together.
    return TabPanel1->pos() - QPoint(20, 14);
}

int CombatManager::AddCharFromWindow(const CharLocationListItem& item)
{
    return m_roster.AddCharFromWindow(item, Combat::OpenSheets());
}

// BEGIN Window events

void CombatManager::Event_Open()
{
    m_roster.SetShownPage(CombatRoster::Page::Add);
    ShowPage();
    move(x(), 165);
    InitiativeListBox->SetColumnType(InitiativeList::MarkColumn, ListBox::CellType::CheckBox);
    EventTrackerListBox->SetColumnType(EventList::AscendingColumn, ListBox::CellType::CheckBox);
    EventTrackerListBox->SetColumnType(EventList::NotifyColumn, ListBox::CellType::CheckBox);
    m_roster.LoadOptions();
    ShowOptions();
    m_listView->LV_AutoSelectCheck_Open();
    AddFromInitMenu_Open();
    m_roster.InitializeData();
    m_addPage->InitializeData();
    AddNamesMenu::AddSeparatorIfBare(AddFromInitMenu);
    ShowRounds();
    ShowDirection();
    ShowScrollBars();
}

void CombatManager::Event_Close()
{
    m_roster.SaveOptions();
    m_listView->LV_AutoSelectCheck_Close();
    AddFromInitMenu_Close();
    App::DeleteMenu(kTitle);
}

void CombatManager::Event_EnableMenuItems()
{
    if (QAction* close = App::MenuItem(QStringLiteral("FileCloseWindow")))
        close->setEnabled(true);
}

bool CombatManager::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    if (code == 28)
        m_roster.StepShownView(-1);
    else if (code == 29)
        m_roster.StepShownView(1);
    return false;
}

void CombatManager::TabPanel2_Change()
{
    if (m_showing)
        return;
    m_roster.SetShownPage(CombatRoster::Page(TabPanel2->currentIndex()));
}

void CombatManager::ShowInfoTip(int x, int y, const QString& text)
{
    const QPoint origin = DesignOrigin();
    PopupInfoBack->move(origin + QPoint(x + 8, y + 2));
    PopupInfoText->move(origin + QPoint(x + 12, y + 6));
    PopupInfoText->setText(CrToLf(text));
    PopupInfoBack->show();
    PopupInfoText->show();
    PopupInfoBack->raise();
    PopupInfoText->raise();
}

void CombatManager::HideInfoTip()
{
    PopupInfoBack->hide();
    PopupInfoText->hide();
    const QPoint origin = DesignOrigin();
    PopupInfoBack->move(origin + QPoint(CombatManagerTables::kTipBackLeft, CombatManagerTables::kTipBackTop));
    PopupInfoText->move(origin + QPoint(CombatManagerTables::kTipTextLeft, CombatManagerTables::kTipTextTop));
}

void CombatManager::closeEvent(QCloseEvent* event)
{
    App::Guard([this] { Event_Close(); });
    event->accept();
}

void CombatManager::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter work the default button, which only Next Round ever is.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_roster.NextRoundIsDefault()) {
        App::Guard([this] { NextRoundButton_Action(); });
        event->accept();
        return;
    }
    QString key = event->text();
    if (event->key() == Qt::Key_Left)
        key = QChar(28);
    else if (event->key() == Qt::Key_Right)
        key = QChar(29);
    App::Guard([&] { Event_KeyDown(key); });
    QWidget::keyPressEvent(event);
}

bool CombatManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NextRoundButton && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            bool taken = false;
            const QPoint at = press->position().toPoint();
            App::Guard([&] { taken = NextRoundButton_MouseDown(at.x(), at.y()); });
            return taken;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// END Window events

// BEGIN Round bar

void CombatManager::NextTurnButton_Action()
{
    CommitEdits();
    if (m_roster.NextTurn())
        TabPanel1->setCurrentIndex(0);
}

bool CombatManager::NextRoundButton_MouseDown(int, int)
{
    CommitEdits();
    return m_roster.NextRoundPress(OptionHeld());
}

void CombatManager::NextRoundButton_Action()
{
    CommitEdits();
    m_roster.NextRoundAction(OptionHeld());
}

void CombatManager::LV_RollinitiativeAll_Action()
{
    CommitEdits();
    m_roster.RollInitiativeForAll();
}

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
    if (!m_showing)
        m_roster.SelectInitiativeRow(InitiativeListBox->ListIndex());
}

bool CombatManager::InitiativeListBox_SortColumn(int column)
{
    CommitEdits();
    if (column == InitiativeList::NameColumn)
        m_nameSortAscending = !m_nameSortAscending;
    m_roster.SortInitiativeColumn(column, m_nameSortAscending);
    return false;
}

void CombatManager::InitiativeListBox_DoubleClick()
{
    const int row = InitiativeListBox->CellClickedRow;
    const int column = InitiativeListBox->CellClickedColumn;
    if (m_roster.InitiativeDoubleClick(OptionHeld(), row, column))
        InitiativeListBox->EditCell(row, column);
}

void CombatManager::InitiativeListBox_CellAction(int row, int column)
{
    // Text cells are stored when their edit ends (EditEnded); here only the turn marks.
    if (!m_showing && column == InitiativeList::MarkColumn)
        m_roster.SetTurnMark(row, InitiativeListBox->CellCheck(row, column));
}

void CombatManager::ClearRowInit_Action()
{
    TakeFocus();
    m_roster.ClearRowInit();
}

void CombatManager::ClearAllinit_Action()
{
    TakeFocus();
    m_roster.ClearAllinit();
}

void CombatManager::RollInitButton_Action()
{
    CommitEdits();
    m_roster.RollEmptyScores();
}

void CombatManager::AddRowInit_Action()
{
    CommitEdits();
    m_roster.AddRowInit();
}

void CombatManager::AddFromInitMenu_Open()
{
    AddNamesMenu::Restore(AddFromInitMenu);
}

void CombatManager::AddFromInitMenu_Close()
{
    AddNamesMenu::Store(AddFromInitMenu);
}

void CombatManager::AddFromInitMenu_Change()
{
    CommitEdits();
    AddNamesMenu::Choose(AddFromInitMenu, m_roster, OptionHeld(), this);
}

void CombatManager::InitArrows_Up()
{
    CommitEdits();
    m_roster.InitArrowUp();
}

void CombatManager::InitArrows_Down()
{
    CommitEdits();
    m_roster.InitArrowDown();
}

// END Initiative

// BEGIN Event tracker and options

void CombatManager::EventTrackerListBox_Change()
{
    if (m_showing)
        return;
    std::vector<int> rows;
    for (int row = 0; row < EventTrackerListBox->ListCount(); ++row)
        if (EventTrackerListBox->Selected(row))
            rows.push_back(row);
    m_roster.SelectEvents(rows);
}

void CombatManager::EventTrackerListBox_CellAction(int row, int column)
{
    if (!m_showing && (column == EventList::AscendingColumn || column == EventList::NotifyColumn))
        m_roster.SetEventCheck(row, column, EventTrackerListBox->CellCheck(row, column));
}

void CombatManager::EventTrackerListBox_DoubleClick()
{
    m_roster.EventDoubleClick();
}

void CombatManager::RemoveEvent_Action()
{
    if (m_roster.Events().FirstSelected() < 0)
        return;
    TakeFocus();
    m_roster.RemoveSelectedEvents();
}

void CombatManager::AddEvent_Action()
{
    CommitEdits();
    m_roster.AddEvent();
}

void CombatManager::LittleArrows1_Up()
{
    CommitEdits();
    m_roster.StepSelectedEvents(1);
}

void CombatManager::LittleArrows1_Down()
{
    CommitEdits();
    m_roster.StepSelectedEvents(-1);
}

void CombatManager::Option_Action(int option)
{
    if (!m_showing)
        m_roster.SetOption(CombatOption(option), OptionBoxes[std::size_t(option)]->isChecked());
}

// END Event tracker and options

// BEGIN Views

void CombatManager::ScrollBarGV_ValueChanged()
{
    if (!m_showing)
        m_roster.SetGroupViewPointer(ScrollBarGV->value());
}

void CombatManager::SRD_ScrollBar_ValueChanged()
{
    if (m_showing)
        return;
    TakeFocus(); // the field being edited belongs to the record shown until now
    m_roster.SetDetailViewPointer(SRD_ScrollBar->value());
}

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
    const QScopedValueRollback<bool> showing(m_showing, true);
    const std::vector<InitiativeRow>& rows = m_roster.Initiative().Rows();
    while (InitiativeListBox->ListCount() > int(rows.size()))
        InitiativeListBox->RemoveRow(InitiativeListBox->ListCount() - 1);
    while (InitiativeListBox->ListCount() < int(rows.size()))
        InitiativeListBox->AddRow(QStringList());
    for (int i = 0; i < int(rows.size()); ++i) {
        const InitiativeRow& r = rows[std::size_t(i)];
        InitiativeListBox->SetCellCheck(i, InitiativeList::MarkColumn, r.Mark);
        InitiativeListBox->SetCell(i, InitiativeList::ScoreColumn, r.Score);
        InitiativeListBox->SetCell(i, InitiativeList::NameColumn, r.Name);
        InitiativeListBox->SetCellType(i, InitiativeList::ScoreColumn, EditableOr(r.ScoreEditable));
        InitiativeListBox->SetCellType(i, InitiativeList::NameColumn, EditableOr(r.NameEditable));
    }
    InitiativeListBox->SetListIndex(m_roster.Initiative().Selected());
}

void CombatManager::ShowEvents()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    const std::vector<EventRow>& rows = m_roster.Events().Rows();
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
    ScrollBarGV->setRange(0, m_roster.GroupViewMaximum());
    ScrollBarGV->setValue(m_roster.GroupViewPointer());
    SRD_ScrollBar->setRange(0, CombatRoster::ScrollMaximum(m_roster.DetailViewMaximum()));
    SRD_ScrollBar->setValue(m_roster.DetailViewPointer());
}

void CombatManager::ShowRounds()
{
    TotalRoundsStatic->setText(m_roster.TotalRoundsText());
}

void CombatManager::ShowNextRoundDefault()
{
    NextRoundButton->setDefault(m_roster.NextRoundIsDefault());
}

void CombatManager::ShowDirection()
{
    for (int i = 1; i <= 8; ++i)
        SetTextColor(DirectionText[std::size_t(i)], i == m_roster.Direction() ? kDirectionRed : kBlack);
}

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
    const QScopedValueRollback<bool> showing(m_showing, true);
    TabPanel2->setCurrentIndex(int(m_roster.ShownPage()));
}

// END Showing the combat state

OAK_REGISTER_WINDOW(CombatManager)
