// ListBox: the column widths, as given and fitted to the cells' texts.
#include "platform/ListBox.h"

#include "core/TextUtil.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

void ListBox::SetColumnWidths(const QString& widths)
{
    m_widthSpec = widths;
    ApplyWidths();
}

void ListBox::SetColumnsFitTexts(bool fit)
{
    if (fit == m_fitTexts)
        return;
    m_fitTexts = fit;
    if (fit) {
        // Every change of what the cells show, or of the rows, may change what a column needs. The
        // columns are fitted once the change is over, from the event loop: a list filled cell by
        // cell is measured once, not once a cell.
        const auto refit = [this] {
            if (!m_fitTexts || m_refitPosted)
                return;
            m_refitPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_refitPosted = false;
                    ApplyWidths();
                },
                Qt::QueuedConnection);
        };
        OnCellsOrRowsChanged(refit);
        connect(model(), &QAbstractItemModel::headerDataChanged, this, refit);
    }
    ApplyWidths();
}

int ListBox::CellTextNeed(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return 0;
    // A cell's font gives only what it sets; the rest is the list's, as the view draws it.
    const QVariant cellFont = index.data(Qt::FontRole);
    const QFont font = cellFont.isValid() ? cellFont.value<QFont>().resolve(this->font()) : this->font();
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The text's width with its fractions: the view cuts a text that is a fraction of a pixel wider
    // than its room.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + margin;
}

void ListBox::FitToTexts(QList<qint64>& widths, qint64 total) const
{
    const int n = int(widths.size());
    QList<qint64> need(n, 0);
    for (int c = 0; c < n; ++c) {
        if (widths[c] == 0) // hidden
            continue;
        need[c] = isHeaderHidden() ? 0 : header()->sectionSizeHint(c);
        for (int row = 0; row < topLevelItemCount(); ++row)
            need[c] = std::max<qint64>(need[c], CellTextNeed(model()->index(row, c)));
    }
    // A given width holds while the texts fit in it.
    qint64 given = 0;
    QList<int> open;
    for (int c = 0; c < n; ++c) {
        if (widths[c] < 0) {
            open << c;
            continue;
        }
        if (widths[c] > 0)
            widths[c] = std::max(widths[c], need[c]);
        given += widths[c];
    }
    // The open columns share what is left, each at least its need: those needing more than an even
    // share take their need, the others share the rest evenly.
    qint64 left = total - given;
    std::sort(open.begin(), open.end(), [&](int a, int b) { return need[a] > need[b]; });
    for (qsizetype i = 0; i < open.size(); ++i) {
        const qint64 share = std::max<qint64>(0, left) / (open.size() - i);
        if (need[open[i]] > share) {
            widths[open[i]] = need[open[i]];
            left -= need[open[i]];
            continue;
        }
        for (qsizetype j = i; j < open.size(); ++j)
            widths[open[j]] = share;
        left -= share * (open.size() - i);
        break;
    }
    // Too narrow for every text: the columns give what they have beyond their needs, from the last
    // column on. What is still over is taken from no text (a figure cut to "4..." would hide what
    // the list is there to show): the list scrolls sideways.
    qint64 over = -left;
    for (int c = n - 1; c >= 0 && over > 0; --c) {
        const qint64 give = std::min(over, std::max<qint64>(0, widths[c] - need[c]));
        widths[c] -= give;
        over -= give;
    }
}

void ListBox::ApplyWidths()
{
    const int n = columnCount();
    const qint64 total = qMax(0, viewport()->width() > 0 ? viewport()->width() : width() - 4);
    const QStringList parts = m_widthSpec.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // -1: the column shares what the given widths leave.
    QList<qint64> widths(n, -1);
    qint64 used = 0;
    for (int c = 0; c < n && c < parts.size(); ++c) {
        const QString p = parts[c].trimmed();
        if (p.isEmpty())
            continue;
        if (p.endsWith(QLatin1Char('%'))) {
            // A width comes from a layout, a list file or the preferences: read as every number is.
            const double share = Val(p.chopped(1));
            // A negative share leaves the column open, as a negative width does; NaN counts as 0.
            widths[c] = share < 0 ? -1 : qint64(total * std::min(std::isnan(share) ? 0.0 : share, 100.0) / 100.0);
        } else {
            const double given = Val(p);
            widths[c] = given < 0 ? -1 : qint64(std::min(given, double(kMaxColumnWidth)));
        }
        // The heading keeps a column from getting narrower than its least width.
        if (widths[c] > 0)
            widths[c] = std::max<qint64>(widths[c], header()->minimumSectionSize());
        if (widths[c] >= 0)
            used += widths[c];
    }
    if (m_fitTexts) {
        const QList<qint64> asGiven = widths;
        FitToTexts(widths, total);
        for (int c = 0; c < n; ++c) {
            setColumnHidden(c, asGiven[c] == 0);
            if (widths[c] > 0)
                setColumnWidth(c, int(widths[c]));
        }
        return;
    }
    int open = 0;
    for (qint64 w : widths)
        open += w < 0 ? 1 : 0;
    const qint64 share = open > 0 ? qMax<qint64>(0, (total - used) / open) : 0;
    // Given widths that add up to more than the list has (a list file laid out for a wider list,
    // or the room a vertical scroll bar takes) give way, each column down to what its heading
    // needs, so that the columns stay within the list: first each by its share of the excess, then
    // from the last column on for what is still over.
    const qint64 over = used + share * open - total;
    if (over > 0) {
        QList<qint64> spare(n, 0);
        qint64 given = 0;
        for (int c = 0; c < n; ++c) {
            const int least = std::max(header()->minimumSectionSize(), header()->sectionSizeHint(c));
            spare[c] = widths[c] > 0 ? std::max<qint64>(0, widths[c] - least) : 0;
            given += widths[c] > 0 ? widths[c] : 0;
        }
        qint64 left = over;
        for (int c = 0; c < n && given > 0; ++c) {
            const qint64 give = std::min({spare[c], left, (over * std::max<qint64>(widths[c], 0) + given - 1) / given});
            widths[c] -= give;
            spare[c] -= give;
            left -= give;
        }
        for (int c = n - 1; c >= 0 && left > 0; --c) {
            const qint64 give = std::min(spare[c], left);
            widths[c] -= give;
            left -= give;
        }
    }
    for (int c = 0; c < n; ++c) {
        const qint64 w = widths[c] < 0 ? share : widths[c];
        setColumnHidden(c, w == 0 && widths[c] == 0);
        if (w > 0)
            setColumnWidth(c, int(w));
    }
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    ApplyWidths();
}
