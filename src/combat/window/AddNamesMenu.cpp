/*
 * Treats a combo box as a menu of commands: choosing a row puts names on the roster's initiative
 * list, and the box then goes back to its prompt. Choose branches on the row number, to a single
 * character file, a campaign file, or a campaign file remembered from before. Each path goes
 * through OutsideFiles::Check before the file's contents are examined. Restore and Store carry the
 * row texts through the preferences, while the path behind a remembered row is looked up in
 * EasyPrefs by that row's text. Row texts and stored paths therefore have to be added and removed
 * together.
 */
#include "combat/window/AddNamesMenu.h"

#include "combat/roster/CombatRoster.h"
#include "combat/roster/CombatSources.h"
#include "core/EasyPrefs.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/UserFiles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

namespace AddNamesMenu {

namespace {

const QString kPrompt = QStringLiteral("Add Names from...");
const QString kCharacterRow = QStringLiteral("A Saved Character File...");
const QString kCampaignRow = QStringLiteral("A Campaign File...");
// Rows 0 to 2 are fixed, so 3 is both the lowest index that may be removed and the place where the
// separator goes.
constexpr int kFixedRows = 3;

// Character files are saved without an extension, so every file is offered first.
const QString kFileFilter = QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)");

void SetFixedRows(QComboBox* menu)
{
    menu->clear();
    menu->addItems({kPrompt, kCharacterRow, kCampaignRow});
}

bool HasFixedRows(const QComboBox* menu)
{
    return menu->count() >= kFixedRows && TextEquals(menu->itemText(0), kPrompt) &&
           TextEquals(menu->itemText(1), kCharacterRow) && TextEquals(menu->itemText(2), kCampaignRow);
}

// Rows are compared by their text, which for a campaign file is the bare file name. Two files of
// the same name in different folders therefore share one row.
bool HasRow(const QComboBox* menu, const QString& text)
{
    for (int i = 0; i < menu->count(); ++i)
        if (TextEquals(menu->itemText(i), text))
            return true;
    return false;
}

// True when the file at `path` is refused before it is read (gone, no regular file, or above the
// limit of `kind`); the user is told why.
bool TellIfRefused(const QString& path, OutsideFiles::Kind kind, QWidget* parent)
{
    const OutsideFiles::Refusal refusal = OutsideFiles::Check(path, kind);
    if (refusal == OutsideFiles::Refusal::None)
        return false;
    MsgBox(OutsideFiles::RefusalMessage(path, kind, refusal), parent);
    return true;
}

void AddCharacterName(const QString& path, CombatRoster& roster, QWidget* parent)
{
    const QString name = CombatSources::CharFileName(path);
    if (!roster.AddNewInit(name, QString()))
        MsgBox(CombatRoster::InitiativeFullMessage(QStringLiteral("\"%1\" was not added.").arg(name)), parent);
}

// The whole party goes to the roster in one call, and the user hears about it only when at least
// one name did not fit.
void AddParty(const QString& path, CombatRoster& roster, QWidget* parent)
{
    if (const InitiativeList::Added added = roster.AddNewInits(CombatSources::CampaignNames(path)); added.leftOut > 0)
        MsgBox(CombatRoster::InitiativeFullMessage(
                   CombatRoster::RowsOutcome(added, QStringLiteral("name"), QStringLiteral("names"))),
               parent);
}

void ChooseCharacterFile(CombatRoster& roster, QWidget* parent)
{
    const QString path =
        UserFiles::OpenFile(UserFiles::Kind::Character, QStringLiteral("Select a Saved Character File."), kFileFilter,
                            parent, QStringLiteral("Select a valid Character File (version 3.0.8 or later)."));
    // An empty path means that no file was chosen, which ends quietly. The refusal test has to
    // come before ValidCharFile, which looks into the file.
    if (path.isEmpty() || TellIfRefused(path, OutsideFiles::Kind::Character, parent))
        return;
    if (CombatSources::ValidCharFile(path))
        AddCharacterName(path, roster, parent);
    else
        MsgBox(QStringLiteral("This is an INVALID Character File. (You must use characters saved with version "
                              "3.0.8 or later!)"),
               parent);
}

void ChooseCampaignFile(QComboBox* menu, CombatRoster& roster, QWidget* parent)
{
    const QString path =
        UserFiles::OpenFile(UserFiles::Kind::Campaign, QStringLiteral("Select a Campaign File."), kFileFilter, parent,
                            QStringLiteral("Select a valid Campaign File (NOT a Saved Character File!)."));
    if (path.isEmpty() || TellIfRefused(path, OutsideFiles::Kind::Campaign, parent))
        return;
    // A character file picked here by mistake still gives its one name, but it returns before the
    // preferences are touched and so is not remembered as a campaign.
    if (CombatSources::ValidCharFile(path)) {
        AddCharacterName(path, roster, parent);
        return;
    }
    if (!CombatSources::ValidCampaignFile(path)) {
        MsgBox(QStringLiteral("Invalid File!"), parent);
        return;
    }
    AddParty(path, roster, parent);
    // Only a file that passed the campaign check gets this far. The file name serves as row text
    // and preference key, the absolute path as the value: /games/Keep.txt becomes the row
    // "Keep.txt".
    const QFileInfo info(path);
    EasyPrefs::SetPrefCampaignFile(info.fileName(), info.absoluteFilePath());
    if (!HasRow(menu, info.fileName()))
        menu->addItem(info.fileName());
}

void ChooseRemembered(QComboBox* menu, int row, CombatRoster& roster, QWidget* parent)
{
    const QString name = menu->itemText(row);
    const QString path = EasyPrefs::GetPrefCampaignFile(name);
    // The prompt and the separator also end up in this function; with no path stored under their
    // text, nothing happens.
    if (path.isEmpty())
        return;
    // Something in the file's place that cannot be read (a folder, a pipe, a file too large) is
    // refused and stays in the menu; only a file that is gone leaves it.
    const bool gone = OutsideFiles::Check(path, OutsideFiles::Kind::Campaign) == OutsideFiles::Refusal::Missing;
    if (!gone) {
        if (TellIfRefused(path, OutsideFiles::Kind::Campaign, parent))
            return;
        // The file may have been replaced by another since it was remembered.
        if (CombatSources::ValidCampaignFile(path))
            AddParty(path, roster, parent);
        else
            MsgBox(QStringLiteral("Invalid File!"), parent);
        return;
    }
    // A campaign file named exactly like the prompt would give row 0 a stored path. Even when that
    // file is gone, a fixed row must stay.
    if (row < kFixedRows)
        return;
    // The menu is put right before the user is told: while the message waits, the window may close.
    EasyPrefs::DeletePrefCampaignFile(name);
    menu->removeItem(row);
    MsgBox(QStringLiteral("This Campaign File was not found, it has been deleted from the menu."), parent);
}

} // namespace

void Restore(QComboBox* menu)
{
    // Refilling the menu moves its current row, which would otherwise be taken for a choice by the
    // user.
    const QSignalBlocker quiet(menu);
    EasyPrefs::GetPrefPopupMenuReplace(kPrefName, menu);
    if (!HasFixedRows(menu)) {
        SetFixedRows(menu);
    } else {
        // The separator is kept as an empty row.
        for (int i = kFixedRows; i < menu->count(); ++i) {
            // Taking out one row and inserting the separator at the same index keeps the count
            // unchanged, so the loop goes on correctly with the next row.
            if (menu->itemText(i).isEmpty()) {
                menu->removeItem(i);
                menu->insertSeparator(i);
            }
        }
    }
    menu->setCurrentIndex(0);
}

void Store(const QComboBox* menu)
{
    EasyPrefs::SetPrefPopupMenu(kPrefName, menu);
}

void AddSeparatorIfBare(QComboBox* menu)
{
    if (menu->count() == kFixedRows) {
        const QSignalBlocker quiet(menu);
        menu->insertSeparator(kFixedRows);
    }
}

void Choose(QComboBox* menu, CombatRoster& roster, bool optionHeld, QWidget* parent)
{
    // The chosen row is read before the prompt is put back, since the reset overwrites the current
    // index. Blocking signals keeps the reset from calling the change handler again.
    const int row = menu->currentIndex();
    {
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(0);
    }
    if (row < 0)
        return;
    if (optionHeld) {
        // Fixed rows and the separator, whose text is empty, cannot be forgotten. The preference
        // is deleted first because its key is the text of the row about to go.
        if (row >= kFixedRows && !menu->itemText(row).isEmpty()) {
            EasyPrefs::DeletePrefCampaignFile(menu->itemText(row));
            menu->removeItem(row);
        }
    } else if (row == 1) {
        ChooseCharacterFile(roster, parent);
    } else if (row == 2) {
        ChooseCampaignFile(menu, roster, parent);
    } else {
        ChooseRemembered(menu, row, roster, parent);
    }
    const QSignalBlocker quiet(menu);
    menu->setCurrentIndex(0);
}

} // namespace AddNamesMenu
