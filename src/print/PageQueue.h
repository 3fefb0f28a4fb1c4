#pragma once
// The page queue: the print designs a printed sheet is made of, in print order. The preferences
// dialog writes it when saved; every Print Sheet reads it afresh.
//
// The print template folder ":OakenmirrorData:UserData:PrintTemplateData" holds the designs (their
// file names are the page names), their pictures in its "Graphics" folder, and the queue file
// "TemplateList": MacRoman, one page name per line, no header; an empty file queues nothing (its
// text: core/PageQueueFile.h).
//
// The queue is handed around as a list of names, so a page name may hold any character a file name
// can (";" included). Names are only ever looked up as files of the print template folder: a name
// that is not a bare file name is kept in the list but never joined into a path.
#include "core/OutsideFiles.h"
#include "core/PageQueueFile.h"

#include <QString>
#include <QStringList>

namespace PageQueue {

inline constexpr const char* kGraphicsFolderName = "Graphics";

// The folders and the queue file, as native paths.
QString TemplateFolder();
QString GraphicsFolder();
QString QueueFile();

// The design file of a page name in the print template folder; "" for a name that is not a bare
// file name (empty, ".", "..", or holding a path separator).
QString DesignFile(const QString& pageName);

// The queued names in file order. Empty lines before the first name leave no trace; an empty line
// after one is an empty name (a page that prints as a missing design). A missing or unreadable file
// queues nothing.
QStringList Read();
// Writes the queue file (creating the print template folder when missing) through the one way out
// (OutsideFiles::Write), replacing the old file only once the new one is written whole. False when
// it was refused or could not be written (`why` says which): the old queue stays.
bool Write(const QStringList& names, OutsideFiles::Refusal* why = nullptr);

} // namespace PageQueue
