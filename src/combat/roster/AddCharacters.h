#pragma once
// The "Add Character(s)" page's state and operations, apart from its widgets: the list of available
// characters (the character files and sub-folders of one folder, or the open sheets), the folder
// being listed and the default folder kept in the preferences, and the add queue with its
// quantities, which Finish turns into combatants of the roster.
//
// Rows are values: a queue row keeps a copy of the available row's item, so listing another folder
// or the open sheets never changes what is queued. Available rows know whether they are folders
// (drawn with the folder picture, never queued).
//
// Prompts (the folder chooser, the messages) go through the dialog service; questions through the
// asker. The folder chooser is one for character files (UserFiles::ChooseFolder): it starts in the
// folder listed, else where character files' dialogs start, and the folder chosen is where they
// start next. The window shows Queue() again after every operation it forwards, and Available()
// after each new listing (Listing()).
#include "combat/roster/CombatRecords.h"
#include "combat/roster/CombatRoster.h"
#include "combat/roster/CombatSources.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QWidget;

class AddCharacters {
public:
    struct AvailableRow {
        CharLocationListItem item;
        bool folder = false; // shown with the folder picture
    };
    struct QueueRow {
        int quantity = 1;
        CharLocationListItem item;
    };
    // The open sheets, front to back, when they are listed or added.
    using SheetLister = std::function<std::vector<CombatSources::OpenSheet>()>;

    // The source menu's rows, by index.
    enum Source { SourcePrompt = 0, SourceOpenSheets = 1, SourceDefaultFolder = 2, SourceFolder = 3 };

    // The preference that keeps the default folder of character files.
    static inline const QString kDefaultFolderPref = QStringLiteral("CombatManager.CHfileLocation");

    AddCharacters(CombatRoster& roster, SheetLister sheets, CombatRoster::Asker asker,
                  QWidget* dialogParent = nullptr);

    const std::vector<AvailableRow>& Available() const { return m_available; }
    // Counts the listings made: it changes whenever Available() is listed anew (a folder, the open
    // sheets, the reset), and only then. Queuing, the quantities and Finish leave the list as it is.
    quint64 Listing() const { return m_listing; }
    const std::vector<QueueRow>& Queue() const { return m_queue; }
    // The default folder ("" for none) and the folder listed last ("" before the first listing).
    const QString& CHfileLocation() const { return m_defaultFolder; }
    const QString& CurrentFileLocation() const { return m_currentFolder; }
    // "Path:" until a default folder is known, then "Path: " and its absolute path.
    QString PathText() const;

    // Reset when the window opens: both lists empty, the default folder read from the preferences
    // and, when there is one, listed.
    void InitializeData();

    // Lists the folder's character files and sub-folders (sorted by name; names beginning with "."
    // left out). An empty folder says "No Files in this directory". Does not move CurrentFileLocation.
    void BuildCharacterFileList(const QString& folder);
    // Lists the open sheets.
    void BuildOpenCharacterList();
    // The source menu's choice.
    void ChooseSource(int source);
    // A double click on an available row: a folder row lists that folder, another row is queued.
    void AvailableDoubleClick(int row);
    // The up arrow: lists the parent of the folder listed last, when there is one.
    void UpFolder();
    // "Set Default Character File Location": asks for the folder and remembers it.
    void SetDefaultFolder();

    // The add button: queues the given available rows that are not folders, in list order.
    void AddCharsToQue(std::span<const int> rows);
    // The quantity arrows on the given queue rows (never below 1).
    void QuantityUp(std::span<const int> rows);
    void QuantityDown(std::span<const int> rows);
    // "Remove": the given queue rows go. "Remove All": after the question, every row goes.
    void RemoveQueueRows(std::span<const int> rows);
    void RemoveAll();
    // "Finish": every queue row adds its quantity of combatants, in order, each copy with its own
    // running number and, with AutoInitCheck, its own initiative roll. A file that can no longer be
    // read adds nothing and is told once: why it was not read (gone, no regular file, too large), or
    // that it is no character file any more. Copies the roster has no room for, and combatants the
    // full initiative list has no row for, are told once, in one message: the roster's limit
    // (CombatRoster::FullMessage), or how many joined the roster, then how many of them got no
    // initiative row (CombatRoster::InitiativeFullMessage). The queue is emptied and both views are
    // pointed at the first new combatant.
    void FinishAddallCharacters();

private:
    QString AskFolder();
    void SetDefault(const QString& folder);
    void ListFolder(const QString& folder);

    CombatRoster& m_roster;
    SheetLister m_sheets;
    CombatRoster::Asker m_asker;
    QWidget* m_parent;
    // Empties the available list for a new listing.
    void NewListing();

    std::vector<AvailableRow> m_available;
    quint64 m_listing = 0;
    std::vector<QueueRow> m_queue;
    QString m_defaultFolder;
    QString m_currentFolder;
};
