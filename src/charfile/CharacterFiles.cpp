#include "charfile/CharacterFiles.h"

#include "charfile/CharacterRecord.h"
#include "charfile/OlderLayouts.h"
#include "charfile/TaggedFormat.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/dialogs/ConfirmD.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <exception>

namespace {

QString ShownName(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    return name.isEmpty() ? file : name;
}

void TellCannotOpen(const QString& file)
{
    MsgBox(QStringLiteral("The character file \"%1\" could not be opened.").arg(ShownName(file)));
}

// A character file is a small text file: a NUL byte near the start, or a size no character
// reaches, marks a file of another kind (a picture, a program, a film), which must not become a
// sheet that a Save would write over.
constexpr qint64 kLargestCharacterFile = 16 * 1024 * 1024;
bool LooksBinary(const QByteArray& bytes)
{
    return bytes.left(4096).contains('\0');
}

// The last steps of every reader: the Window-menu entry, the skills the skill list file adds,
// and the skill and spell figures computed from the values read.
void FinishLoading(CharacterW* sheet)
{
    App::AddMenu(sheet->windowTitle());
    sheet->RunHandler([sheet] { sheet->AddLostSkills(); });
    sheet->RunHandler([sheet] { sheet->UpdateSkillListbox(); });
    sheet->RunHandler([sheet] { sheet->SpellAbilityChange(); });
}

// Runs `read` on a new sheet bound to `file`. A failure inside the readers closes the half-read
// sheet (so no Save can write it over the file) and tells the user.
template <class Read>
CharacterW* LoadIntoNewSheet(const QString& file, Read&& read)
{
    auto* sheet = new CharacterW();
    sheet->CharacterFileName = file;
    try {
        WindowRecord record(sheet);
        read(sheet, record);
    } catch (const std::exception&) {
        // Deleted, not closed: there is nothing to save and nothing to ask.
        delete sheet;
        MsgBox(QStringLiteral("The character file \"%1\" could not be read.").arg(ShownName(file)));
        return nullptr;
    }
    FinishLoading(sheet);
    return sheet;
}

CharacterW* OpenTaggedBytes(const QString& file, QByteArray bytes)
{
    // A file without the tagged header (handed here by another reader) is marked like an older
    // layout, so its first Save asks before replacing it.
    TextInputStream_QZ head(bytes);
    const QStringList& header = TaggedFormat::HeaderLines();
    const bool tagged = TextEquals(head.ReadLine(), header[0]) && TextEquals(head.ReadLine(), header[1]);

    TextInputStream_QZ in(std::move(bytes));
    CharacterW* sheet = LoadIntoNewSheet(file, [&in](CharacterW*, WindowRecord& record) {
        TaggedFormat::Read(record, in);
    });
    if (sheet && !tagged)
        sheet->setProperty(CharacterFiles::kOlderLayoutProperty, true);
    return sheet;
}

} // namespace

namespace App {

QByteArray TaggedCharacterBytes(CharacterW* sheet)
{
    WindowRecord record(sheet);
    return TaggedFormat::Write(record);
}

bool SaveTaggedCharacterFile(CharacterW* sheet, const QString& file)
{
    bool saved = false;
    try {
        saved = !file.isEmpty() && InputOutput_Module::WriteBytes(file, TaggedCharacterBytes(sheet));
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        MsgBox(QStringLiteral("The character could not be saved as \"%1\". The file on disk has not been changed.")
                   .arg(ShownName(file)),
               sheet);
        return false;
    }
    // The sheet's character now lives in a file of the current layout.
    sheet->setProperty(CharacterFiles::kOlderLayoutProperty, QVariant());
    return true;
}

bool ChFileChanged(const QString& file, CharacterW* sheet)
{
    if (file.isEmpty())
        return true;
    try {
        bool ok = false;
        const QByteArray old = InputOutput_Module::ReadBytes(file, &ok);
        if (!ok)
            return true;
        return old != TaggedCharacterBytes(sheet);
    } catch (const std::exception&) {
        return true;
    }
}

CharacterW* OpenTaggedCharacterFile(const QString& file)
{
    bool ok = false;
    QByteArray bytes = file.isEmpty() ? QByteArray() : InputOutput_Module::ReadBytes(file, &ok);
    if (!ok) {
        TellCannotOpen(file);
        return nullptr;
    }
    return OpenTaggedBytes(file, std::move(bytes));
}

CharacterW* OpenCharacterFile(const QString& file)
{
    if (QFileInfo(file).size() > kLargestCharacterFile) {
        MsgBox(QStringLiteral("The file \"%1\" is not a character file.").arg(ShownName(file)));
        return nullptr;
    }
    bool ok = false;
    QByteArray bytes = file.isEmpty() ? QByteArray() : InputOutput_Module::ReadBytes(file, &ok);
    if (!ok) {
        TellCannotOpen(file);
        return nullptr;
    }
    if (LooksBinary(bytes)) {
        MsgBox(QStringLiteral("The file \"%1\" is not a character file.").arg(ShownName(file)));
        return nullptr;
    }

    TextInputStream_QZ in(bytes);
    QString name;
    const OlderLayouts::Layout layout = OlderLayouts::Sniff(in, &name);
    if (layout == OlderLayouts::Layout::Tagged)
        return OpenTaggedBytes(file, std::move(bytes));

    CharacterW* sheet = LoadIntoNewSheet(file, [&](CharacterW*, WindowRecord& record) {
        record.SetText(QStringLiteral("NameEdit"), name);
        OlderLayouts::ReadBody(record, in, layout);
    });
    if (sheet)
        sheet->setProperty(CharacterFiles::kOlderLayoutProperty, true);
    return sheet;
}

bool ConfirmReplaceOlderLayout(CharacterW* sheet)
{
    if (!sheet || !sheet->property(CharacterFiles::kOlderLayoutProperty).toBool())
        return true;
    ConfirmD* d = ConfirmD::Instance();
    d->Message->setWordWrap(true);
    d->Message->setText(QStringLiteral("\"%1\" is an older or unknown kind of character file. Replace it with "
                                       "the current layout?")
                            .arg(ShownName(sheet->CharacterFileName)));
    d->OkayButton->setText(QStringLiteral("Replace"));
    d->CancelButton->setText(QStringLiteral("Save As..."));
    d->ShowModalWithin(sheet);
    const bool replace = d->Okay;
    d->close();
    return replace;
}

} // namespace App

namespace {
// File > Open Character hands the chosen file to the character file reader.
const bool kOpenCharacterRegistered = [] {
    App::SetOpenCharacterHandler([](const QString& path) { App::OpenCharacterFile(path); });
    return true;
}();
} // namespace
