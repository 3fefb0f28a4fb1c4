#pragma once
// "Campaign / Player Characters" (Tools > New Campaign File, Open Campaign File...): the game
// master's sheet for one campaign. A party list (character, player, experience, treasure, hit
// points and present hit points), tools that add experience and treasure to one or every named
// character and split a total between them, hit-point buttons, the party's averages with the level
// table's figures, four pages of notes, and the campaign file they are saved to and loaded from.
//
// The controls are the campaign's only record; the arithmetic is PartyList's, the file format
// CampaignFile's. The window asks whether to save on every close (the quit included) until it has
// been answered with "Don't Save" or a save that worked; a save that fails tells the user and keeps
// the window open, and the old file is left as it was. It keeps its bounds in the preference
// "CampaignFileWindow". One instance at a time. It is a DocumentWindow: quitting closes it first and
// stops when it stays open. Tools > Open Campaign File reaches its Load button through the shell's
// open-campaign hook, set here.
#include "platform/Figures.h"
#include "shell/DocumentWindow.h"
#include "tools/PartyList.h"
#include "shell/ToolWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class ListBox;
class TextArea;

class PlayerCharacterWindow : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    PlayerCharacterWindow();

    // The campaign file Save writes to (a native path); empty until one is chosen or loaded.
    QString PlayerFile;
    // True once the close prompt was answered with "Don't Save" or a save that worked.
    bool DontSave = false;

    void CharacterListBox_SortColumn(int column);
    void AddOneExpButton_Action();
    void AddAllExpButton_Action();
    void AddOneTreasureButton_Action();
    void AddAllTreasureButton_Action();
    void SplitEXPEdit_TextChange();
    void SplitTreasureEdit_TextChange();
    void HealHP_Action();
    void DamageHP_Action();
    void HealDMG_Action();
    void DamageDMG_Action();
    void NewRowButton_Action();
    void RemoveRowButton_Action();
    void SaveButton_Action();
    void LoadButton_Action();

    // Writes the campaign to PlayerFile (which must be set); false, after telling the user, when the
    // file could not be written.
    bool SavePlayerFile();
    // Recomputes the averages block from the named rows. The averages follow every change of the
    // rows' names, experience and treasure, and every row added or removed, however made
    // (platform/Figures.h).
    void UpdateAverages();
    // The close prompt; true keeps the window open.
    bool Event_CancelClose(bool appQuitting) override;
    Question UnsavedQuestion() override;
    bool IsAnswered() const override { return DontSave; }
    void SetAnswered(bool answered) override { DontSave = answered; }

    // The party list's rows as cell texts.
    QList<PartyRow> PartyRows() const;

private:
    void Event_Open() override;
    // Save: asks for a file when there is none yet, then writes. False when nothing was written
    // (the dialog cancelled, or the write failed); a file chosen for a write that failed is not kept.
    bool SaveCampaign();
    PartyRow RowAt(int row) const;
    void SetRowAt(int row, const PartyRow& cells);
    void AddOne(int column, const QLineEdit* amount);
    void AddAll(int column, const QLineEdit* amount);
    void Split(const QLineEdit* total, QLineEdit* amount);
    void HitPoints(PartyList::HitPointTool tool, QLineEdit* amount);

    Figure m_averages{QStringLiteral("the party's averages"), [this] { UpdateAverages(); }};
    ListBox* CharacterListBox = nullptr;
    QLineEdit* ExpEdit = nullptr;
    QLineEdit* SplitEXPEdit = nullptr;
    QLineEdit* TreasureEdit = nullptr;
    QLineEdit* SplitTreasureEdit = nullptr;
    QLineEdit* HPedit = nullptr;
    QLineEdit* DMGedit = nullptr;
    QLabel* LevelStatic = nullptr;
    QLabel* AverageExp = nullptr;
    QLabel* AverageTreasure = nullptr;
    QLabel* AllowedWealthStatic = nullptr;
    QLabel* EXPneeded = nullptr;
    std::array<TextArea*, 4> CampaignNotesEdit = {};
};
