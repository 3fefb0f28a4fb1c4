/*
 * Runs the page where characters are picked from a list of available ones, queued with a quantity
 * and then added to the fight. The static tables describe the controls and tie them to handlers,
 * and the constructor builds and connects them. Handlers follow one path: read the rows or menu
 * entry concerned, pass them to m_model, then call Show to redraw from the model. The model holds
 * the listing and the queue; the widgets are only a picture of them. Row numbers are the only link
 * between the two, so the lists must be filled in the model's order.
 */
#include "combat/window/AddCharactersPage.h"

#include "combat/SheetToCombat.h"
#include "combat/window/CombatManager.h"
#include "combat/window/CombatQuestions.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/AppPictures.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using namespace ControlTable;
using K = Kind;

// clang-format off
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
const Row kAddPage[] = {
    {"AddCharactersButton", K::BevelButton, 4, 603, 222, 50, 50, "", 12, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText57", K::Label, 4, 391, 48, 171, 27, "Characters to be added to the Combat Manger", 10,
     AlignCenter | Wrap, 0, kNoIndex, "TabPanel2"},
    {"FinishAddButton", K::PushButton, 4, 492, 416, 94, 19, "Finish", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"AddCHqueList", K::ListBox, 4, 338, 79, 248, 329, "", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"AvailableCharacterList", K::ListBox, 4, 669, 79, 248, 330, "", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"AddFromPopupMenu", K::PopupMenu, 4, 669, 50, 159, 20, "Add From...", 10, Commands, 0, kNoIndex, "TabPanel2"},
    {"RemoveAddCHButton", K::BevelButton, 4, 338, 417, 60, 18, "Remove", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"RemoveAddAllButton", K::BevelButton, 4, 408, 417, 70, 18, "Remove All", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText56", K::Label, 4, 603, 275, 50, 14, "Add", 10, AlignCenter, 0, kNoIndex, "TabPanel2"},
    {"AddQtyCHarrows", K::LittleArrows, 4, 351, 50, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"CHfileLocationPathStatic", K::Label, 4, 669, 437, 248, 22, "Path:", 9, Wrap, 0, kNoIndex, "TabPanel2"},
    {"SetCHfileLocButton", K::BevelButton, 4, 669, 417, 183, 18, "Set Default Character File Location", 10, 0, 0,
     kNoIndex, "TabPanel2"},
    {"Canvas1", K::Canvas, 4, 845, 51, 46, 20, "", 0, TakesMouse, 0, kNoIndex, "TabPanel2"},
};
// clang-format on

const ListSetup kAddLists[] = {
    {"AddCHqueList", 2, "15%", "Qty|Name", ""},
    {"AvailableCharacterList", 1, "", "", ""},
};

// Handlers find their controls by name, so each name here has to match a row of kAddPage; renaming
// a control means changing the row, the Bind call and this entry together.
constexpr Handler<AddCharactersPage> kAddHandlers[] = {
    OnClick("AddCharactersButton", &AddCharactersPage::AddCharactersButton_Action),
    OnClick("FinishAddButton", &AddCharactersPage::FinishAddButton_Action),
    OnChange("AddFromPopupMenu", &AddCharactersPage::AddFromPopupMenu_Change),
    OnClick("RemoveAddCHButton", &AddCharactersPage::RemoveAddCHButton_Action),
    OnClick("RemoveAddAllButton", &AddCharactersPage::RemoveAddAllButton_Action),
    OnArrows("AddQtyCHarrows", &AddCharactersPage::AddQtyCHarrows_Action),
    OnClick("SetCHfileLocButton", &AddCharactersPage::SetCHfileLocButton_Action),
    OnDoubleClick("AvailableCharacterList", &AddCharactersPage::AvailableCharacterList_DoubleClick),
    OnMouseDown("Canvas1", &AddCharactersPage::Canvas1_MouseDown),
    OnKeyDown("Canvas1", &AddCharactersPage::Canvas1_KeyDown),
};

} // namespace

AddCharactersPage::AddCharactersPage(CombatManager& window, ControlTable::Table& table)
    : QObject(&window), m_window(window),
      m_model(window.Roster(), &Combat::OpenSheets, CombatQuestions::ConfirmDAsker(&window), &window)
{
    // The controls must be built before the Bind calls can attach them to the members, and bound
    // before the lines further down use those members.
    table.Build(std::span<const Row>(kAddPage));
    table.SetUpLists(kAddLists);
    table.Bind(AddCharactersButton, "AddCharactersButton");
    table.Bind(FinishAddButton, "FinishAddButton");
    table.Bind(AddCHqueList, "AddCHqueList");
    table.Bind(AvailableCharacterList, "AvailableCharacterList");
    table.Bind(AddFromPopupMenu, "AddFromPopupMenu");
    table.Bind(RemoveAddCHButton, "RemoveAddCHButton");
    table.Bind(RemoveAddAllButton, "RemoveAddAllButton");
    table.Bind(AddQtyCHarrows, "AddQtyCHarrows");
    table.Bind(CHfileLocationPathStatic, "CHfileLocationPathStatic");
    table.Bind(SetCHfileLocButton, "SetCHfileLocButton");
    table.Bind(Canvas1, "Canvas1");

    // Initial state the table does not hold; no handler is bound yet.
    AddCharactersButton->setIcon(QIcon(Arrow()));
    // A picture of 40 by 40 leaves a margin of 5 on each side of the 50 by 50 button.
    AddCharactersButton->setIconSize(QSize(40, 40));
    Canvas1->setPixmap(UpDirArrow());
    Canvas1->setAlignment(Qt::AlignCenter);
    // The up-folder picture acts as a button: Tab reaches it (a frame shows the focus on it), and
    // Space or Return work it as a click does.
    Canvas1->setFocusPolicy(Qt::TabFocus);
    Canvas1->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
    for (QPushButton* b : {AddCharactersButton, RemoveAddCHButton, RemoveAddAllButton, SetCHfileLocButton})
        b->setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it is; Tab reaches them
    // The order of these entries matters: AddFromPopupMenu_Change hands the chosen index to
    // ChooseSource, so inserting or moving an entry changes what the model is asked for.
    AddFromPopupMenu->addItem(QStringLiteral("Characters Open in Oakenmirror"));
    AddFromPopupMenu->addItem(QStringLiteral("Characters On Disk (Default Location)"));
    AddFromPopupMenu->addItem(QStringLiteral("A Folder on Disk..."));
    AddCHqueList->SetMultipleSelection(true);
    AvailableCharacterList->SetMultipleSelection(true);
    AvailableCharacterList->SetHasHeading(false);
    // Cells are not edited in place, since Show rebuilds the queue from the model and a typed text
    // would be lost at the next redraw. Quantities change through the arrows.
    AddCHqueList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AvailableCharacterList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Connecting comes last so that index changes while the menu is being filled cannot reach
    // AddFromPopupMenu_Change.
    table.Connect(this, kAddHandlers, &App::Guard);
}

// Collects the selected row numbers in ascending order. The handlers pass them to the model as
// positions in its listing or queue, so they must be read before a model call or a redraw changes
// the rows.
std::vector<int> AddCharactersPage::SelectedRows(const ListBox* list)
{
    std::vector<int> rows;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Selected(r))
            rows.push_back(r);
    return rows;
}

// Redraws the page from the model. Call it after every model change, since nothing else here
// updates the path and the two lists.
void AddCharactersPage::Show()
{
    CHfileLocationPathStatic->setText(m_model.PathText());

    // The available list is drawn anew only for a new listing: queuing a row leaves it as it is,
    // with the keyboard's row and the selection where they were.
    if (m_shownListing != m_model.Listing()) {
        // Remembering the listing just drawn lets the next call skip this block until the model
        // reports a different one.
        m_shownListing = m_model.Listing();
        AvailableCharacterList->DeleteAllRows();
        const QIcon folder(SmallerFolderIcon());
        for (const AddCharacters::AvailableRow& row : m_model.Available()) {
            const int r = AvailableCharacterList->AddRow(row.item.Name);
            if (row.folder)
                AvailableCharacterList->topLevelItem(r)->setIcon(0, folder);
        }
    }

    // The queue keeps its selection across a redraw, so the arrows can be pressed again and again.
    const std::vector<int> selected = SelectedRows(AddCHqueList);
    AddCHqueList->DeleteAllRows();
    for (const AddCharacters::QueueRow& row : m_model.Queue())
        AddCHqueList->AddRow(QStringList{QString::number(row.quantity), row.item.Name});
    // Selection is restored by position, not by character. Rows past the new end are skipped: with
    // 2 and 5 selected and four rows left, only 2 is selected again.
    for (int r : selected)
        if (r < AddCHqueList->ListCount())
            AddCHqueList->SetSelected(r, true);
}

void AddCharactersPage::InitializeData()
{
    m_model.InitializeData();
    Show();
}

void AddCharactersPage::AddCharactersButton_Action()
{
    // Only the queue is redrawn if the listing is unchanged, so the same characters stay selected
    // and can be queued again with another press.
    m_model.AddCharsToQue(SelectedRows(AvailableCharacterList));
    Show();
}

void AddCharactersPage::FinishAddButton_Action()
{
    m_model.FinishAddallCharacters();
    Show();
}

void AddCharactersPage::AvailableCharacterList_DoubleClick()
{
    // Acts on the list's current row alone, whatever else is selected, unlike the Add button,
    // which takes the whole selection.
    m_model.AvailableDoubleClick(AvailableCharacterList->ListIndex());
    Show();
}

void AddCharactersPage::AddFromPopupMenu_Change()
{
    // The choice must be read before the menu is reset below, or it would come out as 0 every
    // time.
    const int source = AddFromPopupMenu->currentIndex();
    {
        // The menu is a command menu: it shows its prompt again before anything is asked.
        const QSignalBlocker quiet(AddFromPopupMenu);
        // Blocking signals keeps this reset from running the handler a second time with index 0.
        // The inner scope ends the block before the model acts, and being back at 0 makes picking
        // the same entry again a real change of index.
        AddFromPopupMenu->setCurrentIndex(0);
    }
    m_model.ChooseSource(source);
    Show();
}

void AddCharactersPage::RemoveAddCHButton_Action()
{
    const std::vector<int> rows = SelectedRows(AddCHqueList);
    m_model.RemoveQueueRows(rows);
    // Show restores the selection by row number, so it is dropped first. Otherwise, after removing
    // row 1 of three, the row that moved up into its place would be selected, and a second press
    // would remove that one too.
    AddCHqueList->SetListIndex(-1);
    Show();
}

void AddCharactersPage::RemoveAddAllButton_Action()
{
    m_model.RemoveAll();
    Show();
}

void AddCharactersPage::AddQtyCHarrows_Action(int step)
{
    // Only the sign of the step counts: any positive value raises the quantities of the selected
    // rows, and anything else, 0 included, lowers them.
    if (step > 0)
        m_model.QuantityUp(SelectedRows(AddCHqueList));
    else
        m_model.QuantityDown(SelectedRows(AddCHqueList));
    Show();
}

void AddCharactersPage::SetCHfileLocButton_Action()
{
    m_model.SetDefaultFolder();
    Show();
}

// The folder-up picture: the list shows the folder above the one shown.
bool AddCharactersPage::Canvas1_MouseDown(int, int)
{
    // The new listing takes effect on screen through Show, which redraws the available list only
    // if the model's listing really changed.
    m_model.UpFolder();
    Show();
    return false;
}

bool AddCharactersPage::Canvas1_KeyDown(const QString& key)
{
    // Other keys, Tab among them, return false without touching the model; true is returned only
    // for a key that was acted on.
    if (key != QStringLiteral(" ") && key != QStringLiteral("\r") && key != QString(QChar(3)))
        return false;
    m_model.UpFolder();
    Show();
    return true;
}

