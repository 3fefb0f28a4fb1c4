#pragma once
// The skill marks of the class and creature class editors: one row per active skill of the skill
// list file (SkillList::ReadActive, filled once as the window opens, never sorted), column 0 the
// class-skill mark, column 1 the cross-class mark, column 2 the name. A user's click keeps at most
// one mark a row (ticking or unticking one mark unticks the other); "X all" marks its whole column
// and clears the other; "Clear All >" clears both; while the pointer is over "Load >" two arrows
// point at what it fills. "Load >" itself is one of the editor's section loads: the editor's skill
// reader on any chosen file (RulesEditorWindow::SectionLoad). Marks set by a reader are taken as
// they come (a file may mark a row twice).
//
// The panel works on the editor's controls of these names (both editors use them):
//   SkillListBox (list box, 3 columns), CheckAllButton 0 and 1 (bevel buttons "X all"),
//   ClearAllSkills, LoadSkills (bevel buttons), LoadSkillArrow 0 and 1 (hidden arrow marks).
// It binds their events itself (its own handler rows, SkillListBox's Open row among them), so it is
// made before the window opens; the editor adopts it (RulesEditorWindow::Adopt).
#include "platform/ControlTable.h"

#include <QObject>

#include <array>

class ListBox;
class QWidget;

class SkillMarksPanel : public QObject {
    Q_OBJECT
public:
    SkillMarksPanel(QWidget* window, ControlTable::Table& table);

    // Adds a row per active skill of the skill list file (a missing file adds none).
    void PopulateSkillList();
    // Unmarks both columns of every row.
    void ClearAllSkillChecks();

    void SkillListBox_Open();
    void SkillListBox_CellAction(int row, int column);
    void CheckAllButton_Action(int index);
    void ClearAllSkills_Action();
    void LoadSkills_MouseEnter();
    void LoadSkills_MouseExit();

private:
    ListBox* SkillListBox = nullptr;
    std::array<QWidget*, 2> LoadSkillArrow{};
};
