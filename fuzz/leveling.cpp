// Level+ on a sheet whose class and race files are the input: the input is split at its first NUL
// byte into a class file (before it) and a race file (after it), written into a copy of the shipped
// data folder. The sheet holds a Fighter 3 and the tested class at level 2, which Level+ raises
// (its kind line decides whether as a class level or a creature's hit die). Nothing a file holds
// may hang, crash or read outside a list, and the level counters must move by exactly one.
#include "FuzzSupport.h"

#include "classapply/Leveling.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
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

    auto* sheet = new CharacterW();
    SetControlText(sheet, QStringLiteral("RaceEdit"), QStringLiteral("Tested"));
    SetControlText(sheet, QStringLiteral("LevelEdit"), QStringLiteral("5"));
    SetControlText(sheet, QStringLiteral("INTbaseEdit"), QStringLiteral("14"));
    ListBox* classes = Control<ListBox>(sheet, QStringLiteral("ClassListBox"));
    classes->AddRow({QStringLiteral("Fighter"), QStringLiteral("3")});
    classes->AddRow({QStringLiteral("Tested"), QStringLiteral("2")});
    classes->SetListIndex(1);
    ClassApply::LevelUp(*sheet);
    const QString level = sheet->LevelEdit->text();
    FUZZ_CHECK(level == QStringLiteral("5") || level == QStringLiteral("6"));
    FUZZ_CHECK(classes->ListCount() == 2);
    FUZZ_CHECK(classes->Cell(1, 1) == (level == QStringLiteral("6") ? QStringLiteral("3") : QStringLiteral("2")));
    delete sheet;
    return 0;
}
