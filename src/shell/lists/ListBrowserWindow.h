#pragma once
// The list chooser, "Listless List Lister": the one window through which the program picks rules
// data (a weapon, a piece of armour, feats and special abilities, spells, a class file). On the
// left, a folder tree of the shipped folder and its UserData twin for the kind asked for
// (CategoryListB); a click on a file there, or any key that moves onto it, shows it as a list file
// (see ListFile.h) in Listbox1.
// The user chooses one row, or in tab mode collects several rows into the tab (BarTabEdit) and
// finishes. The window knows nothing of its callers.
//
// Callers make one call, which shows a chooser of its own within their window and closes it
// afterwards (the next call gets a fresh window, its tab empty; two windows picking at once each
// have their own):
//
//     const ListBrowserWindow::Choice c = ListBrowserWindow::Choose(this, "Weapon");
//     if (c.chosen)
//         use(c.item);            // raw line, tab lines joined by CR, or a class file name
//
// Inside, the call sets ListItemType, turns on tab mode when asked (EnableBarTab), fills the folder
// tree (PopulateCategoryList), shows the window and reads ButtonPressed, ChosenItem and NumberinTab.
//
// Answering the chooser in a test: the window is shown through the dialog service, so a test
// scripts it with the methods under "Working the window", which act as the user's clicks do:
//
//     dialogs->AnswerModal([](QWidget* w) {
//         auto* lb = static_cast<ListBrowserWindow*>(w);
//         ASSERT_TRUE(lb->SelectCategory("Standard Weapons/Simple Weapons"));
//         ASSERT_TRUE(lb->SelectRowContaining("Dagger"));
//         lb->Choose();
//     });
#include "shell/dialogs/ModalWindow.h"
#include <QStringList>

class HFileListBoxCustom;
class ListBox;
class QLabel;
class TextArea;

class ListBrowserWindow : public ModalWindow {
    Q_OBJECT
public:
    ListBrowserWindow();
    enum class Mode {
        OneRow, // the user chooses one row (or, with "Classes", one class file)
        Tab,    // the user collects rows into the tab and finishes (several rows)
    };
    struct Choice {
        bool chosen = false; // "Choose/Finish" ended the window (not Cancel, not the close box)
        QString item;        // ChosenItem: raw line, tab lines joined by CR, or a class file's name
        QString path;        // with "Classes": where the chosen class file was listed (ChosenPath)
        int inTab = 0;       // rows the user added to the tab
    };
    // Shows the chooser on the lists of `listItemType` (see PopulateCategoryList for the kinds)
    // within `owner`'s window (application-modal when null) and returns what the user chose. The
    // window is closed afterwards, whatever happens.
    static Choice Choose(QWidget* owner, const QString& listItemType, Mode mode = Mode::OneRow);
    // The same on folders the caller names (native or ":" paths, shown under `labels`; a folder that
    // does not exist is left out), with no kind of list: every file is read as a list file.
    static Choice ChooseAmong(QWidget* owner, const QStringList& folders, const QStringList& labels,
                              Mode mode = Mode::OneRow);

    // Set by the caller before PopulateCategoryList: "Weapon", "Armor", "Feats-SpAbilities",
    // "Spells", "Classes", "ChTemplates", "Equipment"; empty when the caller fills CategoryListB
    // itself (CategoryListB->PopulateFileList(paths, labels)).
    QString ListItemType;
    // "Choose" or "Cancel" after the button that ended the window; empty when it was closed with
    // its close box (treat as cancelled).
    QString ButtonPressed;
    // The choice: the tab's text when it holds any, else the selected row's raw line, else (with
    // "Classes") the selected class file's name.
    QString ChosenItem;
    // With "Classes", the chosen row's path as it was listed: the caller tells the user what stands
    // there now when no class file of the chosen name can be found (a folder put in its place).
    QString ChosenPath;
    // Rows added to the tab with "Add this item to my tab".
    int NumberinTab = 0;

    HFileListBoxCustom* CategoryListB;
    ListBox* Listbox1;
    QLabel* StaticText1;
    TextArea* BarTabEdit;
    QPushButton* SubmitSelection;
    QPushButton* CancelButton;
    QPushButton* AddTabButton;
    QPushButton* AddTabFinishButton;

    // Fills CategoryListB with the shipped folder and the UserData twin for ListItemType.
    void PopulateCategoryList();
    // Tab mode, for the rest of the window's life: "Add this item to my tab" becomes the default
    // button; "Choose/Finish" waits until the tab holds text.
    void EnableBarTab();
    // Shows the list file at `path` (native, ":"-path or relative to the application folder) in
    // Listbox1. A path that names no readable file leaves the list empty.
    void ReadList(const QString& path);
    // The whole line behind a row of Listbox1.
    QString RawLine(int row) const;

    // BEGIN Working the window (each acts as the user's click or key does)
    // Selects the row of CategoryListB whose text is `name`, as a click on it does (a file row
    // shows its list). "Label/Sub-folder/File" names a row by its folders; a plain name is found
    // anywhere, looking into collapsed sub-folders too (but not through links to folders). False
    // when there is no such row.
    bool SelectCategory(const QString& name);
    // Selects row `row` of Listbox1 as a click does (a blank row passes the selection on).
    bool SelectRow(int row);
    // Selects the first row of Listbox1 whose raw line contains `text` (letter case respected).
    bool SelectRowContaining(const QString& text);
    void AddToTab();          // clicks "Add this item to my tab"
    void AddToTabAndFinish(); // clicks "Add this item to my tab / And Finish"
    void Choose();            // clicks "Choose/Finish" (nothing happens while it is disabled)
    void Cancel();            // clicks "Cancel"
    QStringList CategoryRows() const; // the texts of CategoryListB's rows, as shown
    // END Working the window

    // Handlers.
    void Listbox1_Change();
    void SubmitSelection_Action();
    void CancelButton_Action();
    void BarTabEdit_TextChange();
    void AddTabButton_Action();
    void AddTabFinishButton_Action();
    // A key moved the folder tree's current row (an arrow, Home, End, Page Up or Down, a typed
    // letter): a file row reached shows its list, as a click on it does.
    void CategoryListB_KeyMovedRow();
    // A press in the folder tree: the row and column under it are clicked. Returns false (the tree
    // takes the press as usual).
    bool CategoryListB_MouseDown(int x, int y);
    bool CategoryListB_CellClick(int row, int column);

protected:
    QPushButton* CancelByEscape() const override { return CancelButton; }

private:
    // Shows the filled chooser within `owner`'s window, in `mode`, and reads what the user chose.
    Choice ChooseWithin(QWidget* owner, Mode mode);
    void ShowCategoryRow(int row);
    bool IsBlankRow(int row) const;
    bool IsClasses() const;

    bool m_passingBlank = false;
};
