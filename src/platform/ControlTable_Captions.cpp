// Captions fitted to their controls: measured with their own font, a control grows into free room
// beside it or its type steps down (see the top of ControlTable.h).
#include "platform/ControlTable.h"

#include "core/TextUtil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>

namespace ControlTable {

namespace {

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

bool HasCaption(Kind kind)
{
    return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::RadioButton || kind == Kind::PushButton
           || kind == Kind::BevelButton;
}

} // namespace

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

} // namespace ControlTable
