#pragma once
// The combat manager's "Single Record Detail" page: one combatant at a time, every value of its
// record in a field of its own, the record chosen with SRD_ScrollBar.
//
// The page keeps no copy of the record: Refresh writes the fields from the roster's record at
// DetailViewPointer, and each field writes its text back into that record when it loses the
// keyboard focus (the current hit points, SRD_DmgEdit, at every change of its text). Stores go
// through the roster's checked stores, so an edit can never land outside the roster. Whatever
// changes the record shown (the scroll bar, a new blank combatant, Attack Again) first takes the
// focus away, so a pending edit is stored into the record it was typed for; a deletion does the
// same through the roster's BeforeRemoval.
//
// The window (CombatManager) builds the page's controls from DetailView_Tables.cpp, creates this
// object and hands it the page's redraws (RefreshDetailView, RefreshDetailAttacks).
#include "combat/roster/CombatRecords.h"

#include <QHash>
#include <QObject>
#include <QPoint>

#include <array>

class CombatManager;
class LittleArrows;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TextArea;

namespace ControlTable {
class Table;
}

class DetailView : public QObject {
    Q_OBJECT
public:
    DetailView(CombatManager& window, ControlTable::Table& table);

    // BEGIN Controls
    QLabel* SRD_RecordNumber = nullptr;
    QLabel* SRD_HPpercent = nullptr;
    QLineEdit* SRD_NameEdit = nullptr;
    QLineEdit* SRD_ClassEdit = nullptr;
    QLineEdit* SRD_TotalHPedit = nullptr;
    QLineEdit* SRD_DmgEdit = nullptr;
    QLineEdit* SRD_SubdualEdit = nullptr;
    QLineEdit* SRD_DamageInputEdit = nullptr;
    LittleArrows* SRD_DamageArrows = nullptr;
    QPushButton* SRD_NewCharacterButton = nullptr;
    QPushButton* SRD_DeleteRecordButton = nullptr;
    QPushButton* SRD_AttackAgainButton = nullptr;
    QPushButton* SRD_ViewGroupButton = nullptr;
    QPushButton* OpenCharacterButton = nullptr;
    TextArea* SRD_SASpecialProp = nullptr;
    QLabel* AbilityPopupArrow = nullptr;
    std::array<QLabel*, 4> SRD_WeaponSpecialProperties{}; // elements 1 to 3
    // The roll labels of the four attacks (Weapon1, Weapon2, Weapon3, SpecialAttack).
    std::array<QLabel*, kAttackSlots> CurrentRoll{};
    std::array<QLabel*, kAttackSlots> CurrentDamage{};
    QScrollBar* SRD_ScrollBar = nullptr;
    // END Controls

    // BEGIN Redraws (each does nothing unless the page is shown)
    void RefreshDetailView();
    void RefreshDetailAttacks();
    // END Redraws

    // BEGIN Handlers
    void SRD_TotalHPedit_TextChange();
    void SRD_DmgEdit_TextChange();
    void SRD_SubdualEdit_TextChange();
    void SRD_DamageArrows_Action(int step);
    void SRD_NewCharacterButton_Action();
    void SRD_DeleteRecordButton_Action();
    void SRD_AttackAgainButton_Action();
    void SRD_ViewGroupButton_Action();
    void OpenCharacterButton_Action();
    // x, y: the pointer in the control's own coordinates.
    void SRD_ScrollBar_MouseMove(int x, int y);
    void SRD_ScrollBar_MouseExit();
    // A click in the track (not on the thumb or the arrows) is taken: it moves by TrackPageStep.
    bool SRD_ScrollBar_MouseDown(int x, int y);
    // A stored field lost the focus: its text goes into the shown record.
    void Field_LostFocus(QWidget* field);
    void SRD_WeaponSpecialProperties_MouseMove(int index, int x, int y);
    void SRD_WeaponSpecialProperties_MouseExit(int index);
    void AbilityPopupArrow_MouseMove(int x, int y);
    void AbilityPopupArrow_MouseExit();
    // END Handlers

    // How far a click in the scroll bar's track moves it: set by hovering, so that the click lands
    // on the combatant named in the tip (1 while nothing has been hovered).
    int TrackPageStep() const { return m_trackPageStep; }

private:
    // A field stored into the shown record when it loses the focus: a field of the record itself
    // (slot -1) or of one of its four attacks.
    struct Store {
        int slot;
        RecordField field;
        WeaponField weaponField;
    };
    void BindControls(const ControlTable::Table& table);
    void ConnectHandlers(ControlTable::Table& table);
    void StoreLostFocus(const Store& store, const QString& text);
    bool Shown() const;
    bool HasCombatants() const;
    void ShowPercent();
    void ColorCurrentHitPoints();
    void ColorSubdual();
    void StepCurrentHitPoints(int sign);
    void WriteAttackLabels(const CombatCharRecord& record);
    // A control's place in the window's design coordinates (left, top).
    QPoint DesignPos(const QWidget* control) const;
    // A click in the scroll bar's track (not on the thumb or the arrows) moves by TrackPageStep.
    bool ScrollBarTrackPress(const QPoint& at);

    CombatManager& m_window;
    const ControlTable::Table& m_table;
    // Every stored field in the order the page is written: the record's own fields, then the six
    // fields of each attack (SRD_SASpecialProp is written last, apart).
    std::array<QLineEdit*, 15> m_recordEdits{};
    std::array<std::array<QLineEdit*, 6>, kAttackSlots> m_weaponEdits{};
    QHash<const QObject*, Store> m_stores;
    int m_trackPageStep = 1;
};
