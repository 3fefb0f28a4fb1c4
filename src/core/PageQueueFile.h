#pragma once
// The text of the page queue file "TemplateList": the print designs a printed sheet is made of, in
// print order, one page name a line (MacRoman, no header); an empty file queues nothing. The print
// run and the preferences dialog reach the file through print/PageQueue.h; the data placement
// (core/DataPlacement.h) adds to a user's queue the pages that took over lists of a design it
// refreshed.
#include "core/InputOutput_Module.h"

#include <QByteArray>
#include <QStringList>

namespace PageQueueFile {

// The queue's file name in the print template folder.
inline constexpr const char* kFileName = "TemplateList";

// The queued names in file order. Empty lines before the first name leave no trace; an empty line
// after one is an empty name (a page that prints as a missing design).
QStringList Names(TextInputStream_QZ in);
// The text of a queue file holding `names`: each name and a CR.
QByteArray Format(const QStringList& names);

} // namespace PageQueueFile
