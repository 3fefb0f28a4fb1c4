#pragma once
// The list view, the "List View" page of the combat manager: every combatant as one row of
// LV_CharacterListBox, and the commands that act on the selected rows (damage, healing, the hit
// point arrows, saving throws with "Made (n)" / "Missed (n)", the selection buttons, attacks again,
// moving and removing combatants, opening one in another view). The rows, their selection and the
// display choices live in a ListViewRows; the list box mirrors it, and the user's selection is
// read back into it at the start of every command (no handler follows the list's selection as it
// changes).
//
// The window (CombatManager) builds this object with its control table and forwards the redraws,
// the located combatant, the options and its opening and closing here.
#include "combat/roster/CombatRoster.h"
#include "combat/views/ListViewRows.h"

#include <QObject>

#include <span>
#include <vector>

class LittleArrows;
class ListBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ControlTable {
class Table;
struct Row;
struct ListSetup;
}

namespace ListViewTables {
// The page's rows and its list's columns (ListView_Tables.cpp).
std::span<const ControlTable::Row> Rows();
std::span<const ControlTable::ListSetup> Lists();
}

class ListView : public QObject {
    Q_OBJECT
public:
    ListView(QWidget& window, ControlTable::Table& table, CombatRoster& roster);
    ~ListView() override;

    const ListViewRows& Rows() const { return m_rows; }

    // BEGIN Controls
    ListBox* LV_CharacterListBox = nullptr;
    QPushButton* LV_DamageButton = nullptr;
    QLineEdit* LV_DamageEdit = nullptr;
    QPushButton* LV_HealButton = nullptr;
    QPushButton* LV_RollSaveButton = nullptr;
    QLineEdit* LV_SaveDCedit = nullptr;
    QComboBox* LV_SaveMenu = nullptr;
    QPushButton* LV_EditCharacterButton = nullptr;
    LittleArrows* LV_PositionArrows = nullptr;
    QPushButton* LV_ClearInfoColumn = nullptr;
    QPushButton* LV_RemoveCharacterButton = nullptr;
    LittleArrows* LV_DamageEditArrows = nullptr;
    QPushButton* LV_SelectMade = nullptr;
    LittleArrows* LV_HParrows = nullptr;
    LittleArrows* LV_DmgArrows = nullptr;
    QPushButton* LV_SelectMissed = nullptr;
    QCheckBox* LV_AutoSelectCheck = nullptr;
    QPushButton* LV_SelectAll = nullptr;
    QPushButton* LV_UnselectAll = nullptr;
    QRadioButton* LV_Weapon1Radio = nullptr;
    QRadioButton* LV_Weapon2Radio = nullptr;
    QRadioButton* LV_Weapon3Radio = nullptr;
    QRadioButton* LV_SpecialAttackRadio = nullptr;
    QPushButton* LV_AttackAgainButton = nullptr;
    QCheckBox* LV_ShowAttacks = nullptr;
    QComboBox* LV_ACdisplayPU = nullptr;
    // END Controls

    // BEGIN Redraws
    // Rebuilds every row from the roster (no row selected afterwards), while the page is shown.
    void RefreshListView();
    // Rewrites the rows in place, keeping the selection (rebuilt when the roster's size changed),
    // while the page is shown.
    void RefreshListAttacks();
    // Selects exactly the rows whose "Info" contains `word`.
    void SelectItems(const QString& word);
    // The roster located this record: its row becomes the selected one.
    void Locate(int index);
    // The hit-point arrows follow the percentage option.
    void ShowOptions();
    // END Redraws

    // BEGIN Handlers
    void LV_CharacterListBox_DoubleClick();
    void LV_CharacterListBox_SortColumn(int column);
    void LV_DamageButton_Action();
    void LV_HealButton_Action();
    void LV_DmgArrows_Action(int step);
    void LV_HParrows_Action(int step);
    void LV_RollSaveButton_Action();
    void LV_SaveMenu_Change();
    void LV_SelectMade_Action();
    void LV_SelectMissed_Action();
    void LV_SelectAll_Action();
    void LV_UnselectAll_Action();
    void LV_EditCharacterButton_Action();
    void LV_PositionArrows_Action(int step);
    void LV_RemoveCharacterButton_Action();
    void LV_AttackAgainButton_Action();
    void LV_Weapon1Radio_Action();
    void LV_Weapon2Radio_Action();
    void LV_Weapon3Radio_Action();
    void LV_SpecialAttackRadio_Action();
    void LV_ShowAttacks_Action();
    void LV_ClearInfoColumn_Action();
    void LV_ACdisplayPU_Change();
    // END Handlers

private:
    void BindControls(ControlTable::Table& table);
    void ConnectHandlers(ControlTable::Table& table);
    // The list box's selection into the rows (the user may have changed it).
    void TakeSelection();
    // The rows into the list box: all of them, some of their cells, the selection.
    void ShowAllRows();
    void ShowCells(const std::vector<int>& rows);
    void ShowSelection();
    // Widens the hit-point, current hit-point and armour-class columns to their widest text, so a
    // number is never cut; the "Info" column, then the name, give up the room.
    void FitNumberColumns();
    void AddToCurrent(double amount);
    void StepTotal(int delta);
    void OpenSelected(bool inGroupView);
    void Move(int direction);

    QWidget& m_window;
    CombatRoster& m_roster;
    ListViewRows m_rows;
};
