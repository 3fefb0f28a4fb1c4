// The sheet's life: what it does when it opens, the menu items it serves while it is frontmost
// (Save Character, Save Character as..., Print Sheet), and the close prompt that offers to save
// changes before it closes.
//
// The sheet keeps no modified flag: whether it has unsaved changes is asked of the character files
// (App::ChFileChanged) when it is about to close, by comparing what a save would write with its file.
#include "sheet/files/SheetFiles.h"
#include "charfile/TaggedFormat.h"
#include "core/BoundedField.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/UserFiles.h"
#include "shell/App.h"
#include "shell/MenuText.h"
#include "shell/ToolWindow.h"
#include "sheet/layout/CharacterW.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kClose = QStringLiteral("Close");

// The save dialog for the sheet: proposes the character's name as the file name (with any path
// separators taken out, so a name cannot point the dialog elsewhere), in the folder of the sheet's
// file, else where character files start (UserFiles). "" when the user cancelled.
QString AskForFile(CharacterW* sheet)
{
    return UserFiles::SaveFile(UserFiles::Kind::Character, QStringLiteral("Save Character"),
                               Paths::StripPathSeparators(sheet->NameEdit->text()), sheet, sheet->CharacterFileName);
}

// Saves the sheet under a file the user chooses; the sheet belongs to that file once it is written.
// False when the user cancelled or the write failed (the sheet keeps the file it had).
bool SaveUnderNewFile(CharacterW* sheet)
{
    const QString file = AskForFile(sheet);
    if (file.isEmpty() || !App::SaveTaggedCharacterFile(sheet, file))
        return false;
    sheet->CharacterFileName = file;
    return true;
}

// Saves the sheet to its own file, asking for one when it has none. A sheet read from an older
// layout is written over its file only when the user agrees; otherwise it is saved under a new name.
bool SaveToOwnFile(CharacterW* sheet)
{
    if (sheet->CharacterFileName.isEmpty() || !App::ConfirmReplaceOlderLayout(sheet))
        return SaveUnderNewFile(sheet);
    return App::SaveTaggedCharacterFile(sheet, sheet->CharacterFileName);
}

} // namespace

void CharacterW::Event_Open()
{
    move(x(), ToolWindow::kWindowTop);
    for (int column : {0, 5, 6})
        SkillsListBox->SetColumnType(column, ListBox::CellType::Editable);
    MovementModeList->SetColumnType(0, ListBox::CellType::Editable);
    CondSaveList->SetColumnType(0, ListBox::CellType::Editable);
    // The lists the character file keeps row by row refuse in their cells what it puts between them.
    ListBox::RefuseSeparators(this, TaggedFormat::ListSeparatorTable());
    BaseACstatic->setText(NumText(StartupItems::BaseAC));
    CcloseWin.clear();
}

void CharacterW::Event_Activate()
{
}

void CharacterW::Event_Deactivate()
{
}

void CharacterW::AddMenuHandlers(QWidget* window)
{
    App::AddMenuHandler(window, MenuItemId::FileSaveCharacter,
                        [this] { RunHandler([this] { _FileSaveCharacter_Action(); }); });
    App::AddMenuHandler(window, MenuItemId::FileSaveCharacteras,
                        [this] { RunHandler([this] { _FileSaveCharacteras_Action(); }); });
    App::AddMenuHandler(window, MenuItemId::FilePrintSheet,
                        [this] { RunHandler([this] { _FilePrintSheet_Action(); }); });
    App::SetEnableMenuItemsHandler(window, [this] { RunHandler([this] { Event_EnableMenuItems(); }); });
}

void CharacterW::Event_EnableMenuItems()
{
    auto enable = [](MenuItemId id) {
        QAction* item = App::MenuItem(id);
        if (item)
            item->setEnabled(true);
        return item;
    };
    for (MenuItemId id : {MenuItemId::FileSaveCharacter, MenuItemId::GenerateStatBlockforthisCharacter,
                          MenuItemId::GenerateStatBlockforAllOpenCharacters, MenuItemId::FileSaveCharacteras})
        enable(id);
    if (QAction* print = enable(MenuItemId::FilePrintSheet))
        MenuText::SetCaption(print, QStringLiteral("Print ") + NameEdit->text());
    enable(MenuItemId::FileCloseWindow);
}

bool CharacterW::_FileSaveCharacter_Action()
{
    SaveToOwnFile(this);
    return false;
}

bool CharacterW::_FileSaveCharacteras_Action()
{
    SaveUnderNewFile(this);
    return false;
}

bool CharacterW::_FilePrintSheet_Action()
{
    // Printing (src/print) prints the sheet's character.
    if (const auto& print = App::Hooks().printSheet)
        print(this);
    return false;
}

DocumentWindow::Question CharacterW::UnsavedQuestion()
{
    if (!App::ChFileChanged(CharacterFileName, this))
        return {};
    // A cancelled save dialog or a failed write keeps the sheet open, its changes intact. A name of
    // any length is asked about by its ends (NameInSentence).
    return {QStringLiteral("Would you like to save changes to ") + NameInSentence(NameEdit->text())
                + QStringLiteral(" before closing?"),
            [this] { return SaveToOwnFile(this); }};
}

bool CharacterW::IsAnswered() const
{
    return TextEquals(CcloseWin, kClose);
}

void CharacterW::SetAnswered(bool answered)
{
    CcloseWin = answered ? kClose : QString();
}

bool CharacterW::Event_CancelClose(bool /*appQuitting*/)
{
    return KeepOpenAfterAsking(this);
}

void CharacterW::Event_Close()
{
    App::DeleteMenu(this);
}
