#pragma once
// The skill-list editor ("Customize Skill List", Customize > Skill List): one row per skill of the
// skill list file (SkillList), which the user adds, ticks or unticks, reorders and deletes. The
// window reads the file when it is created and writes it back, without asking, when it closes; the
// rows in the window are the only state in between. One instance at a time (WindowFactory); closing
// destroys it, so the next use reads the file again.
//
// A list that cannot be written is not lost silently: the user is told and may keep the window
// open (the close is refused) or close it without saving.
#include <QWidget>

namespace ControlTable {
class Table;
}
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ListBox;
class LittleArrows;

class SkillListCustomWindow : public QWidget {
    Q_OBJECT
public:
    explicit SkillListCustomWindow(QWidget* parent = nullptr);

    // Adds one row per skill line of the skill list file to SkillsListBox.
    void ReadListFile();
    // Writes the skill list file from SkillsListBox; false when it could not be written.
    bool SaveListFile();
    // Adds the skill typed in SkillEdit with the chosen key ability (nothing without both).
    void AddItemToList();

    void AddSkillButton_Action();
    void MoveSkillButtons_Up();
    void MoveSkillButtons_Down();
    void DeleteSkillButton_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BindControls();
    void ConnectHandlers();
    void Event_Open();
    bool Event_Close(); // false: the window stays open
    int ChosenAbility() const;

    ControlTable::Table* m_table = nullptr; // the built controls; belongs to the window

    QRadioButton* KeyAbilityRadio[6] = {};
    LittleArrows* MoveSkillButtons = nullptr;
    QPushButton* AddSkillButton = nullptr;
    QPushButton* DeleteSkillButton = nullptr;
    QLineEdit* SkillEdit = nullptr;
    ListBox* SkillsListBox = nullptr;
};
