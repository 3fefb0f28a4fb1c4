// Level+ on a character whose class and race files are the input: the input is split at its first
// NUL byte into a class file (before it) and a race file (after it), written into a copy of the
// shipped data folder. The character, a record copied from a new sheet (no window), holds a
// Fighter 3 and the tested class at level 2, selected, and Level+ is pressed on it: the class file's
// kind line decides whether it raises a class level, a creature's hit die or nothing (a file of
// another kind, a creature class whose multiplier it refuses). Nothing a file holds may hang, crash
// or read outside a list; Level+ raises the total level and the selected class together or
// neither, and the appliers leave the level counters and the selection where Level+ put them.
#include "FuzzSupport.h"
#include "NewSheetRecord.h"

#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "core/StartupItems.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    FuzzSupport::NewSheetRecord();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray input = FuzzSupport::Bytes(bytes, size);
    const qsizetype split = input.indexOf('\0');
    const QString data = FuzzSupport::AppDir().path() + QStringLiteral("/OakenmirrorData");
    const QByteArray classFile = split < 0 ? input : input.left(split);
    const QByteArray raceFile = split < 0 ? QByteArray() : input.mid(split + 1);
    FuzzSupport::WriteFile(data + QStringLiteral("/ClassFiles/Tested"), reinterpret_cast<const std::uint8_t*>(classFile.data()),
                           size_t(classFile.size()));
    FuzzSupport::WriteFile(data + QStringLiteral("/RaceFiles/Tested"), reinterpret_cast<const std::uint8_t*>(raceFile.data()),
                           size_t(raceFile.size()));
    Random::Seed(7);

    MemoryRecord record = FuzzSupport::NewSheetRecord();
    const QString classes = QStringLiteral("ClassListBox");
    const QString level = QStringLiteral("LevelEdit");
    record.SetText(QStringLiteral("RaceEdit"), QStringLiteral("Tested"));
    record.SetText(QStringLiteral("INTbaseEdit"), QStringLiteral("14"));
    record.SetText(QStringLiteral("ClassEdit"), QStringLiteral("Fighter"));
    record.AddRow(classes, {QStringLiteral("Fighter"), QStringLiteral("3")});
    record.SelectRow(classes, record.AddRow(classes, {QStringLiteral("Tested"), QStringLiteral("2")}));
    record.SetText(level, QStringLiteral("5"));
    ClassApply::Recompute nothing;
    ClassApply::LevelUp(record, nothing);

    const bool raised = record.Text(level) == QStringLiteral("6");
    FUZZ_CHECK(raised || record.Text(level) == QStringLiteral("5"));
    FUZZ_CHECK(record.RowCount(classes) == 2);
    FUZZ_CHECK(record.Cell(classes, 0, 1) == QStringLiteral("3"));
    FUZZ_CHECK(record.Cell(classes, 1, 1) == (raised ? QStringLiteral("3") : QStringLiteral("2")));
    FUZZ_CHECK(record.SelectedRow(classes) == 1);
    return 0;
}
