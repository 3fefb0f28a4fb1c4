#pragma once
// Figures: values a window works out from the cells of its lists (the skill totals and the skill
// points used, a party's averages). A figure follows every writer of what it is worked out from,
// the user or the program (Level+, Multi Class, class and race application, an import, a row added
// or removed), without any writer having to remember a call:
//   - the change notices of the lists it reads (a cell written, a tick turned, a row added, removed
//     or moved) mark it stale;
//   - the stale figures are worked out once each when the change ends: at the end of the outermost
//     change of an event loop (Figures::Change; App::ActionScope holds one for every user action, a
//     menu command, a click, a typed key, and works them out before the action returns, so a save or
//     a print straight after sees them). However many rows a Level+ or an import writes, each
//     figure is worked out once;
//   - a change made outside any action (a test, a benchmark) is worked out from the event loop as
//     soon as it runs, or at once by Figures::Settle().
// Two more points work them out: the user's edit of a list cell ends a change of its own (a cell
// stored by Return, Tab, a click elsewhere or by a command before it runs, a tick turned: ListBox),
// so the command that stored it reads its figures; and a sheet is shown with its figures worked out.
// A writer that reads a figure within its own change has it worked out there (the PCGen import
// reads the skill points used as it fills a sheet); the end of the change does not repeat it.
//
// Figures may feed each other: the work of one writes cells that another follows (Writes). They are
// then worked out in that order, each once, however they were marked. Figures that feed each other
// in a cycle have no such order: Settle throws Figures::NoOrder naming them rather than going round
// for ever, and so it does when a figure is made stale again by one worked out after it that did
// not say it writes what the first follows.
//
// A figure's own work marks it fresh (Worked), and what the work writes while it runs does not mark
// it stale again.
//
// A field's figures need none of this: a field's change handler runs on every write of its text,
// the program's too.
#include <QMetaObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

class ListBox;
class QAbstractItemModel;

class Figure {
public:
    // `name` is how a failure of the figures names this one ("the skill totals").
    Figure(QString name, std::function<void()> work);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // The figure is worked out from these `columns` of `list` (every column when none is given)
    // and from the rows the list holds: a cell of them written, a row added, removed or moved
    // marks it stale. It is stale from here too, so that it is worked out once even when nothing
    // is ever written to the list (a list without rows has its figure as well).
    void Follow(const ListBox* list, std::initializer_list<int> columns = {});
    // The figure's work writes these `columns` of `list` (every column when none is given): a
    // figure that follows any of them is worked out after this one. The lists a figure follows or
    // writes live as long as the figure.
    void Writes(const ListBox* list, std::initializer_list<int> columns = {});
    // What the figure is worked out from changed: it is worked out when the change ends.
    void MarkStale();
    // The figure's work calls it first: the figure is fresh (a stale mark it had is spent).
    void Worked() { m_stale = false; }
    bool Stale() const { return m_stale; }
    const QString& Name() const { return m_name; }

private:
    friend struct FigureAccess;
    // Some columns of one list's cells (every column when `columns` is empty).
    struct Cells {
        const QAbstractItemModel* model = nullptr;
        std::vector<int> columns;
    };
    QString m_name;
    std::function<void()> m_work;
    bool m_stale = false;
    bool m_working = false;  // its own writes while it works mark nothing
    int m_workedIn = 0;      // the settling that worked it out last (0: none)
    const Figure* m_staleBy = nullptr; // the figure whose work marked it stale, if one did
    std::vector<Cells> m_reads;
    std::vector<Cells> m_writes;
    std::vector<QMetaObject::Connection> m_follows;
};

namespace Figures {

// Figures that feed each other have no order to be worked out in: they feed each other in a cycle,
// or one was made stale again by a figure worked out after it. What the message names is left as it
// is (no longer stale), so the failure is told once rather than at every change.
class NoOrder : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// How what follows a user's edit runs as one user action (a list's stored cell or turned tick with
// its owner's handling and the figures, the figures worked out from the event loop): the shell's
// App::Guard, set once as the program starts, so a failure in any of it is told as that action's,
// once, and never crosses Qt's event loop. Unset, the work runs as it is.
using Guard = void (*)(const std::function<void()>& work);
void SetGuard(Guard guard);
void AsAction(const std::function<void()>& work);

// Works out every stale figure, each once, a figure after those that feed it (see above); throws
// NoOrder when there is no such order. Called while it runs (a figure's work that runs an event
// loop), it leaves the work to the settling under way.
void Settle();

// A change under way: while one lives, stale figures wait for the end of the outermost change of
// their event loop. Its owner works them out there (Settle), within what it does about failures:
// App::ActionScope does, so a failure in a figure's work is told with the action's others. What is
// stale once no change lives is worked out from the event loop.
class Change {
public:
    Change();
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    // No change of the same event loop was under way when this one began: this one's end is the
    // end of the change.
    bool Outermost() const { return m_outermost; }

private:
    bool m_outermost = false;
};

} // namespace Figures
