#pragma once
// Figures: values a window works out from the cells of its lists (the skill totals and the skill
// points used, a party's averages). A figure follows every writer of what it is worked out from,
// the user or the program (Level+, Multi Class, class and race application, an import, a row added
// or removed), without any writer having to remember a call:
//   - the change notices of the lists it reads (a cell written, a tick turned, a row added, removed
//     or moved) mark it stale;
//   - the stale figures are worked out once each when the change ends: at the end of the outermost
//     user action of an event loop (a menu command, a click, a typed key: App::ActionScope, which
//     App::Guard makes for every handler and command), before the action returns, so a save or a
//     print straight after sees them. However many rows a Level+ or an import writes, each figure
//     is worked out once;
//   - a change made outside any action (a test, a benchmark) is worked out from the event loop as
//     soon as it runs, or at once by Figures::Settle().
// A figure's own work marks it fresh (Worked): a writer that needs a figure at once, within its
// change, may have it worked out, and the end of the change does not repeat it. What the work
// writes while it runs marks nothing.
//
// A field's figures need none of this: a field's change handler runs on every write of its text,
// the program's too.
#include <QMetaObject>

#include <functional>
#include <initializer_list>
#include <vector>

class ListBox;

class Figure {
public:
    explicit Figure(std::function<void()> work);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    // The figure is worked out from these `columns` of `list` (every column when none is given)
    // and from the rows the list holds: a cell of them written, a row added, removed or moved
    // marks it stale.
    void Follow(const ListBox* list, std::initializer_list<int> columns = {});
    // What the figure is worked out from changed: it is worked out when the change ends.
    void MarkStale();
    // The figure's work calls it first: the figure is fresh (a stale mark it had is spent).
    void Worked() { m_stale = false; }
    bool Stale() const { return m_stale; }

private:
    friend struct FigureAccess;
    std::function<void()> m_work;
    bool m_stale = false;
    bool m_working = false; // its own writes while it works mark nothing
    std::vector<QMetaObject::Connection> m_follows;
};

namespace Figures {

// Works out every stale figure, each once, until none is stale (a figure's work may write what
// another is worked out from).
void Settle();

// A change under way: while one lives, stale figures wait for the end of the outermost one of its
// event loop, which works them out (App::ActionScope, which every handler and command runs in, is
// one). Outside any change a stale figure is worked out from the event loop.
void ChangeBegins();
void ChangeEnds();
class Change {
public:
    Change() { ChangeBegins(); }
    ~Change() { ChangeEnds(); }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
};

} // namespace Figures
