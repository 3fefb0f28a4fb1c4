/*
 * Shows folders as a tree whose rows are read from disk when a folder is opened and deleted when
 * it is closed. Filling the list, the user's clicks and the keys all end in the same pair of
 * steps, listing a folder's children or removing them. Callers address rows by their visible
 * position, which is worked out anew from the tree at each call, so a row number holds only until
 * something above it opens or closes. The file filter given when the list is filled is kept for
 * later listings.
 */
#include "shell/lists/HFileListBoxCustom.h"

#include "core/Paths.h"
#include "shell/Wire.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>

#include <functional>

namespace {

// A tab-separated list; the empty text has no fields.
QStringList Fields(const QString& text)
{
    // Splitting an empty string would give one empty field, not none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\t'));
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The keys and the double-click work a row as it was listed: a file row whose file was replaced by
// a folder since stays a file row (the window then says what stands there now).
bool ListedAsFolder(const QTreeWidgetItem* item)
{
    // AddItem sets this policy for folders only, so it doubles as the record of what the row was
    // listed as.
    return item && item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

} // namespace

HFileListBoxCustom::HFileListBoxCustom(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // Event_DoubleClick does the toggling; with Qt's own switched on as well, one double-click
    // would toggle the row twice.
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 shows the names over the whole width; column 1 holds the paths, never shown.
    setColumnCount(2);
    headerItem()->setText(0, QString());
    headerItem()->setText(1, QString());
    setColumnHidden(1, true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The user's disclosure clicks; SetRowExpanded does the same itself.
    Wire(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!m_disclosing)
            ListChildren(item);
    });
    Wire(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (!m_disclosing)
            RemoveChildren(item);
    });
    Wire(this, &QTreeWidget::itemDoubleClicked, this, [this] { Event_DoubleClick(); });
}

void HFileListBoxCustom::PopulateFileList(const QString& paths, const QString& labels,
                                          std::function<bool(const QString& fileName)> fileShown)
{
    DeleteAllRows();
    // Kept in a member because folders opened later are filtered by it too.
    m_fileShown = std::move(fileShown);
    const QStringList pathList = Fields(paths);
    const QStringList labelList = Fields(labels);

    if (pathList.size() >= 2) {
        const bool useLabels = labelList.size() == pathList.size();
        for (int i = 0; i < pathList.size(); ++i) {
            const QFileInfo info(Paths::Native(pathList[i]));
            // Skipped by position, so the labels stay aligned: with paths "a", "" and "b" and
            // three labels, "b" still gets the third.
            if (pathList[i].isEmpty() || !info.exists())
                continue;
            const QString text = useLabels ? labelList[i] : info.fileName();
            QTreeWidgetItem* item = AddItem(nullptr, text, info.absoluteFilePath(), info.isDir());
            // The item is already in the tree here, which it must be, as setExpanded has no effect
            // on an item without a view.
            if (info.isDir())
                Disclose(item, true);
        }
        return;
    }

    const QString single = pathList.isEmpty() ? QString() : Paths::Native(pathList.first());
    const QFileInfo info(single);
    if (single.isEmpty() || !info.exists())
        return;
    // A single folder gets no row of its own; its items become the top rows.
    if (info.isDir())
        F_Lister(info.absoluteFilePath(), nullptr);
    else if (!m_fileShown || m_fileShown(info.fileName()))
        AddItem(nullptr, info.fileName(), info.absoluteFilePath(), false);
}

void HFileListBoxCustom::F_Lister(const QString& folder, QTreeWidgetItem* under)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden items are asked for and then left out by the program's own rule, the one every other
    // walk of its folders follows.
    const QFileInfoList items =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& item : items) {
        // QFileInfo::exists follows links, so a link whose target is missing is dropped here.
        if (Paths::IsHiddenName(item.fileName()) || !item.exists())
            continue;
        // Folders are not put to the filter, so one stays listed even if its files are all
        // refused.
        if (!item.isDir() && m_fileShown && !m_fileShown(item.fileName()))
            continue;
        AddItem(under, item.fileName(), item.absoluteFilePath(), item.isDir());
    }
}

void HFileListBoxCustom::Event_ExpandRow(int row)
{
    if (QTreeWidgetItem* item = ItemAtRow(row))
        ListChildren(item);
}

void HFileListBoxCustom::Event_DoubleClick()
{
    // Goes by the selected row, while the keys in KeyPress go by the current one.
    const int row = ListIndex();
    if (row < 0 || !ListedAsFolder(row))
        return;
    SetRowExpanded(row, !RowExpanded(row));
}

void HFileListBoxCustom::keyPressEvent(QKeyEvent* event)
{
    // Kept by index: closing a folder deletes the rows inside it, the current one among them.
    const QPersistentModelIndex before = currentIndex();
    KeyPress(event);
    // A persistent index follows its row when rows are added or removed above it and turns invalid
    // when the row is deleted. The signal therefore means that another row became current, not
    // that the same row got a new number. With no current row left, nothing is raised.
    if (currentIndex().isValid() && QModelIndex(before) != currentIndex())
        emit KeyMovedRow();
}

void HFileListBoxCustom::KeyPress(QKeyEvent* event)
{
    QTreeWidgetItem* item = currentItem();
    const bool folder = ::ListedAsFolder(item);
    // The keypad flag is ignored because Qt sets it for the keypad's Enter and, on macOS, for the
    // arrow keys. With Shift, Control or the like held, the key goes to QTreeWidget.
    if (item && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // As a double-click: the key is taken, so it does not reach the window's default button.
            if (folder) {
                Disclose(item, !item->isExpanded());
                event->accept();
                return;
            }
            break;
        case Qt::Key_Right:
            if (folder && !item->isExpanded()) {
                Disclose(item, true);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Left:
            if (folder && item->isExpanded()) {
                Disclose(item, false);
                event->accept();
                return;
            }
            // Reached for file rows and closed folders. A top row has no parent and falls through
            // to QTreeWidget.
            if (QTreeWidgetItem* up = item->parent()) {
                SetListIndex(RowOfItem(up));
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

QTreeWidgetItem* HFileListBoxCustom::AddItem(QTreeWidgetItem* under, const QString& text, const QString& path,
                                             bool folder)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->setText(1, path);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (folder) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        // A closed folder has no child items, so Qt's default policy would show no disclosure mark
        // on it.
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    } else {
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    }
    if (under)
        under->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

void HFileListBoxCustom::ListChildren(QTreeWidgetItem* item)
{
    // Removing the old rows first keeps a folder that is listed twice from showing its items
    // twice.
    RemoveChildren(item);
    F_Lister(item->text(1), item);
}

void HFileListBoxCustom::RemoveChildren(QTreeWidgetItem* item)
{
    // takeChildren hands the items over to the caller, so they have to be deleted here.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    qDeleteAll(children);
}

QList<QTreeWidgetItem*> HFileListBoxCustom::VisibleItems() const
{
    QList<QTreeWidgetItem*> out;
    // Numbers the rows from top to bottom, going into expanded items only. With an open folder A
    // holding two files, followed by a closed folder B, A is row 0, the files are 1 and 2, and B
    // is 3.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        out << item;
        if (item->isExpanded())
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return out;
}

QTreeWidgetItem* HFileListBoxCustom::ItemAtRow(int row) const
{
    const QList<QTreeWidgetItem*> items = VisibleItems();
    // The row methods rely on null for a number outside the list, so they accept -1 or a stale
    // row.
    return row >= 0 && row < items.size() ? items[row] : nullptr;
}

int HFileListBoxCustom::RowOfItem(const QTreeWidgetItem* item) const
{
    // Gives -1 for null and also for an item inside a collapsed row.
    return item ? int(VisibleItems().indexOf(const_cast<QTreeWidgetItem*>(item))) : -1;
}

int HFileListBoxCustom::ListCount() const
{
    return int(VisibleItems().size());
}

int HFileListBoxCustom::ListIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : RowOfItem(selected.first());
}

int HFileListBoxCustom::CurrentRow() const
{
    return RowOfItem(currentItem());
}

void HFileListBoxCustom::SetListIndex(int row)
{
    QTreeWidgetItem* item = ItemAtRow(row);
    if (!item) {
        // Any row outside the list, such as -1, clears both the selection and the current row.
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

QString HFileListBoxCustom::Cell(int row, int column) const
{
    QTreeWidgetItem* item = ItemAtRow(row);
    return item ? item->text(column) : QString();
}

bool HFileListBoxCustom::IsFolderRow(int row) const
{
    // Asks the disk now, so the answer can differ from ListedAsFolder for the same row.
    return IsFolder(RowPath(row));
}

bool HFileListBoxCustom::ListedAsFolder(int row) const
{
    return ::ListedAsFolder(ItemAtRow(row));
}

bool HFileListBoxCustom::RowExpanded(int row) const
{
    QTreeWidgetItem* item = ItemAtRow(row);
    return item && item->isExpanded();
}

void HFileListBoxCustom::SetRowExpanded(int row, bool expanded)
{
    if (QTreeWidgetItem* item = ItemAtRow(row))
        Disclose(item, expanded);
}

void HFileListBoxCustom::Disclose(QTreeWidgetItem* item, bool expanded)
{
    // setExpanded raises itemExpanded or itemCollapsed before it returns. The flag keeps the
    // handlers wired in the constructor from listing or removing the children a second time.
    m_disclosing = true;
    if (expanded) {
        // Opening a row that is already open is not a no-op: its children are deleted and read
        // again, so pointers to them go stale.
        ListChildren(item);
        item->setExpanded(true);
    } else {
        item->setExpanded(false);
        RemoveChildren(item);
    }
    m_disclosing = false;
}

bool HFileListBoxCustom::RowBold(int row) const
{
    QTreeWidgetItem* item = ItemAtRow(row);
    return item && item->font(0).bold();
}

int HFileListBoxCustom::RowDepth(int row) const
{
    int depth = 0;
    // Counts the steps up to the top: a file in a top folder has depth 1. A row outside the list
    // also gives 0.
    for (QTreeWidgetItem* item = ItemAtRow(row); item && item->parent(); item = item->parent())
        ++depth;
    return depth;
}

bool HFileListBoxCustom::RowIsLink(int row) const
{
    QTreeWidgetItem* item = ItemAtRow(row);
    return item && QFileInfo(item->text(1)).isSymLink();
}
