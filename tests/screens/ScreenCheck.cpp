#include "screens/ScreenCheck.h"

#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/MenuText.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

#include <QtMath>

#include <set>

namespace ScreenCheck {

namespace {

// What a control is, for what the check measures of it.
enum class Kind {
    Label,     // text (a label without text or with a picture draws nothing to measure)
    Mark,      // check box or radio button: its mark and caption
    Button,    // push button
    Group,     // group box: its title, and a frame drawn beneath what it frames
    Tabs,      // tab panel: its strip, and pages holding controls
    Line,      // separator
    Bar,       // a menu bar laid over a window's content
    Solid,     // everything else: fields, lists, menus, scroll bars, arrows, canvases of its own
};

struct Item {
    QWidget* w;
    Kind kind;
    QRect box;                // in window coordinates
    std::vector<QRect> areas; // what it draws, in window coordinates (clipped to its ancestors)
    std::vector<QRect> texts;   // its texts' lines, letter by letter (Line::ink), in window coordinates
    std::vector<QRect> phrases; // the same lines with the room their letters advance by (Line::advance)
};

QString Where(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

QRect InWindow(const QWidget* w, const QWidget* window, const QRect& local)
{
    return local.translated(w->mapTo(window, QPoint(0, 0)));
}

// The part of the window in which `w` can draw: its parents cut it off at their edges.
QRect Visible(const QWidget* w, const QWidget* window)
{
    QRect r = InWindow(w, window, w->rect());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= InWindow(p, window, p->rect());
    return r & window->rect();
}

bool IsSeparator(const QWidget* w)
{
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine)
           && QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QFrame");
}

// Controls whose insides are theirs alone (the check does not walk into them).
bool IsLeaf(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
           || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w)
           || qobject_cast<const QProgressBar*>(w) || qobject_cast<const LittleArrows*>(w) || IsSeparator(w);
}

bool IsRichText(const QLabel* l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// One line of a text as drawn: the room its letters advance by across, and from its highest to
// its lowest letter from top to bottom (`ink`), in the control's coordinates. `box` is the whole
// line box (its advance across, its height down).
struct Line {
    QRect box;
    QRect ink;
    QRect advance; // across as `box`, down as `ink`
};

// The lines of `text` laid out in `area` as a label or button lays them out (alignment, word wrap,
// line breaks), measured with `font`.
std::vector<Line> LayOut(const QFont& font, const QString& text, const QRect& area, Qt::Alignment align, bool wrap)
{
    std::vector<Line> lines;
    if (text.isEmpty())
        return lines;
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    flat.remove(QLatin1Char('&')); // mnemonics draw nothing
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetrics fm(font);
    // Lines follow one another as Qt draws a text: each its own height, the font's leading between.
    layout.beginLayout();
    qreal y = 0;
    std::vector<QTextLine> made;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? area.width() : 1e6);
        if (!made.empty())
            y += fm.leading();
        line.setPosition(QPointF(0, y));
        y += line.height();
        made.push_back(line);
    }
    layout.endLayout();
    const int total = qCeil(y);
    int top = area.top();
    if (align & Qt::AlignBottom)
        top = area.bottom() + 1 - total;
    else if (align & Qt::AlignVCenter)
        top = area.top() + (area.height() - total) / 2;
    for (size_t i = 0; i < made.size(); ++i) {
        const QTextLine& line = made[i];
        const QString part = flat.mid(line.textStart(), line.textLength()).trimmed();
        const int width = fm.horizontalAdvance(part);
        int left = area.left();
        if (align & Qt::AlignRight)
            left = area.right() + 1 - width;
        else if (align & Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        const QRect box(left, top + qFloor(line.y()), width, qCeil(line.height()));
        if (part.isEmpty())
            continue;
        const QRect tight = fm.tightBoundingRect(part); // around the baseline, from the text's start
        const int baseline = box.top() + fm.ascent();
        QRect ink(left + tight.left(), baseline + tight.top(), tight.width(), tight.height());
        const QRect advance(box.left(), ink.top(), box.width(), ink.height());
        lines.push_back({box, ink, advance});
    }
    return lines;
}


// A label's lines, in its coordinates. A rich text counts as one line as wide and tall as the
// document it makes.
std::vector<Line> LabelLines(const QLabel* l)
{
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (!IsRichText(l))
        return LayOut(l->font(), l->text(), cr, align, l->wordWrap());
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    if (l->wordWrap())
        doc.setTextWidth(cr.width());
    QRect r(cr.topLeft(), QSize(int(doc.idealWidth() + 0.999), doc.size().toSize().height()));
    if (align & Qt::AlignHCenter)
        r.moveLeft(cr.left() + (cr.width() - r.width()) / 2);
    else if (align & Qt::AlignRight)
        r.moveRight(cr.right());
    if (align & Qt::AlignVCenter)
        r.moveTop(cr.top() + (cr.height() - r.height()) / 2);
    return {{r, r, r}};
}

QRect Bounds(const std::vector<Line>& lines, QRect Line::*part)
{
    QRect all;
    for (const Line& line : lines)
        all |= line.*part;
    return all;
}

QStyleOptionButton ButtonOption(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (p->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
    }
    return opt;
}

// A check box's or radio button's mark, the room beside it, and its caption's lines, in its own
// coordinates.
void MarkParts(const QAbstractButton* b, QRect* mark, QRect* contents, std::vector<Line>* lines)
{
    const QStyleOptionButton opt = ButtonOption(b);
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    *mark = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    *contents = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    *lines = LayOut(b->font(), b->text(), *contents, Qt::AlignLeft | Qt::AlignVCenter, false);
}

// A push button's caption lines, centred in the button.
std::vector<Line> ButtonLines(const QPushButton* b)
{
    const QStyleOptionButton opt = ButtonOption(b);
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    return LayOut(b->font(), b->text(), contents, Qt::AlignCenter, false);
}

QStyleOptionGroupBox GroupOption(const QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (!g->title().isEmpty())
        opt.subControls |= QStyle::SC_GroupBoxLabel;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return opt;
}

QRect GroupTitle(const QGroupBox* g)
{
    if (g->title().isEmpty())
        return QRect();
    const QStyleOptionGroupBox opt = GroupOption(g);
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

class Inspector {
public:
    Inspector(QWidget* window, const Allowed& allowed)
        : m_window(window), m_allowed(allowed), m_where(Where(window))
    {
    }

    QStringList Run()
    {
        CheckMenuBar();
        Walk(m_window);
        for (const Item& item : m_items) {
            CheckCaption(item);
            CheckTypeSize(item);
        }
        CheckBold();
        CheckOverlaps();
        CheckRunTogether();
        CheckLines();
        return m_defects;
    }

private:
    void Report(const QWidget* w, const QString& what)
    {
        m_defects << QStringLiteral("%1: %2: %3").arg(m_where, w == m_window ? QStringLiteral("(window)") : NameOf(w), what);
    }

    void CheckMenuBar()
    {
        QMenuBar* bar = nullptr;
        if (auto* main = qobject_cast<QMainWindow*>(m_window))
            bar = qobject_cast<QMenuBar*>(main->menuWidget());
        if (!bar)
            bar = m_window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bar || !bar->isVisible())
            return;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect g = bar->actionGeometry(a);
            if (!g.isValid() || !bar->rect().contains(g))
                Report(bar, QStringLiteral("hides the menu \"%1\"").arg(MenuText::Caption(a)));
        }
        if (!bar->geometry().translated(bar->parentWidget()->mapTo(m_window, QPoint())).intersects(m_window->rect()))
            Report(bar, QStringLiteral("lies outside the window"));
    }

    void Walk(QWidget* parent)
    {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            CheckInside(w);
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                Add(w, Kind::Tabs);
                if (QWidget* page = tabs->currentWidget())
                    Walk(page);
                continue;
            }
            if (qobject_cast<QGroupBox*>(w)) {
                Add(w, Kind::Group);
                Walk(w);
                continue;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                // A bar laid over the content by absolute geometry takes its strip of the window.
                if (!qobject_cast<QMainWindow*>(m_window) || static_cast<QMainWindow*>(m_window)->menuWidget() != bar)
                    Add(w, Kind::Bar);
                continue;
            }
            if (IsLeaf(w)) {
                if (qobject_cast<QLabel*>(w))
                    Add(w, Kind::Label);
                else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                    Add(w, Kind::Mark);
                else if (qobject_cast<QPushButton*>(w))
                    Add(w, Kind::Button);
                else if (IsSeparator(w))
                    Add(w, Kind::Line);
                else
                    Add(w, Kind::Solid);
                continue;
            }
            // A container (the content area, a panel of its own): its controls; one without
            // controls draws for itself.
            bool holds = false;
            for (QObject* c : w->children())
                holds = holds || (qobject_cast<QWidget*>(c) && !static_cast<QWidget*>(c)->isWindow());
            if (holds)
                Walk(w);
            else
                Add(w, Kind::Solid);
        }
    }

    // A control that reaches past its parent's edge is cut off there.
    void CheckInside(QWidget* w)
    {
        if (w->width() <= 0 || w->height() <= 0)
            return;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QStackedWidget*>(parent) || qobject_cast<QTabWidget*>(parent))
            return; // the pages: the tab panel places them
        if (!parent->rect().contains(w->geometry())) {
            const QRect g = w->geometry();
            Report(w, QStringLiteral("lies partly outside %1 (%2,%3 %4x%5 in %6x%7)")
                          .arg(parent == m_window || parent->objectName().isEmpty() ? QStringLiteral("its parent")
                                                                                    : NameOf(parent))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(parent->width())
                          .arg(parent->height()));
        }
    }

    void Add(QWidget* w, Kind kind)
    {
        Item item{w, kind, InWindow(w, m_window, w->rect()), {}, {}, {}};
        const QRect visible = Visible(w, m_window);
        const auto area = [&](const QRect& local) {
            const QRect r = InWindow(w, m_window, local) & visible;
            if (!r.isEmpty())
                item.areas.push_back(r);
        };
        const auto text = [&](const std::vector<Line>& lines) {
            for (const Line& line : lines) {
                if (line.ink.isEmpty())
                    continue;
                item.texts.push_back(InWindow(w, m_window, line.ink));
                item.phrases.push_back(InWindow(w, m_window, line.advance));
                area(line.ink);
            }
        };
        switch (kind) {
        case Kind::Label:
            text(LabelLines(static_cast<QLabel*>(w))); // a picture or nothing draws no text
            break;
        case Kind::Mark: {
            QRect mark, contents;
            std::vector<Line> lines;
            MarkParts(static_cast<QAbstractButton*>(w), &mark, &contents, &lines);
            area(mark);
            text(lines);
            break;
        }
        case Kind::Button:
            area(w->rect());
            text(ButtonLines(static_cast<QPushButton*>(w)));
            break;
        case Kind::Group: {
            const QRect t = GroupTitle(static_cast<QGroupBox*>(w));
            area(t);
            if (!t.isEmpty())
                text({{t, t, t}});
            break;
        }
        case Kind::Tabs:
            area(w->rect());
            break;
        case Kind::Line:
            break;
        case Kind::Bar:
        case Kind::Solid:
            area(w->rect());
            break;
        }
        m_items.push_back(std::move(item));
    }

    void CheckCaption(const Item& item)
    {
        QWidget* w = item.w;
        switch (item.kind) {
        case Kind::Label: {
            auto* l = static_cast<QLabel*>(w);
            const std::vector<Line> lines = LabelLines(l);
            if (lines.empty())
                return;
            // Across, the letters' advance; down, the letters themselves.
            const QRect need = Bounds(lines, &Line::advance);
            if (!w->rect().contains(need))
                Report(w, QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
                              .arg(l->text(), QString::number(need.width()), QString::number(need.height()),
                                   QString::number(w->width()), QString::number(w->height())));
            return;
        }
        case Kind::Mark: {
            auto* b = static_cast<QAbstractButton*>(w);
            QRect mark, contents;
            std::vector<Line> lines;
            MarkParts(b, &mark, &contents, &lines);
            const QRect t = Bounds(lines, &Line::advance);
            if (!t.isEmpty() && (t.right() > contents.right() || t.top() < 0 || t.bottom() >= w->height()))
                Report(w, QStringLiteral("caption \"%1\" needs %2x%3 beside its mark, has %4x%5")
                              .arg(b->text(), QString::number(t.width()), QString::number(t.height()),
                                   QString::number(contents.width()), QString::number(w->height())));
            if (!w->rect().contains(mark))
                Report(w, QStringLiteral("mark cut off"));
            return;
        }
        case Kind::Button: {
            auto* b = static_cast<QPushButton*>(w);
            const std::vector<Line> lines = ButtonLines(b);
            if (lines.empty())
                return;
            const QStyleOptionButton opt = ButtonOption(b);
            const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            const QRect need = Bounds(lines, &Line::advance);
            if (need.left() < contents.left() || need.right() > contents.right() || need.top() < 0
                || need.bottom() >= w->height())
                Report(w, QStringLiteral("caption \"%1\" needs %2x%3, has %4x%5")
                              .arg(b->text(), QString::number(need.width()), QString::number(need.height()),
                                   QString::number(contents.width()), QString::number(w->height())));
            return;
        }
        case Kind::Group: {
            const QRect t = GroupTitle(static_cast<QGroupBox*>(w));
            if (!t.isEmpty() && !w->rect().contains(t))
                Report(w, QStringLiteral("title \"%1\" does not fit").arg(static_cast<QGroupBox*>(w)->title()));
            return;
        }
        case Kind::Tabs: {
            auto* tabs = static_cast<QTabWidget*>(w);
            QTabBar* bar = tabs->tabBar();
            int need = 0;
            for (int i = 0; i < bar->count(); ++i)
                need += bar->tabRect(i).width();
            bool arrows = false;
            for (QToolButton* b : bar->findChildren<QToolButton*>())
                arrows = arrows || b->isVisible();
            if (arrows || need > tabs->width())
                Report(w, QStringLiteral("tabs need %1 pixels, have %2").arg(need).arg(tabs->width()));
            return;
        }
        case Kind::Solid:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                CheckValue(edit);
            else if (auto* popup = qobject_cast<QComboBox*>(w))
                CheckPopup(popup);
            else if (auto* list = qobject_cast<QTreeWidget*>(w))
                CheckList(list);
            return;
        case Kind::Line:
        case Kind::Bar:
            return;
        }
    }

    // Type smaller than this is too small to read.
    static constexpr int kSmallestType = 9;

    void CheckTypeSize(const Item& item)
    {
        const QWidget* w = item.w;
        if (item.kind == Kind::Tabs)
            w = static_cast<const QTabWidget*>(w)->tabBar();
        else if (item.texts.empty())
            return;
        const int px = QFontInfo(w->font()).pixelSize();
        if (px < kSmallestType)
            Report(item.w, QStringLiteral("text in %1-pixel type, too small to read").arg(px));
    }

    // The table row a control was built from, or null.
    const ControlTable::Row* RowOf(const QWidget* w) const
    {
        for (QObject* o : m_window->findChildren<QObject*>())
            if (const auto* table = dynamic_cast<const ControlTable::Table*>(o))
                if (const ControlTable::Row* row = table->RowOf(w))
                    return row;
        return nullptr;
    }

    // A row's bold flag makes its control's text bold.
    void CheckBold()
    {
        for (QObject* o : m_window->findChildren<QObject*>()) {
            const auto* table = dynamic_cast<const ControlTable::Table*>(o);
            if (!table)
                continue;
            for (QWidget* w : table->Widgets()) {
                const ControlTable::Row* row = table->RowOf(w);
                if (row && (row->flags & ControlTable::Bold) && w->isVisible() && !w->font().bold())
                    Report(w, QStringLiteral("is bold in its row, drawn regular"));
            }
        }
    }

    // Two texts side by side read as one: with less room between them than a blank, or where one
    // comes on a line of the other within the breadth of the other's lines (the last line of a
    // wrapped heading, shorter than the lines above it, followed by the next heading).
    void CheckRunTogether()
    {
        for (const Item& a : m_items) {
            if (a.kind != Kind::Label && a.kind != Kind::Mark)
                continue;
            QRect block;
            for (const QRect& ta : a.phrases)
                block |= ta;
            for (const Item& b : m_items) {
                if (&a == &b || (b.kind != Kind::Label && b.kind != Kind::Mark))
                    continue;
                bool reported = false;
                for (const QRect& ta : a.phrases) {
                    for (const QRect& tb : b.phrases) {
                        const int shared = qMin(ta.bottom(), tb.bottom()) - qMax(ta.top(), tb.top()) + 1;
                        if (reported || shared * 2 < qMin(ta.height(), tb.height()))
                            continue;
                        const int gap = tb.left() - ta.right() - 1;
                        const int blank = qMin(QFontMetrics(a.w->font()).horizontalAdvance(QLatin1Char(' ')),
                                               QFontMetrics(b.w->font()).horizontalAdvance(QLatin1Char(' ')));
                        if (gap >= 0 && gap < blank) {
                            Report(a.w, QStringLiteral("reads as one with %1 (%2 pixels apart)").arg(NameOf(b.w)).arg(gap));
                            reported = true;
                        } else if (gap >= 0 && tb.left() <= block.right()) {
                            Report(a.w, QStringLiteral("reads as one with %1 (on its line within its breadth)")
                                            .arg(NameOf(b.w)));
                            reported = true;
                        }
                    }
                }
            }
        }
    }

    // A value wider than its field is shown from its first character.
    void CheckValue(QLineEdit* edit)
    {
        if (edit->hasFocus() || edit->text().isEmpty() || edit->cursorPosition() == 0)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QString shown = edit->echoMode() == QLineEdit::Normal ? edit->text() : edit->displayText();
        if (edit->fontMetrics().horizontalAdvance(shown) + 4 > room.width())
            Report(edit, QStringLiteral("shows \"%1\" from its end").arg(edit->text()));
    }

    // Every item of a pop-up menu shows whole once chosen: the longest fits the room the pop-up's
    // style leaves its value beside the arrow and inside the frame, in the pop-up's own font. A
    // menu of commands only ever shows its prompt.
    void CheckPopup(QComboBox* popup)
    {
        const ControlTable::Row* row = RowOf(popup);
        const bool commands = row && (row->flags & ControlTable::Commands);
        QStyleOptionComboBox opt;
        opt.initFrom(popup);
        opt.editable = popup->isEditable();
        opt.frame = popup->hasFrame();
        const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, popup);
        // The style draws the value one pixel in from each side of that room.
        const int room = field.width() - 2;
        const QFontMetrics fm(popup->font());
        QString longest;
        int need = 0;
        for (int i = 0; i < (commands ? qMin(1, popup->count()) : popup->count()); ++i) {
            const QString text = popup->itemText(i);
            const int width = fm.horizontalAdvance(text);
            if (width > need) {
                need = width;
                longest = text;
            }
        }
        if (need > room)
            Report(popup, QStringLiteral("item \"%1\" needs %2 pixels, has %3").arg(longest).arg(need).arg(room));
    }

    // A list's headings, and the texts of its rows shown (those of folded rows are not), fit their
    // columns; its columns fit the list.
    void CheckList(QTreeWidget* list)
    {
        QHeaderView* header = list->header();
        if (!header->isHidden()) {
            const QFontMetrics fm(header->font());
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < list->columnCount(); ++c) {
                const int size = header->sectionSize(c);
                const QString heading = list->headerItem()->text(c);
                if (header->isSectionHidden(c) || size <= 0 || heading.trimmed().isEmpty())
                    continue;
                const int need = fm.horizontalAdvance(heading) + margin;
                if (need > size)
                    Report(list, QStringLiteral("heading \"%1\" needs %2 pixels, has %3").arg(heading).arg(need).arg(size));
            }
        }
        const int textMargin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        int row = 0;
        const std::function<void(const QTreeWidgetItem*, int)> check = [&](const QTreeWidgetItem* item, int depth) {
            const int r = row++;
            for (int c = 0; c < list->columnCount(); ++c) {
                int size = header->sectionSize(c);
                if (c == 0) // the first column is indented by the row's depth
                    size -= list->indentation() * (depth + (list->rootIsDecorated() ? 1 : 0));
                const QString text = item->text(c);
                if (header->isSectionHidden(c) || header->sectionSize(c) <= 0 || text.isEmpty() || IsData(list, c))
                    continue;
                // A cell font gives only what it sets; the rest comes from the list (as the view draws it).
                const QFont font = item->data(c, Qt::FontRole).isValid() ? item->font(c).resolve(list->font()) : list->font();
                // With the text's fractions of a pixel: the view cuts a text a fraction too wide.
                int need = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + textMargin;
                if (item->data(c, Qt::CheckStateRole).isValid())
                    need += list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + textMargin;
                if (!item->icon(c).isNull())
                    need += list->iconSize().width() + textMargin;
                if (need > size)
                    Report(list, QStringLiteral("cell \"%1\" (row %2, column %3) needs %4 pixels, has %5")
                                     .arg(text).arg(r).arg(c).arg(need).arg(size));
            }
            if (item->isExpanded())
                for (int i = 0; i < item->childCount(); ++i)
                    check(item->child(i), depth + 1);
        };
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            check(list->topLevelItem(i), 0);
        if (list->horizontalScrollBar()->isVisible() && !Sideways(list))
            Report(list, QStringLiteral("shows a horizontal scroll bar (columns %1 pixels, room %2)")
                             .arg(header->length())
                             .arg(list->viewport()->width()));
    }

    bool Sideways(const QWidget* list) const
    {
        for (const SidewaysList& s : m_allowed.sideways)
            if (m_where == QLatin1String(s.window) && list->objectName() == QLatin1String(s.list))
                return true;
        return false;
    }

    bool IsData(const QWidget* list, int column) const
    {
        for (const DataColumn& d : m_allowed.dataColumns)
            if (m_where == QLatin1String(d.window) && list->objectName() == QLatin1String(d.list) && column == d.column)
                return true;
        return false;
    }

    bool Intended(const QWidget* a, const QWidget* b) const
    {
        const QString an = a->objectName(), bn = b->objectName();
        for (const IntendedOverlap& o : m_allowed.overlaps) {
            if (m_where != QLatin1String(o.window))
                continue;
            if ((an == QLatin1String(o.first) && bn == QLatin1String(o.second))
                || (an == QLatin1String(o.second) && bn == QLatin1String(o.first)))
                return true;
        }
        return false;
    }

    void CheckOverlaps()
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            for (size_t j = i + 1; j < m_items.size(); ++j) {
                const Item& a = m_items[i];
                const Item& b = m_items[j];
                if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w))
                    continue;
                QRect common;
                for (const QRect& ra : a.areas)
                    for (const QRect& rb : b.areas)
                        common |= ra & rb;
                if (common.isEmpty() || Intended(a.w, b.w))
                    continue;
                Report(a.w, QStringLiteral("overlaps %1 (%2x%3 at %4,%5)")
                                .arg(NameOf(b.w))
                                .arg(common.width())
                                .arg(common.height())
                                .arg(common.x())
                                .arg(common.y()));
            }
        }
    }

    // The lines a group box or separator draws (without what it holds) cross no text.
    void CheckLines()
    {
        for (const Item& line : m_items) {
            if (line.kind != Kind::Group && line.kind != Kind::Line)
                continue;
            QImage ink(line.w->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            line.w->render(&ink, QPoint(), QRegion(), QWidget::RenderFlags());
            const QRect own = line.kind == Kind::Group ? GroupTitle(static_cast<QGroupBox*>(line.w)) : QRect();
            for (const Item& other : m_items) {
                if (other.w == line.w)
                    continue;
                for (const QRect& t : other.texts) {
                    const QRect local = t.translated(-line.box.topLeft()) & ink.rect();
                    if (local.isEmpty())
                        continue;
                    if (Crosses(ink, local, own)) {
                        Report(line.w, QStringLiteral("draws a line through the text of %1").arg(NameOf(other.w)));
                        break;
                    }
                }
            }
        }
    }

    static bool Crosses(const QImage& ink, const QRect& r, const QRect& own)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (!own.contains(x, y) && qAlpha(ink.pixel(x, y)) > 40)
                    return true;
        return false;
    }

    QWidget* m_window;
    const Allowed& m_allowed;
    QString m_where;
    std::vector<Item> m_items;
    QStringList m_defects;
};

void EveryPageOf(QWidget* window, const Allowed& allowed,
                 const std::function<void(const QString&)>& onPage, std::set<QString>& found, const QString& pageName)
{
    // The first tab panel now shown whose pages were not all visited goes through its pages; the
    // panels on each of its pages in turn are visited with it in front.
    QList<QTabWidget*> shown;
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        if (t->isVisible())
            shown << t;
    QTabWidget* next = nullptr;
    for (QTabWidget* t : shown) {
        if (!t->property("oakScreenCheckVisiting").toBool()) {
            next = t;
            break;
        }
    }
    if (!next) {
        for (const QString& d : Defects(window, allowed))
            found.insert(d);
        if (onPage)
            onPage(pageName);
        return;
    }
    next->setProperty("oakScreenCheckVisiting", true);
    const int before = next->currentIndex();
    for (int i = 0; i < next->count(); ++i) {
        if (!next->isTabEnabled(i) || !next->isTabVisible(i))
            continue;
        next->setCurrentIndex(i);
        QApplication::processEvents();
        const QString caption = next->tabText(i);
        EveryPageOf(window, allowed, onPage, found,
                    pageName.isEmpty() ? caption : pageName + QStringLiteral(" - ") + caption);
    }
    next->setCurrentIndex(before);
    next->setProperty("oakScreenCheckVisiting", QVariant());
    QApplication::processEvents();
}

} // namespace

QString NameOf(const QWidget* control)
{
    const int index = Controls::IndexOf(control);
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className());
    return index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

QStringList Defects(QWidget* window, const Allowed& allowed)
{
    return Inspector(window, allowed).Run();
}

QStringList EveryPage(QWidget* window, const Allowed& allowed, const std::function<void(const QString&)>& onPage)
{
    std::set<QString> found;
    EveryPageOf(window, allowed, onPage, found, QString());
    QStringList out;
    for (const QString& d : found)
        out << d;
    return out;
}

} // namespace ScreenCheck
