#pragma once
// The one way a window builds its controls: declarative tables of rows, one row per control, that a
// ControlTable::Table turns into Qt widgets, places, keeps placed as the window is resized, and binds
// to the window's typed members and handlers.
//
// A row says what a control is and where it stands, never what it does (handlers live in a table of
// their own, beside the rows):
//
//   name     the control's objectName (Control<T>(window, name) finds it); the members of a control
//            array share the name and differ by `index`
//   kind     which Qt class stands for it (see Kind)
//   page     1 to n: the page of a tab panel it lies on (the panel named by `parent`, or else the last
//            tab panel built before it); 0: not on a page
//   left, top, width, height
//            its box in pixels of the window's content area, also for a control on a tab page or in
//            a group box: the table maps it into its parent
//   text     initial text or caption, "\r" between lines; a tab panel's page captions separated by "|";
//            a pop-up menu's first item
//   size     font pixel size; 0 inherits the parent's (the table's usual size). A tab panel's size
//            is its tabs' size
//   flags    what differs from a kind's usual record (Bold, Hidden, Disabled, ...)
//   anchors  the edges of the content area the control keeps its distance to (kL, kT, kR, kB): none
//            behaves as left and top; a control anchored to two opposite edges stretches
//   index    its index in a control array, or kNoIndex
//   parent   the name of a group box or tab panel built earlier that holds it; null for the content
//            area (or, with a page, the last tab panel)
//   color    text colour 0xRRGGBB; kUsual keeps the platform's usual colour
//   order    its place in the window's creation order, when a window is built from several tables
//            whose rows interleave (the order sets focus order and stacking); 0 keeps table order
//
// What every window gets from the table, built once here:
//   - Every one-line field (Kind::Edit) holds no line breaks: a typed, pasted or written text keeps
//     its lines joined by one blank (the file formats store one-line values without escapes).
//   - A caption never shows cut: the captions of labels, check boxes, radio buttons and push
//     buttons are measured with their own font, whose letters may be wider than those the layout was
//     drawn with, and a caption too wide or too tall for its box gets room (FitCaptions): a label
//     wraps when its box is tall enough; else the control grows into free room beside it (the way
//     its text is aligned, never over another control, out of its group box or tab page or the
//     window); else its font steps down a pixel at a time, at most two pixels and never below
//     kSmallestType. A tab panel whose tabs are wider than the panel steps its tabs' font down the
//     same way. No caption is drawn smaller than kSmallestType. A CR in any caption is a line break.
//   - A label shows whatever text it gets as it is (Qt::PlainText): a name or a line from a file
//     that looks like HTML is never read as HTML (see platform/PlainText.h).
//   - A pop-up menu shows each of its items whole once chosen: its widest item is fitted as a
//     caption is, beside the pop-up's arrow and inside its frame, as it is built and again whenever
//     an item wider than those before comes in (the window fills its pop-ups from the data folder
//     after building them). A menu of commands (flag Commands) only ever shows its prompt, which is
//     fitted alone; its other items show in its open list, which is as wide as they are. A value
//     still wider than its pop-up (a user's name of a hundred letters, with no more room to give)
//     is drawn shortened with "…" and shows whole as the pop-up's tip.
//   - A row's Bold flag makes its text bold, also when the row has no font size of its own.
//   - A value the program sets in a one-line field is shown from its first character (the field
//     the user is typing in keeps its cursor where it is).
//   - A group box leaves its frame out where a text lies on it (a heading placed on the box's
//     edge), so no line crosses a text.
//   - Anchored controls follow the content area as it grows; the rectangles are recomputed from the
//     rows, so growing and shrinking back returns every control to its place. No window needs a
//     resizeEvent of its own for its controls.
//   - Controls stay below a menu bar that the shell lays over a window placed by absolute geometry
//     (the window names the bar's height in its property "oakMenuBarHeight").
//   - Push buttons are never automatic defaults (a dialog that asks or chooses says which button
//     Return presses through platform/DialogDefault.h); labels, canvases and separators let clicks
//     through to what lies beneath them (flag TakesMouse makes one take them).
//   - Fonts are shared: one QFont per pixel size and weight, for every window.
//
// Building a window (see also the table of handlers, below):
//
//   namespace {
//   using namespace ControlTable;
//   // name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
//   constexpr Row kControls[] = {
//       {"TitleLabel", Kind::Label, 0, 8, 8, 60, 16, "Title"},
//       {"TitleEdit", Kind::Edit, 0, 72, 6, 200, 20},
//       {"CountEdit", Kind::Edit, 0, 72, 30, 40, 20, "0", 0, 0, 0, 1},  // member 1 of CountEdit
//       {"CountEdit", Kind::Edit, 0, 120, 30, 40, 20, "0", 0, 0, 0, 2},
//       {"NotesEdit", Kind::TextArea, 0, 8, 56, 264, 80, "", 0, 0, kLTRB}, // grows with the window
//   };
//   }
//
//   ExampleW::ExampleW() {
//       m_table = new ControlTable::Table(this, {280, 144}, 10);   // content area, design size, font
//       m_table->Build(kControls);
//       m_table->Bind(TitleEdit, "TitleEdit");
//       m_table->Bind(CountEdit, "CountEdit", 1);                   // std::array<QLineEdit*, 3>: 1, 2
//       LoadInitialValues();                                         // values first: no handler runs
//       m_table->Connect(this, kHandlers, &App::Guard);
//   }
//
// Several tables: Build(kTopArea); Build(kFirstPage); ... builds in the order given; a window whose
// areas interleave gives its rows an `order` and builds them at once:
//   m_table->Build(ControlTable::Ordered({kTopArea, kFirstPage, kSecondPage}));
// Group boxes and tab panels are built before the rows they hold (a row names them as `parent`;
// rows on a tab page give the page, 1 to n). List boxes get their columns from a ListSetup table
// (SetUpLists); a window's own kind of control is a Kind::Custom row made by SetCustomMaker's maker.
// A window's code finds a built control with Find<T>(name[, index]) or binds it to a typed member
// with Bind (a window with many members lists them once: platform/ControlMembers.h); WidgetOf(row)
// and RowOf(widget) go from a row to its widget and back.
//
// Rows are read while the table lives (names, anchors, caption fits): keep them in static storage
// (constexpr tables are).
#include "core/Steps.h"
#include "platform/Controls.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class QDropEvent;
class QLabel;
class QWidget;

namespace ControlTable {

// Control kinds, realised as: Edit QLineEdit, TextArea (multi-line edit field), Label QLabel,
// ListBox, PushButton and BevelButton QPushButton, CheckBox QCheckBox, RadioButton QRadioButton,
// LittleArrows, SeparatorH/V QFrame line, GroupBox QGroupBox, PopupMenu QComboBox, TabPanel
// QTabWidget, Canvas QLabel without text (a picture), ScrollBar QScrollBar (vertical when taller than
// wide), Custom: made by the window's own maker (Table::SetCustomMaker).
enum class Kind : std::uint8_t {
    Edit,
    TextArea,
    Label,
    ListBox,
    PushButton,
    BevelButton,
    CheckBox,
    RadioButton,
    LittleArrows,
    SeparatorH,
    SeparatorV,
    GroupBox,
    PopupMenu,
    TabPanel,
    Canvas,
    ScrollBar,
    Custom,
};

// Flags: what differs from a kind's usual record.
inline constexpr unsigned Bold = 1u << 0;
inline constexpr unsigned Hidden = 1u << 1;
inline constexpr unsigned Disabled = 1u << 2;
inline constexpr unsigned NoBorder = 1u << 3;    // edit field drawn without a frame
inline constexpr unsigned Wrap = 1u << 4;        // label whose caption wraps in its box
inline constexpr unsigned AlignRight = 1u << 5;  // label or edit field: text to the right
inline constexpr unsigned AlignCenter = 1u << 6; // label or edit field: text centred across
inline constexpr unsigned Middle = 1u << 7;      // label: text centred from top to bottom (else at the top)
inline constexpr unsigned TakesMouse = 1u << 8;  // label or canvas that takes clicks and hovering
inline constexpr unsigned ReadOnly = 1u << 9;    // edit field or text area the user cannot type into
inline constexpr unsigned Commands = 1u << 10;   // pop-up menu of commands: after each choice it shows its
                                                 // prompt (its first item) again, the only value it shows

// Anchors: the edges of the content area a control keeps its distance to.
inline constexpr unsigned kL = 1u << 0, kT = 1u << 1, kR = 1u << 2, kB = 1u << 3;
inline constexpr unsigned kTB = kT | kB, kTR = kT | kR, kLR = kL | kR, kLTRB = kL | kT | kR | kB;
inline constexpr unsigned kBR = kB | kR, kLRB = kL | kR | kB, kLTB = kL | kT | kB;

inline constexpr int kNoIndex = -1;
// No caption is drawn in smaller type than this, in pixels: smaller cannot be read.
inline constexpr int kSmallestType = 9;
inline constexpr std::int32_t kUsual = 0; // the platform's usual text colour

struct Row {
    const char* name;
    Kind kind;
    int page = 0;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";
    int size = 0;
    unsigned flags = 0;
    unsigned anchors = 0;
    int index = kNoIndex;
    const char* parent = nullptr;
    std::int32_t color = kUsual;
    int order = 0;
};

// A list box's columns and the rows it is created with (Table::SetUpLists).
struct ListSetup {
    const char* name;
    int columns;
    const char* widths;   // as ListBox::SetColumnWidths takes them
    const char* headings; // separated by "|"
    const char* rows;     // rows separated by "\n", cells by "|"; "" for none
    bool fitTexts = false; // the columns fit their texts (ListBox::SetColumnsFitTexts)
};

// The rectangle a row's control takes in content coordinates once the content area has grown by
// dw x dh from its designed size (negative: shrunk).
QRect AnchoredRect(const Row& row, int dw, int dh);
// The same for a control whose box was fitted to its caption (`box`, as designed).
QRect AnchoredRect(const QRect& box, unsigned anchors, int dw, int dh);

// Ends the edit in progress in `window` (a field being typed into, a list cell's editor among
// them): the field loses the keyboard focus, so what was typed is taken, before code changes what
// it edits. The focus stays on any other control: a button worked from the keyboard keeps it, so
// the user goes on from there.
void EndEdit(QWidget* window);

// The shared font at a pixel size (1 to 24), plain or bold.
const QFont& Font(int pixelSize, bool bold);

// Pointers to the rows of several tables, in creation order: by `order` where rows give one (a
// stable sort), else in the order of the tables.
std::vector<const Row*> Ordered(std::initializer_list<std::span<const Row>> tables);

// ---- Handlers ---------------------------------------------------------------------------------
// A window's handlers, one row per control (or control array) and event; every event a window
// handles is a row here, so no window needs a signal connection or an event filter of its own. A
// handler taking an int binds every member of the array named, and receives the member's index.
//
//   constexpr Handler<ExampleW> kHandlers[] = {
//       OnText("TitleEdit", &ExampleW::TitleEdit_TextChange),
//       OnText("CountEdit", &ExampleW::CountEdit_TextChange),   // void CountEdit_TextChange(int index)
//       OnClick("OkButton", &ExampleW::OkButton_Action),
//       OnKeyDown("CodeEdit", &ExampleW::CodeEdit_KeyDown),     // void CodeEdit_KeyDown(const QString& key)
//       OnMouseEnter("SaveButton", &ExampleW::SaveButton_MouseEnter),
//       StepField("CountArrows", "CountEdit", Steps::kAtLeastOne), // no handler: the arrows step it
//       Enables("EnableSpells", kSpellControls),               // no handler: the box enables a group
//   };
//
// Events and what raises them:
//   Text       a text changed, by the user or by code (QLineEdit, TextArea, editable QComboBox)
//   Edit       the user changed a field's text (typed, pasted, dropped); code that sets it raises
//              no Edit (QLineEdit, TextArea)
//   Click      a button was clicked; for a check box or radio button any change of its mark, also
//              one made by code
//   Change     a list box's selection, a pop-up menu's chosen item, a scroll bar's value changed
//   TabChange  a tab panel shows another page, chosen by the user or by code
//   Arrows     either arrow of a LittleArrows was clicked: the handler gets the step, +1 up or -1
//              down (one handler for both arrows, so that each stepper is one row). An edit in
//              progress in the window (a list cell or a field being typed into) ends first, so the
//              arrows step or move what was typed; so do the arrows of Step and MoveRow rows
//   Return     Return was pressed in an edit field
//   Focus      the control got the keyboard focus
//   LostFocus  the control lost the keyboard focus; and a drop of text into it while it has none
//              (a drop puts text in as typing does, and gives no focus to lose)
//   KeyDown    a key was pressed in the control, before the control sees it; a handler that returns
//              true drops the key. Keys held with Ctrl or Meta, and the keys of paste, cut and copy
//              (Shift+Insert, Shift+Delete), are shortcuts, not typed text: they reach no KeyDown
//              handler. A one-line field (ValueField) takes only handlers that drop no key (one
//              returning nothing): its rule for what it takes is a KeysRefuse row. The key is the text it types; the arrow keys are the
//              characters 28 (left) to 31 (down), Home 1, End 4, Page Up 11, Page Down 12, the
//              forward Delete 127 and the keypad's Enter 3. A row named kWindow receives the keys
//              no control took, and the keys pressed while no control has the focus.
//              Shift-Tab types a tab, as Tab does. A KeyDown handler runs for keys pressed only.
//   DoubleClick  a list box's cell (the handler may take the row and column) or another control
//              was double-clicked; for a list box also Return or Enter on its selected row (the
//              row and its current cell: ListBox::RowReturn)
//   CellAction the user changed a list box cell's text or check mark (row and column; a member of
//              an array of list boxes also gives its index: void (int index, int row, int column))
//   MouseDown  the left mouse button was pressed on the control (x, y in the control); a handler
//              that returns true takes the press, which then reaches neither the control nor what
//              lies beneath it
//   MouseMove  the mouse moved over the control (x, y)
//   MouseEnter / MouseExit  the mouse came over the control or left it, also while the control is
//              disabled (a hint over a button that cannot be pressed yet)
//   Sort       a list box's column heading was clicked, or Space or Return pressed on it (the handler
//              gets the column); the list's headings take clicks once the row is bound. A list box
//              never sorts its rows itself: its rows are shown from what the window keeps, so a
//              window whose heading sorts sorts what it keeps in the handler and shows it again,
//              and one whose rows keep their order leaves the handler empty
//   Open       the window opened: Table::RunOpenHandlers runs these, in table order
//   Close      the window closes: Table::RunCloseHandlers runs these, in table order
//   Signal     a signal of a control's own class (a window's own kind of control), named in the
//              row: OnSignal<&CellEditList::EditEnded>("EventList", &W::EventList_EditEnded). The
//              handler takes nothing, the member's index, or the signal's two int arguments.
// A handler shared by several controls may take the control that raised the event (QWidget*).
// A row with a rule rather than a handler:
//   KeysRefuse the keys a one-line field (ValueField) does not type, and why: a const member that
//              only judges, given the key as KeyDown gives it (and first the member's index, for an
//              array), true for a key the field drops; and the reason the field's tip gives for one
//              ("it takes digits only"). The field asks it for every key typed (a refused key is
//              dropped, and a character it would have typed is named in the tip) and for every
//              character of a paste, a drop or an input method's text, which one refused character
//              refuses whole (it stays where it came from). Judging runs no handler.
//                KeysRefuse("WeightEdit", &ExampleW::DigitsOnly_KeyDown, "it takes digits only")
// And three kinds of row without a handler:
//   Step       the arrows named step the field named (an edit field; or, with a column, that cell of
//              a list box's selected row) by a StepRule (core/Steps.h). StepFocus gives the field the
//              keyboard focus when an arrow writes it; StepSameTextCounts runs the field's Text
//              handlers also when a step leaves its text as it was.
//   MoveRow    the arrows named move the selected row of the list box named one place up or down
//              (ListBox::MoveSelectedRow)
//   Enables    a check box enables the controls named (every member of an array) while it is on and
//              disables them while it is off; they keep their values. The state is applied when the
//              rows are connected and at every change of the mark.
enum class On : std::uint8_t {
    Text,
    Edit,
    Click,
    Change,
    TabChange,
    Arrows,
    Return,
    Focus,
    LostFocus,
    KeyDown,
    KeysRefuse,
    DoubleClick,
    CellAction,
    MouseDown,
    MouseMove,
    MouseEnter,
    MouseExit,
    Sort,
    Open,
    Close,
    Signal,
    Step,
    MoveRow,
    Enables,
};

// What an event hands its handler, and what the handler hands back.
struct Fired {
    int index = -1;      // the member of the control array
    int a = 0, b = 0;    // Sort: the column; cells: row and column; mouse: x and y
    QString key;         // KeyDown: the key's text
    bool taken = false;  // a KeyDown handler dropped the key, a MouseDown handler took the press
    QWidget* control = nullptr; // the control that raised the event
};

// Runs a row's handler for one event.
using EventCall = std::function<void(Fired& fired)>;

// Connects a control's own signal to a call (OnSignal); false when the control is of another class.
using SignalConnector = bool (*)(QWidget* control, QObject* context, const EventCall& call);

// The name a row gives for the window itself (its content area), for keys no control took.
inline constexpr const char* kWindow = "(window)";

// Step flags.
inline constexpr unsigned StepFocus = 1u << 0;
inline constexpr unsigned StepSameTextCounts = 1u << 1;

template <class W>
struct Handler {
    const char* name;
    On on;
    void (W::*plain)() = nullptr;
    void (W::*indexed)(int index) = nullptr;
    void (W::*sort)(int column) = nullptr;
    void (W::*cell)(int row, int column) = nullptr;
    bool (W::*key)(const QString& key) = nullptr;
    bool (W::*indexedKey)(int index, const QString& key) = nullptr;
    // KeyDown: a handler that sees the key and drops none.
    void (W::*keySeen)(const QString& key) = nullptr;
    bool (W::*press)(int x, int y) = nullptr;
    void (W::*point)(int x, int y) = nullptr;
    bool (W::*indexedPress)(int index, int x, int y) = nullptr;
    void (W::*indexedPoint)(int index, int x, int y) = nullptr;
    // Arrows: +1 for the up arrow, -1 for the down arrow.
    void (W::*arrows)(int step) = nullptr;
    void (W::*indexedArrows)(int index, int step) = nullptr;
    // A handler shared by several controls, told which raised the event.
    void (W::*fromControl)(QWidget* control) = nullptr;
    // KeysRefuse: the rule, and why it refuses.
    bool (W::*keyRule)(const QString& key) const = nullptr;
    bool (W::*indexedKeyRule)(int index, const QString& key) const = nullptr;
    const char* why = nullptr;
    // Signal: connects the control's own signal.
    SignalConnector signal = nullptr;
    // Step: the field stepped, the list box column (kNoIndex for an edit field), rule and flags.
    const char* target = nullptr;
    int column = -1;
    const StepRule* rule = nullptr;
    unsigned flags = 0;
    // Enables: the controls enabled with the check box.
    std::span<const char* const> group = {};
};

template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)())
{
    Handler<W> r{name, on};
    r.plain = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)(int))
{
    Handler<W> r{name, on};
    r.indexed = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)(int, int))
{
    Handler<W> r{name, on};
    r.cell = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, bool (W::*h)(const QString&))
{
    Handler<W> r{name, on};
    r.key = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)(const QString&))
{
    Handler<W> r{name, on};
    r.keySeen = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, bool (W::*h)(int, const QString&))
{
    Handler<W> r{name, on};
    r.indexedKey = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, bool (W::*h)(int, int))
{
    Handler<W> r{name, on};
    r.press = h;
    return r;
}
// A handler taking the member's index and the event's two numbers (a cell's row and column).
template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)(int, int, int))
{
    Handler<W> r{name, on};
    r.indexedPoint = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, void (W::*h)(QWidget*))
{
    Handler<W> r{name, on};
    r.fromControl = h;
    return r;
}
template <class W>
constexpr Handler<W> Make(const char* name, On on, bool (W::*h)(int, int, int))
{
    Handler<W> r{name, on};
    r.indexedPress = h;
    return r;
}
template <class W, class H>
constexpr Handler<W> OnText(const char* name, H W::*h) { return Make<W>(name, On::Text, h); }
template <class W, class H>
constexpr Handler<W> OnEdit(const char* name, H W::*h) { return Make<W>(name, On::Edit, h); }
template <class W, class H>
constexpr Handler<W> OnClick(const char* name, H W::*h) { return Make<W>(name, On::Click, h); }
template <class W, class H>
constexpr Handler<W> OnChange(const char* name, H W::*h) { return Make<W>(name, On::Change, h); }
template <class W, class H>
constexpr Handler<W> OnTabChange(const char* name, H W::*h) { return Make<W>(name, On::TabChange, h); }
// Both arrows of a LittleArrows: the handler gets +1 for the up arrow, -1 for the down arrow (and
// first the member's index, for an array).
template <class W>
constexpr Handler<W> OnArrows(const char* name, void (W::*h)(int step))
{
    Handler<W> r{name, On::Arrows};
    r.arrows = h;
    return r;
}
template <class W>
constexpr Handler<W> OnArrows(const char* name, void (W::*h)(int index, int step))
{
    Handler<W> r{name, On::Arrows};
    r.indexedArrows = h;
    return r;
}
template <class W, class H>
constexpr Handler<W> OnReturn(const char* name, H W::*h) { return Make<W>(name, On::Return, h); }
template <class W, class H>
constexpr Handler<W> OnFocus(const char* name, H W::*h) { return Make<W>(name, On::Focus, h); }
template <class W, class H>
constexpr Handler<W> OnLostFocus(const char* name, H W::*h) { return Make<W>(name, On::LostFocus, h); }
template <class W, class H>
constexpr Handler<W> OnKeyDown(const char* name, H W::*h) { return Make<W>(name, On::KeyDown, h); }
template <class W, class H>
constexpr Handler<W> OnDoubleClick(const char* name, H W::*h) { return Make<W>(name, On::DoubleClick, h); }
template <class W, class H>
constexpr Handler<W> OnCellAction(const char* name, H W::*h) { return Make<W>(name, On::CellAction, h); }
template <class W, class H>
constexpr Handler<W> OnMouseDown(const char* name, H W::*h) { return Make<W>(name, On::MouseDown, h); }
template <class W>
constexpr Handler<W> OnMouseMove(const char* name, void (W::*h)(int x, int y))
{
    Handler<W> r{name, On::MouseMove};
    r.point = h;
    return r;
}
template <class W>
constexpr Handler<W> OnMouseMove(const char* name, void (W::*h)(int index, int x, int y))
{
    Handler<W> r{name, On::MouseMove};
    r.indexedPoint = h;
    return r;
}
template <class W, class H>
constexpr Handler<W> OnMouseEnter(const char* name, H W::*h) { return Make<W>(name, On::MouseEnter, h); }
template <class W, class H>
constexpr Handler<W> OnMouseExit(const char* name, H W::*h) { return Make<W>(name, On::MouseExit, h); }
template <class W, class H>
constexpr Handler<W> OnOpen(const char* name, H W::*h) { return Make<W>(name, On::Open, h); }
template <class W, class H>
constexpr Handler<W> OnClose(const char* name, H W::*h) { return Make<W>(name, On::Close, h); }
template <class W>
constexpr Handler<W> OnSort(const char* name, void (W::*h)(int column))
{
    Handler<W> r{name, On::Sort};
    r.sort = h;
    return r;
}
namespace Detail {
template <class>
struct SignalOf;
template <class C, class... A>
struct SignalOf<void (C::*)(A...)> {
    using Sender = C;
};
template <auto Signal>
bool ConnectSignal(QWidget* control, QObject* context, const EventCall& call)
{
    using Sender = typename SignalOf<decltype(Signal)>::Sender;
    auto* sender = qobject_cast<Sender*>(control);
    if (!sender)
        return false;
    QObject::connect(sender, Signal, context, [call](auto... args) {
        static_assert(sizeof...(args) <= 2, "a signal row passes at most two int arguments");
        const int values[] = {0, int(args)..., 0, 0};
        Fired fired;
        fired.a = values[1];
        fired.b = values[2];
        call(fired);
    });
    return true;
}
} // namespace Detail

template <auto Signal, class W, class H>
constexpr Handler<W> OnSignal(const char* name, H W::*h)
{
    Handler<W> r = Make<W>(name, On::Signal, h);
    r.signal = &Detail::ConnectSignal<Signal>;
    return r;
}

// The keys the one-line field (array) `name` does not type, by the window's rule, and `why`.
template <class W>
constexpr Handler<W> KeysRefuse(const char* name, bool (W::*rule)(const QString& key) const, const char* why)
{
    Handler<W> r{name, On::KeysRefuse};
    r.keyRule = rule;
    r.why = why;
    return r;
}
template <class W>
constexpr Handler<W> KeysRefuse(const char* name, bool (W::*rule)(int index, const QString& key) const, const char* why)
{
    Handler<W> r{name, On::KeysRefuse};
    r.indexedKeyRule = rule;
    r.why = why;
    return r;
}

// A row without a handler (Step, Enables): it fits the handler table of any window.
struct PlainRow {
    const char* name;
    On on;
    const char* target = nullptr;
    int column = -1;
    const StepRule* rule = nullptr;
    unsigned flags = 0;
    std::span<const char* const> group = {};

    template <class W>
    constexpr operator Handler<W>() const
    {
        Handler<W> r{name, on};
        r.target = target;
        r.column = column;
        r.rule = rule;
        r.flags = flags;
        r.group = group;
        return r;
    }
};
// The arrows `arrows` step the edit field `field` by `rule`.
constexpr PlainRow StepField(const char* arrows, const char* field, const StepRule& rule, unsigned flags = 0)
{
    return {arrows, On::Step, field, -1, &rule, flags};
}
// The arrows `arrows` step cell `column` of the selected row of the list box `list` by `rule`.
constexpr PlainRow StepCell(const char* arrows, const char* list, int column, const StepRule& rule)
{
    return {arrows, On::Step, list, column, &rule};
}
// The arrows `arrows` move the selected row of the list box `list`.
constexpr PlainRow MoveRow(const char* arrows, const char* list)
{
    return {arrows, On::MoveRow, list};
}
// The check box `box` enables the controls `group` while it is on.
constexpr PlainRow Enables(const char* box, std::span<const char* const> group)
{
    return {box, On::Enables, nullptr, -1, nullptr, 0, group};
}

// Runs a handler so that a failure inside it never crosses Qt's event loop (the shell's App::Guard).
using Guard = void (*)(const std::function<void()>& work);

// ---- The table --------------------------------------------------------------------------------

class Table : public QObject {
public:
    // Builds into `content` (the window's content area: the window itself, or a main window's
    // central widget), designed at `design` pixels. `usualSize` > 0 gives the content area that font
    // pixel size, which rows of size 0 inherit. The table belongs to `content`.
    Table(QWidget* content, QSize design, int usualSize = 0);
    ~Table() override;

    // Makes the controls of `rows`, in order, places them and sets their initial state.
    // A parent that names no group box or tab panel built before throws NilObjectException.
    void Build(std::span<const Row> rows);
    void Build(std::span<const Row* const> rows);
    // Gives the list boxes named their columns, headings and first rows (a name without a list box
    // throws NilObjectException).
    void SetUpLists(std::span<const ListSetup> lists);

    // Makes the widget of a Kind::Custom row, as a child of `parent`.
    using CustomMaker = std::function<QWidget*(const Row& row, QWidget* parent)>;
    void SetCustomMaker(CustomMaker maker) { m_customMaker = std::move(maker); }

    // The widget built for the control `name` (member `index` of an array), or null.
    QWidget* Widget(std::string_view name, int index = kNoIndex) const;
    // Every control built under `name` with its index (kNoIndex for a plain control), in creation
    // order; empty when there is none.
    std::vector<std::pair<int, QWidget*>> Named(std::string_view name) const;
    // The widget built for `row` (one of the rows given to Build), or null.
    QWidget* WidgetOf(const Row& row) const;
    // The row a widget was built from, or null.
    const Row* RowOf(const QWidget* widget) const;
    // Every widget built, in creation order.
    const std::vector<QWidget*>& Widgets() const { return m_widgets; }
    // The pages of a tab panel built by this table, page 1 first.
    std::vector<QWidget*> Pages(std::string_view tabPanel) const;

    // The control `name` of class T; throws NilObjectException (naming window, control, class and
    // index) when there is none or it is of another class.
    template <class T>
    T* Find(std::string_view name, int index = kNoIndex) const
    {
        T* c = qobject_cast<T*>(Widget(name, index));
        if (!c)
            ThrowMissing(name, index, T::staticMetaObject.className());
        return c;
    }
    // Sets a typed member to the control of that name.
    template <class T>
    void Bind(T*& member, std::string_view name) const
    {
        member = Find<T>(name);
    }
    // Sets the members of an array from index `first` on (those before stay as they are).
    template <class T, std::size_t N>
    void Bind(std::array<T*, N>& members, std::string_view name, int first = 0) const
    {
        for (std::size_t i = std::size_t(first); i < N; ++i)
            members[i] = Find<T>(name, int(i));
    }
    template <class T, std::size_t N>
    void Bind(T* (&members)[N], std::string_view name, int first = 0) const
    {
        for (std::size_t i = std::size_t(first); i < N; ++i)
            members[i] = Find<T>(name, int(i));
    }

    // Binds the handlers of `window` (the context of every connection, so a signal never reaches a
    // window that is gone). A name without a control, or an event the control cannot raise, throws
    // NilObjectException.
    template <class W>
    void Connect(W* window, std::span<const Handler<W>> handlers, Guard guard)
    {
        for (const Handler<W>& h : handlers) {
            if (h.on == On::Step)
                ConnectStep(window, h.name, h.target, h.column, *h.rule, h.flags, guard);
            else if (h.on == On::MoveRow)
                ConnectMoveRow(window, h.name, h.target, guard);
            else if (h.on == On::Enables)
                ConnectEnables(window, h.name, h.group);
            else if (h.on == On::KeysRefuse)
                ConnectKeysRefuse(window, h.name, [window, h](int index, const QString& key) {
                    return h.keyRule ? (window->*h.keyRule)(key) : (window->*h.indexedKeyRule)(index, key);
                }, h.why, guard);
            else
                ConnectEvent(window, h.name, h.on, [window, guard, h](Fired& fired) {
                    guard([&] { Dispatch(window, h, fired); });
                }, h.signal, h.key || h.indexedKey);
        }
    }
    template <class W, std::size_t N>
    void Connect(W* window, const Handler<W> (&handlers)[N], Guard guard)
    {
        Connect(window, std::span<const Handler<W>>(handlers), guard);
    }
    // Runs the Open handlers, in the order they were connected.
    void RunOpenHandlers();
    // Runs the Close handlers, in the order they were connected.
    void RunCloseHandlers();
    // Cuts every connection from a built control to `context` (a window about to go, whose controls
    // would otherwise raise their last signals into a half-destroyed window).
    void Disconnect(QObject* context);

    // Places every control again for the content area's present size.
    void PlaceAll();

    // The box a control stands in at the content area's designed size: its row's, unless the
    // control grew to fit its caption.
    QRect DesignedBox(const QWidget* widget) const;

    // What the present text of a word-wrapping label (CR or LF between lines) needs beyond its
    // designed box, measured with its own font: across, for a word wider than the box (at most
    // `mostAcross` more), and then down, for the lines below the box; nothing where it fits. A
    // window whose labels get their texts after it was built (a question) grows by that much, the
    // label anchored to stretch with it.
    QSize TextShortfall(const QLabel* label, int mostAcross) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Call = EventCall;
    template <class W>
    static void Dispatch(W* w, const Handler<W>& h, Fired& f)
    {
        if (h.plain)
            (w->*h.plain)();
        else if (h.indexed)
            (w->*h.indexed)(f.index);
        else if (h.sort)
            (w->*h.sort)(f.a);
        else if (h.cell)
            (w->*h.cell)(f.a, f.b);
        else if (h.key)
            f.taken = (w->*h.key)(f.key);
        else if (h.indexedKey)
            f.taken = (w->*h.indexedKey)(f.index, f.key);
        else if (h.keySeen)
            (w->*h.keySeen)(f.key);
        else if (h.press)
            f.taken = (w->*h.press)(f.a, f.b);
        else if (h.point)
            (w->*h.point)(f.a, f.b);
        else if (h.indexedPress)
            f.taken = (w->*h.indexedPress)(f.index, f.a, f.b);
        else if (h.indexedPoint)
            (w->*h.indexedPoint)(f.index, f.a, f.b);
        else if (h.arrows)
            (w->*h.arrows)(f.a);
        else if (h.indexedArrows)
            (w->*h.indexedArrows)(f.index, f.a);
        else if (h.fromControl)
            (w->*h.fromControl)(f.control);
    }
    // `dropsKeys`: a KeyDown row whose handler tells whether it took the key (a one-line field
    // refuses it: what the field's keys do not type is a KeysRefuse row, which says why and which
    // a paste and a drop ask too).
    void ConnectEvent(QObject* context, const char* name, On on, const Call& call, SignalConnector signal,
                      bool dropsKeys);
    void ConnectStep(QObject* context, const char* arrows, const char* target, int column, const StepRule& rule,
                     unsigned flags, Guard guard);
    void ConnectMoveRow(QObject* context, const char* arrows, const char* list, Guard guard);
    void ConnectEnables(QObject* context, const char* box, std::span<const char* const> group);
    using KeyRule = std::function<bool(int index, const QString& key)>;
    void ConnectKeysRefuse(QObject* context, const char* name, const KeyRule& rule, const char* why, Guard guard);
    // Watches `object`'s events of the kind `on` for `call`.
    void Watch(QObject* object, QObject* context, On on, const Call& call, int index, QWidget* control);
    // A drop of text onto `watched`, a control with LostFocus rows (or its viewport): taken by the
    // control by its own rule (a one-line field refuses what its keys would not type) and then
    // stored as leaving the control stores what was typed. False for any other control.
    bool TakeDrop(QObject* watched, QDropEvent* drop);
    [[noreturn]] void ThrowMissing(std::string_view name, int index, const char* kind) const;
    QWidget* Make(const Row& row, QWidget* parent);
    QWidget* ParentOf(const Row& row);
    void Place(QWidget* parent);
    void Add(const Row& row);
    // Fits the captions of the controls built from `first` on (see the top of this file).
    void FitCaptions(size_t first);
    void FitCaption(size_t member);
    // Watches the items of the pop-up menu `member` and fits the widest so far.
    void WatchPopup(size_t member);
    // Items `first` to `last` of a watched pop-up came in or changed: fits the pop-up again from its
    // designed box and font when one of them is wider than every item before.
    void PopupItems(QWidget* popup, int first, int last);
    // Where a control may grow: its tab page or the content area, and what else stands there.
    QRect Room(const QWidget* w) const;
    bool Free(size_t member, const QRect& box) const;

    struct Member {
        int index;
        QWidget* widget;
        const Row* row;
    };
    struct Group {
        QWidget* parent;
        std::vector<Member> controls;
    };
    // The members of the control (array) `name`; throws when there is none (for an `on` row).
    const std::vector<Member>& Members(const char* name, On on) const;
    QWidget* m_content;
    QSize m_design;
    CustomMaker m_customMaker;
    std::unordered_map<std::string_view, std::vector<Member>> m_byName;
    std::unordered_map<const QWidget*, const Row*> m_rowOf;
    // Controls that grew to fit their caption: their box as designed.
    std::unordered_map<const QWidget*, QRect> m_fitted;
    // Pop-up menus: the font they were designed with, and their widest item in it so far.
    struct PopupFit {
        size_t member = 0;
        QFont font;
        QString widest;
        int width = -1;
    };
    std::unordered_map<const QWidget*, PopupFit> m_popups;
    std::vector<QWidget*> m_widgets;
    std::vector<Group> m_groups; // one per parent holding controls: the content area, pages, boxes
    std::unordered_map<const QWidget*, std::vector<QWidget*>> m_pages; // tab panel -> its pages
    QWidget* m_lastTabPanel = nullptr;
    std::vector<std::function<void()>> m_open;
    std::vector<std::function<void()>> m_close;
    struct Watched {
        On on;
        int index;
        QWidget* control;
        QPointer<QObject> context; // whose handler it runs
        Call call;
    };
    std::unordered_map<const QObject*, std::vector<Watched>> m_watched;
    // The fields given a KeysRefuse rule, and whose rule it is.
    std::vector<std::pair<QPointer<QObject>, QObject*>> m_keyRules;
    QObject* m_dropping = nullptr; // the control being handed a drop TakeDrop let through
    // The Text handlers of each field, for a step that leaves its text as it was.
    std::unordered_map<const QWidget*, std::vector<std::function<void()>>> m_textRuns;
};

} // namespace ControlTable
