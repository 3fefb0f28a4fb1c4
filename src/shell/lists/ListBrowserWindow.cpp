#include "shell/lists/ListBrowserWindow.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/RulesFile.h"
#include "shell/App.h"
#include "shell/lists/HFileListBoxCustom.h"
#include "shell/lists/KeyState.h"
#include "shell/lists/ListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

constexpr int kRawLineRole = Qt::UserRole + 17;

struct Category {
    const char* itemType;
    const char* folders[4]; // shipped folder first, then its UserData twin; unused ones null
    const char* labels[4];
};

const Category kCategories[] = {
    {"Weapon", {":OakenmirrorData:Weapons", ":OakenmirrorData:UserData:Weapons"}, {"Standard Weapons", "User Weapons"}},
    {"Armor", {":OakenmirrorData:Armor", ":OakenmirrorData:UserData:Armor"}, {"Standard Armor", "User Armor"}},
    {"Feats-SpAbilities",
     {":OakenmirrorData:Feats-SpAbilities", ":OakenmirrorData:UserData:Feats-SpAbilities"},
     {"Standard Feats and Special Abilities", "User Feats and Special Abilities"}},
    {"Spells", {":OakenmirrorData:Spells", ":OakenmirrorData:UserData:Spells"}, {"Standard Spells", "User Spells"}},
    {"Classes",
     {":OakenmirrorData:ClassFiles", ":OakenmirrorData:UserData:ClassFiles", ":OakenmirrorData:CreatureClassFiles",
      ":OakenmirrorData:UserData:CreatureClassFiles"},
     {"Standard Classes", "User Classes", "Standard Creature Classes", "User Creature Classes"}},
    {"ChTemplates",
     {":OakenmirrorData:ChTemplates", ":OakenmirrorData:UserData:ChTemplates"},
     {"Standard Character Templates", "User Character Templates"}},
    {"Equipment",
     {":OakenmirrorData:Equipment", ":OakenmirrorData:UserData:Equipment"},
     {"Standard Equipment", "User Equipment"}},
};

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

using namespace ControlTable;
// name, kind, page, left, top, width, height, text, size
constexpr Row kControls[] = {
    {"CategoryListB", Kind::Custom, 0, 13, 13, 233, 280, "", 10},
    {"Listbox1", Kind::ListBox, 0, 258, 13, 511, 280, "", 10},
    {"StaticText1", Kind::Label, 0, 463, 293, 100, 20, "Put it on my tab:"},
    {"BarTabEdit", Kind::TextArea, 0, 258, 310, 511, 130},
    {"SubmitSelection", Kind::PushButton, 0, 74, 310, 172, 20, "Choose/Finish"},
    {"CancelButton", Kind::PushButton, 0, 177, 340, 69, 20, "Cancel"},
    {"AddTabButton", Kind::PushButton, 0, 74, 370, 172, 20, "Add this item to my tab"},
    {"AddTabFinishButton", Kind::PushButton, 0, 74, 401, 172, 35, "Add this item to my tab\nAnd Finish"},
};

using W = ListBrowserWindow;
constexpr Handler<W> kHandlers[] = {
    OnSignal<&HFileListBoxCustom::KeyMovedRow>("CategoryListB", &W::CategoryListB_KeyMovedRow),
    OnMouseDown("CategoryListB", &W::CategoryListB_MouseDown),
    OnChange("Listbox1", &W::Listbox1_Change),
    OnClick("SubmitSelection", &W::SubmitSelection_Action),
    OnClick("CancelButton", &W::CancelButton_Action),
    OnText("BarTabEdit", &W::BarTabEdit_TextChange),
    OnClick("AddTabButton", &W::AddTabButton_Action),
    OnClick("AddTabFinishButton", &W::AddTabFinishButton_Action),
};

} // namespace

ListBrowserWindow::ListBrowserWindow() : ModalWindow(QStringLiteral("Listless List Lister"), 780, 450)
{
    setObjectName(QStringLiteral("ListBrowserWindow"));
    // The folder tree (the custom row) is the chooser's own kind of list.
    ControlTable::Table* table =
        BuildControls(kControls, [](const Row&, QWidget* parent) { return new HFileListBoxCustom(parent); });
    table->Bind(CategoryListB, "CategoryListB");
    table->Bind(Listbox1, "Listbox1");
    table->Bind(StaticText1, "StaticText1");
    table->Bind(BarTabEdit, "BarTabEdit");
    table->Bind(SubmitSelection, "SubmitSelection");
    table->Bind(CancelButton, "CancelButton");
    table->Bind(AddTabButton, "AddTabButton");
    table->Bind(AddTabFinishButton, "AddTabFinishButton");

    CategoryListB->SetHasHeading(true);
    CategoryListB->SetHeading(QStringLiteral("Choose a category"));
    Listbox1->SetColumnCount(2);
    Listbox1->SetHasHeading(true);
    SetDefaultButton(SubmitSelection);
    AddTabButton->setEnabled(false);
    AddTabFinishButton->setEnabled(false);

    KeyState::Watch();
    table->Connect(this, kHandlers, &App::Guard);
}

ListBrowserWindow::Choice ListBrowserWindow::Choose(QWidget* owner, const QString& listItemType, Mode mode)
{
    auto* lb = new ListBrowserWindow(); // each pick its own chooser
    const Retire retire(lb);
    lb->ListItemType = listItemType;
    lb->PopulateCategoryList();
    return lb->ChooseWithin(owner, mode);
}

ListBrowserWindow::Choice ListBrowserWindow::ChooseAmong(QWidget* owner, const QStringList& folders,
                                                          const QStringList& labels, Mode mode)
{
    auto* lb = new ListBrowserWindow(); // each pick its own chooser
    const Retire retire(lb);
    QStringList native;
    for (const QString& folder : folders)
        native << (TextBeginsWith(folder, u":") ? Paths::Native(folder) : folder);
    lb->CategoryListB->PopulateFileList(native.join(QLatin1Char('\t')), labels.join(QLatin1Char('\t')));
    return lb->ChooseWithin(owner, mode);
}

ListBrowserWindow::Choice ListBrowserWindow::ChooseWithin(QWidget* owner, Mode mode)
{
    if (mode == Mode::Tab)
        EnableBarTab();
    if (!ShowModalWithin(owner))
        return {}; // the window that asked has closed meanwhile, this chooser with it: nothing chosen
    Choice choice;
    choice.chosen = TextEquals(ButtonPressed, u"Choose");
    choice.item = ChosenItem;
    choice.path = ChosenPath;
    choice.inTab = NumberinTab;
    return choice;
}

void ListBrowserWindow::PopulateCategoryList()
{
    QStringList folders;
    QStringList labels;
    for (const Category& c : kCategories) {
        if (!TextEquals(ListItemType, QString::fromLatin1(c.itemType)))
            continue;
        for (int i = 0; i < 4 && c.folders[i]; ++i) {
            folders << Paths::Native(QString::fromLatin1(c.folders[i]));
            labels << QString::fromLatin1(c.labels[i]);
        }
        break;
    }
    // A class file whose name a character file cannot keep (a letter MacRoman lacks, a ";") is not
    // offered: the sheet would save another name, and the class could never be leveled again.
    std::function<bool(const QString&)> shown;
    if (IsClasses())
        shown = [](const QString& name) { return RulesFile::NameProblem(RulesFile::KeepersOnSheet(), name).isEmpty(); };
    CategoryListB->PopulateFileList(folders.join(QLatin1Char('\t')), labels.join(QLatin1Char('\t')), shown);
}

void ListBrowserWindow::EnableBarTab()
{
    SetDefaultButton(AddTabButton);
    SubmitSelection->setEnabled(false);
    AddTabButton->setEnabled(true);
    AddTabFinishButton->setEnabled(true);
}

void ListBrowserWindow::ReadList(const QString& path)
{
    QString file = path;
    if (TextBeginsWith(file, u":"))
        file = Paths::Native(file);
    else if (!file.isEmpty() && QDir::isRelativePath(file))
        file = Paths::AppFolder() + QLatin1Char('/') + file;

    ListColumns start;
    start.count = Listbox1->ColumnCount();
    start.widths = Listbox1->ColumnWidths();
    for (int c = 0; c < start.count; ++c)
        start.titles << Listbox1->Heading(c);

    Listbox1->DeleteAllRows();
    const ListFileContent content = ListFile::Read(file, start);

    auto applyLayout = [this](const ListColumns& columns) {
        Listbox1->SetColumnCount(columns.count);
        Listbox1->SetColumnWidths(columns.widths);
        for (int c = 0; c < columns.count; ++c)
            Listbox1->SetHeading(c, c < columns.titles.size() ? columns.titles[c] : QString());
    };
    qsizetype nextLayout = 0;
    for (int r = 0; r < content.rows.size(); ++r) {
        while (nextLayout < content.layouts.size() && content.layouts[nextLayout].firstRow <= r)
            applyLayout(content.layouts[nextLayout++].columns);
        const int added = Listbox1->AddRow(content.rows[r].cells);
        Listbox1->topLevelItem(added)->setData(0, kRawLineRole, content.rows[r].raw);
    }
    while (nextLayout < content.layouts.size())
        applyLayout(content.layouts[nextLayout++].columns);
}

QString ListBrowserWindow::RawLine(int row) const
{
    QTreeWidgetItem* item = row >= 0 ? Listbox1->topLevelItem(row) : nullptr;
    if (!item)
        return QString();
    const QVariant raw = item->data(0, kRawLineRole);
    return raw.isValid() ? raw.toString() : item->text(Listbox1->ColumnCount() - 1);
}

bool ListBrowserWindow::IsBlankRow(int row) const
{
    return Listbox1->Cell(row, 0).isEmpty();
}

bool ListBrowserWindow::IsClasses() const
{
    return TextEquals(ListItemType, u"Classes");
}

// The item list's selection: it passes over the blank rows between groups.
void ListBrowserWindow::Listbox1_Change()
{
    if (m_passingBlank)
        return;
    const int n = Listbox1->ListCount();
    const int selected = Listbox1->ListIndex();
    const bool upHeld = KeyState::AsyncKeyDown(KeyState::kUpArrow);
    const bool downHeld = KeyState::AsyncKeyDown(KeyState::kDownArrow);
    // Blank rows separate groups of items; the selection passes over them in the direction of
    // travel. Each step is what one change of selection would do; the steps run here in a loop
    // rather than through nested change events, so a long run of blank rows costs no stack.
    int target = selected;
    while (target >= 0 && IsBlankRow(target)) {
        int step;
        if (upHeld)
            step = target - 1; // from row 0: no row
        else if (downHeld) {
            if (target + 1 < n - 1)
                step = target + 1;
            else if (target == n - 1)
                step = target - 1;
            else
                break; // a blank row just above the last row stays selected
        } else {
            if (target < n - 1)
                step = target + 1;
            else
                break; // a blank last row stays selected
        }
        target = step;
    }
    if (target == selected)
        return;
    m_passingBlank = true;
    Listbox1->SetListIndex(target);
    m_passingBlank = false;
}

void ListBrowserWindow::SubmitSelection_Action()
{
    const QString tab = BarTabEdit->Text();
    const int row = Listbox1->ListIndex();
    const int category = CategoryListB->ListIndex();
    if (!tab.isEmpty())
        ChosenItem = tab;
    else if (row >= 0)
        ChosenItem = RawLine(row);
    else if (IsClasses() && category >= 0 && !CategoryListB->ListedAsFolder(category)) {
        // A class file row is chosen even when something else stands in the file's place now: the
        // caller then refuses the class and says why, rather than the button doing nothing.
        ChosenItem = CategoryListB->Cell(category, 0);
        ChosenPath = CategoryListB->RowPath(category);
    } else
        return; // nothing to return: the window stays open
    ButtonPressed = QStringLiteral("Choose");
    hide();
}

void ListBrowserWindow::CancelButton_Action()
{
    ButtonPressed = QStringLiteral("Cancel");
    hide();
}

void ListBrowserWindow::BarTabEdit_TextChange()
{
    if (!BarTabEdit->Text().isEmpty())
        SubmitSelection->setEnabled(true);
}

void ListBrowserWindow::AddTabButton_Action()
{
    const int row = Listbox1->ListIndex();
    if (row < 0)
        return;
    QString tab = BarTabEdit->Text();
    if (!tab.isEmpty())
        tab += kCR;
    tab += RawLine(row);
    BarTabEdit->SetText(tab);
    ++NumberinTab;
}

void ListBrowserWindow::AddTabFinishButton_Action()
{
    AddTabButton_Action();
    SubmitSelection_Action();
}

void ListBrowserWindow::CategoryListB_KeyMovedRow()
{
    // The row is taken where the tree has moved to, not worked out from the key beforehand: the
    // tree moves from its current row, which need not be the selected one (a tree reached by Tab
    // has a current row and no selection), and by keys of its own (Home, End, a typed letter).
    const int row = CategoryListB->CurrentRow();
    if (row >= 0)
        ShowCategoryRow(row);
}

bool ListBrowserWindow::CategoryListB_MouseDown(int x, int y)
{
    if (QTreeWidgetItem* item = CategoryListB->itemAt(QPoint(x, y)))
        CategoryListB_CellClick(CategoryListB->RowOfItem(item), CategoryListB->columnAt(x));
    return false;
}

bool ListBrowserWindow::CategoryListB_CellClick(int row, int)
{
    ShowCategoryRow(row);
    return false;
}

void ListBrowserWindow::ShowCategoryRow(int row)
{
    const QString path = CategoryListB->RowPath(row);
    if (!IsFolder(path) && !IsClasses())
        ReadList(path);
}

// BEGIN Working the window

bool ListBrowserWindow::SelectCategory(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    // Depth-first over the tree in shown order; collapsed sub-folders are opened to look inside
    // and closed again when the name is not there.
    std::function<QTreeWidgetItem*(QTreeWidgetItem*, int, bool)> find =
        [&](QTreeWidgetItem* under, int part, bool anywhere) -> QTreeWidgetItem* {
        const int count = under ? under->childCount() : CategoryListB->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* item = under ? under->child(i) : CategoryListB->topLevelItem(i);
            const bool match = TextEquals(item->text(0), parts[part]);
            if (match && part == parts.size() - 1)
                return item;
            const bool folder = IsFolder(item->text(1));
            if (!folder || (!match && !anywhere))
                continue;
            // Looking anywhere goes to the full depth: it does not follow a link to a folder, which
            // could lead round in circles. A name that names the link row is followed.
            if (!match && QFileInfo(item->text(1)).isSymLink())
                continue;
            const bool wasExpanded = item->isExpanded();
            if (!wasExpanded)
                CategoryListB->SetRowExpanded(CategoryListB->RowOfItem(item), true);
            if (QTreeWidgetItem* found = find(item, match ? part + 1 : part, match ? false : anywhere))
                return found;
            if (!wasExpanded)
                CategoryListB->SetRowExpanded(CategoryListB->RowOfItem(item), false);
        }
        return nullptr;
    };
    QTreeWidgetItem* item = find(nullptr, 0, true);
    if (!item)
        return false;
    const int row = CategoryListB->RowOfItem(item);
    CategoryListB_CellClick(row, 0);
    CategoryListB->SetListIndex(row);
    return true;
}

bool ListBrowserWindow::SelectRow(int row)
{
    if (row < 0 || row >= Listbox1->ListCount())
        return false;
    Listbox1->SetListIndex(row);
    return true;
}

bool ListBrowserWindow::SelectRowContaining(const QString& text)
{
    for (int r = 0; r < Listbox1->ListCount(); ++r) {
        if (TextContains(RawLine(r), text))
            return SelectRow(r);
    }
    return false;
}

void ListBrowserWindow::AddToTab() { AddTabButton->click(); }
void ListBrowserWindow::AddToTabAndFinish() { AddTabFinishButton->click(); }
void ListBrowserWindow::Choose() { SubmitSelection->click(); }
void ListBrowserWindow::Cancel() { CancelButton->click(); }

QStringList ListBrowserWindow::CategoryRows() const
{
    QStringList rows;
    for (int r = 0; r < CategoryListB->ListCount(); ++r)
        rows << CategoryListB->Cell(r, 0);
    return rows;
}

// END Working the window
