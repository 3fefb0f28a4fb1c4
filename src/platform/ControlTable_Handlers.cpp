// The handler dispatch: each row of a window's handler table bound to the signal or the watched
// event that raises it, and the steppers, row movers and enabling boxes that need no handler.
#include "platform/ControlTable.h"

#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/ValueField.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace ControlTable {

namespace {

const char* EventName(On on)
{
    switch (on) {
    case On::Text: return "Text";
    case On::Edit: return "Edit";
    case On::Click: return "Click";
    case On::Change: return "Change";
    case On::TabChange: return "TabChange";
    case On::Arrows: return "Arrows";
    case On::Return: return "Return";
    case On::Focus: return "Focus";
    case On::LostFocus: return "LostFocus";
    case On::KeyDown: return "KeyDown";
    case On::KeysRefuse: return "KeysRefuse";
    case On::DoubleClick: return "DoubleClick";
    case On::CellAction: return "CellAction";
    case On::MouseDown: return "MouseDown";
    case On::MouseMove: return "MouseMove";
    case On::MouseEnter: return "MouseEnter";
    case On::MouseExit: return "MouseExit";
    case On::Sort: return "Sort";
    case On::Open: return "Open";
    case On::Close: return "Close";
    case On::Signal: return "Signal";
    case On::Step: return "Step";
    case On::MoveRow: return "MoveRow";
    case On::Enables: return "Enables";
    }
    return "?";
}

// The events a table watches through its event filter, and the rows they raise.
bool WatchedKind(QEvent::Type type, On* on)
{
    switch (type) {
    case QEvent::FocusIn: *on = On::Focus; return true;
    case QEvent::FocusOut: *on = On::LostFocus; return true;
    case QEvent::KeyPress: *on = On::KeyDown; return true;
    case QEvent::MouseButtonDblClick: *on = On::DoubleClick; return true;
    case QEvent::MouseButtonPress: *on = On::MouseDown; return true;
    case QEvent::MouseMove: *on = On::MouseMove; return true;
    case QEvent::Enter: *on = On::MouseEnter; return true;
    case QEvent::Leave: *on = On::MouseExit; return true;
    default: return false;
    }
}

// The text a key types, with the keys that type nothing given the characters the rules use for
// them (the arrows 28 to 31, Home 1, End 4, Page Up 11, Page Down 12, Delete 127, keypad Enter 3).
QString KeyText(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Backtab: return QStringLiteral("\t"); // Shift-Tab types a tab too
    default: return key->text();
    }
}

// Ends the edit in progress in the window of `arrows` (a list cell or a field being typed into):
// what was typed is taken before an arrow steps or moves what it edits, which it would otherwise
// step from the value before the edit and then throw away.
void EndEditBeside(QWidget* arrows)
{
    EndEdit(arrows->window());
}

// Where a control's mouse events arrive: a scrolling control's viewport, else the control.
QWidget* MouseTarget(QWidget* w)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

} // namespace

void EndEdit(QWidget* window)
{
    // The window's focus widget, also while another window is active.
    QWidget* focus = window->window()->focusWidget();
    if (focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)))
        focus->clearFocus();
}

const std::vector<Table::Member>& Table::Members(const char* name, On on) const
{
    const auto it = m_byName.find(std::string_view(name));
    if (it == m_byName.end())
        ThrowMissing(name, kNoIndex, EventName(on));
    return it->second;
}

void Table::Watch(QObject* object, QObject* context, On on, const Call& call, int index, QWidget* control)
{
    std::vector<Watched>& watched = m_watched[object];
    if (watched.empty())
        object->installEventFilter(this);
    watched.push_back({on, index, control, context, call});
}

namespace {

// What binding one control's event to its handler takes: the control and its index, the window
// the connection lives as long as (its context), the handler, and the table's own places for the
// events it raises itself (its event filter, its open and close runs, a field's text runs).
struct Binding {
    QObject* context;
    QWidget* control;
    int index;
    EventCall call;
    SignalConnector signal;
    std::function<void(QObject* watched)> watch;
    std::function<void(const std::function<void()>& run)> keepTextRun;
    std::vector<std::function<void()>>* open;
    std::vector<std::function<void()>>* close;
};

// The handler of `b`, run with the control, its index and the event's numbers.
auto Firing(const Binding& b)
{
    return [call = b.call, index = b.index, w = b.control](int a = 0, int c = 0) {
        Fired fired;
        fired.index = index;
        fired.control = w;
        fired.a = a;
        fired.b = c;
        call(fired);
    };
}

// The same without numbers, for a signal that carries none the handler wants.
std::function<void()> Run(const Binding& b)
{
    return [fire = Firing(b)] { fire(); };
}

// One connector per kind of event: it binds the control's signal (or watches its events) and
// tells whether the control can raise that event at all.
using Connector = bool (*)(const Binding& b);

bool ConnectText(const Binding& b)
{
    const std::function<void()> run = Run(b);
    bool bound = false;
    if (auto* e = qobject_cast<QLineEdit*>(b.control))
        bound = QObject::connect(e, &QLineEdit::textChanged, b.context, run);
    else if (auto* t = qobject_cast<TextArea*>(b.control))
        bound = QObject::connect(t, &TextArea::TextChange, b.context, run);
    else if (auto* c = qobject_cast<QComboBox*>(b.control))
        bound = QObject::connect(c, &QComboBox::editTextChanged, b.context, run);
    if (bound)
        b.keepTextRun(run);
    return bound;
}

bool ConnectEdit(const Binding& b)
{
    auto* e = qobject_cast<QLineEdit*>(b.control);
    return e && QObject::connect(e, &QLineEdit::textEdited, b.context, Run(b));
}

bool ConnectClick(const Binding& b)
{
    // A check box's or radio button's click is any change of its mark, also one made by code.
    if (qobject_cast<QCheckBox*>(b.control) || qobject_cast<QRadioButton*>(b.control))
        return QObject::connect(static_cast<QAbstractButton*>(b.control), &QAbstractButton::toggled, b.context, Run(b));
    auto* button = qobject_cast<QAbstractButton*>(b.control);
    return button && QObject::connect(button, &QAbstractButton::clicked, b.context, Run(b));
}

bool ConnectChange(const Binding& b)
{
    if (auto* l = qobject_cast<ListBox*>(b.control))
        return QObject::connect(l, &ListBox::Change, b.context, Run(b));
    if (auto* c = qobject_cast<QComboBox*>(b.control))
        return QObject::connect(c, &QComboBox::currentIndexChanged, b.context, Run(b));
    if (auto* s = qobject_cast<QScrollBar*>(b.control))
        return QObject::connect(s, &QScrollBar::valueChanged, b.context, Run(b));
    return false;
}

bool ConnectTabChange(const Binding& b)
{
    auto* t = qobject_cast<QTabWidget*>(b.control);
    return t && QObject::connect(t, &QTabWidget::currentChanged, b.context, Run(b));
}

// Both arrows, the step (+1 up, -1 down) as the event's number.
bool ConnectArrows(const Binding& b)
{
    auto* a = qobject_cast<LittleArrows*>(b.control);
    if (!a)
        return false;
    QObject::connect(a, &LittleArrows::Up, b.context, [fire = Firing(b), a] {
        EndEditBeside(a);
        fire(+1);
    });
    return QObject::connect(a, &LittleArrows::Down, b.context, [fire = Firing(b), a] {
        EndEditBeside(a);
        fire(-1);
    });
}

bool ConnectReturn(const Binding& b)
{
    auto* e = qobject_cast<QLineEdit*>(b.control);
    return e && QObject::connect(e, &QLineEdit::returnPressed, b.context, Run(b));
}

// A click on a list's heading (or Space on a heading the keyboard is on), the column as the event's
// number. Qt's headings take no clicks until asked to.
bool ConnectSort(const Binding& b)
{
    auto* l = qobject_cast<ListBox*>(b.control);
    if (!l)
        return false;
    l->TakeHeadingClicks();
    return QObject::connect(l, &ListBox::HeadingClick, b.context, [fire = Firing(b)](int column) { fire(column); });
}

// A list's double click gives the row and column; any other control's is watched. Return on a
// list's selected row does what a double click on it does, for a user without a mouse.
bool ConnectDoubleClick(const Binding& b)
{
    if (auto* l = qobject_cast<ListBox*>(b.control)) {
        QObject::connect(l, &ListBox::RowReturn, b.context, [fire = Firing(b)](int row, int column) { fire(row, column); });
        return QObject::connect(l, &QTreeWidget::itemDoubleClicked, b.context,
                                [fire = Firing(b), l](QTreeWidgetItem* item, int column) {
                                    fire(l->indexOfTopLevelItem(item), column);
                                });
    }
    b.watch(MouseTarget(b.control));
    return true;
}

bool ConnectCellAction(const Binding& b)
{
    auto* l = qobject_cast<ListBox*>(b.control);
    return l && QObject::connect(l, &ListBox::CellAction, b.context,
                                 [fire = Firing(b)](int row, int column) { fire(row, column); });
}

bool WatchMouse(const Binding& b)
{
    b.watch(MouseTarget(b.control));
    return true;
}

bool WatchMouseMoves(const Binding& b)
{
    MouseTarget(b.control)->setMouseTracking(true);
    b.watch(MouseTarget(b.control));
    return true;
}

// Focus, keys and the mouse coming and going: the control's own events.
bool WatchControl(const Binding& b)
{
    b.watch(b.control);
    return true;
}

// Keys and the focus's leaving, the control's own events; and a drop, which puts text in as typing
// does (Table::TakeDrop), where the control takes it: a scrolling field's viewport.
bool WatchTyping(const Binding& b)
{
    b.watch(b.control);
    if (QWidget* target = MouseTarget(b.control); target != b.control)
        b.watch(target);
    return true;
}

// A signal of the control's own class, bound by the row's connector.
bool ConnectSignal(const Binding& b)
{
    return b.signal && b.signal(b.control, b.context, [call = b.call, index = b.index, w = b.control](Fired& fired) {
               fired.index = index;
               fired.control = w;
               call(fired);
           });
}

bool RunAtOpen(const Binding& b)
{
    b.open->push_back(Run(b));
    return true;
}

bool RunAtClose(const Binding& b)
{
    b.close->push_back(Run(b));
    return true;
}

// Step, MoveRow and Enables have rows of their own (Table::ConnectStep, ConnectMoveRow,
// ConnectEnables) and no connector here.
constexpr std::pair<On, Connector> kConnectors[] = {
    {On::Text, &ConnectText},
    {On::Edit, &ConnectEdit},
    {On::Click, &ConnectClick},
    {On::Change, &ConnectChange},
    {On::TabChange, &ConnectTabChange},
    {On::Arrows, &ConnectArrows},
    {On::Return, &ConnectReturn},
    {On::Sort, &ConnectSort},
    {On::DoubleClick, &ConnectDoubleClick},
    {On::CellAction, &ConnectCellAction},
    {On::MouseDown, &WatchMouse},
    {On::MouseMove, &WatchMouseMoves},
    {On::Focus, &WatchControl},
    {On::LostFocus, &WatchTyping},
    {On::KeyDown, &WatchTyping},
    {On::MouseEnter, &WatchControl},
    {On::MouseExit, &WatchControl},
    {On::Signal, &ConnectSignal},
    {On::Open, &RunAtOpen},
    {On::Close, &RunAtClose},
};

Connector ConnectorFor(On on)
{
    for (const auto& [kind, connector] : kConnectors)
        if (kind == on)
            return connector;
    return nullptr;
}

} // namespace

void Table::ConnectEvent(QObject* context, const char* name, On on, const Call& call, SignalConnector signal,
                         bool dropsKeys)
{
    if (on == On::KeyDown && std::string_view(name) == kWindow) {
        // Keys that no control took go on to the window, as do keys while no control has the focus.
        Watch(m_content->window(), context, on, call, kNoIndex, m_content);
        return;
    }
    const Connector connector = ConnectorFor(on);
    for (const Member& m : Members(name, on)) {
        QWidget* w = m.widget;
        const int index = m.index;
        const Binding binding{
            context,
            w,
            index,
            call,
            signal,
            [this, context, on, call, index, w](QObject* watched) { Watch(watched, context, on, call, index, w); },
            [this, w](const std::function<void()>& run) { m_textRuns[w].push_back(run); },
            &m_open,
            &m_close,
        };
        // A key a one-line field's handler dropped would go without a word, and a paste or a drop
        // of it would go in: what the field refuses is its KeysRefuse row's to judge.
        if (on == On::KeyDown && dropsKeys && qobject_cast<ValueField*>(w))
            ThrowMissing(name, index, "control whose keys a KeyDown handler may drop (a one-line field's rule is "
                                      "a KeysRefuse row; its KeyDown handler returns nothing)");
        if (!connector || !connector(binding))
            ThrowMissing(name, index, (std::string(w->metaObject()->className()) + " raising " + EventName(on)).c_str());
        // A text or picture that answers a click shows the pointing hand over it, as a link does.
        if (on == On::MouseDown && qobject_cast<QLabel*>(w))
            w->setCursor(Qt::PointingHandCursor);
    }
}

void Table::ConnectStep(QObject* context, const char* arrows, const char* target, int column, const StepRule& rule,
                        unsigned flags, Guard guard)
{
    QWidget* field = Widget(target);
    auto* edit = qobject_cast<QLineEdit*>(field);
    auto* list = qobject_cast<ListBox*>(field);
    if (!(column < 0 ? edit != nullptr : list != nullptr))
        ThrowMissing(target, kNoIndex, column < 0 ? "QLineEdit stepped by arrows" : "ListBox stepped by arrows");
    const auto step = [this, edit, list, column, &rule, flags](bool up) {
        if (list) {
            const int row = list->ListIndex();
            if (row < 0)
                return;
            if (const std::optional<QString> next = Step(list->Cell(row, column), rule, up))
                list->SetCell(row, column, *next);
            return;
        }
        const std::optional<QString> next = Step(edit->text(), rule, up);
        if (!next)
            return;
        if (flags & StepFocus)
            edit->setFocus();
        if (*next != edit->text()) {
            edit->setText(*next);
        } else if (flags & StepSameTextCounts) {
            // The step still counts as a change of the field: its handlers run as for one.
            const auto runs = m_textRuns.find(edit);
            if (runs != m_textRuns.end())
                for (const auto& run : runs->second)
                    run();
        }
    };
    for (const Member& m : Members(arrows, On::Step)) {
        auto* a = qobject_cast<LittleArrows*>(m.widget);
        if (!a)
            ThrowMissing(arrows, m.index, "LittleArrows");
        connect(a, &LittleArrows::Up, context, [guard, step, a] {
            EndEditBeside(a);
            guard([&] { step(true); });
        });
        connect(a, &LittleArrows::Down, context, [guard, step, a] {
            EndEditBeside(a);
            guard([&] { step(false); });
        });
    }
}

void Table::ConnectMoveRow(QObject* context, const char* arrows, const char* list, Guard guard)
{
    auto* rows = Find<ListBox>(list);
    for (const Member& m : Members(arrows, On::MoveRow)) {
        auto* a = qobject_cast<LittleArrows*>(m.widget);
        if (!a)
            ThrowMissing(arrows, m.index, "LittleArrows");
        connect(a, &LittleArrows::Up, context, [guard, rows, a] {
            EndEditBeside(a);
            guard([&] { rows->MoveSelectedRow(-1); });
        });
        connect(a, &LittleArrows::Down, context, [guard, rows, a] {
            EndEditBeside(a);
            guard([&] { rows->MoveSelectedRow(+1); });
        });
    }
}

void Table::ConnectEnables(QObject* context, const char* box, std::span<const char* const> group)
{
    auto* check = Find<QAbstractButton>(box);
    std::vector<QWidget*> controls;
    for (const char* name : group)
        for (const Member& m : Members(name, On::Enables))
            controls.push_back(m.widget);
    const auto apply = [check, controls] {
        for (QWidget* w : controls)
            w->setEnabled(check->isChecked());
    };
    apply();
    connect(check, &QAbstractButton::toggled, context, apply);
}

void Table::ConnectKeysRefuse(QObject* context, const char* name, const KeyRule& rule, const char* why, Guard guard)
{
    for (const Member& m : Members(name, On::KeysRefuse)) {
        auto* field = qobject_cast<ValueField*>(m.widget);
        if (!field)
            ThrowMissing(name, m.index, "ValueField whose keys a rule refuses");
        const int index = m.index;
        field->SetKeysRefuse(
            [alive = QPointer<QObject>(context), rule, index, guard](const QString& key) {
                bool refused = false;
                if (alive)
                    guard([&] { refused = rule(index, key); });
                return refused;
            },
            QString::fromUtf8(why));
        m_keyRules.emplace_back(field, context);
        // The key filter asks the same rule: a typed key it refuses is dropped, and a character it
        // would have typed is named under the field.
        Watch(field, context, On::KeyDown, [field](Fired& fired) {
            if (fired.taken || !field->KeyRefused(fired.key))
                return;
            fired.taken = true;
            if (!fired.key.isEmpty() && fired.key.front().isPrint())
                field->Tell(field->KeyRefusal(fired.key));
        }, index, field);
    }
}

void Table::RunOpenHandlers()
{
    for (const auto& run : m_open)
        run();
}

void Table::RunCloseHandlers()
{
    for (const auto& run : m_close)
        run();
}

void Table::Disconnect(QObject* context)
{
    for (QWidget* w : m_widgets)
        QObject::disconnect(w, nullptr, context, nullptr);
    for (const auto& [name, members] : m_byName)
        for (const Member& m : members)
            if (auto* l = qobject_cast<ListBox*>(m.widget))
                QObject::disconnect(l, nullptr, context, nullptr);
    for (auto& [object, watched] : m_watched)
        std::erase_if(watched, [context](const Watched& w) { return w.context == context; });
    for (const auto& [field, owner] : m_keyRules)
        if (auto* f = qobject_cast<ValueField*>(field.data()); f && owner == context)
            f->SetKeysRefuse({}, QString());
    std::erase_if(m_keyRules, [context](const auto& rule) { return !rule.first || rule.second == context; });
    m_textRuns.clear();
    m_open.clear();
    m_close.clear();
}

bool Table::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move) {
        // The content area, a page or a box changed: the controls it holds follow their anchors.
        // (The content area's own move changes nothing inside it; pages and boxes that move or
        // grow with it raise events of their own.)
        if (!(type == QEvent::Move && watched == m_content)) {
            for (const Group& g : m_groups) {
                if (g.parent == watched) {
                    Place(g.parent);
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::Drop && TakeDrop(watched, static_cast<QDropEvent*>(event)))
        return true;
    On on;
    if (!WatchedKind(type, &on))
        return QObject::eventFilter(watched, event);
    const auto it = m_watched.find(watched);
    if (it == m_watched.end())
        return QObject::eventFilter(watched, event);
    Fired fired;
    if (on == On::KeyDown) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (copy, paste, select all) are no typed text, also those without Ctrl: Shift+Insert
        // pastes, and a field that takes no key says why it refuses the paste.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || key->matches(QKeySequence::Paste)
            || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy))
            return QObject::eventFilter(watched, event);
        fired.key = KeyText(key);
    } else if (on == On::MouseDown || on == On::MouseMove || on == On::DoubleClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (on != On::MouseMove && mouse->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        const QPoint at = mouse->position().toPoint();
        fired.a = at.x();
        fired.b = at.y();
    }
    // A handler may close the window and with it this table: the list is copied first.
    const std::vector<Watched> calls = it->second;
    bool taken = false; // by any of the rows
    for (const Watched& w : calls) {
        // A handler's object that is gone (a part of a window destroyed before the window's
        // controls) hears nothing.
        if (w.on != on || !w.context)
            continue;
        fired.index = w.index;
        fired.control = w.control;
        fired.taken = taken;
        w.call(fired);
        taken = taken || fired.taken;
    }
    if (taken && (on == On::KeyDown || on == On::MouseDown))
        return true;
    return QObject::eventFilter(watched, event);
}

bool Table::TakeDrop(QObject* watched, QDropEvent* drop)
{
    const auto it = m_watched.find(watched);
    if (it == m_watched.end() || watched == m_dropping)
        return false;
    // A handler may close the window and with it this table: the list is copied first.
    std::vector<Watched> leaves;
    for (const Watched& w : it->second)
        if (w.context && w.on == On::LostFocus)
            leaves.push_back(w);
    if (leaves.empty())
        return false;
    const QPointer<Table> alive(this);
    // The control takes the drop now (this filter lets it through), by its own rule, then what
    // leaving it runs.
    {
        const QScopedValueRollback<QObject*> dropping(m_dropping, watched);
        QCoreApplication::sendEvent(watched, drop);
    }
    if (!alive || !drop->isAccepted())
        return true;
    for (const Watched& w : leaves) {
        // A field that has the focus stores its text when it loses it, as after typing.
        if (!w.context || w.control->hasFocus())
            continue;
        Fired fired;
        fired.index = w.index;
        fired.control = w.control;
        w.call(fired);
        if (!alive)
            return true;
    }
    return true;
}

} // namespace ControlTable
