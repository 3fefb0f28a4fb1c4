#pragma once
// The page layout as one line of text, so it can live in the preferences file ("PrinterSettings").
// Qt has no settings string of its own. Form: "page=<QPageSize id>;orient=P|L;units=mm;
// margins=<l>,<t>,<r>,<b>". Unknown or damaged text gives the default layout (A4 or Letter as Qt
// chooses, portrait, no margins).
#include <QPageLayout>
#include <QString>

namespace PageSettings {
QString ToText(const QPageLayout& layout);
QPageLayout FromText(const QString& text);
} // namespace PageSettings
