/*
 * Runs the campaign window: a party list with tools for experience, treasure and hit points, four
 * pages of notes, and saving and loading them together as one campaign file. The control table
 * lays out the window, and the handler table ties controls to methods by name. The list box itself
 * holds the party: methods copy rows out as PartyRow, let PartyList do the arithmetic and write
 * cells back. PlayerFile links loading and saving: while it holds a path, saves go there without a
 * file dialog. The question on closing saves through the same SaveCampaign as the Save button.
 */
#include "tools/PlayerCharacterWindow.h"

#include "campaign/CampaignFile.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/UserFiles.h"
#include "platform/WindowRecord.h"
#include "shell/App.h"
#include "shell/FittedSave.h"
#include "shell/WindowFactory.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using namespace ControlTable;

constexpr int kWidth = 553;
constexpr int kHeight = 600;
constexpr int kMinSize = 64;
constexpr int kMaxSize = 32000;

const ToolWindow::Frame kFrame = {
    .title = "Campaign / Player Characters",
    .design = {kWidth, kHeight},
    .minimum = {kMinSize, kMinSize},
    .maximum = {kMaxSize, kMaxSize},
    .usualSize = 10,
    .boundsKey = "CampaignFileWindow",
};

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
constexpr Row kControls[] = {
    {"RemoveRowButton", Kind::BevelButton, 0, 339, 11, 81, 22, "Remove Row"},
    {"NewRowButton", Kind::BevelButton, 0, 432, 11, 81, 22, "New Row"},
    {"CharacterListArrows", Kind::LittleArrows, 0, 525, 11, 13, 23},
    {"CharacterListBox", Kind::ListBox, 0, 13, 42, 525, 154},
    {"GroupBox1", Kind::GroupBox, 0, 13, 205, 136, 90, "Player Campaign File", 9},
    {"SaveButton", Kind::PushButton, 0, 45, 229, 69, 20, "Save", 12},
    {"LoadButton", Kind::PushButton, 0, 45, 261, 69, 20, "Load", 12},
    {"StaticText2", Kind::Label, 0, 161, 201, 138, 19, "Average:                             ", 10, Bold},
    {"LevelStatic", Kind::Label, 0, 161, 222, 100, 12, "Level:"},
    {"AverageExp", Kind::Label, 0, 161, 239, 138, 12, "Exp:"},
    {"AverageTreasure", Kind::Label, 0, 161, 258, 138, 12, "Treasure:"},
    {"Separator1", Kind::SeparatorH, 0, 161, 274, 138, 4},
    {"AllowedWealthStatic", Kind::Label, 0, 161, 282, 138, 32, "Treasure Limit \rfor this Level:"},
    {"EXPneeded", Kind::Label, 0, 161, 313, 138, 31, "Exp Needed\rfor next Level:"},
    {"ExpEdit", Kind::Edit, 0, 316, 215, 63, 22, "0", 12},
    {"AddAllExpButton", Kind::BevelButton, 0, 316, 245, 63, 21, "Add All"},
    {"AddOneExpButton", Kind::BevelButton, 0, 316, 273, 63, 21, "Add One"},
    {"StaticText1", Kind::Label, 0, 316, 300, 45, 14, "Split EXP"},
    {"SplitEXPEdit", Kind::Edit, 0, 316, 317, 63, 22, "0", 12},
    {"TreasureEdit", Kind::Edit, 0, 391, 215, 63, 22, "0", 12},
    {"AddAllTreasureButton", Kind::BevelButton, 0, 391, 245, 63, 21, "Add All"},
    {"AddOneTreasureButton", Kind::BevelButton, 0, 391, 273, 63, 21, "Add One"},
    {"StaticText3", Kind::Label, 0, 391, 300, 69, 14, "Split Treasure"},
    {"SplitTreasureEdit", Kind::Edit, 0, 391, 317, 63, 22, "0", 12},
    {"HealHP", Kind::BevelButton, 0, 460, 216, 26, 20, "+", 12},
    {"HPedit", Kind::Edit, 0, 460, 245, 26, 20, "0"},
    {"DamageHP", Kind::BevelButton, 0, 460, 273, 26, 20, "-", 12},
    {"HealDMG", Kind::BevelButton, 0, 494, 216, 26, 20, "+", 12},
    {"DMGedit", Kind::Edit, 0, 494, 245, 26, 20, "0"},
    {"DamageDMG", Kind::BevelButton, 0, 494, 273, 26, 20, "-", 12},
    {"TabPanel1", Kind::TabPanel, 0, 13, 364, 526, 222, "Notes 1|Notes 2|Notes 3|Notes 4", 10, 0, kLTRB},
    {"CampaignNotesEdit", Kind::TextArea, 1, 25, 395, 503, 182, "", 0, 0, kLTRB, 0, "TabPanel1"},
    {"CampaignNotesEdit", Kind::TextArea, 2, 25, 395, 503, 182, "", 0, 0, kLTRB, 1, "TabPanel1"},
    {"CampaignNotesEdit", Kind::TextArea, 3, 25, 395, 503, 182, "", 0, 0, kLTRB, 2, "TabPanel1"},
    {"CampaignNotesEdit", Kind::TextArea, 4, 25, 395, 503, 182, "", 0, 0, kLTRB, 3, "TabPanel1"},
};
// END layout

constexpr ListSetup kLists[] = {
    {"CharacterListBox", 6, "150,150,70,70,35", "Character Name|Player Name|EXP|Treasure|HP|DMG", ""},
};

// The strings must match names in kControls, since they are the link between a control and its
// method. The arrows beside the list have no method in this class: MoveRow ties them straight to
// the list box.
constexpr Handler<PlayerCharacterWindow> kHandlers[] = {
    OnSort("CharacterListBox", &PlayerCharacterWindow::CharacterListBox_SortColumn),
    OnClick("AddOneTreasureButton", &PlayerCharacterWindow::AddOneTreasureButton_Action),
    OnClick("AddAllTreasureButton", &PlayerCharacterWindow::AddAllTreasureButton_Action),
    OnClick("AddOneExpButton", &PlayerCharacterWindow::AddOneExpButton_Action),
    OnClick("SaveButton", &PlayerCharacterWindow::SaveButton_Action),
    OnClick("LoadButton", &PlayerCharacterWindow::LoadButton_Action),
    OnText("SplitEXPEdit", &PlayerCharacterWindow::SplitEXPEdit_TextChange),
    OnText("SplitTreasureEdit", &PlayerCharacterWindow::SplitTreasureEdit_TextChange),
    OnClick("AddAllExpButton", &PlayerCharacterWindow::AddAllExpButton_Action),
    OnClick("HealDMG", &PlayerCharacterWindow::HealDMG_Action),
    OnClick("DamageDMG", &PlayerCharacterWindow::DamageDMG_Action),
    OnClick("RemoveRowButton", &PlayerCharacterWindow::RemoveRowButton_Action),
    OnClick("NewRowButton", &PlayerCharacterWindow::NewRowButton_Action),
    OnClick("HealHP", &PlayerCharacterWindow::HealHP_Action),
    OnClick("DamageHP", &PlayerCharacterWindow::DamageHP_Action),
    MoveRow("CharacterListArrows", "CharacterListBox"),
};

const QString kClosePrompt =
    QStringLiteral("Would you like to save changes to the Player Character List before closing?");
// Campaign files carry no extension: every file is offered first.
const QString kOpenFilter = QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)");

} // namespace

// The order matters: the controls are built before they are bound by name, and the member pointers
// are bound before m_averages.Follow is handed the list box. Open comes last, when the window is
// fully wired.
PlayerCharacterWindow::PlayerCharacterWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().SetUpLists(kLists);
    Table().Bind(CharacterListBox, "CharacterListBox");
    Table().Bind(ExpEdit, "ExpEdit");
    Table().Bind(SplitEXPEdit, "SplitEXPEdit");
    Table().Bind(TreasureEdit, "TreasureEdit");
    Table().Bind(SplitTreasureEdit, "SplitTreasureEdit");
    Table().Bind(HPedit, "HPedit");
    Table().Bind(DMGedit, "DMGedit");
    Table().Bind(LevelStatic, "LevelStatic");
    Table().Bind(AverageExp, "AverageExp");
    Table().Bind(AverageTreasure, "AverageTreasure");
    Table().Bind(AllowedWealthStatic, "AllowedWealthStatic");
    Table().Bind(EXPneeded, "EXPneeded");
    // Four table rows share this name with indexes 0 to 3, one for each notes page; the member is
    // used by index, and the same index picks the note in the campaign file.
    Table().Bind(CampaignNotesEdit, "CampaignNotesEdit");
    auto* heading = Table().Find<QLabel>("StaticText2");
    // This is a copy of the label's font, so the underline shows only after the copy is set back.
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    heading->setFont(underlined);
    Connect(this, kHandlers);
    // These are the columns the averages depend on: the name decides whether a row counts, and the
    // other two are summed. Player name, HP and DMG do not enter into them. A new figure in the
    // averages block that reads another column needs that column added here.
    m_averages.Follow(CharacterListBox, {PartyList::NameColumn, PartyList::ExpColumn, PartyList::TreasureColumn});
    Open();
}

// Fills the list with the starting rows and makes the two name columns editable.
void PlayerCharacterWindow::Event_Open()
{
    for (const PartyRow& row : PartyList::StartingRows())
        CharacterListBox->AddRow(QStringList(row.begin(), row.end()));
    CharacterListBox->SetColumnType(PartyList::NameColumn, ListBox::CellType::Editable);
    CharacterListBox->SetColumnType(PartyList::PlayerColumn, ListBox::CellType::Editable);
    // This is the same separator table that SavePlayerFile hands to FittedSave, so entry and
    // saving go by one set of characters.
    ListBox::RefuseSeparators(this, CampaignFile::ListSeparatorTable());
    DontSave = false;
}

// The returned action captures this, so it must not be run after the window is gone. Its result is
// that of SaveCampaign: false means nothing was saved.
DocumentWindow::Question PlayerCharacterWindow::UnsavedQuestion()
{
    // Asked every time, whether or not anything changed. A cancelled save dialog, or a file that
    // could not be written, keeps the window and the campaign in it.
    return {kClosePrompt, [this] { return SaveCampaign(); }};
}

// The appQuitting flag is ignored, so the user gets the same question whether the window or the
// whole application is closing.
bool PlayerCharacterWindow::Event_CancelClose(bool /*appQuitting*/)
{
    // Application-modal, not within the window.
    return KeepOpenAfterAsking(nullptr);
}

// Returns a copy: changes to it reach the screen only when they are written back with SetCell.
// Index r in the result is row r of the list, which AddAll relies on when it writes back.
QList<PartyRow> PlayerCharacterWindow::PartyRows() const
{
    QList<PartyRow> rows;
    rows.reserve(CharacterListBox->ListCount());
    for (int r = 0; r < CharacterListBox->ListCount(); ++r)
        rows.append(RowAt(r));
    return rows;
}

PartyRow PlayerCharacterWindow::RowAt(int row) const
{
    PartyRow cells;
    for (int c = 0; c < int(cells.size()); ++c)
        cells[c] = CharacterListBox->Cell(row, c);
    return cells;
}

// Writes each cell of the row, changed or not. The position in PartyRow is also the list's column
// number, so the order of PartyList::Column and of the list's headings must stay the same.
void PlayerCharacterWindow::SetRowAt(int row, const PartyRow& cells)
{
    for (int c = 0; c < int(cells.size()); ++c)
        CharacterListBox->SetCell(row, c, cells[c]);
}

void PlayerCharacterWindow::CharacterListBox_SortColumn(int /*column*/)
{
    // The order of the party is the user's: a heading click sorts nothing.
}

// Recomputes the whole averages block from the rows as they stand now. With nobody named, the
// blank captions arrive by the same path, so old figures do not linger. If the level table cannot
// be read and a row is named, each call brings up the message from App::CharExp.
void PlayerCharacterWindow::UpdateAverages()
{
    m_averages.Worked();
    const PartyList::AverageLabels labels = PartyList::AverageLabelsOf(PartyRows());
    AverageTreasure->setText(labels.treasure);
    AverageExp->setText(labels.experience);
    LevelStatic->setText(labels.level);
    // PartyList separates lines with CR, while a QLabel breaks plain text at LF; without the
    // conversion the two-line captions would not break. The three labels above are single lines
    // and need none.
    AllowedWealthStatic->setText(CrToLf(labels.wealthLimit));
    EXPneeded->setText(CrToLf(labels.nextLevelExp));
}

// BEGIN party tools

void PlayerCharacterWindow::AddOne(int column, const QLineEdit* amount)
{
    // A negative index means no row is selected, and the click then does nothing. A selected row
    // gets the amount whether or not it is named, unlike in AddAll. The amount field is left as it
    // is, so a second click adds the same amount again.
    const int r = CharacterListBox->ListIndex();
    if (r >= 0)
        CharacterListBox->SetCell(r, column, PartyList::Added(CharacterListBox->Cell(r, column), amount->text()));
}

// The sums are made on a copy of the rows, then only this column of the named rows is written
// back. Unnamed rows are not touched in the list at all.
void PlayerCharacterWindow::AddAll(int column, const QLineEdit* amount)
{
    QList<PartyRow> rows = PartyRows();
    PartyList::AddToNamedRows(rows, column, amount->text());
    for (int r = 0; r < rows.size(); ++r)
        if (PartyList::IsNamed(rows[r]))
            CharacterListBox->SetCell(r, column, rows[r][column]);
}

// Runs on each change of the total, so with six named rows typing 1000 digit by digit puts 0, 1,
// 16 and then 166 in the amount field. That field is the one the Add buttons read, so the share
// can be handed out at once. The named rows are counted at that moment.
void PlayerCharacterWindow::Split(const QLineEdit* total, QLineEdit* amount)
{
    // With nobody named there is nobody to share with: the amount stays as it is.
    if (const auto share = PartyList::Share(total->text(), PartyList::NamedCount(PartyRows())))
        amount->setText(QString::number(*share));
}

// Copies the selected row, lets PartyList change it and writes it back. The amount then returns to
// "0", which ToolAmount counts as 1: with HP 20 and an amount of 5, the first click on "+" gives
// 25 and the next gives 26.
void PlayerCharacterWindow::HitPoints(PartyList::HitPointTool tool, QLineEdit* amount)
{
    const int r = CharacterListBox->ListIndex();
    if (r >= 0) {
        PartyRow row = RowAt(r);
        PartyList::ApplyHitPointTool(row, tool, amount->text());
        SetRowAt(r, row);
    }
    // An amount typed with no row selected is dropped too.
    amount->setText(QStringLiteral("0"));
}

void PlayerCharacterWindow::AddOneExpButton_Action() { AddOne(PartyList::ExpColumn, ExpEdit); }
void PlayerCharacterWindow::AddAllExpButton_Action() { AddAll(PartyList::ExpColumn, ExpEdit); }
void PlayerCharacterWindow::AddOneTreasureButton_Action() { AddOne(PartyList::TreasureColumn, TreasureEdit); }
void PlayerCharacterWindow::AddAllTreasureButton_Action() { AddAll(PartyList::TreasureColumn, TreasureEdit); }
// The total comes from the split field and the share lands in ExpEdit, the field that Add One and
// Add All use for experience; treasure works the same way with its own pair.
void PlayerCharacterWindow::SplitEXPEdit_TextChange() { Split(SplitEXPEdit, ExpEdit); }
void PlayerCharacterWindow::SplitTreasureEdit_TextChange() { Split(SplitTreasureEdit, TreasureEdit); }
void PlayerCharacterWindow::HealHP_Action() { HitPoints(PartyList::HitPointTool::RaiseHp, HPedit); }
void PlayerCharacterWindow::DamageHP_Action() { HitPoints(PartyList::HitPointTool::LowerHp, HPedit); }
// Despite its name, this raises the DMG number, and so is the tool that stops at HP; DamageDMG
// lowers it.
void PlayerCharacterWindow::HealDMG_Action() { HitPoints(PartyList::HitPointTool::RaiseDmg, DMGedit); }
void PlayerCharacterWindow::DamageDMG_Action() { HitPoints(PartyList::HitPointTool::LowerDmg, DMGedit); }

void PlayerCharacterWindow::NewRowButton_Action()
{
    // The new row has empty cells in each column, while the starting rows hold "0" for experience
    // and treasure. The arithmetic reads both as 0, so the tools work on either.
    CharacterListBox->AddRow(QStringList(int(PartyRow().size()), QString()));
}

void PlayerCharacterWindow::RemoveRowButton_Action()
{
    const int r = CharacterListBox->ListIndex();
    // Without a selection the index is negative and nothing is removed. A selected row goes at
    // once, with no question.
    if (r >= 0)
        CharacterListBox->RemoveRow(r);
}

// END party tools

// BEGIN campaign file

bool PlayerCharacterWindow::SavePlayerFile()
{
    // The party and the notes as the file will hold them; a character it cannot hold is named
    // before anything is written.
    WindowRecord window(this, &Table());
    // Declared outside the two lambdas because they share it by reference: build fills it and
    // write checks and saves it. The write step therefore depends on build having run first.
    CampaignFile::Campaign campaign;
    const auto build = [&](ControlRecord& fitted) {
        // Starting from an empty campaign lets build run more than once without adding the party a
        // second time.
        campaign = CampaignFile::Campaign();
        const QString list = QStringLiteral("CharacterListBox");
        // Rows and notes are taken from the record passed in, not from the controls on screen, so
        // the file gets the texts as that record holds them.
        for (int r = 0; r < fitted.RowCount(list); ++r) {
            const QStringList cells = fitted.Cells(list, r, 0, int(PartyRow().size()));
            PartyRow row;
            // Both limits are needed: a record row with fewer cells leaves the remaining ones
            // empty instead of reading past its end.
            for (int c = 0; c < int(row.size()) && c < cells.size(); ++c)
                row[c] = cells[c];
            campaign.party.append(row);
        }
        for (int i = 0; i < int(CampaignNotesEdit.size()); ++i)
            campaign.notes[i] = fitted.Text(QStringLiteral("CampaignNotesEdit"), i);
        return true;
    };
    // A party cell holding "∫" is refused, naming it, before anything is asked (the file's table).
    const auto write = [&] {
        if (const QString problem = CampaignFile::Unreadable(campaign); !problem.isEmpty()) {
            MsgBox(problem, this);
            return false;
        }
        // Save fills this in when it fails, and the message below is chosen by it.
        OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
        if (CampaignFile::Save(PlayerFile, campaign, &why))
            return true;
        // The extra detail is worked out only for a campaign that is too large; for other refusals
        // it stays empty.
        QString detail;
        if (why == OutsideFiles::Refusal::TooLarge)
            detail = CampaignFile::TooLargeDetail(campaign);
        MsgBox(OutsideFiles::NotSavedMessage(PlayerFile, OutsideFiles::Kind::Campaign, why, detail), this);
        // The false travels back through SaveCampaign, which uses it to forget a newly chosen
        // path.
        return false;
    };
    return FittedSave::Save(this, window, CampaignFile::ListSeparatorTable(), build, write);
}

// Saves to the known path, or asks for one first. True means that the campaign was written; a
// cancelled dialog and a failed write both give false, and the question on closing depends on
// that.
bool PlayerCharacterWindow::SaveCampaign()
{
    if (!PlayerFile.isEmpty())
        return SavePlayerFile();
    const QString chosen =
        UserFiles::SaveFile(UserFiles::Kind::Campaign, QStringLiteral("Save Campaign File"), QString(), this);
    if (chosen.isEmpty())
        return false;
    // SavePlayerFile reads its target from this member, so the path must be set before the call.
    // It is cleared again below if the write fails. A path already held on entry takes the early
    // return above and is kept even when its save fails.
    PlayerFile = chosen;
    if (SavePlayerFile())
        return true;
    // The next Save asks again rather than trying a place that failed.
    PlayerFile.clear();
    return false;
}

void PlayerCharacterWindow::SaveButton_Action()
{
    // The result can be dropped here, because a refused or failed write has already shown its
    // message and a cancelled dialog needs none.
    SaveCampaign();
}

void PlayerCharacterWindow::LoadButton_Action()
{
    const QString path = UserFiles::OpenFile(UserFiles::Kind::Campaign, QStringLiteral("Open Campaign File"), kOpenFilter, this);
    // A cancelled dialog gives an empty path and leaves the window as it was.
    if (path.isEmpty())
        return;
    // The file is read completely into a separate result before anything on screen changes. If it
    // is refused or is not a campaign, the party, the notes and PlayerFile stay as they were, so
    // the next Save still goes to the earlier file.
    const CampaignFile::ReadResult read = CampaignFile::Load(path);
    if (read.refusal != OutsideFiles::Refusal::None) {
        MsgBox(OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::Campaign, read.refusal), this);
    } else if (!read.isCampaign) {
        MsgBox(CampaignFile::NotACampaignMessage(), this);
    } else {
        PlayerFile = path;
        // AddRow adds to what is there, so without this the loaded party would be mixed with the
        // starting rows or with the previous campaign.
        CharacterListBox->DeleteAllRows();
        for (const PartyRow& row : read.campaign.party)
            CharacterListBox->AddRow(QStringList(row.begin(), row.end()));
        // The file's notes replace what the pages held: the next Save writes them back to this file.
        for (int i = 0; i < int(CampaignNotesEdit.size()); ++i)
            CampaignNotesEdit[i]->SetText(read.campaign.notes[i]);
    }
}

// END campaign file

OAK_REGISTER_WINDOW(PlayerCharacterWindow)

namespace {
// Tools > Open Campaign File presses the window's Load button, file dialog and all.
const bool kOpenCampaignRegistered = [] {
    // The surrounding lambda runs once while the program's static objects are initialised, and the
    // constant exists only to make that happen. The handler registered here receives its window
    // later, when the command is used, and does nothing if that window is of another type.
    App::SetOpenCampaignHandler([](QWidget* window) {
        if (qobject_cast<PlayerCharacterWindow*>(window))
            Control<QPushButton>(window, QStringLiteral("LoadButton"))->click();
    });
    return true;
}();
} // namespace
