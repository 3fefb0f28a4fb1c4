#include "platform/ListBox.h"

#include "core/Exceptions.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/Figures.h"
#include "platform/ListBoxCells.h"
#include "platform/PlainText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHideEvent>
#include <QPainter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMetaProperty>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int kCellTypeRole = Qt::UserRole + 41;

// The heading row: Qt's, with the heading the keyboard is on framed.
class ListHeading : public QHeaderView {
public:
    explicit ListHeading(ListBox* list) : QHeaderView(Qt::Horizontal, list), m_list(list) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // Qt's section leaves the painter clipped to what it drew last.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (logicalIndex == m_list->KeyboardHeading() && m_list->hasFocus())
            ListBoxCells::DrawKeyboardFrame(painter, rect, palette().color(QPalette::ButtonText));
    }

private:
    ListBox* m_list;
};
} // namespace

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent)
{
    // As Qt's own heading row, which this one replaces, lays its headings out.
    setHeader(new ListHeading(this));
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::HeadingClick);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(ListBoxCells::NewDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setColumnCount(1);
    headerItem()->setText(0, QString());
    m_columnTypes = {CellType::Normal};
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_updating)
            emit Change();
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_updating)
            emit CellAction(indexOfTopLevelItem(item), column);
    });
    // Rows other than the edited one rewritten: Tab looks for the edited record (StoredRow).
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (!m_storedRow.isValid() || from.row() != m_storedRow.row() || to.row() != m_storedRow.row())
            m_othersRewritten = true;
    });
    connect(model(), &QAbstractItemModel::layoutChanged, this, [this] { m_othersRewritten = true; });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_othersRewritten = true; });
    // A put-back is taken back only as the list's last change: any other change of its cells or rows
    // forgets it.
    OnCellsOrRowsChanged([this] {
        if (!m_puttingBack)
            ForgetPutBack();
    });
}

void ListBox::OnCellsOrRowsChanged(const std::function<void()>& f)
{
    const auto run = [f] { f(); };
    connect(model(), &QAbstractItemModel::dataChanged, this, run);
    connect(model(), &QAbstractItemModel::rowsInserted, this, run);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, run);
    connect(model(), &QAbstractItemModel::rowsMoved, this, run);
    connect(model(), &QAbstractItemModel::layoutChanged, this, run);
    connect(model(), &QAbstractItemModel::modelReset, this, run);
}

// The model outlives this part of the list: QWidget's destructor deletes it and it announces its
// reset then, when the list is no longer a ListBox to note it in.
ListBox::~ListBox()
{
    disconnect(model(), nullptr, this, nullptr);
}

void ListBox::SetColumnCount(int n)
{
    n = qBound(1, n, kMaxColumns);
    const int before = columnCount();
    setColumnCount(n);
    // Qt numbers the headings of new columns "1", "2", ...: a column has no heading until one is set.
    for (int c = before; c < n; ++c)
        headerItem()->setText(c, QString());
    while (m_columnTypes.size() < n)
        m_columnTypes << CellType::Normal;
    while (m_columnTypes.size() > n)
        m_columnTypes.removeLast();
    ApplyWidths();
}

void ListBox::SetHeadings(const QStringList& headings)
{
    if (headings.size() > columnCount())
        SetColumnCount(int(headings.size()));
    QStringList labels = headings;
    while (labels.size() < columnCount())
        labels << QString();
    setHeaderLabels(labels);
}

void ListBox::SetHeading(int column, const QString& text)
{
    if (column < 0 || column >= kMaxColumns)
        throw OutOfBoundsException("List box column " + std::to_string(column) + " does not exist in "
                                   + objectName().toStdString());
    if (column >= columnCount())
        SetColumnCount(column + 1);
    headerItem()->setText(column, text);
}

QString ListBox::Heading(int column) const
{
    return headerItem()->text(column);
}

void ListBox::SetHasHeading(bool shown)
{
    setHeaderHidden(!shown);
}

bool ListBox::HasHeading() const
{
    return !isHeaderHidden();
}


bool ListBox::viewportEvent(QEvent* event)
{
    // A scroll bar coming or going changes the room the columns share.
    if (event->type() == QEvent::Resize && m_fitTexts) {
        const bool handled = QTreeWidget::viewportEvent(event);
        ApplyWidths();
        return handled;
    }
    // A cell too narrow for its text shows it cut with an ellipsis; the whole text comes as a tip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            const QRect cell = visualRect(index);
            if (CellTextNeed(index) > cell.width()) {
                // As text: a tip takes whatever looks like HTML for HTML.
                QToolTip::showText(help->globalPos(), PlainText::AsHtml(index.data(Qt::DisplayRole).toString()),
                                   viewport(), cell);
                return true;
            }
        }
        QToolTip::hideText();
    }
    return QTreeWidget::viewportEvent(event);
}

void ListBox::TakeHeadingClicks()
{
    header()->setSectionsClickable(true);
}

void ListBox::StoreOpenCell()
{
    const QPersistentModelIndex cell = m_editedCell;
    const QPointer<QWidget> editor = cell.isValid() ? indexWidget(cell) : nullptr;
    if (!editor)
        return;
    const QPointer<ListBox> alive(this);
    commitData(editor);
    // The owner may have closed the editor, or taken the list away, as it stored the text.
    if (alive && editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListBox::StoreOpenCells(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    // Storing a cell may rewrite the window (an owner rebuilding its lists): each list is looked at
    // only while it still exists.
    QList<QPointer<ListBox>> lists;
    for (ListBox* list : top->findChildren<ListBox*>())
        if (list->window() == top)
            lists.append(list);
    for (const QPointer<ListBox>& list : std::as_const(lists))
        if (list)
            list->StoreOpenCell();
}

void ListBox::hideEvent(QHideEvent* event)
{
    QTreeWidget::hideEvent(event);
    // A window closing or minimized keeps its cells as they are: its close test stores them.
    if (!event->spontaneous() && window()->isVisible())
        StoreOpenCell();
}

bool ListBox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || index.parent().isValid())
        return QTreeWidget::edit(index, trigger, event);
    // Qt keeps editability per row, so QTreeWidget::edit would open an editor on any cell of a row
    // that has an editable one: only Editable cells go there. Qt also hands a cell's clicks and keys
    // to the delegate that turns a tick over only through this call, so a tick gets them here, and
    // so does Space on an editable cell that opens no editor.
    if (CellTypeAt(index.row(), index.column()) == CellType::Editable) {
        if (QTreeWidget::edit(index, trigger, event)) {
            if (QWidget* editor = state() == EditingState ? indexWidget(index) : nullptr) {
                m_editor = editor;
                m_editorClosed = false;
                m_editedCell = index;
                m_editedRow = index.row();
                m_editedColumn = index.column();
                m_storedRow = index;
                m_storedTexts.clear();
                m_othersRewritten = false;
            }
            return true;
        }
        return event && event->type() == QEvent::KeyPress && TurnTick(index, event);
    }
    return TurnTick(index, event);
}

void ListBox::commitData(QWidget* editor)
{
    // What the row holds once the editor's text is stored (what the delegate stores: the editor's
    // value), taken before the store tells the owner, who may rewrite the rows then.
    if (editor && editor == m_editor && m_editedCell.isValid() && m_editedCell == m_storedRow) {
        const int row = m_editedCell.row();
        const QVariant value = editor->metaObject()->userProperty().read(editor);
        m_storedTexts.clear();
        for (int c = 0; c < columnCount(); ++c)
            m_storedTexts << (c == m_editedCell.column() ? value.toString() : Cell(row, c));
    }
    // The user's edit of a cell is a change that ends here, whether Return, Tab or a click stored
    // it or a command did before it runs: the figures it is in are worked out now, so the command
    // reads them (a save, a print, a stat block). A failure in the owner's handling or in the
    // figures is the edit's.
    Figures::AsAction([&] {
        QTreeWidget::commitData(editor);
        Figures::Settle();
    });
}

int ListBox::StoredRow() const
{
    if (m_storedRow.isValid() && !m_othersRewritten)
        return m_storedRow.row();
    const auto holds = [this](int row) {
        for (int c = 0; c < columnCount(); ++c)
            if (c >= m_storedTexts.size() || Cell(row, c) != m_storedTexts[c])
                return false;
        return true;
    };
    const int was = m_storedRow.isValid() ? m_storedRow.row() : m_editedRow;
    // The nearest row that holds it: down the list each one found is nearer than the one before,
    // until the rows are as far past `was` as the one found is from it.
    int found = -1;
    for (int row = 0; row < ListCount() && (found < 0 || row - was < std::abs(found - was)); ++row)
        if (holds(row))
            found = row;
    return found;
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Qt would go on from the current cell to the very next one, editable or not, and before the
    // owner has seen the edit end: the next editable cell is found here, after that.
    const bool onward = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool known = editor && editor == m_editor;
    // An owner that rewrites the rows while the text is stored closes the editor then (the rows
    // go); the Tab that stored it comes after, and goes on from the record (StoredRow).
    const bool open = !known || !m_editorClosed;
    const QPersistentModelIndex cell = known && open ? m_editedCell : QPersistentModelIndex();
    if (cell.isValid()) {
        m_editedRow = cell.row();
        m_editedColumn = cell.column();
    }
    if (known) {
        m_editedCell = QPersistentModelIndex();
        m_editorClosed = true;
    }
    const QPointer<ListBox> alive(this);
    if (open)
        QTreeWidget::closeEditor(editor, onward ? QAbstractItemDelegate::NoHint : hint);
    if (!alive)
        return;
    if (known && open)
        EditClosed(cell);
    if (!alive || !known || !onward || m_editedRow < 0 || state() == EditingState)
        return;
    const int row = StoredRow();
    if (row < 0)
        return;
    const QPersistentModelIndex next =
        NextEditable(row, m_editedColumn, hint == QAbstractItemDelegate::EditNextItem ? 1 : -1);
    if (!next.isValid())
        return;
    // Into another row: that row is selected, as the arrows select the row they go to (its Change
    // may rewrite the rows).
    selectionModel()->setCurrentIndex(next, next.row() == row || selectionMode() == NoSelection
                                                ? QItemSelectionModel::NoUpdate
                                                : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (alive && next.isValid() && state() != EditingState
        && CellTypeAt(next.row(), next.column()) == CellType::Editable)
        edit(next, AllEditTriggers, nullptr);
}

bool ListBox::TurnTick(const QModelIndex& index, QEvent* event)
{
    if (!event)
        return false;
    QModelIndex tick = index;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        // Space turns over the current cell's tick; on a cell without one, the row's first shown
        // tick, which is its only one in most lists.
        if (CellTypeAt(index.row(), index.column()) != CellType::CheckBox) {
            tick = QModelIndex();
            for (int c = 0; c < columnCount() && !tick.isValid(); ++c)
                if (!isColumnHidden(c) && CellTypeAt(index.row(), c) == CellType::CheckBox)
                    tick = index.siblingAtColumn(c);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        m_doubleClickedTick = QPersistentModelIndex();
        break;
    case QEvent::MouseButtonRelease:
        // The release that ends a double-click on a tick: its first click turned the tick over, and
        // a double-click turns it over once, as a click does (the user meant to change it).
        if (m_doubleClickedTick.isValid() && m_doubleClickedTick == index) {
            m_doubleClickedTick = QPersistentModelIndex();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (!tick.isValid() || CellTypeAt(tick.row(), tick.column()) != CellType::CheckBox)
        return false;
    QAbstractItemDelegate* delegate = itemDelegateForIndex(tick);
    if (!delegate)
        return false;
    // What the view gives its delegate with a cell's event: the cell's place and whether it has focus.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(tick);
    if (tick == currentIndex())
        option.state |= QStyle::State_HasFocus;
    const QPersistentModelIndex cell = tick;
    // A tick turned over by the user is a change that ends here, as a stored cell is, and one
    // action with what the owner does about it.
    bool taken = false;
    Figures::AsAction([&] {
        taken = delegate->editorEvent(event, model(), option, tick);
        if (taken)
            Figures::Settle();
    });
    if (!taken)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick)
        m_doubleClickedTick = cell;
    if (cell.isValid())
        update(cell);
    return true;
}

QTreeWidgetItem* ListBox::Row(int row) const
{
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item)
        throw OutOfBoundsException("List box row " + std::to_string(row) + " does not exist in "
                                   + objectName().toStdString());
    return item;
}

int ListBox::ListIndex() const
{
    const auto sel = selectedItems();
    int best = -1;
    for (QTreeWidgetItem* it : sel) {
        const int r = indexOfTopLevelItem(it);
        if (best < 0 || r < best)
            best = r;
    }
    return best;
}

void ListBox::SetListIndex(int row)
{
    // A cell being typed into is the keyboard's: moving the keyboard off it would end the edit, so
    // while one is open only the selection changes.
    const bool editing = state() == EditingState;
    if (row < 0 || row >= ListCount()) {
        clearSelection();
        if (!editing)
            setCurrentItem(nullptr);
        return;
    }
    QTreeWidgetItem* item = topLevelItem(row);
    m_updating = true;
    clearSelection();
    m_updating = false;
    // The keyboard stays in its column.
    if (!editing)
        setCurrentItem(item, KeyboardColumn());
    item->setSelected(true);
}

QTreeWidgetItem* ListBox::NewRow(const QStringList& cells)
{
    // The row is complete before it joins the list, so building it signals nothing. An empty cell
    // is left unset (it reads and shows as empty): Qt gives a row room for every cell up to the
    // last one set, which for a row of empty cells would be most of what the row costs.
    auto* item = new QTreeWidgetItem();
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
        if (!cells[c].isEmpty())
            item->setText(c, cells[c]);
    for (int c = 0; c < columnCount(); ++c) {
        ApplyCellType(item, c);
        if (c < m_columnAlignments.size() && m_columnAlignments[c] != Qt::Alignment())
            item->setTextAlignment(c, m_columnAlignments[c] | Qt::AlignVCenter);
    }
    return item;
}

int ListBox::AddRow(const QStringList& cells)
{
    QTreeWidgetItem* item = NewRow(cells);
    m_updating = true;
    addTopLevelItem(item);
    m_updating = false;
    // Qt finds the place of a row whose cell changes by a search from the list's last row, unless
    // it knows the place already: told now, while the row is last, it keeps it, so writing a cell
    // of every row of a long list (a sheet's skill figures) stays linear in its rows.
    indexFromItem(item);
    // An added row is the last one unless the list keeps itself sorted; asking the list for the
    // row's place searches every row, which makes filling a long list slow.
    m_lastIndex = isSortingEnabled() ? indexOfTopLevelItem(item) : topLevelItemCount() - 1;
    return m_lastIndex;
}

int ListBox::AddRows(const QList<QStringList>& rows)
{
    if (isSortingEnabled()) {
        for (const QStringList& cells : rows)
            AddRow(cells);
        return m_lastIndex;
    }
    // A stretch of rows at a time, each row then told its place as AddRow does: the search runs
    // from the list's end, so it stays within the stretch.
    constexpr qsizetype kStretch = 64;
    QList<QTreeWidgetItem*> items;
    items.reserve(kStretch);
    for (qsizetype from = 0; from < rows.size(); from += kStretch) {
        items.clear();
        for (qsizetype r = from; r < rows.size() && r < from + kStretch; ++r)
            items.append(NewRow(rows[r]));
        m_updating = true;
        addTopLevelItems(items);
        m_updating = false;
        for (const QTreeWidgetItem* item : std::as_const(items))
            indexFromItem(item);
    }
    if (!rows.isEmpty())
        m_lastIndex = topLevelItemCount() - 1;
    return m_lastIndex;
}

void ListBox::InsertRow(int row, const QStringList& cells)
{
    QTreeWidgetItem* item = NewRow(cells);
    const int at = qBound(0, row, ListCount());
    m_updating = true;
    insertTopLevelItem(at, item);
    m_updating = false;
    m_lastIndex = at;
}

void ListBox::RemoveRow(int row)
{
    delete Row(row);
}

void ListBox::DeleteAllRows()
{
    clear();
    m_lastIndex = -1;
}

QString ListBox::Cell(int row, int column) const
{
    return Row(row)->text(column);
}

QStringList ListBox::Cells(int row, int firstColumn, int count) const
{
    const QTreeWidgetItem* item = Row(row);
    QStringList texts;
    texts.reserve(count);
    for (int c = firstColumn; c < firstColumn + count; ++c)
        texts.append(item->text(c));
    return texts;
}

void ListBox::SetCell(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = Row(row);
    m_updating = true;
    item->setText(column, text);
    m_updating = false;
}

void ListBox::SetCells(int row, int firstColumn, const QStringList& texts)
{
    QTreeWidgetItem* item = Row(row);
    const int first = std::max(firstColumn, 0);
    const int last = std::min(firstColumn + int(texts.size()), columnCount()) - 1;
    if (last < first)
        return;
    // A run that changes nothing is no change while a put-back waits to be taken back.
    if (!m_putBack.isEmpty()) {
        bool same = true;
        for (int column = first; column <= last && same; ++column)
            same = item->text(column) == texts[column - firstColumn];
        if (same)
            return;
    }
    m_updating = true;
    {
        const QSignalBlocker quiet(model());
        for (int column = first; column <= last; ++column)
            item->setText(column, texts[column - firstColumn]);
    }
    emit model()->dataChanged(indexFromItem(item, first), indexFromItem(item, last));
    m_updating = false;
}

bool ListBox::CellCheck(int row, int column) const
{
    return Row(row)->checkState(column) == Qt::Checked;
}

void ListBox::SetCellCheck(int row, int column, bool checked)
{
    QTreeWidgetItem* item = Row(row);
    m_updating = true;
    item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
    m_updating = false;
}

void ListBox::SetCellBold(int row, int column, bool bold)
{
    QTreeWidgetItem* item = Row(row);
    QFont f = item->font(column);
    f.setBold(bold);
    m_updating = true;
    item->setFont(column, f);
    m_updating = false;
}

bool ListBox::CellBold(int row, int column) const
{
    return Row(row)->font(column).bold();
}

void ListBox::SetCellItalic(int row, int column, bool italic)
{
    QTreeWidgetItem* item = Row(row);
    QFont f = item->font(column);
    f.setItalic(italic);
    m_updating = true;
    item->setFont(column, f);
    m_updating = false;
}

bool ListBox::CellItalic(int row, int column) const
{
    return Row(row)->font(column).italic();
}

void ListBox::SetCellSeparators(const QString& separators)
{
    m_cellSeparators = separators;
}

ListBox* ListBox::Find(const QWidget* window, const QString& list)
{
    // "name#index" for a member of a control array.
    const qsizetype hash = list.lastIndexOf(QLatin1Char('#'));
    bool member = false;
    const int index = hash > 0 ? list.mid(hash + 1).toInt(&member) : -1;
    return member ? FindControl<ListBox>(window, list.left(hash), index) : FindControl<ListBox>(window, list);
}

void ListBox::RefuseSeparators(QWidget* window, const SeparatorTable& table)
{
    for (const ListSeparators& entry : table) {
        ListBox* list = Find(window, entry.list);
        if (!list)
            Controls::ThrowMissing(window, entry.list, -1, "ListBox");
        list->SetCellSeparators(entry.separators);
    }
}

void ListBox::PutBackCells(const QList<ControlRecord::PlacedText>& cells)
{
    QList<PutBackCell> step;
    step.reserve(cells.size());
    m_puttingBack = true;
    m_updating = true;
    for (const ControlRecord::PlacedText& placed : cells) {
        QTreeWidgetItem* item = Row(placed.row);
        const QString before = item->text(placed.column);
        if (before == placed.text)
            continue;
        step.append(PutBackCell{model()->index(placed.row, placed.column), before, placed.text});
        item->setText(placed.column, placed.text);
    }
    m_updating = false;
    m_puttingBack = false;
    m_putBack = std::move(step);
}

bool ListBox::CanUndoPutBack() const
{
    return !m_putBack.isEmpty() && state() != EditingState;
}

void ListBox::UndoPutBack()
{
    if (!CanUndoPutBack())
        return;
    const QList<PutBackCell> step = std::exchange(m_putBack, {});
    // The user's command, as a stored cell is: the figures follow before it returns.
    Figures::AsAction([&] {
        m_puttingBack = true;
        m_updating = true;
        for (const PutBackCell& c : step)
            if (c.cell.isValid() && c.cell.data(Qt::DisplayRole).toString() == c.after)
                itemFromIndex(c.cell)->setText(c.cell.column(), c.before);
        m_updating = false;
        m_puttingBack = false;
        Figures::Settle();
    });
}

void ListBox::ForgetPutBack()
{
    if (!m_putBack.isEmpty())
        m_putBack.clear();
}

void ListBox::SetColumnType(int column, CellType type)
{
    if (column < 0 || column >= kMaxColumns)
        throw OutOfBoundsException("List box column " + std::to_string(column) + " does not exist in "
                                   + objectName().toStdString());
    if (column >= columnCount())
        SetColumnCount(column + 1);
    m_columnTypes[column] = type;
    m_updating = true;
    for (int r = 0; r < ListCount(); ++r)
        ApplyCellType(topLevelItem(r), column);
    m_updating = false;
}

void ListBox::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= kMaxColumns)
        throw OutOfBoundsException("List box column " + std::to_string(column) + " does not exist in "
                                   + objectName().toStdString());
    if (column >= columnCount())
        SetColumnCount(column + 1);
    while (m_columnAlignments.size() <= column)
        m_columnAlignments << Qt::Alignment();
    m_columnAlignments[column] = alignment;
    m_updating = true;
    for (int r = 0; r < ListCount(); ++r)
        topLevelItem(r)->setTextAlignment(column, alignment | Qt::AlignVCenter);
    m_updating = false;
}

Qt::Alignment ListBox::ColumnAlignment(int column) const
{
    return column >= 0 && column < m_columnAlignments.size() ? m_columnAlignments[column] : Qt::Alignment();
}

ListBox::CellType ListBox::ColumnType(int column) const
{
    return column >= 0 && column < m_columnTypes.size() ? m_columnTypes[column] : CellType::Normal;
}

void ListBox::SetCellType(int row, int column, CellType type)
{
    QTreeWidgetItem* item = Row(row);
    m_updating = true;
    item->setData(column, kCellTypeRole, int(type));
    ApplyCellType(item, column);
    m_updating = false;
}

ListBox::CellType ListBox::CellTypeAt(int row, int column) const
{
    const QVariant v = Row(row)->data(column, kCellTypeRole);
    if (v.isValid() && CellType(v.toInt()) != CellType::Default)
        return CellType(v.toInt());
    return ColumnType(column);
}

void ListBox::ApplyCellType(QTreeWidgetItem* item, int column)
{
    CellType type = ColumnType(column);
    const QVariant own = item->data(column, kCellTypeRole);
    if (own.isValid() && CellType(own.toInt()) != CellType::Default)
        type = CellType(own.toInt());
    // Qt keeps editability and checkability per item, not per cell: a row is editable when any of
    // its cells is, and the view only opens editors on Editable columns (see edit triggers below).
    Qt::ItemFlags flags = item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (type == CellType::CheckBox) {
        flags |= Qt::ItemIsUserCheckable;
        if (!item->data(column, Qt::CheckStateRole).isValid())
            item->setCheckState(column, Qt::Unchecked);
    } else if (item->data(column, Qt::CheckStateRole).isValid()) {
        item->setData(column, Qt::CheckStateRole, QVariant());
    }
    if (type == CellType::Editable)
        flags |= Qt::ItemIsEditable;
    // Qt reports every setFlags as a change of the whole row, which rewrites an open cell editor
    // with the cell's stored text: a redraw that keeps the flags must not lose what is being typed.
    if (flags != item->flags())
        item->setFlags(flags);
}

bool ListBox::Selected(int row) const
{
    return Row(row)->isSelected();
}

void ListBox::SetSelected(int row, bool selected)
{
    QTreeWidgetItem* item = Row(row);
    item->setSelected(selected);
    // The keyboard goes on from what is shown selected: a row the program selects becomes the
    // keyboard's row while that row is not itself a selected one (a list restored with its
    // selection would otherwise leave the keyboard on its first row).
    if (selected && !(currentItem() && currentItem()->isSelected()))
        selectionModel()->setCurrentIndex(indexFromItem(item, KeyboardColumn()), QItemSelectionModel::NoUpdate);
}

void ListBox::SetMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QString ListBox::RowText(int row) const
{
    QStringList cells;
    QTreeWidgetItem* item = Row(row);
    for (int c = 0; c < columnCount(); ++c)
        cells << item->text(c);
    return cells.join(QLatin1Char('\t'));
}

void ListBox::MoveSelectedRow(int step)
{
    const int from = ListIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= ListCount())
        return;
    for (int c = 0; c < ColumnCount(); ++c) {
        const QString text = Cell(from, c);
        SetCell(from, c, Cell(to, c));
        SetCell(to, c, text);
        if (CellTypeAt(from, c) == CellType::CheckBox
            || CellTypeAt(to, c) == CellType::CheckBox) {
            const bool check = CellCheck(from, c);
            SetCellCheck(from, c, CellCheck(to, c));
            SetCellCheck(to, c, check);
        }
    }
    SetListIndex(to);
}

LittleArrows::LittleArrows(QWidget* parent) : QWidget(parent)
{
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, &LittleArrows::Up);
    connect(m_down, &QToolButton::clicked, this, &LittleArrows::Down);
}

void LittleArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = height() / 2;
    m_up->setGeometry(0, 0, width(), h);
    m_down->setGeometry(0, h, width(), height() - h);
}
