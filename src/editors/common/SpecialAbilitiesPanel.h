#pragma once
// The special abilities by level of the class and creature class editors: a list of rows "Level",
// "Ability", in the order the user gives them (never sorted, levels never changed by a move), and
// the buttons around it:
//   "New Blank Ability"   appends a row with an empty ability
//   "Bonus Feat (characters choice)"  appends a row "Bonus Feat"
//   "Choose Ability", "Choose Feat"   the list chooser on the feat and special ability lists: each
//                         chosen line becomes a row (its text before the first ";", with " Feat"
//                         after it when the line holds ";Feat"), at consecutive levels one above
//                         the last row's (1 on an empty list)
//   "Clear All", "Clear Row"  remove every row, or the selected one
//   the arrows            move the selected row up or down, its level with it (an edit in
//                         progress ends first, so its text moves with its row)
//   a double-click        makes the selected row's two cells editable; each goes back to plain
//                         text when its edit ends.
// What differs between the editors is an option: the level of a blank or bonus feat row (always 1
// in the creature class editor, one above the last row's in the class editor) and whether the
// chooser collects several lines in one run (the class editor) or takes one.
//
// The controls, as both editors name them: SpecialAbilityListBox (2 columns), NewAbility,
// ChooseAbility, ChooseFeat, BonusFeat, BevelButton1 ("Clear All"), BevelButton2 ("Clear Row")
// (bevel buttons) and SAbilitesArrows (arrows). The panel binds their events itself; the editor
// adopts it (RulesEditorWindow::Adopt). Its "Load" button (LoadAbilities) is one of the editor's
// section loads, with the editor's special ability reader (RulesEditorWindow::SectionLoad).
#include "platform/ControlTable.h"

#include <QObject>
#include <QString>

class ListBox;
class RulesEditorWindow;

class SpecialAbilitiesPanel : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool newRowsFollowLastLevel = false; // blank and bonus feat rows: last level + 1, else 1
        bool chooseSeveral = false;          // the chooser collects several lines in one run
    };
    SpecialAbilitiesPanel(RulesEditorWindow* window, ControlTable::Table& table, Options options);

    // The chooser run of "Choose Ability" and "Choose Feat".
    void ChooseFeatsOrAbilities();
    // Adds the rows of the chooser's answer `chosen` (list lines separated by CR).
    void AddChosenLines(const QString& chosen);
    // The level one above the last row's ("1" on an empty list; a level that is no number counts 0).
    QString NextLevel() const;

    void NewAbility_Action();
    void BonusFeat_Action();
    void ChooseAbility_Action();
    void ChooseFeat_Action();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void SAbilitesArrows_Action(int step);
    void SpecialAbilityListBox_DoubleClick();
    void SpecialAbilityListBox_CellAction(int row, int column);

private:
    int AppendRow(const QString& level, const QString& ability);
    void Move(int step);

    RulesEditorWindow* m_window;
    Options m_options;
    ListBox* SpecialAbilityListBox = nullptr;
};
