#pragma once
// The name generator ("Name Generator", Generate > Names): lists any number of random names drawn
// from one name data file, chosen in the menu or at random, copies the list to the clipboard and lets
// single names be dragged out as plain text into any text field.
//
// Its state is its controls; it keeps, for each file row of its menu, the name data file the row
// stands for (Orlek::NameFileRows, fixed at start-up). Names come from App::NameDraws, which reads
// the file once per batch and draws as App::RandomNameGen does; the file of a "Random" batch comes
// from Orlek::DrawNameFile; the window puts the names in title case. It writes
// nothing but its placement, the preference "NameGeneratorWindow3.1.3". One instance at a time
// (WindowFactory); closing discards it, so the next opening starts afresh at the stored placement.
#include "core/Orlek.h"
#include "shell/ToolWindow.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class ListBox;

class NameGenerator : public ToolWindow {
    Q_OBJECT
public:
    NameGenerator();

    // The open window, or a new one.
    static NameGenerator* Instance();

    // Fills the menu's file rows, one per name data file, after "Random".
    void NameTypeMenu_Open();
    // A row was picked: generates at once, as "Go" would.
    void NameTypeMenu_Change();
    // "Go" (also Return or Enter): replaces the list by a new batch of names.
    void MoreButton_Action();
    // Gives a dragged row's text to the drag, as plain text; true lets the drag go ahead.
    bool NameListBox_DragRow(QMimeData* drag, int row);
    // "Copy Names to Clipboard": the list's names, carriage returns between them.
    void CopyButton_Action();
    // Return and Enter push "Go" wherever the focus is, as the default button of the window does.
    bool Event_KeyDown(const QString& key);

private:
    void BindControls();
    // The name data file of the batch: the chosen row's, or for "Random" one drawn over the file
    // rows; "" for none.
    QString ChosenFile() const;

    QList<Orlek::NameFileRow> m_fileRows; // menu row i + 1 stands for m_fileRows[i]

    QComboBox* NameTypeMenu = nullptr;
    QPushButton* MoreButton = nullptr;
    ListBox* NameListBox = nullptr;
    QPushButton* CopyButton = nullptr;
    QLineEdit* NumberNamesEdit = nullptr;
    QLabel* LimitText = nullptr;
};
