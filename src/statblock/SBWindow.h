#pragma once
// "Stat Block Text Output": the one window that shows the stat blocks of open character sheets, one
// after another, in the style chosen in its menu ("Magazine", "Undead", "QZ Standard"), and saves
// and prints them. Generate > "Stat Block for this Character" and "... for all Open Characters"
// open it (through the shell's stat-block hook, set here) and append blocks; picking another style
// rewrites the whole text.
//
// What is shown is the run model (statblock/StyledRuns.h), built from each sheet's record by the
// widget-free builders (statblock/StatBlockStyles.h); the field only displays it, read-only, so
// saving and printing take exactly what the builders made. The window keeps for its life the hit die
// of every class met (read from the class files) and the spell and domain lists (read from the
// spell files as it opens).
//
// Each command shows what it wrote from its start: the first block it added at the top of the
// field (the text's first line after a style change).
//
// The sheets are read, never written. The window remembers the sheet of the last block by a guarded
// pointer: a sheet closed since writes nothing when the style changes.
//
// Closing asks once whether to save the text ("Cancel", or a cancelled file dialog, hides the
// window instead, and it closes without a question next time); a save that fails tells the user
// and keeps the window open.
#include "shell/DocumentWindow.h"
#include "shell/ToolWindow.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockStyles.h"
#include "statblock/StyledRuns.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class CharacterWindow;
class PrintJob;
class QComboBox;
class QLabel;
class QPushButton;
class TextArea;

class SBWindow : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    SBWindow();

    // The page setup (the preference "PrinterSettings" as the window opened) that decides the
    // window's width and is used for printing.
    QString PrintSettings;
    // True when the text was last filled from all open sheets.
    bool AllCharacters = false;
    // Set once the close prompt was reached.
    bool Closing = false;

    // The two stat block commands: sets AllCharacters and appends one block per sheet, in order.
    void MakeStatBlocks(bool allCharacters, const QList<CharacterWindow*>& sheets);
    // Appends the block of one sheet in the selected style and remembers the sheet.
    void GenerateStatBlock(CharacterWindow* sheet);
    // The sheet of the last block, or null once it has been closed.
    CharacterWindow* SingleCharacter() const;

    // The text as made, run by run (what the field shows).
    const StyledText& Text() const { return m_text; }
    const HitDieTable& HitDice() const { return m_hitDice; }
    const SpellLists& Spells() const { return m_spells; }
    StatBlock::Style SelectedStyle() const;

    void FormatPU_Change();
    void SaveButton_Action();
    void PrintButton_Action();
    // Writes the text to `path`; false, after telling the user, when it could not be written.
    bool SaveSB(const QString& path);
    // Prints the text on the job's surface (nothing without a job: the print dialog was cancelled).
    void PrintSB(PrintJob* job);

protected:
    Question UnsavedQuestion() override;
    bool IsAnswered() const override { return Closing; }
    void SetAnswered(bool answered) override { Closing = answered; }

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

private:
    // Asks where to save the text and writes it there. False when the user cancelled the file
    // dialog, or when the file could not be written: `failed` (when given) tells which, and the
    // user was told of the failure.
    bool SaveWhereAsked(bool* failed);
    // One user action that writes blocks: a class file found missing on the way is told once, at
    // the end, however many blocks needed it.
    class Action;
    void Append(const StyledText& more);
    void Clear();
    // Scrolls the field so that the text from `position` on shows, from the top of the field.
    void ShowFrom(int position);
    QList<CharacterWindow*> OpenSheets() const;

    TextArea* SBEdit = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QComboBox* FormatPU = nullptr;

    StyledText m_text;
    HitDieTable m_hitDice;
    SpellLists m_spells;
    QPointer<QWidget> m_singleWindow;
    CharacterWindow* m_single = nullptr;
    QStringList m_missingClasses; // during an action
    QSet<QString> m_missingSet;
    int m_actionDepth = 0;
    int m_actionStart = 0; // where the text the action wrote begins
};
