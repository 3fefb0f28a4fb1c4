#include "platform/Figures.h"

#include "platform/ListBox.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>

struct FigureAccess {
    static bool& Stale(Figure& f) { return f.m_stale; }
    static bool& Working(Figure& f) { return f.m_working; }
    static const std::function<void()>& Work(const Figure& f) { return f.m_work; }
};

namespace {

// The figures marked stale, in the order they were marked; one may stand twice (marked, worked
// out by its writer, marked again): it is worked out where it is stale.
std::deque<Figure*>& Pending()
{
    static std::deque<Figure*> pending;
    return pending;
}

int g_changes = 0; // the Figures::Change objects alive
bool g_posted = false; // a settling from the event loop is on its way

// Outside any change, the event loop works the stale figures out as soon as it runs.
void SettleLater()
{
    if (g_changes > 0 || g_posted || !QCoreApplication::instance())
        return;
    g_posted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_posted = false;
            Figures::Settle();
        },
        Qt::QueuedConnection);
}

bool ShowsText(const QList<int>& roles)
{
    return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
           || roles.contains(Qt::CheckStateRole);
}

} // namespace

Figure::Figure(std::function<void()> work) : m_work(std::move(work)) {}

Figure::~Figure()
{
    for (const QMetaObject::Connection& c : m_follows)
        QObject::disconnect(c);
    std::deque<Figure*>& pending = Pending();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

void Figure::Follow(const ListBox* list, std::initializer_list<int> columns)
{
    const QAbstractItemModel* model = list->model();
    const std::vector<int> followed(columns);
    m_follows.push_back(QObject::connect(
        model, &QAbstractItemModel::dataChanged, list,
        [this, followed](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (!ShowsText(roles))
                return;
            if (!followed.empty()
                && std::none_of(followed.begin(), followed.end(),
                                [&](int column) { return column >= from.column() && column <= to.column(); }))
                return;
            MarkStale();
        }));
    const auto rows = [this] { MarkStale(); };
    m_follows.push_back(QObject::connect(model, &QAbstractItemModel::rowsInserted, list, rows));
    m_follows.push_back(QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, rows));
    m_follows.push_back(QObject::connect(model, &QAbstractItemModel::rowsMoved, list, rows));
    m_follows.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, list, rows));
    m_follows.push_back(QObject::connect(model, &QAbstractItemModel::layoutChanged, list, rows));
}

void Figure::MarkStale()
{
    if (m_stale || m_working)
        return;
    m_stale = true;
    Pending().push_back(this);
    SettleLater();
}

namespace Figures {

void Settle()
{
    std::deque<Figure*>& pending = Pending();
    while (!pending.empty()) {
        Figure* figure = pending.front();
        pending.pop_front();
        if (!FigureAccess::Stale(*figure))
            continue;
        FigureAccess::Stale(*figure) = false;
        bool& working = FigureAccess::Working(*figure);
        working = true;
        struct Done {
            bool& working;
            ~Done() { working = false; }
        } done{working};
        FigureAccess::Work(*figure)();
    }
}

void ChangeBegins()
{
    ++g_changes;
}

void ChangeEnds()
{
    --g_changes;
    // A change left stale figures for an owner that did not work them out: the event loop does.
    if (g_changes == 0 && !Pending().empty())
        SettleLater();
}

} // namespace Figures
