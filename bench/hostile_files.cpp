// Rules, campaign and character files from elsewhere that repeat a section thousands of times,
// fed through the program's own entry points: completing a new character from its class and race
// files (App::ReadClassFile, the generators' step), Level+ on a sheet, the combat manager's "Add
// Names from... > A Campaign File..." and its list view after adding a character whose name is
// megabytes long. Each benchmark runs at several repeat counts, and at count 0: the same shipped
// file without the repeats, in the same run. The time must grow no faster than the count: 4,000
// repeats within 10 times 500.
//
// Then files far larger than any real one of their kind, against a real-sized one in the same run:
// each rules editor's Load of a 50 MB file, a print design of 2 million labels, a design label of
// 10 MB and a PCGen race line of 50 MB. A file above its kind's limit is refused before it is read,
// so it costs no more than the real one.
//
// The inputs are built from the shipped Fighter, Wizard and Human files in a temporary copy of the
// data folder; the sheets and windows are made outside the timed part.
#include "platform/Figures.h"
#include "BenchSupport.h"
#include "charfile/CharacterFile.h"
#include "classapply/Leveling.h"
#include "classapply/ReadClassFile.h"
#include "combat/window/CombatManager.h"
#include "core/InputOutput_Module.h"
#include "core/MemoryRecord.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "editors/common/RulesEditorWindow.h"
#include "pcgenimport/ImportPCGenData.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/PrintSurface.h"
#include "print/PageQueue.h"
#include "print/PrintClass.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using BenchSupport::CopyTree;
using BenchSupport::Least;

QString g_data; // the data folder of the run

// Answers every file dialog with one path and every message at once; the print dialog with a job
// on `surface` when one is set; the import's count with 1.
class FixedDialogs : public DialogService {
public:
    QString path;
    PrintSurface* surface = nullptr;
    void Message(const QString&, QWidget*) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return path; }
    QString SaveFile(const QString&, const QString&, const QString&, QWidget*) override { return QString(); }
    QString ChooseFolder(const QString&, const QString&, QWidget*, const QString&) override { return QString(); }
    QString PageSetup(const QString&, QWidget*) override { return QString(); }
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override
    {
        return surface ? std::make_unique<PrintJob>(*surface, 0, 0, 1) : nullptr;
    }
    bool OpenUrl(const QString&) override { return false; }
    void RunModal(QWidget* window, QWidget*) override
    {
        if (auto* count = qobject_cast<UserStringInputD*>(window)) {
            count->UserEdit->setText(u"1"_s);
            count->OKbutton->click();
        }
        if (window)
            window->hide();
    }
};
FixedDialogs g_dialogs;

QByteArray Shipped(const char* relativePath)
{
    return InputOutput_Module::ReadBytes(g_data + u'/' + QString::fromLatin1(relativePath),
                                         OutsideFiles::Kind::RulesData);
}

QByteArray Repeat(int count, const std::function<QByteArray(int)>& piece)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += piece(i);
    return bytes;
}

QByteArray Numbered(const char* pattern, int i)
{
    return QByteArray(pattern).replace("%d", QByteArray::number(i));
}

// A file `name` in the data folder's `folder`, written once: the shipped file alone for count 0.
QString Input(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = g_data + u'/' + folder + u'/' + name;
    if (!QFileInfo::exists(path))
        InputOutput_Module::WriteBytes(path, bytes, OutsideFiles::Kind::Output);
    return name;
}

// --- The class and race files -------------------------------------------------------------------

QString ClassNotesSections(int k)
{
    return Input(u"ClassFiles"_s, u"NotesSections%1"_s.arg(k),
                 Shipped("ClassFiles/Fighter") + Repeat(k, [](int i) { return Numbered("NotesStart\rnote %d\rNotesEnd\r", i); }));
}

QString ClassMonkWisdom(int k)
{
    return Input(u"ClassFiles"_s, u"MonkWisdom%1"_s.arg(k),
                 Shipped("ClassFiles/Fighter") + QByteArray("MonkWISmodACcheck\r").repeated(k));
}

QString ClassAdjustmentSections(int k)
{
    return Input(u"ClassFiles"_s, u"AdjustmentSections%1"_s.arg(k),
                 Shipped("ClassFiles/Wizard")
                     + QByteArray("SpellLevelAdjustmentListStart\rSpellLevelAdjustmentListEnd\r").repeated(k));
}

QString ClassAdjustmentLists(int k)
{
    QByteArray bytes = Shipped("ClassFiles/Wizard");
    if (k > 0)
        bytes += "SLAclassListStart\r" + QByteArray("Hostile\r").repeated(k) + "SLAclassListEnd\r"
               + "SpellLevelAdjustmentListStart\r" + QByteArray("1;0\r").repeated(k) + "SpellLevelAdjustmentListEnd\r";
    return Input(u"ClassFiles"_s, u"AdjustmentLists%1"_s.arg(k), bytes);
}

QString ClassAbilityForSpells(int k)
{
    return Input(u"ClassFiles"_s, u"AbilityForSpells%1"_s.arg(k),
                 Shipped("ClassFiles/Wizard") + QByteArray("AbilityForSpellsStart\rINT\rAbilityForSpellsEnd\r").repeated(k));
}

QString RaceSpecialSections(int k)
{
    return Input(u"RaceFiles"_s, u"SpecialSections%1"_s.arg(k),
                 Shipped("RaceFiles/Human")
                     + Repeat(k, [](int i) { return Numbered("SpecialAbilitiesStart\rability %d\rSpecialAbilitiesEnd\r", i); }));
}

QString RaceWeaponProficiencies(int k)
{
    QByteArray bytes = Shipped("RaceFiles/Human");
    if (k > 0)
        bytes += "WeaponProfStart\r" + Repeat(k, [](int i) { return Numbered("Weapon number %d\r", i); }) + "WeaponProfEnd\r";
    return Input(u"RaceFiles"_s, u"WeaponProficiencies%1"_s.arg(k), bytes);
}

// A list of 1,000 powers, then `k` rows for level 1, each asking for 100 draws.
QString RaceRandomPowerRows(int k)
{
    QByteArray bytes = Shipped("RaceFiles/Human");
    if (k > 0)
        bytes += "RNDpowersListStart\r" + Repeat(1000, [](int i) { return Numbered("Power %d\r", i); })
               + "RNDpowersListEnd\rRNDpowersPerLevelListStart\r" + QByteArray("1;100\r").repeated(k)
               + "RNDpowersPerLevelListEnd\r";
    return Input(u"RaceFiles"_s, u"RandomPowerRows%1"_s.arg(k), bytes);
}

// --- Creation and Level+ ------------------------------------------------------------------------

// A sheet as the character generator hands it over.
CharacterW* HandOver(const QString& className, const QString& race, int level)
{
    auto* sheet = new CharacterW();
    SetControlText(sheet, u"ClassEdit"_s, className);
    SetControlText(sheet, u"RaceEdit"_s, race);
    SetControlText(sheet, u"LevelEdit"_s, QString::number(level));
    SetControlText(sheet, u"NameEdit"_s, u"Ilsa"_s);
    const char* const bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
    const char* const scores[] = {"12", "14", "12", "16", "12", "10"};
    for (int i = 0; i < 6; ++i)
        SetControlText(sheet, QString::fromLatin1(bases[i]), QString::fromLatin1(scores[i]));
    Control<ListBox>(sheet, u"ClassListBox"_s)->AddRow({className, QString::number(level)});
    return sheet;
}

GenerationOptions Options()
{
    GenerationOptions options;
    options.randomWeapons = false;
    options.randomArmor = false;
    return options;
}

// App::ReadClassFile on a handed-over sheet of that class and race, at level 5.
void Create(benchmark::State& state, const QString& className, const QString& race)
{
    for (auto _ : state) {
        state.PauseTiming();
        CharacterW* sheet = HandOver(className, race, 5);
        QApplication::processEvents();
        state.ResumeTiming();
        const ClassFileOutcome outcome = App::ReadClassFile(sheet, Options());
        state.PauseTiming();
        if (!outcome.completed)
            state.SkipWithError("the class was not applied");
        delete sheet;
        state.ResumeTiming();
    }
}

// Level+ on a level-1 character of that class (completed outside the timed part).
void LevelPlus(benchmark::State& state, const QString& className)
{
    for (auto _ : state) {
        state.PauseTiming();
        CharacterW* sheet = HandOver(className, u"Human"_s, 1);
        App::ReadClassFile(sheet, Options());
        QApplication::processEvents();
        state.ResumeTiming();
        sheet->LevelUpButton_Action();
        state.PauseTiming();
        if (ControlText(sheet, u"LevelEdit"_s) != u"2"_s)
            state.SkipWithError("the level was not applied");
        delete sheet;
        state.ResumeTiming();
    }
}

void BM_CreateClassNotesSections(benchmark::State& state) { Create(state, ClassNotesSections(int(state.range(0))), u"Human"_s); }
void BM_CreateClassMonkWisdomLines(benchmark::State& state) { Create(state, ClassMonkWisdom(int(state.range(0))), u"Human"_s); }
void BM_CreateRaceSpecialSections(benchmark::State& state) { Create(state, u"Fighter"_s, RaceSpecialSections(int(state.range(0)))); }
void BM_CreateClassAdjustmentSections(benchmark::State& state) { Create(state, ClassAdjustmentSections(int(state.range(0))), u"Human"_s); }
void BM_LevelPlusClassAdjustmentSections(benchmark::State& state) { LevelPlus(state, ClassAdjustmentSections(int(state.range(0)))); }
void BM_LevelPlusClassAbilityForSpells(benchmark::State& state) { LevelPlus(state, ClassAbilityForSpells(int(state.range(0)))); }
void BM_CreateClassAdjustmentLists(benchmark::State& state) { Create(state, ClassAdjustmentLists(int(state.range(0))), u"Human"_s); }
void BM_CreateRaceWeaponProficiencies(benchmark::State& state) { Create(state, u"Fighter"_s, RaceWeaponProficiencies(int(state.range(0)))); }
void BM_CreateRaceRandomPowerRows(benchmark::State& state) { Create(state, u"Fighter"_s, RaceRandomPowerRows(int(state.range(0)))); }

#define REPEATS(bm) BENCHMARK(bm)->Arg(0)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)
#define SETTINGS Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ComputeStatistics("min", Least)->ReportAggregatesOnly(true)
REPEATS(BM_CreateClassNotesSections)->SETTINGS;
REPEATS(BM_CreateClassMonkWisdomLines)->SETTINGS;
REPEATS(BM_CreateRaceSpecialSections)->SETTINGS;
REPEATS(BM_CreateClassAdjustmentSections)->SETTINGS;
REPEATS(BM_LevelPlusClassAdjustmentSections)->SETTINGS;
REPEATS(BM_LevelPlusClassAbilityForSpells)->SETTINGS;
REPEATS(BM_CreateClassAdjustmentLists)->SETTINGS;
BENCHMARK(BM_CreateRaceWeaponProficiencies)->Arg(0)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->SETTINGS;
BENCHMARK(BM_CreateRaceRandomPowerRows)->Arg(0)->Arg(5000)->Arg(10000)->Arg(20000)->SETTINGS;

// --- The combat manager ------------------------------------------------------------------------

// A campaign file whose party has `k` rows.
QString CampaignParty(int k)
{
    const QString path = g_data + u"/UserData/Party%1"_s.arg(k);
    if (!QFileInfo::exists(path))
        InputOutput_Module::WriteBytes(path, "Version 3.0.5\r"
                                                 + Repeat(k, [](int i) { return Numbered("Hero%d\xbaPlayer\xba" "1000\xba" "10\xba" "8\xba" "0\xba\r", i); })
                                                 + "EndPlayerCharacters\rEndCampaignNotes\r", OutsideFiles::Kind::Output);
    return path;
}

// "Add Names from... > A Campaign File..." with the initiative list shown.
void BM_AddCampaignParty(benchmark::State& state)
{
    g_dialogs.path = CampaignParty(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CombatManager* w = CombatManager::Instance();
        QApplication::processEvents();
        state.ResumeTiming();
        w->AddFromInitMenu->setCurrentIndex(2);
        state.PauseTiming();
        if (w->Roster().Initiative().Count() != state.range(0))
            state.SkipWithError("the party was not added");
        w->close();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddCampaignParty)->Arg(0)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->SETTINGS;

// A character file whose name is `megabytes` long (a usual name for 0).
QString LongNamedCharacter(int megabytes)
{
    const QString path = g_data + u"/UserData/Named%1"_s.arg(megabytes);
    if (!QFileInfo::exists(path)) {
        MemoryRecord r;
        r.SetText(u"NameEdit"_s, megabytes == 0 ? u"Goblin"_s : QString(megabytes * 1024 * 1024, u'N'));
        r.SetText(u"ClassEdit"_s, u"Warrior 1"_s);
        r.SetText(u"HitPointsTotalEdit"_s, u"5"_s);
        r.SetText(u"InitTotalEdit"_s, u"+1"_s);
        InputOutput_Module::WriteBytes(path, CharacterFile::Write(r), OutsideFiles::Kind::Output);
    }
    return path;
}

// The character added to the roster with its initiative, then the list view and the initiative
// list shown.
void BM_AddLongNamedCharacter(benchmark::State& state)
{
    const QString path = LongNamedCharacter(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CombatManager* w = CombatManager::Instance();
        QApplication::processEvents();
        state.ResumeTiming();
        w->Roster().AddCharFromFile({u"Goblin"_s, u"File"_s, path});
        w->Roster().RollInitiativeForAll();
        w->TabPanel2->setCurrentIndex(int(CombatRoster::Page::List));
        QApplication::processEvents();
        state.PauseTiming();
        if (w->Roster().Count() != 1)
            state.SkipWithError("the character was not added");
        w->close();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddLongNamedCharacter)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->SETTINGS;

// --- Files far larger than any real one --------------------------------------------------------

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A file of at least `megabytes` MB at `path`: `head`, then `line` over and over, written once.
QString Grown(const QString& path, const QByteArray& head, const QByteArray& line, int megabytes)
{
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(head);
        const QByteArray block = line.repeated(std::max<qsizetype>(1, (1 << 20) / line.size()));
        for (qint64 written = head.size(); written < qint64(megabytes) << 20; written += block.size())
            f.write(block);
    }
    return path;
}

// A rules editor's Load button on the shipped file `shipped` of `folder` (0 MB), or on a copy of it
// in the user's folder grown to that many megabytes by note lines.
void EditorLoad(benchmark::State& state, const char* menuItem, const char* button, const QString& folder,
                const QString& shipped)
{
    const int megabytes = int(state.range(0));
    const QString original = g_data + u'/' + folder + u'/' + shipped;
    g_dialogs.path = megabytes == 0 ? original
                                    : Grown(g_data + u"/UserData/"_s + folder + u"/Grown%1"_s.arg(megabytes), FileBytes(original),
                                            "NotesStart\rA note line of the grown file\rNotesEnd\r", megabytes);
    AppShell::Instance();
    App::ChooseMenuItem(QString::fromLatin1(menuItem));
    QWidget* editor = App::FrontWindow();
    auto* load = Control<QPushButton>(editor, QString::fromLatin1(button));
    for (auto _ : state) {
        load->click();
        QApplication::processEvents();
    }
    if (auto* rules = dynamic_cast<RulesEditorWindow*>(editor))
        rules->DontSave = true;
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void BM_ClassEditorLoadMegabytes(benchmark::State& state)
{
    EditorLoad(state, "CustomizeClassFile", "LoadClassFileButton", u"ClassFiles"_s, u"Cleric"_s);
}
void BM_RaceEditorLoadMegabytes(benchmark::State& state)
{
    EditorLoad(state, "CustomizeRaceFile", "LoadRaceButton", u"RaceFiles"_s, u"Human"_s);
}
void BM_CreatureEditorLoadMegabytes(benchmark::State& state)
{
    EditorLoad(state, "CustomizeCreatureClassFile", "LoadButton", u"CreatureClassFiles"_s, u"Dragon"_s);
}
#define ONCE Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ComputeStatistics("min", Least)->ReportAggregatesOnly(true)
// 3 MB: the largest file below the rules files' limit, still read.
BENCHMARK(BM_ClassEditorLoadMegabytes)->Arg(0)->Arg(3)->Arg(50)->ONCE;
BENCHMARK(BM_RaceEditorLoadMegabytes)->Arg(0)->Arg(3)->Arg(50)->ONCE;
BENCHMARK(BM_CreatureEditorLoadMegabytes)->Arg(0)->Arg(3)->Arg(50)->ONCE;

// File > Print Sheet with the one page `design` queued, drawn on an image.
void PrintQueued(benchmark::State& state, const QString& design)
{
    QImage page(560, 738, QImage::Format_RGB32);
    PainterSurface surface(&page);
    g_dialogs.surface = &surface;
    PageQueue::Write({design});
    MemoryRecord sheet;
    for (auto _ : state)
        PrintClass().PrintCharacterSheet(sheet);
    g_dialogs.surface = nullptr;
}

// A design of `labels` labels (100: a real page holds about as many elements).
void BM_PrintDesignOfLabels(benchmark::State& state)
{
    const int labels = int(state.range(0));
    const QString name = u"Labels%1"_s.arg(labels);
    const QString path = PageQueue::TemplateFolder() + u'/' + name;
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("Oakenmirror Print Design Template File\rVersion: 1.0\r\r0\r0\r0\r" + QByteArray::number(labels) + '\r');
        for (int i = 0; i < labels; ++i)
            f.write(Numbered("20|30|Helvetica|10|0|0|0|0|10|12|100|Label %d\r", i));
        f.write("0\r0\r");
    }
    PrintQueued(state, name);
}
// 20,000 labels: a design just below the print designs' limit, still printed.
BENCHMARK(BM_PrintDesignOfLabels)->Arg(100)->Arg(20000)->Arg(2000000)->ONCE;

// A design of `lists` data lists, each the sheet's equipment (ten lines) in a box of its own.
void BM_PrintDesignOfDataLists(benchmark::State& state)
{
    const int lists = int(state.range(0));
    const QString name = u"DataLists%1"_s.arg(lists);
    const QString path = PageQueue::TemplateFolder() + u'/' + name;
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("Oakenmirror Print Design Template File\rVersion: 1.0\r\r0\r0\r0\r0\r0\r" + QByteArray::number(lists) + '\r');
        for (int i = 0; i < lists; ++i)
            f.write(Numbered("20|%d|Helvetica|8|0|0|0|100|200|Equipment|8|8\r", 30 + i % 600));
    }
    QImage page(560, 738, QImage::Format_RGB32);
    PainterSurface surface(&page);
    g_dialogs.surface = &surface;
    PageQueue::Write({name});
    MemoryRecord sheet;
    sheet.SetText(u"EquipmentEdit"_s, u"Backpack\rBedroll\rRope, 50 ft.\rTorch\rTorch\rRations\rWaterskin\rFlint\rChalk\rPouch"_s);
    for (auto _ : state)
        PrintClass().PrintCharacterSheet(sheet);
    g_dialogs.surface = nullptr;
}
// 20,000 lists: a design just below the print designs' limit, still printed.
BENCHMARK(BM_PrintDesignOfDataLists)->Arg(10)->Arg(20000)->Arg(100000)->ONCE;

// A design of one label `megabytes` MB long (0: a label of one word).
void BM_PrintDesignLabelMegabytes(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QString name = u"LongLabel%1"_s.arg(megabytes);
    const QString path = PageQueue::TemplateFolder() + u'/' + name;
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("Oakenmirror Print Design Template File\rVersion: 1.0\r\r0\r0\r0\r1\r20|30|Helvetica|10|0|0|0|0|10|12|100|");
        f.write(megabytes == 0 ? QByteArray("Word") : QByteArray("word ").repeated((qsizetype(megabytes) << 20) / 5));
        f.write("\r0\r0\r");
    }
    PrintQueued(state, name);
}
BENCHMARK(BM_PrintDesignLabelMegabytes)->Arg(0)->Arg(10)->ONCE;

// File > Import Data on a PCGen race file whose one race line is `megabytes` MB long (0: a real
// race line), one race asked for.
void BM_ImportPCGenLineMegabytes(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QByteArray race = "Dwarf\tSIZE:M\tMOVE:Walk,20\tVISION:Darkvision (60')\tBONUS:STAT|CON|2\tBONUS:STAT|CHA|-2";
    const QString path = g_data + u"/UserData/Races%1.lst"_s.arg(megabytes);
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(race);
        if (megabytes > 0)
            f.write(QByteArray("\tLANGBONUS:Giant,Gnome,Goblin,Orc,Terran").repeated((qsizetype(megabytes) << 20) / 40));
        f.write("\n");
    }
    g_dialogs.path = path;
    for (auto _ : state) {
        ImportPCGenData().StartImport();
        state.PauseTiming();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (CharacterW* sheet = CharacterW::FromWindow(w)) {
                sheet->CcloseWin = u"Close"_s;
                sheet->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
// 15 MB: a line just below the PCGen files' limit, still imported.
BENCHMARK(BM_ImportPCGenLineMegabytes)->Arg(0)->Arg(15)->Arg(50)->ONCE;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    const QString shipped = Paths::DataFolder();
    QTemporaryDir appFolder;
    QTemporaryDir prefs;
    g_data = appFolder.path() + u"/OakenmirrorData"_s;
    CopyTree(shipped, g_data);
    Paths::SetAppFolder(appFolder.path());
    Paths::SetPrefsFolder(prefs.path());
    if (!StartupItems::ReadStartupFile())
        return 1;
    DialogService::Install(&g_dialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
