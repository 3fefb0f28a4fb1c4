#include "pcgenimport/ImportPCGenData.h"

#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "pcgenimport/CharacterRec.h"
#include "pcgenimport/PcgenText.h"
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceSheetBuilder.h"
#include "platform/DialogService.h"
#include "platform/UserFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QApplication>
#include <QFileInfo>

#include <limits>
#include <memory>

namespace {

// A character sheet as the builder sees it.
class SheetTarget : public RaceSheet {
public:
    explicit SheetTarget(CharacterW& sheet) : m_sheet(sheet) {}
    ControlRecord& Record() override { return m_sheet.Record(); }
    // The builder reads the skill points used as it fills the sheet: the figure is worked out at
    // once, not at the end of the import.
    void UpdateSkillListbox() override { m_sheet.UpdateSkillListbox(); }

private:
    CharacterW& m_sheet;
};

// A race's name as the progress shows it: a name of any length fits its line.
QString ShownRace(const QString& name)
{
    constexpr qsizetype kLongest = 60;
    return name.size() <= kLongest ? name : name.left(kLongest - 1) + QChar(0x2026);
}

// The file's name as the messages show it (a Linux name may hold control characters: left out).
QString ShownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return PcgenText::WithoutControls(name.isEmpty() ? path : name);
}

} // namespace

void ImportPCGenData::StartImport()
{
    m_origin = QApplication::activeWindow();
    const QString path = UserFiles::OpenFile(UserFiles::Kind::Import, QStringLiteral("Import PCGen Race File"),
                                             QStringLiteral("All files (*);;PCGen data files (*.lst)"), m_origin);
    if (!path.isEmpty())
        ProcessDataFile(path);
}

void ImportPCGenData::ProcessDataFile(const QString& path)
{
    if (!m_origin)
        m_origin = QApplication::activeWindow();
    QWidget* const origin = m_origin;
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::PCGen);
    if (!read.ok()) {
        MsgBox(OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::PCGen, read.refusal), origin);
        return;
    }
    const QByteArray& bytes = read.bytes;
    const int races = RaceFileReader::Read(bytes, std::numeric_limits<int>::max(), {});
    if (races == 0) {
        MsgBox(QStringLiteral("No races were found in \"%1\".").arg(ShownName(path)), origin);
        return;
    }
    const std::optional<QString> typed = UserStringInputD::Ask(origin, kCountPrompt, QString(), false);
    if (!typed)
        return; // Cancel imports nothing
    const int wanted = IntVal(*typed);

    const int sheets = RaceFileReader::Read(bytes, wanted, {});
    if (sheets > kMostSheets) {
        MsgBox(QStringLiteral("\"%1\" holds %2 races, and one import makes at most %3 character sheets. "
                              "Enter a count of %3 or less.")
                   .arg(ShownName(path), QString::number(races), QString::number(kMostSheets)),
               origin);
        return;
    }
    if (sheets > kLargestUnconfirmedImport
        && !ConfirmD::Ask(origin,
                          QStringLiteral("Import %1 races? Each one opens in its own character sheet.").arg(sheets),
                          QStringLiteral("Import"), QStringLiteral("Cancel")))
        return;

    // Each sheet is shown and painted before the next is made, raised without being activated;
    // the last one made is activated once the progress has closed (the run ends after it). More
    // than a few show their progress, and Cancel there stops before the next sheet, keeping the
    // sheets made (the races left are only read, at most kMostSheets of them).
    const App::WindowRun run;
    std::unique_ptr<Progress> progress;
    if (sheets > kFewSheets)
        progress = DialogService::Instance().StartProgress(QStringLiteral("Import Data"), sheets, origin);
    int made = 0;
    bool stopped = false;
    RaceFileReader::Read(bytes, wanted, [&](const CharacterRec& rec) {
        if (stopped)
            return;
        ++made;
        if (progress) {
            const QString step = QStringLiteral("Importing \"%1\" (%2 of %3)")
                                     .arg(ShownRace(rec.MainName), QString::number(made), QString::number(sheets));
            if (!progress->Step(made, step)) {
                stopped = true;
                return;
            }
        }
        CreateCharacterRecord(rec);
        if (!progress)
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
