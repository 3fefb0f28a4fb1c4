#include "platform/ControlTable.h"

#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/OneLineValidator.h"
#include "platform/PlainText.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace ControlTable {

namespace {

// A window whose menu bar is laid over its content area (the shell's menu bar of a window placed by
// absolute geometry) names the bar's height in this property; its controls stand below the bar.
const char* const kMenuBarHeightProperty = "oakMenuBarHeight";

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void SetTextColor(QWidget* w, QPalette::ColorRole role, std::int32_t rgb)
{
    QPalette p = w->palette();
    const QColor c = QColor::fromRgb(QRgb(rgb));
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

Qt::Alignment HorizontalAlignment(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight;
    if (flags & AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// ---- Captions ---------------------------------------------------------------------------------

// What a caption needs, measured with the font it is drawn in: the room its letters advance by
// across, and from top to bottom the lines' height less what the lines keep free for letters the
// text does not hold (a caption without descenders needs no room below its baseline).
struct TextNeed {
    int width = 0;
    int height = 0;    // the lines' boxes
    int topFree = 0;    // free above the text's highest letter in the first line's box
    int bottomFree = 0; // free below its lowest letter in the last line's box
};

// Measuring takes the better part of making a control; the same captions come back in every
// window built from the same rows, so each measure is kept.
TextNeed Measure(const QFont& font, const QString& text, int wrapWidth)
{
    static QHash<QString, TextNeed> measured;
    const QString key = QStringLiteral("%1|%2|%3|%4|").arg(font.pixelSize()).arg(font.bold()).arg(wrapWidth).arg(font.family())
                        + text;
    const auto it = measured.constFind(key);
    if (it != measured.constEnd())
        return *it;
    const QFontMetrics fm(font);
    TextNeed need;
    const QRect box = wrapWidth > 0
                          ? fm.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text)
                          : fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, text);
    need.width = box.width();
    need.height = box.height();
    // The first and the last line as the text breaks into lines.
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (!lines.isEmpty()) {
        const QRect first = fm.tightBoundingRect(lines.first());
        const QRect last = fm.tightBoundingRect(lines.last());
        if (!first.isEmpty())
            need.topFree = qMax(0, fm.ascent() + first.top());
        if (!last.isEmpty())
            need.bottomFree = qMax(0, fm.descent() - (last.bottom() + 1));
    }
    measured.insert(key, need);
    return need;
}

// The height a text needs in a box, aligned at the top, bottom or middle of it.
int NeededHeight(const TextNeed& need, Qt::Alignment vertical)
{
    if (vertical & Qt::AlignBottom)
        return need.height - need.topFree;
    if (vertical & Qt::AlignVCenter)
        return need.height - 2 * qMin(need.topFree, need.bottomFree);
    return need.height - need.bottomFree;
}

// A one-line field that shows a value the program sets from its first character: setting a text,
// even the same text again, leaves the cursor after its end, which scrolls a long value to its
// end. Once the program's work is done (at the next turn of the event loop) the cursor goes back
// to the start, unless the user has been working in the field meanwhile: a key, a click, a drop
// or an input method's text, or the keyboard focus.
//
// It holds a value of any length: Qt's line field keeps at most 32,767 characters unless told
// otherwise, and would cut a longer name read from a file, or pasted, without a word. A field with
// a length of its own (the dice roller's expression) sets it after.
class ValueField : public QLineEdit {
public:
    explicit ValueField(QWidget* parent) : QLineEdit(parent)
    {
        setMaxLength(std::numeric_limits<int>::max());
        connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            if (now == 0 || m_input > 0 || hasFocus())
                return;
            m_touched = false;
            if (m_pending)
                return;
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (!m_touched && !hasFocus())
                    setCursorPosition(0);
            });
        });
    }

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Drop: {
            m_touched = true;
            ++m_input;
            const bool handled = QLineEdit::event(e);
            --m_input;
            return handled;
        }
        default:
            return QLineEdit::event(e);
        }
    }

private:
    int m_input = 0;        // user input being handled (events may nest)
    bool m_touched = false; // the user worked in the field since the program set its cursor
    bool m_pending = false; // the cursor goes back to the start at the next turn of the event loop
};

// A pop-up menu whose value is wider than the room beside its arrow (a user's class or name list of
// a hundred letters, where the window has no more room to give it) draws the value shortened with
// "…", in whole letters, and shows it whole as its tip, as the text it is. The value itself stays
// whole: only what is drawn is shortened.
class ValuePopup : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override
    {
        QComboBox::initStyleOption(option);
        if (!isEditable())
            option->currentText = option->fontMetrics.elidedText(option->currentText, Qt::ElideRight, Room(*option));
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip && !isEditable()) {
            QStyleOptionComboBox whole;
            QComboBox::initStyleOption(&whole);
            if (whole.fontMetrics.elidedText(whole.currentText, Qt::ElideRight, Room(whole)) != whole.currentText) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), PlainText::AsHtml(whole.currentText), this,
                                   rect());
                return true;
            }
        }
        return QComboBox::event(e);
    }

private:
    // The room the style gives the value: beside the arrow and inside the frame, a pixel in from
    // either side, and after the value's picture when it has one.
    int Room(const QStyleOptionComboBox& option) const
    {
        int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        return qMax(0, room);
    }
};

bool HasCaption(Kind kind)
{
    return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::RadioButton || kind == Kind::PushButton
           || kind == Kind::BevelButton;
}

// A group box that leaves its frame out where a text lies on it: a heading or a control placed on
// the box's edge, drawn transparent over the box, would otherwise have the line run through its
// letters.
class FramingBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        // Where the frame draws its lines (drawn once aside for each size and look of the box).
        const QString look = QStringLiteral("%1x%2|%3|%4|%5")
                                 .arg(width())
                                 .arg(height())
                                 .arg(font().toString(), title())
                                 .arg(int(opt.state));
        if (look != m_look) {
            m_look = look;
            QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter p(&drawn);
                QStyleOptionGroupBox frameOnly = opt;
                frameOnly.subControls = QStyle::SC_GroupBoxFrame;
                style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &p, this);
            }
            // Every pixel of the frame's lines (a faint shade inside the box is no line).
            constexpr int kLineAlpha = 16;
            std::vector<QRect> runs;
            for (int y = 0; y < drawn.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                for (int x = 0; x < drawn.width();) {
                    if (qAlpha(line[x]) <= kLineAlpha) {
                        ++x;
                        continue;
                    }
                    const int from = x;
                    while (x < drawn.width() && qAlpha(line[x]) > kLineAlpha)
                        ++x;
                    runs.emplace_back(from, y, x - from, 1);
                }
            }
            m_lines = QRegion();
            m_lines.setRects(runs.data(), int(runs.size()));
        }
        QRegion keep(rect());
        // Its children and its siblings, each placed in the box's coordinates.
        const auto leaveOut = [&](const QWidget* w, QPoint offset) {
            if (w == this || w->isWindow() || !w->isVisible())
                return;
            const QRect box = w->geometry().translated(offset);
            if (!m_lines.intersects(box))
                return;
            const QRect text = TextOf(w);
            if (!text.isEmpty())
                keep -= m_lines & text.translated(box.topLeft()).adjusted(-2, -1, 2, 1);
        };
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o))
                leaveOut(w, QPoint(0, 0));
        if (QWidget* parent = parentWidget())
            for (QObject* o : parent->children())
                if (auto* w = qobject_cast<QWidget*>(o))
                    leaveOut(w, -pos());
        QStylePainter painter(this);
        painter.setClipRegion(keep);
        painter.drawComplexControl(QStyle::CC_GroupBox, opt);
    }

private:
    // Where a control draws its text (a check box's or radio button's mark with it), in its own
    // coordinates; empty for other controls.
    static QRect TextOf(const QWidget* w)
    {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                return QRect();
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        }
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (!button || qobject_cast<const QPushButton*>(w))
            return QRect();
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const QRect mark = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button);
        const QRect contents = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
        const QRect text = button->text().isEmpty()
                               ? QRect()
                               : button->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter
                                                                                  | Qt::TextShowMnemonic,
                                                                    button->text());
        return mark | text;
    }

    QString m_look;
    QRegion m_lines;
};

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

QWidget* Table::Make(const Row& row, QWidget* parent)
{
    const QString text = Text(row.text);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Edit: {
        auto* e = new ValueField(parent);
        if (!m_oneLine)
            m_oneLine = new OneLineValidator(this);
        e->setValidator(m_oneLine);
        if (row.flags & NoBorder)
            e->setFrame(false);
        if (row.flags & (AlignRight | AlignCenter))
            e->setAlignment(HorizontalAlignment(row.flags) | Qt::AlignVCenter);
        if (row.flags & ReadOnly)
            e->setReadOnly(true);
        if (!text.isEmpty())
            e->setText(text);
        if (row.color != kUsual)
            SetTextColor(e, QPalette::Text, row.color);
        w = e;
        break;
    }
    case Kind::TextArea: {
        auto* t = new TextArea(parent);
        if (row.flags & ReadOnly)
            t->setReadOnly(true);
        if (!text.isEmpty())
            t->SetText(text);
        if (row.color != kUsual)
            SetTextColor(t, QPalette::Text, row.color);
        w = t;
        break;
    }
    case Kind::Label:
    case Kind::Canvas: {
        auto* l = new QLabel(parent);
        // Whatever text a label gets later is shown as it is, never read as HTML.
        l->setTextFormat(Qt::PlainText);
        if (row.kind == Kind::Label)
            l->setText(CrToLf(text));
        l->setAlignment(HorizontalAlignment(row.flags) | ((row.flags & Middle) ? Qt::AlignVCenter : Qt::AlignTop));
        l->setWordWrap(row.flags & Wrap);
        // Labels take no clicks: where a label's box overlaps a field, the click reaches the field.
        if (!(row.flags & TakesMouse))
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (row.color != kUsual)
            SetTextColor(l, QPalette::WindowText, row.color);
        w = l;
        break;
    }
    case Kind::ListBox:
        w = new ListBox(parent);
        break;
    case Kind::PushButton:
    case Kind::BevelButton: {
        auto* b = new QPushButton(CrToLf(text), parent);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case Kind::CheckBox:
        w = new QCheckBox(CrToLf(text), parent);
        break;
    case Kind::RadioButton:
        w = new QRadioButton(CrToLf(text), parent);
        break;
    case Kind::LittleArrows:
        w = new LittleArrows(parent);
        break;
    case Kind::SeparatorH:
    case Kind::SeparatorV: {
        auto* f = new QFrame(parent);
        f->setFrameShape(row.kind == Kind::SeparatorH ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = f;
        break;
    }
    case Kind::GroupBox: {
        auto* g = new FramingBox(text, parent);
        // A box may frame controls that are not its children: it stays beneath them.
        g->lower();
        w = g;
        break;
    }
    case Kind::PopupMenu: {
        auto* c = new ValuePopup(parent);
        if (!text.isEmpty())
            c->addItem(text);
        w = c;
        break;
    }
    case Kind::TabPanel: {
        auto* tabs = new QTabWidget(parent);
        if (row.size > 0)
            tabs->tabBar()->setFont(Font(row.size, false));
        std::vector<QWidget*>& pages = m_pages[tabs];
        for (const QString& caption : text.split(QLatin1Char('|'))) {
            auto* page = new QWidget;
            tabs->addTab(page, caption);
            pages.push_back(page);
        }
        tabs->setCurrentIndex(0);
        m_lastTabPanel = tabs;
        w = tabs;
        break;
    }
    case Kind::ScrollBar:
        w = new QScrollBar(row.height > row.width ? Qt::Vertical : Qt::Horizontal, parent);
        break;
    case Kind::Custom:
        if (m_customMaker)
            w = m_customMaker(row, parent);
        if (!w)
            ThrowMissing(row.name, row.index, "custom control (no maker)");
        if (w->parentWidget() != parent)
            w->setParent(parent);
        break;
    }
    if (row.index != kNoIndex)
        Controls::SetIndex(w, row.index);
    w->setObjectName(QLatin1String(row.name));
    // A control inherits its parent's font; it gets its own only where the size or weight differs
    // (a bold row without a size of its own is bold at the size it inherits).
    const bool bold = row.flags & Bold;
    if (row.kind != Kind::TabPanel && (row.size > 0 || bold)) {
        const int px = row.size > 0 ? row.size : w->font().pixelSize();
        if (px > 0 && (w->font().pixelSize() != px || w->font().bold() != bold)) {
            w->setFont(Font(px, bold));
        } else if (px <= 0 && w->font().bold() != bold) {
            QFont f = w->font();
            f.setBold(bold);
            w->setFont(f);
        }
    }
    if (row.flags & Disabled)
        w->setEnabled(false);
    if (row.flags & Hidden)
        w->setHidden(true);
    return w;
}

void Table::SetUpLists(std::span<const ListSetup> lists)
{
    for (const ListSetup& setup : lists) {
        auto* list = Find<ListBox>(setup.name);
        list->SetColumnCount(setup.columns);
        list->SetHeadings(QString::fromUtf8(setup.headings).split(QLatin1Char('|')));
        list->SetColumnWidths(QString::fromUtf8(setup.widths));
        const QString rows = QString::fromUtf8(setup.rows);
        if (rows.isEmpty())
            continue;
        for (const QString& r : rows.split(QLatin1Char('\n')))
            list->AddRow(r.split(QLatin1Char('|')));
    }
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
    {On::LostFocus, &WatchControl},
    {On::KeyDown, &WatchControl},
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

void Table::ConnectEvent(QObject* context, const char* name, On on, const Call& call, SignalConnector signal)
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
    m_textRuns.clear();
    m_open.clear();
    m_close.clear();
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

QSize Table::TextShortfall(const QLabel* label, int mostAcross) const
{
    const QString text = CrToLf(label->text());
    if (text.isEmpty() || !label->wordWrap())
        return QSize(0, 0);
    const QRect box = DesignedBox(label);
    int across = box.width();
    TextNeed need = Measure(label->font(), text, across);
    if (need.width > across) {
        across = qMin(need.width, box.width() + qMax(0, mostAcross));
        need = Measure(label->font(), text, across);
    }
    const int down = NeededHeight(need, label->alignment() & Qt::AlignVertical_Mask);
    return QSize(across - box.width(), qMax(0, down - box.height()));
}

namespace {

// The tab page (or else the content area) a control stands on.
const QWidget* ZoneOf(const QWidget* w, const QWidget* content)
{
    for (const QWidget* p = w->parentWidget(); p && p != content; p = p->parentWidget())
        if (qobject_cast<const QStackedWidget*>(p->parentWidget()) && qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget()))
            return p;
    return content;
}

const QTabWidget* PanelOf(const QWidget* page)
{
    return page && page->parentWidget() ? qobject_cast<const QTabWidget*>(page->parentWidget()->parentWidget()) : nullptr;
}

// The pages of a tab panel at `box`: as the panel lays them out once it is shown.
QRect PageArea(const QTabWidget* tabs, const QRect& box)
{
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(tabs);
    opt.rect = QRect(QPoint(0, 0), box.size());
    opt.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    opt.shape = tabs->tabBar()->shape();
    opt.tabBarSize = tabs->tabBar()->sizeHint();
    opt.tabBarRect = QRect(QPoint(0, 0), opt.tabBarSize);
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &opt, tabs).translated(box.topLeft());
}

// The part of a control's box its caption takes, as an obstacle to a control growing beside it;
// the whole box for a control without a caption, nothing for a label without text.
QRect Occupied(const QWidget* w, const Row& row, const QRect& box)
{
    if (row.kind != Kind::Label)
        return box;
    const auto* label = static_cast<const QLabel*>(w);
    if (label->text().isEmpty())
        return QRect();
    if (label->wordWrap())
        return box;
    const int width = qMin(box.width(), Measure(label->font(), label->text(), 0).width);
    const Qt::Alignment a = label->alignment();
    const int left = (a & Qt::AlignRight) ? box.right() + 1 - width
                     : (a & Qt::AlignHCenter) ? box.left() + (box.width() - width) / 2
                                              : box.left();
    return QRect(left, box.top(), width, box.height());
}

} // namespace

QRect Table::Room(const QWidget* w) const
{
    const QWidget* zone = ZoneOf(w, m_content);
    if (zone == m_content)
        return QRect(QPoint(0, 0), m_design);
    const QTabWidget* tabs = PanelOf(zone);
    return PageArea(tabs, DesignedBox(tabs));
}

bool Table::Free(size_t member, const QRect& box) const
{
    const QWidget* w = m_widgets[member];
    const QRect was = DesignedBox(w);
    if (!Room(w).contains(box) && Room(w).contains(was))
        return false;
    const QWidget* zone = ZoneOf(w, m_content);
    const QRegion added = QRegion(box) - QRegion(was);
    for (const QWidget* other : m_widgets) {
        if (other == w || ZoneOf(other, m_content) != zone)
            continue;
        const Row& row = *RowOf(other);
        const QRect at = DesignedBox(other);
        if (row.kind == Kind::GroupBox && at.contains(was)) {
            // Its frame holds the control: the control stays inside the frame.
            if (!at.adjusted(3, 0, -3, -3).contains(box) && at.adjusted(3, 0, -3, -3).contains(was))
                return false;
            continue;
        }
        if (row.kind == Kind::Canvas && !(row.flags & TakesMouse))
            continue; // pictures lie beneath what stands on them; one clicked on is a control
        // The room a control grows into is free of every other control.
        if (added.intersects(Occupied(other, row, at)))
            return false;
    }
    return true;
}

void Table::FitCaptions(size_t first)
{
    for (size_t i = first; i < m_widgets.size(); ++i) {
        QWidget* w = m_widgets[i];
        const Row& row = *RowOf(w);
        if (HasCaption(row.kind)) {
            FitCaption(i);
        } else if (row.kind == Kind::PopupMenu) {
            WatchPopup(i);
        } else if (row.kind == Kind::TabPanel) {
            // Tabs wider than their panel would hide some behind scroll arrows.
            QTabBar* bar = static_cast<QTabWidget*>(w)->tabBar();
            const int designed = bar->font().pixelSize();
            const int available = row.width - 4;
            if (designed <= 0 || bar->sizeHint().width() <= available)
                continue;
            for (int px = designed - 1; px >= qMax(kSmallestType, designed - 2); --px) {
                bar->setFont(Font(px, bar->font().bold()));
                if (bar->sizeHint().width() <= available)
                    break;
            }
        }
    }
}

void Table::WatchPopup(size_t member)
{
    auto* popup = qobject_cast<QComboBox*>(m_widgets[member]);
    if (!popup)
        return;
    PopupFit& fit = m_popups[popup];
    fit.member = member;
    fit.font = popup->font();
    QAbstractItemModel* items = popup->model();
    connect(items, &QAbstractItemModel::rowsInserted, this, [this, popup](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            PopupItems(popup, first, last);
    });
    connect(items, &QAbstractItemModel::dataChanged, this, [this, popup](const QModelIndex& from, const QModelIndex& to) {
        if (!from.parent().isValid())
            PopupItems(popup, from.row(), to.row());
    });
    // Emptied (to be filled anew): the widest is that of the items to come.
    connect(items, &QAbstractItemModel::rowsRemoved, this, [this, popup] {
        if (static_cast<QComboBox*>(popup)->count() == 0) {
            m_popups[popup].width = -1;
            m_popups[popup].widest.clear();
        }
    });
    connect(items, &QAbstractItemModel::modelReset, this, [this, popup] {
        m_popups[popup].width = -1;
        PopupItems(popup, 0, static_cast<QComboBox*>(popup)->count() - 1);
    });
    PopupItems(popup, 0, popup->count() - 1);
}

void Table::PopupItems(QWidget* popup, int first, int last)
{
    auto* c = static_cast<QComboBox*>(popup);
    PopupFit& fit = m_popups[popup];
    // Only the items that came in are measured, so filling a pop-up stays linear in its items;
    // the pop-up is fitted again only when one of them is the widest yet.
    const QFontMetrics fm(fit.font);
    bool wider = false;
    if (RowOf(popup)->flags & Commands)
        last = qMin(last, 0); // only the prompt is ever shown
    for (int i = qMax(0, first); i <= last && i < c->count(); ++i) {
        const QString text = c->itemText(i);
        const int width = fm.horizontalAdvance(text);
        if (width > fit.width) {
            fit.width = width;
            fit.widest = text;
            wider = true;
        }
    }
    if (!wider)
        return;
    // From the design again: the box and the font it was drawn with.
    m_fitted.erase(popup);
    if (c->font() != fit.font)
        c->setFont(fit.font);
    FitCaption(fit.member);
    Place(c->parentWidget());
}

void Table::FitCaption(size_t member)
{
    QWidget* w = m_widgets[member];
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int across = 0; // room the control takes beside its caption
    int least = 0;  // least height (a check box's mark)
    auto* label = qobject_cast<QLabel*>(w);
    if (label) {
        text = label->text();
        align = label->alignment();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = QRect(0, 0, 200, 40);
        opt.text = text;
        if (qobject_cast<QPushButton*>(w)) {
            align = Qt::AlignHCenter | Qt::AlignVCenter;
            across = 200 - b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        } else {
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            across = 200 - b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                      &opt, b).width();
            least = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, b);
        }
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A pop-up's caption is its widest item, shown as typed ("&" stands for itself), beside
        // its arrow and inside its frame; the style draws the value a pixel in from either side.
        const auto fit = m_popups.find(w);
        text = fit != m_popups.end() ? fit->second.widest : c->currentText();
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.rect = QRect(0, 0, 200, 40);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        across = 200 - c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() + 2;
    }
    if (text.isEmpty())
        return;
    const QRect was = DesignedBox(w);
    const bool bold = w->font().bold();
    const int designed = w->font().pixelSize();
    if (designed <= 0)
        return;
    const int largest = qMax(designed, kSmallestType);
    const int smallest = qMax(kSmallestType, qMin(largest, designed - 2));
    const bool canWrap = label && text.contains(QLatin1Char(' '));

    // The ways a box can grow to `size`, in the order tried: along the caption's alignment first.
    const auto grown = [&](QSize size) {
        std::vector<QRect> boxes;
        const int dx = qMax(0, size.width() - was.width());
        const int dy = qMax(0, size.height() - was.height());
        std::vector<QRect> across_;
        const QRect right = was.adjusted(0, 0, dx, 0), left = was.adjusted(-dx, 0, 0, 0),
                    both = was.adjusted(-dx / 2, 0, dx - dx / 2, 0);
        if (align & Qt::AlignRight)
            across_ = {left, both, right};
        else if (align & Qt::AlignHCenter)
            across_ = {both, right, left};
        else
            across_ = {right, both, left};
        for (const QRect& r : across_) {
            if (align & Qt::AlignBottom)
                boxes.push_back(r.adjusted(0, -dy, 0, 0));
            else if (align & Qt::AlignVCenter)
                boxes.push_back(r.adjusted(0, -dy / 2, 0, dy - dy / 2));
            boxes.push_back(r.adjusted(0, 0, 0, dy));
        }
        return boxes;
    };
    const auto apply = [&](int px, bool wrap, const QRect& box) {
        if (px != designed)
            w->setFont(Font(px, bold));
        if (wrap && label)
            label->setWordWrap(true);
        if (box != was)
            m_fitted[w] = box;
    };
    for (int px = largest; px >= smallest; --px) {
        const QFont& font = Font(px, bold);

        const TextNeed line = Measure(font, text, 0);
        const QSize single(line.width + across, qMax(least, NeededHeight(line, align)));
        if (single.width() <= was.width() && single.height() <= was.height())
            return apply(px, false, was);
        TextNeed wrapped;
        if (canWrap) {
            wrapped = Measure(font, text, was.width());
            if (wrapped.width <= was.width() && NeededHeight(wrapped, align) <= was.height())
                return apply(px, true, was);
        }
        for (const QRect& box : grown(single))
            if (Free(member, box))
                return apply(px, false, box);
        if (canWrap && wrapped.width <= was.width())
            for (const QRect& box : grown(QSize(was.width(), NeededHeight(wrapped, align))))
                if (Free(member, box))
                    return apply(px, true, box);
    }
    // No room: the caption keeps its box (a window's layout gives it more), in readable type.
    if (largest != designed)
        apply(largest, false, was);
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
    On on;
    if (!WatchedKind(type, &on))
        return QObject::eventFilter(watched, event);
    const auto it = m_watched.find(watched);
    if (it == m_watched.end())
        return QObject::eventFilter(watched, event);
    Fired fired;
    if (on == On::KeyDown) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (copy, paste, select all) are no typed text.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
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
    for (const Watched& w : calls) {
        // A handler's object that is gone (a part of a window destroyed before the window's
        // controls) hears nothing.
        if (w.on != on || !w.context)
            continue;
        fired.index = w.index;
        fired.control = w.control;
        w.call(fired);
    }
    if (fired.taken && (on == On::KeyDown || on == On::MouseDown))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace ControlTable
