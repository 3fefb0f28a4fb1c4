#include "platform/Figures.h"

#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <deque>

struct FigureAccess {
    using Cells = Figure::Cells;
    static bool& Stale(Figure& f) { return f.m_stale; }
    static bool& Working(Figure& f) { return f.m_working; }
    static int& WorkedIn(Figure& f) { return f.m_workedIn; }
    static const Figure* StaleBy(const Figure& f) { return f.m_staleBy; }
    static const std::function<void()>& Work(const Figure& f) { return f.m_work; }
    static const std::vector<Figure::Cells>& Reads(const Figure& f) { return f.m_reads; }
    static const std::vector<Figure::Cells>& Writes(const Figure& f) { return f.m_writes; }
};

namespace {

// The figures marked stale, in the order they were marked; one may stand twice (marked, worked
// out by its writer, marked again) or stand fresh: it is worked out where it is stale.
std::deque<Figure*>& Pending()
{
    static std::deque<Figure*> pending;
    return pending;
}

// The figures that write cells of a list, by the list's model.
QHash<const QAbstractItemModel*, std::vector<Figure*>>& Writers()
{
    static QHash<const QAbstractItemModel*, std::vector<Figure*>> writers;
    return writers;
}

// The event loop level of every change alive, the first begun first.
std::vector<int>& Changes()
{
    static std::vector<int> changes;
    return changes;
}

Figures::Guard g_guard = nullptr;  // what runs the work of an action (SetGuard)
bool g_posted = false;             // a settling from the event loop is on its way
bool g_settling = false;           // Settle is working figures out
int g_settlements = 0;             // the settlings begun, which number them
const Figure* g_working = nullptr; // the figure whose work runs

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// Outside any change, the event loop works the stale figures out as soon as it runs.
void SettleLater()
{
    if (!Changes().empty() || g_posted || g_settling || !QCoreApplication::instance())
        return;
    g_posted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_posted = false;
            Figures::AsAction(&Figures::Settle);
        },
        Qt::QueuedConnection);
}

bool ShowsText(const QList<int>& roles)
{
    return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
           || roles.contains(Qt::CheckStateRole);
}

// Whether two sets of columns share one (an empty set is every column).
bool Overlap(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.empty() || b.empty())
        return true;
    return std::any_of(a.begin(), a.end(), [&](int column) { return std::find(b.begin(), b.end(), column) != b.end(); });
}

// The figures whose work writes cells `figure` follows (itself left out: its own writes mark
// nothing).
std::vector<Figure*> Feeders(const Figure& figure)
{
    std::vector<Figure*> feeders;
    for (const FigureAccess::Cells& read : FigureAccess::Reads(figure)) {
        const auto writers = Writers().constFind(read.model);
        if (writers == Writers().cend())
            continue;
        for (Figure* writer : *writers) {
            if (writer == &figure || std::find(feeders.begin(), feeders.end(), writer) != feeders.end())
                continue;
            for (const FigureAccess::Cells& written : FigureAccess::Writes(*writer))
                if (written.model == read.model && Overlap(written.columns, read.columns)) {
                    feeders.push_back(writer);
                    break;
                }
        }
    }
    return feeders;
}

// Whether a stale figure feeds `figure`, at once or through others (itself too, when figures
// feed each other in a cycle through it): it is then worked out after that one.
bool FedByAStaleOne(const Figure& figure)
{
    std::vector<const Figure*> seen;
    std::vector<Figure*> next = Feeders(figure);
    while (!next.empty()) {
        Figure* feeder = next.back();
        next.pop_back();
        if (std::find(seen.begin(), seen.end(), feeder) != seen.end())
            continue;
        seen.push_back(feeder);
        if (feeder->Stale())
            return true;
        const std::vector<Figure*> further = Feeders(*feeder);
        next.insert(next.end(), further.begin(), further.end());
    }
    return false;
}

QString Quoted(const Figure& figure)
{
    return u'"' + figure.Name() + u'"';
}

// No order is left for the pending figures: they are left as they are, so that the failure is told
// once, not at every change after.
[[noreturn]] void Fail(const QString& why)
{
    for (Figure* figure : Pending())
        FigureAccess::Stale(*figure) = false;
    Pending().clear();
    throw Figures::NoOrder(why.toStdString());
}

} // namespace

Figure::Figure(QString name, std::function<void()> work) : m_name(std::move(name)), m_work(std::move(work)) {}

Figure::~Figure()
{
    for (const QMetaObject::Connection& c : m_follows)
        QObject::disconnect(c);
    std::deque<Figure*>& pending = Pending();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    for (const Cells& written : m_writes) {
        const auto writers = Writers().find(written.model);
        if (writers == Writers().end())
            continue;
        writers->erase(std::remove(writers->begin(), writers->end(), this), writers->end());
        if (writers->empty())
            Writers().erase(writers);
    }
}

void Figure::Follow(const ListBox* list, std::initializer_list<int> columns)
{
    const QAbstractItemModel* model = list->model();
    const std::vector<int> followed(columns);
    m_reads.push_back({model, followed});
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
    // Its value is due from now on, also when no row is ever written: a list without rows still
    // gives its figure (a count of 0, not an empty field).
    MarkStale();
}

void Figure::Writes(const ListBox* list, std::initializer_list<int> columns)
{
    const QAbstractItemModel* model = list->model();
    m_writes.push_back({model, std::vector<int>(columns)});
    std::vector<Figure*>& writers = Writers()[model];
    if (std::find(writers.begin(), writers.end(), this) == writers.end())
        writers.push_back(this);
}

void Figure::MarkStale()
{
    if (m_stale || m_working)
        return;
    m_stale = true;
    m_staleBy = g_working;
    Pending().push_back(this);
    SettleLater();
}

namespace Figures {

void SetGuard(Guard guard)
{
    g_guard = guard;
}

void AsAction(const std::function<void()>& work)
{
    if (g_guard)
        g_guard(work);
    else
        work();
}

void Settle()
{
    if (g_settling)
        return;
    g_settling = true;
    struct Done {
        ~Done() { g_settling = false; }
    } done;
    const int settlement = ++g_settlements;
    std::deque<Figure*>& pending = Pending();
    for (;;) {
        pending.erase(std::remove_if(pending.begin(), pending.end(), [](const Figure* f) { return !f->Stale(); }),
                      pending.end());
        if (pending.empty())
            return;
        // The first marked of those no stale figure feeds.
        const auto next = std::find_if(pending.begin(), pending.end(), [](const Figure* f) { return !FedByAStaleOne(*f); });
        if (next == pending.end()) {
            QStringList names;
            for (const Figure* f : pending)
                names << Quoted(*f);
            Fail(QStringLiteral("These figures feed each other in a cycle and have no order to be worked out in: %1.")
                     .arg(names.join(QStringLiteral(", "))));
        }
        Figure* figure = *next;
        if (FigureAccess::WorkedIn(*figure) == settlement) {
            const Figure* by = FigureAccess::StaleBy(*figure);
            Fail(QStringLiteral("The figure %1 was made stale again by %2, worked out after it: either the figures feed "
                                "each other in a cycle, or %2 writes what %1 follows without saying so.")
                     .arg(Quoted(*figure), by ? Quoted(*by) : QStringLiteral("another")));
        }
        pending.erase(next);
        FigureAccess::Stale(*figure) = false;
        FigureAccess::WorkedIn(*figure) = settlement;
        bool& working = FigureAccess::Working(*figure);
        working = true;
        const Figure* const before = g_working;
        g_working = figure;
        struct Worked {
            bool& working;
            const Figure* before;
            ~Worked()
            {
                working = false;
                g_working = before;
            }
        } worked{working, before};
        FigureAccess::Work(*figure)();
    }
}

Change::Change()
{
    const int level = LoopLevel();
    std::vector<int>& changes = Changes();
    m_outermost = changes.empty() || changes.back() != level;
    changes.push_back(level);
}

Change::~Change()
{
    Changes().pop_back();
    // A change left stale figures for an owner that did not work them out: the event loop does.
    if (Changes().empty() && !Pending().empty())
        SettleLater();
}

} // namespace Figures
