#pragma once
// The combat manager's "Add Character(s)" page: its thirteen controls (built here, from the table in
// AddCharactersPage.cpp, onto the fourth page of TabPanel2) and their handlers, which forward to the
// page's model (AddCharacters) and then show its lists again.
#include "combat/roster/AddCharacters.h"

#include <QObject>

#include <optional>

class CombatManager;
class LittleArrows;
class ListBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ControlTable {
class Table;
}

class AddCharactersPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls into the window's table and binds their handlers.
    AddCharactersPage(CombatManager& window, ControlTable::Table& table);

    AddCharacters& Model() { return m_model; }

    // BEGIN Controls
    QPushButton* AddCharactersButton = nullptr;
    QPushButton* FinishAddButton = nullptr;
    ListBox* AddCHqueList = nullptr;
    ListBox* AvailableCharacterList = nullptr;
    QComboBox* AddFromPopupMenu = nullptr;
    QPushButton* RemoveAddCHButton = nullptr;
    QPushButton* RemoveAddAllButton = nullptr;
    LittleArrows* AddQtyCHarrows = nullptr;
    QLabel* CHfileLocationPathStatic = nullptr;
    QPushButton* SetCHfileLocButton = nullptr;
    QLabel* Canvas1 = nullptr;
    // END Controls

    // The window's reset when it opens (after the roster's).
    void InitializeData();

    // BEGIN Handlers
    void AddCharactersButton_Action();
    void FinishAddButton_Action();
    void AvailableCharacterList_DoubleClick();
    void AddFromPopupMenu_Change();
    void RemoveAddCHButton_Action();
    void RemoveAddAllButton_Action();
    void AddQtyCHarrows_Action(int step);
    void SetCHfileLocButton_Action();
    bool Canvas1_MouseDown(int x, int y);
    // Space, Return or Enter on the up-folder picture: as a click on it.
    bool Canvas1_KeyDown(const QString& key);
    // END Handlers

private:
    void Show();
    static std::vector<int> SelectedRows(const ListBox* list);

    CombatManager& m_window;
    AddCharacters m_model;
    // The model's listing the available list shows; none before the first.
    std::optional<quint64> m_shownListing;
};
