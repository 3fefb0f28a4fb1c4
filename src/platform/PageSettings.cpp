/*
 * Writes a page layout as one line of key=value parts and builds a layout back from such a line.
 * Reading starts from the printer's default layout and lets the parts it knows replace their piece
 * of it, so an empty text gives that default. Both ways count margins in millimetres; the units
 * part is written but not looked at when reading.
 */
#include "platform/PageSettings.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <cmath>

namespace PageSettings {

QString ToText(const QPageLayout& layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringLiteral("page=%1;orient=%2;units=mm;margins=%3,%4,%5,%6")
        .arg(int(layout.pageSize().id()))
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("L") : QStringLiteral("P"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

QPageLayout Default()
{
    const QPrinter printer;
    const QPageLayout layout = printer.pageLayout();
    // Rebuilt so that its units are millimetres, whatever units the printer's own layout has.
    return QPageLayout(layout.pageSize(), layout.orientation(), layout.margins(QPageLayout::Millimeter),
                       QPageLayout::Millimeter);
}

// Reads what ToText wrote into the preferences (Qt's own number texts, which may hold an exponent,
// read back by Qt); a value it cannot read leaves the default.
QPageLayout FromText(const QString& text)
{
    const QPageLayout usual = Default();
    QPageSize size = usual.pageSize();
    QPageLayout::Orientation orient = usual.orientation();
    QMarginsF margins = usual.margins(QPageLayout::Millimeter);
    // Held back until the loop ends: the room for margins depends on paper and orientation, which
    // may come in later parts.
    QMarginsF stored = margins;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("page")) {
            bool ok = false;
            int id = value.toInt(&ok);
            if (ok && id >= 0 && id <= int(QPageSize::LastPageSize) && QPageSize(QPageSize::PageSizeId(id)).isValid())
                size = QPageSize(QPageSize::PageSizeId(id));
        } else if (key == QLatin1String("orient")) {
            orient = value == QLatin1String("L") ? QPageLayout::Landscape : QPageLayout::Portrait;
        } else if (key == QLatin1String("margins")) {
            const QStringList m = value.split(QLatin1Char(','));
            if (m.size() == 4)
                stored = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
        }
    }
    // Margins that leave no room on the paper (or are no numbers) are not used.
    const QSizeF paper = QPageLayout(size, orient, QMarginsF()).fullRect(QPageLayout::Millimeter).size();
    auto fine = [](double v) { return std::isfinite(v) && v >= 0; };
    // On A4 in landscape the paper is 297 wide, so left 110 and right 110 (220) pass the width
    // test; in portrait, 210 wide, they fail and all four margins stay the default's.
    if (fine(stored.left()) && fine(stored.top()) && fine(stored.right()) && fine(stored.bottom())
        && stored.left() + stored.right() < paper.width() && stored.top() + stored.bottom() < paper.height())
        margins = stored;
    return QPageLayout(size, orient, margins, QPageLayout::Millimeter);
}

} // namespace PageSettings
