// The table's rows: each row made into its control and kept under its name and index, found again by
// name or by row, and placed as the content area grows or shrinks. The controls each kind of row makes
// are in ControlTable_Make.cpp, caption fitting in ControlTable_Captions.cpp, and the binding of
// handlers to events in ControlTable_Handlers.cpp.
#include "platform/ControlTable.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>

namespace ControlTable {

namespace {

// A window whose menu bar is laid over its content area (the shell's menu bar of a window placed by
// absolute geometry) names the bar's height in this property; its controls stand below the bar.
const char* const kMenuBarHeightProperty = "oakMenuBarHeight";

} // namespace

QRect AnchoredRect(const Row& row, int dw, int dh)
{
    return AnchoredRect(QRect(row.left, row.top, row.width, row.height), row.anchors, dw, dh);
}

QRect AnchoredRect(const QRect& box, unsigned anchors, int dw, int dh)
{
    int x = box.x(), y = box.y(), w = box.width(), h = box.height();
    if ((anchors & kR) && (anchors & kL))
        w += dw;
    else if (anchors & kR)
        x += dw;
    if ((anchors & kB) && (anchors & kT))
        h += dh;
    else if (anchors & kB)
        y += dh;
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

const QFont& Font(int pixelSize, bool bold)
{
    static std::array<std::array<QFont, 2>, 25> fonts;
    static std::array<std::array<bool, 2>, 25> made{};
    const size_t i = size_t(qBound(1, pixelSize, 24));
    const size_t b = bold ? 1 : 0;
    if (!made[i][b]) {
        fonts[i][b] = QApplication::font();
        fonts[i][b].setPixelSize(int(i));
        fonts[i][b].setBold(bold);
        made[i][b] = true;
    }
    return fonts[i][b];
}

std::vector<const Row*> Ordered(std::initializer_list<std::span<const Row>> tables)
{
    std::vector<const Row*> all;
    for (std::span<const Row> table : tables)
        for (const Row& r : table)
            all.push_back(&r);
    std::stable_sort(all.begin(), all.end(), [](const Row* a, const Row* b) { return a->order < b->order; });
    return all;
}

Table::Table(QWidget* content, QSize design, int usualSize) : QObject(content), m_content(content), m_design(design)
{
    if (usualSize > 0)
        m_content->setFont(Font(usualSize, false));
    m_content->installEventFilter(this);
    m_groups.push_back({m_content, {}});
}

Table::~Table() = default;

void Table::Build(std::span<const Row> rows)
{
    const size_t first = m_widgets.size();
    for (const Row& row : rows)
        Add(row);
    FitCaptions(first);
    PlaceAll();
}

void Table::Build(std::span<const Row* const> rows)
{
    const size_t first = m_widgets.size();
    for (const Row* row : rows)
        Add(*row);
    FitCaptions(first);
    PlaceAll();
}

void Table::Add(const Row& row)
{
    QWidget* parent = ParentOf(row);
    QWidget* w = Make(row, parent);
    const Member member{row.index, w, &row};
    m_byName[std::string_view(row.name)].push_back(member);
    m_rowOf.emplace(w, &row);
    m_widgets.push_back(w);
    auto group = std::find_if(m_groups.begin(), m_groups.end(), [parent](const Group& g) { return g.parent == parent; });
    if (group == m_groups.end()) {
        m_groups.push_back({parent, {}});
        group = m_groups.end() - 1;
        parent->installEventFilter(this);
    }
    group->controls.push_back(member);
}

QWidget* Table::ParentOf(const Row& row)
{
    QWidget* container = nullptr;
    if (row.parent) {
        container = Widget(row.parent);
        if (!container)
            ThrowMissing(row.parent, kNoIndex, "container");
    } else if (row.page > 0) {
        container = m_lastTabPanel;
        if (!container)
            ThrowMissing("(tab panel)", kNoIndex, "QTabWidget");
    }
    if (!container)
        return m_content;
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
        const std::vector<QWidget*>& pages = m_pages[tabs];
        if (row.page < 1 || row.page > int(pages.size()))
            ThrowMissing(row.parent ? row.parent : "(tab panel)", row.page, "tab page");
        return pages[size_t(row.page - 1)];
    }
    return container;
}

QWidget* Table::Widget(std::string_view name, int index) const
{
    const auto it = m_byName.find(name);
    if (it == m_byName.end())
        return nullptr;
    for (const Member& m : it->second)
        if (m.index == index)
            return m.widget;
    return nullptr;
}

std::vector<std::pair<int, QWidget*>> Table::Named(std::string_view name) const
{
    std::vector<std::pair<int, QWidget*>> out;
    const auto it = m_byName.find(name);
    if (it != m_byName.end())
        for (const Member& m : it->second)
            out.emplace_back(m.index, m.widget);
    return out;
}

QWidget* Table::WidgetOf(const Row& row) const
{
    const auto it = m_byName.find(std::string_view(row.name));
    if (it == m_byName.end())
        return nullptr;
    for (const Member& m : it->second)
        if (m.row == &row)
            return m.widget;
    return nullptr;
}

const Row* Table::RowOf(const QWidget* widget) const
{
    const auto it = m_rowOf.find(widget);
    return it == m_rowOf.end() ? nullptr : it->second;
}

std::vector<QWidget*> Table::Pages(std::string_view tabPanel) const
{
    const auto it = m_pages.find(Widget(tabPanel));
    return it == m_pages.end() ? std::vector<QWidget*>() : it->second;
}

void Table::ThrowMissing(std::string_view name, int index, const char* kind) const
{
    QWidget* window = m_content->window();
    Controls::ThrowMissing(window, QString::fromUtf8(name.data(), qsizetype(name.size())), index, kind);
}

void Table::PlaceAll()
{
    for (const Group& g : m_groups)
        Place(g.parent);
}

QRect Table::DesignedBox(const QWidget* widget) const
{
    const auto fitted = m_fitted.find(widget);
    if (fitted != m_fitted.end())
        return fitted->second;
    const Row* row = RowOf(widget);
    return row ? QRect(row->left, row->top, row->width, row->height) : QRect();
}

void Table::Place(QWidget* parent)
{
    const int below = m_content->property(kMenuBarHeightProperty).toInt();
    const int dw = m_content->width() - m_design.width();
    const int dh = m_content->height() - below - m_design.height();
    const QPoint origin = parent == m_content ? QPoint(0, -below) : parent->mapTo(m_content, QPoint(0, -below));
    for (const Group& g : m_groups) {
        if (g.parent != parent)
            continue;
        for (const Member& m : g.controls)
            m.widget->setGeometry(AnchoredRect(DesignedBox(m.widget), m.row->anchors, dw, dh).translated(-origin));
    }
}

} // namespace ControlTable
