#pragma once
// The page layout as one line of text, so it can live in the preferences file ("PrinterSettings").
// Qt has no settings string of its own. Form: "page=<QPageSize id>;orient=P|L;units=mm;
// margins=<l>,<t>,<r>,<b>". Unknown or damaged text gives the default layout; a part that is
// missing or damaged keeps the default's.
//
// The default is a new page setup's: the paper and margins the platform's print system gives a
// new printer (its default printer's, else Qt's), never a page without margins, whose lines would
// run off the paper's edge.
#include <QPageLayout>
#include <QString>

namespace PageSettings {
QString ToText(const QPageLayout& layout);
QPageLayout Default();
QPageLayout FromText(const QString& text);
} // namespace PageSettings
