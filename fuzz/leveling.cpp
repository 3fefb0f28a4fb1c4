// Level+ on a character whose class and race files are the input: the input is split at its first
// NUL byte into a class file (before it) and a race file (after it), written into a copy of the
// shipped data folder. The character, a new sheet's record, holds a Fighter 3 and the tested class
// at level 2, which is raised as Level+ raises it (its kind line decides whether as a class level
// or a creature's hit die; a creature class whose multiplier Level+ refuses gets none). Nothing a
// file holds may hang, crash or read outside a list, and the appliers leave the level counters
// where Level+ put them.
#include "FuzzSupport.h"
#include "NewSheetRecord.h"

#include "classapply/Application.h"
#include "classapply/CreatureClassApplier.h"
#include "classapply/Leveling.h"
#include "classapply/SharedSteps.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"
#include "rulesdata/RulesFile.h"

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
    record.SetText(QStringLiteral("RaceEdit"), QStringLiteral("Tested"));
    record.SetText(QStringLiteral("INTbaseEdit"), QStringLiteral("14"));
    record.AddRow(classes, {QStringLiteral("Fighter"), QStringLiteral("3")});
    // Level+ has entered the new level.
    record.AddRow(classes, {QStringLiteral("Tested"), QStringLiteral("3")});
    record.SetText(QStringLiteral("LevelEdit"), QStringLiteral("6"));
    const QString classFilePath = data + QStringLiteral("/ClassFiles/Tested");
    const QString kind = ClassApply::ClassFileKind(classFilePath);
    ClassApply::Recompute nothing;
    try {
        if (kind == QLatin1String(RulesFile::kCreatureClassType)) {
            if (ClassApply::ValidBaseAttackMultiplier(classFilePath))
                ClassApply::LevelCRclass(record, nothing, QStringLiteral("Tested"), 3, classFilePath);
        } else if (kind == QLatin1String(RulesFile::kStandardClassType)
                   || kind == QLatin1String(RulesFile::kPrestigeClassType)) {
            ClassApply::LevelCHclass(record, nothing, QStringLiteral("Tested"), 3, classFilePath);
        }
        ClassApply::LevelRaceItems(record, nothing, QStringLiteral("Tested"), 3);
    } catch (const ExpressionError&) {
        // Level+ tells the user; what was written stays.
    }
    FUZZ_CHECK(record.Text(QStringLiteral("LevelEdit")) == QStringLiteral("6"));
    FUZZ_CHECK(record.RowCount(classes) == 2);
    FUZZ_CHECK(record.Cell(classes, 1, 1) == QStringLiteral("3"));
    return 0;
}
