#include "sheet/files/SheetFiles.h"

#include "charfile/CharacterFile.h"
#include "charfile/LargestField.h"
#include "charfile/TaggedFormat.h"
#include "core/FittedRecord.h"
#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/UserFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/FittedSave.h"
#include "shell/dialogs/ConfirmD.h"

#include <QFileInfo>
#include <QPointer>
#include <QVariant>

#include <exception>

namespace {

// A character file opened or saved: dialogs for character files start in its folder.
void RememberFolderOf(const QString& file)
{
    UserFiles::RememberFolderOf(UserFiles::Kind::Character, file);
}

// The file as the messages name it, a long name by its ends.
QString ShownName(const QString& file)
{
    return OutsideFiles::ShownName(file);
}

void TellNotACharacterFile(const QString& file)
{
    MsgBox(QStringLiteral("The file \"%1\" is not a character file.").arg(ShownName(file)));
}

// The last steps of every reader, once the values are as read: the skills the skill list file adds
// and the spell figures, from the modifiers that reading the base scores and adjustments gave (the
// reader puts back what these rewrite of a tagged file's skill rows and spell table; an older
// layout's figures are worked out so); then what the sheet shows but the file does not hold, from
// the values as saved: the modifiers of the scores, touch and flat-footed armour class. This last
// step writes labels only, so nothing the file holds is recomputed from it. The skill rows a tagged
// file filled keep their Ability Mod as it holds it (its scores may have been edited by hand): only
// the rows after them take theirs from the modifiers.
void DeriveWhatTheFileDoesNotHold(CharacterW* sheet, const CharacterFile::HeldRows& held)
{
    const int figuredFrom = held.Of(QStringLiteral("SkillsListBox"));
    sheet->RunHandler([sheet, figuredFrom] { sheet->AddLostSkills(figuredFrom); });
    sheet->RunHandler([sheet] { sheet->SpellAbilityChange(); });
    sheet->RunHandler([sheet] { sheet->ShownFiguresUpdate(); });
}

// Reads `bytes` into a new sheet bound to `file`, then shows it. A failure inside the readers
// deletes the half-read sheet before anyone saw it (so no Save can write it over the file) and
// tells the user.
template <class Read>
CharacterW* LoadIntoNewSheet(const QString& file, const QByteArray& bytes, Read&& read)
{
    // Reading is one change: the figures its values make stale are worked out once, as the sheet is
    // shown. A skill's total is then its row's sum, whatever the file holds there (a total edited by
    // hand, or saved by a build that left typed ranks out of it), and the skill points used are
    // counted from the ranks read.
    const App::ActionScope reading;
    auto* sheet = new CharacterW();
    sheet->CharacterFileName = file;
    CharacterFile::ReadResult result;
    try {
        result = read(bytes, sheet->Record(),
                      [sheet](const CharacterFile::HeldRows& held) { DeriveWhatTheFileDoesNotHold(sheet, held); });
    } catch (const std::exception&) {
        // Deleted, not closed: there is nothing to save and nothing to ask.
        delete sheet;
        MsgBox(QStringLiteral("The character file \"%1\" could not be read.").arg(ShownName(file)));
        return nullptr;
    }
    // A file without the tagged header is saved over only when the user agrees.
    if (!result.taggedHeader)
        sheet->setProperty(CharacterFiles::kOlderLayoutProperty, true);
    RememberFolderOf(file);
    // Shown with its Window-menu entry once it is whole. Showing lets events through, among them a
    // close of this very sheet.
    const QPointer<CharacterW> shown(sheet);
    sheet->Present();
    return shown.data();
}

// The bytes of a character file, or empty with the user told why.
bool ReadCharacterBytes(const QString& file, QByteArray* bytes)
{
    OutsideFiles::Result read = OutsideFiles::Read(file, OutsideFiles::Kind::Character);
    *bytes = std::move(read.bytes);
    if (!read.ok())
        MsgBox(OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::Character, read.refusal));
    return read.ok();
}

} // namespace

namespace App {

QByteArray TaggedCharacterBytes(CharacterW* sheet)
{
    return CharacterFile::Write(sheet->Record());
}

bool SaveTaggedCharacterFile(CharacterW* sheet, const QString& file)
{
    const auto tellNotSaved = [&] {
        MsgBox(QStringLiteral("The character could not be saved as \"%1\". The file on disk has not been changed.")
                   .arg(ShownName(file)),
               sheet);
    };
    // The sheet's values as the file will hold them; a character the file cannot hold is named
    // before anything is written.
    QByteArray bytes;
    const auto build = [&](ControlRecord& fitted) {
        try {
            bytes = CharacterFile::Write(fitted);
        } catch (const std::exception&) {
            tellNotSaved();
            return false;
        }
        return true;
    };
    // What is saved must open again: a file above the character files' limit is refused, naming the
    // field that made it so large, and so is a target that is no regular file.
    const auto write = [&] {
        OutsideFiles::Refusal why = OutsideFiles::Refusal::CannotOpen;
        QString detail;
        try {
            if (!file.isEmpty())
                why = OutsideFiles::Write(file, bytes, OutsideFiles::Kind::Character);
            if (why == OutsideFiles::Refusal::TooLarge)
                detail = CharacterFile::TooLargeDetail(sheet->Record());
        } catch (const std::exception&) {
            tellNotSaved();
            return false;
        }
        if (why != OutsideFiles::Refusal::None) {
            MsgBox(OutsideFiles::NotSavedMessage(file, OutsideFiles::Kind::Character, why, detail), sheet);
            return false;
        }
        return true;
    };
    if (!FittedSave::Save(sheet, sheet->Record(), TaggedFormat::ListSeparatorTable(), build, write))
        return false;
    // The sheet's character now lives in a file of the current layout.
    sheet->setProperty(CharacterFiles::kOlderLayoutProperty, QVariant());
    RememberFolderOf(file);
    return true;
}

bool ChFileChanged(const QString& file, CharacterW* sheet)
{
    if (file.isEmpty())
        return true;
    try {
        const OutsideFiles::Result old = OutsideFiles::Read(file, OutsideFiles::Kind::Character);
        if (!old.ok())
            return true;
        // A sheet that shows a character no file holds as shown differs from its file, whatever the
        // file would hold in its place.
        FittedRecord fitted(sheet->Record(), TaggedFormat::ListSeparatorTable());
        const QByteArray bytes = CharacterFile::Write(fitted);
        return fitted.Changed() || old.bytes != bytes;
    } catch (const std::exception&) {
        return true;
    }
}

CharacterW* OpenTaggedCharacterFile(const QString& file)
{
    QByteArray bytes;
    if (!ReadCharacterBytes(file, &bytes))
        return nullptr;
    return LoadIntoNewSheet(file, bytes, &CharacterFile::ReadTagged);
}

CharacterW* OpenCharacterFile(const QString& file)
{
    QByteArray bytes;
    if (!ReadCharacterBytes(file, &bytes))
        return nullptr;
    if (CharacterFile::LooksBinary(bytes)) {
        TellNotACharacterFile(file);
        return nullptr;
    }
    return LoadIntoNewSheet(file, bytes, &CharacterFile::Read);
}

bool ConfirmReplaceOlderLayout(CharacterW* sheet)
{
    if (!sheet || !sheet->property(CharacterFiles::kOlderLayoutProperty).toBool())
        return true;
    return ConfirmD::Ask(sheet,
                         QStringLiteral("\"%1\" is an older or unknown kind of character file. Replace it with "
                                        "the current layout?")
                             .arg(ShownName(sheet->CharacterFileName)),
                         QStringLiteral("Replace"), QStringLiteral("Save As..."));
}

} // namespace App

namespace {
// File > Open Character hands the chosen file to the character file reader.
const bool kOpenCharacterRegistered = [] {
    App::SetOpenCharacterHandler([](const QString& path) { App::OpenCharacterFile(path); });
    return true;
}();
} // namespace
