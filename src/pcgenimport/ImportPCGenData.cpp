#include "pcgenimport/ImportPCGenData.h"

#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "pcgenimport/CharacterRec.h"
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceSheetBuilder.h"
#include "platform/DialogService.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/App.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A character sheet as the builder sees it.
class SheetTarget : public RaceSheet {
public:
    explicit SheetTarget(CharacterW& sheet) : m_sheet(sheet) {}
    ControlRecord& Record() override { return m_sheet.Record(); }
    void UpdateSkillListbox() override { m_sheet.UpdateSkillListbox(); }
    void SetTextColour(const QString& control, const QColor& colour) override
    {
        RecordSupport::SetTextColour(Control<QWidget>(&m_sheet, control), colour);
    }

private:
    CharacterW& m_sheet;
};

QString ShownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

} // namespace

void ImportPCGenData::StartImport()
{
    const QString path = DialogService::Instance().OpenFile(
        QStringLiteral("Import PCGen Race File"), QStringLiteral("All files (*);;PCGen data files (*.lst)"), QString(),
        nullptr);
    if (!path.isEmpty())
        ProcessDataFile(path);
}

void ImportPCGenData::ProcessDataFile(const QString& path)
{
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::PCGen);
    if (read.refusal == OutsideFiles::Refusal::TooLarge) {
        MsgBox(OutsideFiles::TooLargeMessage(path, OutsideFiles::Kind::PCGen));
        return;
    }
    if (!read.ok()) {
        MsgBox(QStringLiteral("The file \"%1\" could not be read.").arg(ShownName(path)));
        return;
    }
    const QByteArray& bytes = read.bytes;
    const std::optional<QString> typed = UserStringInputD::Ask(nullptr, kCountPrompt, QString(), false);
    if (!typed)
        return; // Cancel imports nothing
    const int wanted = IntVal(*typed);

    const int sheets = RaceFileReader::Read(bytes, wanted, {});
    if (sheets > kLargestUnconfirmedImport
        && !ConfirmD::Ask(nullptr,
                          QStringLiteral("Import %1 races? Each one opens in its own character sheet.").arg(sheets),
                          QStringLiteral("Import"), QStringLiteral("Cancel")))
        return;
    RaceFileReader::Read(bytes, wanted, [this](const CharacterRec& rec) {
        CreateCharacterRecord(rec);
        // The new sheet is painted before the next is made; the user's input waits for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

CharacterW* ImportPCGenData::CreateCharacterRecord(const CharacterRec& rec)
{
    auto* sheet = new CharacterW();
    try {
        SheetTarget target(*sheet);
        RaceSheetBuilder::Fill(rec, target);
    } catch (...) {
        // What was made of the sheet stays open; the failure goes on to the action's net.
        sheet->Present();
        throw;
    }
    sheet->Present();
    return sheet;
}

namespace {
// The shell's "Import Data" command runs the import.
const bool kImportRegistered = [] {
    App::SetImportDataHandler([] { ImportPCGenData().StartImport(); });
    return true;
}();
} // namespace
