#pragma once
// The "Combat Manager" window: a fixed 950 x 560 window with the left-hand tab panel (initiative
// list, event tracker, options), the right-hand tab panel of the views (group, list, single record
// detail, adding characters), the round bar with the direction compass below them, and the info tip.
//
// The combat itself lives in a CombatRoster (combat/roster), which this window owns: every handler
// forwards its control's event to the roster, and the window redraws from the roster when the roster
// says something changed (lists, scroll bars, round counter, default button, compass). No control
// holds state of its own that the roster does not have.
//
// Built from the tables in CombatManager_Tables.cpp and DetailView_Tables.cpp with the control-table
// builder. Each page of the views is run by a class of its own: GroupView, ListView, DetailView and
// AddCharactersPage (with AddNamesMenu for the initiative tab's "Add Names from..." menu).
#include "combat/roster/CombatRoster.h"
#include "shell/ToolWindow.h"

#include <array>
#include <memory>

class AddCharactersPage;
class CellEditListBox;
class GroupView;
class ListView;
class DetailView;
class LittleArrows;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

class CombatManager : public ToolWindow {
    Q_OBJECT
public:
    CombatManager();
    ~CombatManager() override;

    // The open combat manager, or a new one (shown) when none is open.
    static CombatManager* Instance();
    // The open one, or null.
    static CombatManager* Existing();

    CombatRoster& Roster() { return m_roster; }
    // The "Add Character(s)" page (AddCharactersPage.h).
    AddCharactersPage& AddPage() { return *m_addPage; }
    // Adds a numbered combatant for every open sheet of the item's character (its exact title).
    // Returns how many were added.
    int AddCharFromWindow(const CharLocationListItem& item);
    GroupView& Group() { return *m_groupView; }
    ListView& List() { return *m_listView; }

    // BEGIN Controls
    QTabWidget* TabPanel1 = nullptr;
    QTabWidget* TabPanel2 = nullptr;
    QScrollBar* ScrollBarGV = nullptr;
    QScrollBar* SRD_ScrollBar = nullptr;
    // Initiative
    CellEditListBox* InitiativeListBox = nullptr;
    QPushButton* ClearRowInit = nullptr;
    QPushButton* ClearAllinit = nullptr;
    QPushButton* RollInitButton = nullptr;
    QPushButton* AddRowInit = nullptr;
    QComboBox* AddFromInitMenu = nullptr;
    LittleArrows* InitArrows = nullptr;
    // Event tracker
    CellEditListBox* EventTrackerListBox = nullptr;
    QPushButton* RemoveEvent = nullptr;
    QPushButton* AddEvent = nullptr;
    LittleArrows* LittleArrows1 = nullptr;
    // Options, in the order of kCombatOptions
    std::array<QCheckBox*, kCombatOptions.size()> OptionBoxes{};
    // Round bar, compass, info tip
    QPushButton* NextTurnButton = nullptr;
    QPushButton* NextRoundButton = nullptr;
    QLabel* TotalRoundsStatic = nullptr;
    QPushButton* SortbyInitButton = nullptr;
    QPushButton* SortByNumButton = nullptr;
    QPushButton* LV_RollinitiativeAll = nullptr;
    QPushButton* DirectionButton = nullptr;
    std::array<QLabel*, 9> DirectionText{}; // elements 1 to 8
    QLabel* PopupInfoBack = nullptr;
    QLabel* PopupInfoText = nullptr;
    // END Controls

    // BEGIN Window events
    void Event_Open() override;
    void Event_Close() override;
    // A key no control took: Return and Enter work the default button, which only Next Round ever
    // is; the left and right arrows step the group and detail views.
    bool Event_KeyDown(const QString& key);
    void TabPanel2_Change();
    // The info tip beside a point of the window, and hidden back at its home.
    void ShowInfoTip(int x, int y, const QString& text);
    void HideInfoTip();
    // Takes the keyboard focus from the window's field being typed into, so an edit in progress
    // ends (and is stored) before the combat state changes under it; a button that has the focus
    // keeps it. The other commands that change the initiative or the events store the cell being
    // typed into first (ListBox::StoreOpenCells), as Return would: their redraw would otherwise
    // reset it.
    void TakeFocus();
    // END Window events

    // BEGIN Round bar
    void NextTurnButton_Action();
    // Returns true when the press was taken (the round ran at once).
    bool NextRoundButton_MouseDown(int x, int y);
    // The button pressed by Space (the mouse's press is the mouse-down handler's): as a press of
    // the mouse, the round runs at once; with Option held it runs at the button's action.
    void NextRoundButton_Pressed();
    // Return or Enter on the button: as on the default button, a round only with Option held.
    bool NextRoundButton_KeyDown(const QString& key);
    void NextRoundButton_Action();
    void LV_RollinitiativeAll_Action();
    void SortbyInitButton_Action();
    void SortByNumButton_Action();
    void DirectionButton_Action();
    // END Round bar

    // BEGIN Initiative
    void InitiativeListBox_Change();
    void InitiativeListBox_SortColumn(int column);
    void InitiativeListBox_DoubleClick(int row, int column);
    void InitiativeListBox_CellAction(int row, int column);
    // The user ended an edit in place, changed or not: the cell is stored.
    void InitiativeListBox_EditEnded(int row, int column);
    void ClearRowInit_Action();
    void ClearAllinit_Action();
    void RollInitButton_Action();
    void AddRowInit_Action();
    void AddFromInitMenu_Open();
    void AddFromInitMenu_Close();
    void AddFromInitMenu_Change();
    void InitArrows_Action(int step);
    // END Initiative

    // BEGIN Event tracker and options
    void EventTrackerListBox_Change();
    void EventTrackerListBox_CellAction(int row, int column);
    void EventTrackerListBox_EditEnded(int row, int column);
    void EventTrackerListBox_DoubleClick();
    void RemoveEvent_Action();
    void AddEvent_Action();
    void LittleArrows1_Action(int step);
    void Option_Action(QWidget* box); // a box of kCombatOptions changed
    // END Event tracker and options

    // BEGIN Views
    void ScrollBarGV_ValueChanged();
    void SRD_ScrollBar_ValueChanged();
    // The views' redraws. Each draws only while its page is shown.
    void RefreshGroupView();
    void RefreshGroupAttacks();
    void RefreshListView();
    void RefreshListAttacks();
    void RefreshDetailView();
    void RefreshDetailAttacks();
    // END Views

private:
    void BindControls();
    void ConnectRoster();
    bool OptionHeld() const;

    // Show the roster's state.
    void ShowInitiative();
    void ShowEvents();
    void ShowScrollBars();
    void ShowRounds();
    void ShowNextRoundDefault();
    void ShowDirection();
    void ShowOptions();
    void ShowPage();
    void OnRefresh(CombatRoster::Page page, CombatRoster::Redraw redraw);
    void CharacterLocated(CombatRoster::Page page, int index);

    CombatRoster m_roster;
    AddCharactersPage* m_addPage = nullptr;
    // While the window writes the roster's state into its controls, their change handlers stay out.
    bool m_showing = false;
    bool m_nameSortAscending = false;
    // The views' pages (their controls and handlers); gone before the roster they work on.
    std::unique_ptr<GroupView> m_groupView;
    std::unique_ptr<ListView> m_listView;
    // The single record detail page (destroyed first: its fields' last focus events need the roster).
    std::unique_ptr<DetailView> m_detail;
};
