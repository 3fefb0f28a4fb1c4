// Class and race files applied to a new character: the input is split at its first NUL byte into a
// class file (before it) and a race file (after it), both written into a temporary data folder,
// and a new sheet's record, handed over as the character generator hands it over, is completed
// from them. The whole input is then applied once more as a class file alone, so that class files
// holding NUL bytes (those a crash can leave before the kind line) are read too. Nothing a file
// holds may hang, crash or read outside a list.
#include "NewSheetRecord.h"

#include "classapply/Application.h"
#include "classapply/ReadClassFile.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/StartupItems.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Surroundings {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QApplication* app = nullptr;
    QTemporaryDir folder;

    Surroundings()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        const QString data = folder.path() + QStringLiteral("/OakenmirrorData");
        for (const char* sub : {"/ClassFiles", "/RaceFiles", "/UserData", "/Armor", "/Equipment"})
            QDir().mkpath(data + QString::fromLatin1(sub));
        Write(data + QStringLiteral("/StartupItemsData"),
              "BaseArmorClass=10\rFortSave=CONmod\rReflexSave=DEXmod\rWillSave=WISmod\rAbilityMod=(AbilityScore-10)/2\r"
              "SkillPt1st=(Num+INTmod)*4\rSkillPt2nd=Num+INTmod\r<SizeChart>\rSmall:+1:20\rMedium:+0:30\r</SizeChart>\r");
        Write(data + QStringLiteral("/UserData/SkillsList"), "#\rX,STR,Climb\rX,DEX,Hide\rX,INT,Spellcraft\r");
        Write(data + QStringLiteral("/Armor/Shields"), "<ListHeader>\r</ListHeader>\rBuckler,1,-,-1,5%,-,5 lb.,Shield,Yes\r");
        Write(data + QStringLiteral("/Equipment/Equipment.txt"), "Rope\rTorch\r");
        Paths::SetAppFolder(folder.path());
        Paths::SetPrefsFolder(folder.path());
        StartupItems::ReadStartupFile();
        Random::Seed(1);
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Surroundings* surroundings = new Surroundings();
    const QByteArray input(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString data = surroundings->folder.path() + QStringLiteral("/OakenmirrorData");
    const auto apply = [&data](const QByteArray& classFile, const QByteArray& raceFile) {
        Surroundings::Write(data + QStringLiteral("/ClassFiles/Tested"), classFile);
        Surroundings::Write(data + QStringLiteral("/RaceFiles/Tested"), raceFile);
        static const MemoryRecord& blank = FuzzSupport::NewSheetRecord();
        MemoryRecord record = blank;
        record.SetText(QStringLiteral("ClassEdit"), QStringLiteral("Tested"));
        record.SetText(QStringLiteral("RaceEdit"), QStringLiteral("Tested"));
        record.SetText(QStringLiteral("LevelEdit"), QStringLiteral("7"));
        record.SetText(QStringLiteral("INTbaseEdit"), QStringLiteral("14"));
        record.AddRow(QStringLiteral("ClassListBox"), {QStringLiteral("Tested"), QStringLiteral("7")});
        GenerationOptions options;
        options.randomEquipment = true;
        options.startingGearWins = false;
        CharacterRecompute nothing;
        const ClassFileOutcome outcome = App::ReadClassFile(record, nothing, options);
        // A file that cannot be used is applied not at all: the hit die stays as a new sheet has it.
        const QString hitDie = QStringLiteral("HitPointsTotalEdit");
        if (outcome.noClassFile && (!outcome.kind.isEmpty() || record.Text(hitDie) != blank.Text(hitDie)))
            std::abort();
    };
    apply(split < 0 ? input : input.left(split), split < 0 ? QByteArray() : input.mid(split + 1));
    if (split >= 0)
        apply(input, QByteArray());
    return 0;
}
