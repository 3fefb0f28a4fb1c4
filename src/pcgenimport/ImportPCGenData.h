#pragma once
// The "Import Data" command: asks for a PCGen race file and for how many of its races to import,
// then opens one new character sheet per race, each filled from its race line and shown with its
// Window-menu entry before the next line is read. The sheets are unsaved; the import writes no
// file.
//
// Cancel in either dialog imports nothing. A file that cannot be read, and one without races, is
// reported before the count is asked for. One import makes at most kMostSheets sheets (each is a
// whole character sheet, some megabytes): a larger count for a larger file is refused. More than
// kLargestUnconfirmedImport sheets at once are opened only after the user confirms, and more than
// kFewSheets show their progress, whose Cancel stops the import before the next sheet, keeping
// the sheets made. A failure while a sheet is built leaves that sheet and the ones before it open
// and goes on to the action's net.
//
// The dialogs after the file dialog belong to the window the import was started from, the window
// active when the command ran: the question before many sheets and the progress come up when the
// dialog before them has just closed, while no window may be active yet.
//
// The reader (RaceFileReader) and the sheet builder (RaceSheetBuilder) know nothing of dialogs or
// of each other; this module joins them and registers the command with the shell.
#include "core/OutsideFiles.h"
#include "platform/DialogService.h"

#include <QPointer>
#include <QString>
#include <QWidget>

struct CharacterRec;
class CharacterW;

class ImportPCGenData {
public:
    static constexpr int kMostSheets = OutsideFiles::kMostImportedSheets;
    static constexpr int kLargestUnconfirmedImport = 50;
    static constexpr int kFewSheets = Progress::kFewSteps;
    static inline const QString kCountPrompt = QStringLiteral("How many to import?");

    // The command: the open-file dialog, then ProcessDataFile with the chosen file.
    void StartImport();
    // The count dialog, then the import of `path`'s races.
    void ProcessDataFile(const QString& path);
    // One new sheet filled from `rec`, shown in front with its Window-menu entry.
    CharacterW* CreateCharacterRecord(const CharacterRec& rec);

private:
    // The window the import was started from (the active one when it started; null with none).
    QPointer<QWidget> m_origin;
};
