#include "platform/PageSettings.h"

#include <QMarginsF>
#include <QPageSize>
#include <QStringList>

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

QPageLayout FromText(const QString& text)
{
    QPageSize size(QPageSize::Letter);
    QPageLayout::Orientation orient = QPageLayout::Portrait;
    QMarginsF margins(0, 0, 0, 0);
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("page")) {
            bool ok = false;
            int id = value.toInt(&ok);
            if (ok && id >= 0 && id <= int(QPageSize::LastPageSize))
                size = QPageSize(QPageSize::PageSizeId(id));
        } else if (key == QLatin1String("orient")) {
            orient = value == QLatin1String("L") ? QPageLayout::Landscape : QPageLayout::Portrait;
        } else if (key == QLatin1String("margins")) {
            const QStringList m = value.split(QLatin1Char(','));
            if (m.size() == 4)
                margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
        }
    }
    return QPageLayout(size, orient, margins, QPageLayout::Millimeter);
}

} // namespace PageSettings
