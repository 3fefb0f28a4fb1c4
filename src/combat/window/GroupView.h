#pragma once
// The group view, the "Group View" page of the combat manager: four combatants side by side, column
// k showing the record at the group view's pointer + k. A column's number label (ArrayCounter) names
// the record its fields and buttons act on; every edit is written straight into that record through
// the roster's checked stores:
// - the name, total, subdual, initiative, attacks, armour class (the part before "/f") and speed
//   when their field loses the focus; the current hit points at every change of their text;
// - the hit-point arrows step the current hit points by 1 or by the amount typed beside them;
// - "Detail" opens the column's combatant in the detail view, "Attack Again" rolls its attacks,
//   "Remove" deletes it after a confirmation.
// A column that shows no combatant (or whose number no longer names a record) takes no typing, and
// its handlers do nothing.
//
// The window (CombatManager) builds this object with its control table and forwards the redraws
// and the located combatant here.
#include "combat/roster/CombatRoster.h"

#include <QObject>

#include <array>
#include <vector>

class LittleArrows;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ControlTable {
class Table;
struct Row;
}

namespace GroupViewTables {
// The page's rows, in creation order (GroupView_Tables.cpp).
std::vector<const ControlTable::Row*> Rows();
}

class GroupView : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    template <class T>
    using Array = std::array<T*, kColumns>;

    // Builds the page's controls into `table` (the window's) and binds their handlers.
    GroupView(QWidget& window, ControlTable::Table& table, CombatRoster& roster);
    ~GroupView() override;

    // BEGIN Controls
    Array<QLineEdit> CHnameEdit{}, TotalHPedit{}, DamageHPEdit{}, SubdualHPedit{}, HPinputEdit{};
    Array<QLineEdit> InitiativeEdit{}, AttacksEdit{}, ArmorClassEdit{}, SpeedEdit{};
    Array<QLabel> CHnameStatic{}, ArrayCounter{}, HPpercentST{};
    Array<QLabel> W1name{}, W2name{}, W3name{}, W1ToHit{}, W2ToHit{}, W3ToHit{}, W1Damage{}, W2Damage{}, W3Damage{};
    Array<LittleArrows> HParrows{};
    Array<QPushButton> DetailButton{}, AttackAgain{}, RemoveCHbutton{};
    // END Controls

    // Fills or blanks the four columns from the roster, while the page is shown.
    void RefreshGroupView();
    // Rewrites the attack lines of the filled columns, whatever page is shown.
    void RefreshGroupAttacks();
    // Marks the columns showing `name`: a blue bold "Name:"; every other column black, not bold.
    void MarkName(const QString& name);

    // The roster index of the record column k shows, or -1 when it shows none.
    int ColumnRecord(int k) const;

    // BEGIN Handlers (k: the column)
    void CHnameEdit_LostFocus(int k);
    void TotalHPedit_LostFocus(int k);
    void SubdualHPedit_LostFocus(int k);
    void InitiativeEdit_LostFocus(int k);
    void AttacksEdit_LostFocus(int k);
    void ArmorClassEdit_LostFocus(int k);
    void SpeedEdit_LostFocus(int k);
    void TotalHPedit_TextChange(int k);
    void DamageHPEdit_TextChange(int k);
    void HParrows_Action(int k, int step);
    // Drops every key but Tab in a column without a combatant.
    bool Field_KeyDown(int k, const QString& key) const;
    void DetailButton_Action(int k);
    void AttackAgain_Action(int k);
    void RemoveCHbutton_Action(int k);
    // END Handlers

private:
    void BindControls(ControlTable::Table& table);
    void ConnectHandlers(ControlTable::Table& table);
    void Store(int k, RecordField field, const QString& text);
    void ShowPercent(int k);
    void StepHitPoints(int k, bool up);
    void BlankColumn(int k);
    void FillColumn(int k, int index);
    void WriteAttacks(int k, const CombatCharRecord& record);

    QWidget& m_window;
    CombatRoster& m_roster;
};
