// Speed of the stat block: one block of a level-20 multi-class sheet (fighter 10 / wizard 10, three
// weapons, a full skill list, feats, equipment and a wizard's spells) in each style, next to
// reading the sheet's controls that the block uses through the same record (the baseline); and
// "Stat Block for all Open Characters" through the window over 10 and 50 such sheets, which should
// grow with the number of sheets and no faster.
//
// Then a sheet whose feats and notes each hold one word of 64 KB to 4 MB (a saved character may
// carry such a field): "Stat Block for this Character" in the "Magazine" and "QZ Standard" styles
// and printing the block to a PDF, next to the same sheet without the long words (argument 0).
#include "platform/Figures.h"
#include "shell/App.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/PrintSurface.h"
#include "shell/AppShell.h"
#include "shell/CharacterWindow.h"
#include "shell/WindowFactory.h"
#include "sheet/layout/CharacterW.h"
#include "statblock/HitDice.h"
#include "statblock/SBWindow.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockStyles.h"

#include <QApplication>
#include <QComboBox>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Fields of several lines separate them with kCR. Nothing follows the last line, and an empty list
// gives an empty string.
QString Lines(const QStringList& lines)
{
    return lines.join(kCR);
}

// The caller owns the sheet; the benchmarks put it in a unique_ptr. Only the name depends on n (0
// gives "Hero 0"), so the blocks of several such sheets cost nearly the same and a benchmark over
// N of them measures N, not different contents.
CharacterW* Level20Sheet(int n)
{
    auto* sheet = new CharacterW();
    ControlRecord& r = sheet->Record();
    r.SetText(u"NameEdit"_s, u"Hero "_s + QString::number(n));
    r.SetText(u"GenderEdit"_s, u"Female"_s);
    r.SetText(u"RaceEdit"_s, u"Elf"_s);
    r.SetText(u"RaceTypeEdit"_s, u"Humanoid"_s);
    r.SetText(u"SizeEdit"_s, u"Medium"_s);
    r.AddRow(u"ClassListBox"_s, {u"Fighter"_s, u"10"_s});
    r.AddRow(u"ClassListBox"_s, {u"Wizard"_s, u"10"_s});
    // The two arrays go together by index: STRbaseEdit gets 18, DEXbaseEdit 16, and so on to
    // CHAbaseEdit with 10. An entry added to one needs its partner in the other and a new loop
    // bound.
    const char* bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
    const char* scores[] = {"18", "16", "14", "18", "12", "10"};
    for (int i = 0; i < 6; ++i)
        r.SetText(QString::fromLatin1(bases[i]), QString::fromLatin1(scores[i]));
    r.SetText(u"BaseAttackBonusEdit"_s, u"15"_s);
    r.SetText(u"HitPointsTotalEdit"_s, u"142"_s);
    r.SetText(u"ChallengeRatingEdit"_s, u"20"_s);
    r.SetText(u"AlignmentEdit"_s, u"Chaotic Good"_s);
    r.SetText(u"FaceReachEdit"_s, u"5 ft./5 ft."_s);
    const char* weapons[] = {"Longsword", "Dagger", "Composite longbow"};
    // Weapon fields are numbered from 1 and the array from 0, hence i - 1. The dagger is weapon 2
    // and gets 1d4, the longsword and the bow get 1d8.
    for (int i = 1; i <= 3; ++i) {
        r.SetText(u"WeaponNameEdit"_s, QString::fromLatin1(weapons[i - 1]), i);
        r.SetText(u"WeaponDamageEdit"_s, i == 2 ? u"1d4"_s : u"1d8"_s, i);
        r.SetText(u"WeaponCriticalEdit"_s, u"19-20/x2"_s, i);
        r.SetText(u"WeaponFeatBonusEdit"_s, u"1"_s, i);
    }
    // Number 3 is the composite longbow of the loop above, so the sheet has both melee and ranged
    // attacks to write out.
    r.SetFlag(u"WeaponRangedCheckBox"_s, true, 3);
    r.SetText(u"ArmorNameEdit"_s, u"Mithral chain shirt"_s, 1);
    r.SetText(u"ArmorNameEdit"_s, u"Buckler"_s, 2);
    QStringList feats;
    for (const char* f : {"Weapon Focus (longsword)", "Weapon Specialization (longsword)", "Power Attack", "Cleave",
                          "Great Cleave", "Dodge", "Mobility", "Spring Attack", "Whirlwind Attack", "Combat Expertise",
                          "Improved Trip", "Scribe Scroll", "Craft Wondrous Item", "Empower Spell", "Quicken Spell"})
        feats << QString::fromLatin1(f);
    r.SetText(u"FeatsEdit"_s, Lines(feats));
    QStringList gear;
    for (int i = 0; i < 20; ++i)
        gear << u"Item "_s + QString::number(i);
    r.SetText(u"EquipmentEdit"_s, Lines(gear));
    r.SetText(u"SpecialAbilEdit"_s, Lines({u"Low-light vision [Race Ability]"_s, u"Immunity to sleep [Race Ability]"_s,
                                           u"Keen senses [Race Ability]"_s, u"Summon familiar"_s}));
    // Every second row, from 0, gets 10 in column 5, which is one of the skill columns
    // ReadControls reads. The skills between keep what a new sheet gives them.
    for (int row = 0; row < r.RowCount(u"SkillsListBox"_s); row += 2)
        r.SetCell(u"SkillsListBox"_s, row, 5, u"10"_s);
    // A wizard's spell group and spells of the shipped list.
    QStringList perDay{u"Wizard"_s, QString()};
    // The name, an empty cell and the ten levels 0 to 9 make 12 cells: levels 0 to 5 hold "4",
    // levels 6 to 9 hold "-". The blank rows below and the column loop in ReadControls use the
    // same width of 12.
    for (int level = 0; level <= 9; ++level)
        perDay << (level <= 5 ? QString::number(4) : u"-"_s);
    r.AddRow(u"SpellListBox"_s, perDay);
    // The filled row and these three blank ones make up the four rows of one spell group.
    for (int row = 1; row < 4; ++row)
        r.AddRow(u"SpellListBox"_s, QStringList(12, QString()));
    r.SetText(u"SpellListEdit"_s,
              Lines({u"Detect Magic. Detects spells and magic items."_s, u"Light. Object shines like a torch."_s,
                     u"Magic Missile. 1d4+1 damage."_s, u"Shield. Invisible disc gives +4 to AC."_s,
                     u"Mage Armor. Gives subject +4 armor bonus."_s, u"Invisibility. Subject is invisible."_s,
                     u"Web. Fills 20-ft.-radius spread with sticky spiderwebs."_s, u"Fireball. 1d6 damage per level."_s,
                     u"Haste. One creature/level moves faster."_s, u"Dispel Magic. Cancels magical spells."_s,
                     u"Stoneskin. Ignore 10 points of damage per attack."_s, u"Dimension Door. Teleports you short distance."_s,
                     u"Cone of Cold. 1d6/level cold damage."_s, u"Teleport. Instantly transports you."_s}));
    sheet->show();
    return sheet;
}

// Every control the styled block reads, once each: the baseline.
qsizetype ReadControls(const ControlRecord& r)
{
    // The sum of the text lengths has no use as a number; it gives each read a result that the
    // caller can keep from being optimized away. A control that the block starts to read belongs
    // in these lists too, or the baseline comes out too low.
    qsizetype n = 0;
    for (const char* c :
         {"NameEdit", "GenderEdit", "RaceEdit", "RaceTypeEdit", "SizeEdit", "HeightEdit", "CombatTrackerEdit",
          "ChallengeRatingEdit", "HitPointsTotalEdit", "InitTotalEdit", "InitDexModEdit", "InitMiscModEdit",
          "ACtotalEdit", "ACarmorBonusEdit", "ACshieldBonusEdit", "ACnaturalArEdit", "ACdexModEdit", "ACsizeModEdit",
          "ACMonkLvLEdit", "ACMonkWisEdit", "ACmiscModEdit", "BaseAttackBonusEdit", "MeleeSTRmodEdit",
          "MeleeSizeModEdit", "MeleeMiscModEdit", "MeleeTempModEdit", "RangeDexModEdit", "RangeSizeModEdit",
          "RangeMiscModEdit", "RangeTempModEdit", "FaceReachEdit", "SpecialAttackEdit", "SpecialAbilEdit",
          "AlignmentEdit", "FORTtotalEdit", "REFtotalEdit", "WILLtotalEdit", "STRengthEdit", "DEXerityEdit",
          "CONstitutionEdit", "INTelligenceEdit", "WISdomEdit", "CHArismaEdit", "CONmodEdit", "FeatsEdit",
          "EquipmentEdit", "SpellListEdit", "PsionicPointsTotalEdit"})
        n += r.Text(QString::fromLatin1(c)).size();
    // These fields exist once per weapon or armour, numbered 1 to 3 as Level20Sheet fills them.
    // The flag adds 0 or 1 to the sum.
    for (int i = 1; i <= 3; ++i) {
        for (const char* c : {"WeaponNameEdit", "WeaponFeatBonusEdit", "WeaponDamageEdit", "WeaponDamageBonusEdit",
                              "WeaponCriticalEdit", "WeaponSpecialPropertiesEdit", "ArmorNameEdit"})
            n += r.Text(QString::fromLatin1(c), i).size();
        n += r.Flag(u"WeaponRangedCheckBox"_s, i);
    }
    for (int row = 0; row < r.RowCount(u"ClassListBox"_s); ++row)
        n += r.Cell(u"ClassListBox"_s, row, 0).size() + r.Cell(u"ClassListBox"_s, row, 1).size();
    for (int row = 0; row < r.RowCount(u"MovementModeList"_s); ++row)
        n += r.Cell(u"MovementModeList"_s, row, 0).size() + r.Cell(u"MovementModeList"_s, row, 1).size();
    // RowCount is asked again on each pass, so its cost is part of the baseline, along with three
    // cells per skill.
    for (int row = 0; row < r.RowCount(u"SkillsListBox"_s); ++row)
        for (int column : {1, 3, 5})
            n += r.Cell(u"SkillsListBox"_s, row, column).size();
    for (int row = 0; row < r.RowCount(u"SpellListBox"_s); ++row)
        for (int column = 0; column < 12; ++column)
            n += r.Cell(u"SpellListBox"_s, row, column).size();
    return n;
}

// What GenerateStyledBlock needs besides the record and the style, kept together so that it can be
// filled once and shared.
struct Lookups {
    HitDieTable hitDice;
    SpellLists spells;
};

// The tables are filled on the first call only, from the record given then; later calls return the
// same object and ignore r. That suits callers that all pass a Level20Sheet, but a sheet needing
// other tables would not get them. Callers call this before their timed loop, so the filling is
// not measured.
Lookups& Loaded(const ControlRecord& r)
{
    static Lookups lookups = [&] {
        Lookups l;
        l.hitDice.PopulateHDList(r);
        l.spells.PopulateSpellLists();
        l.spells.PopulateDomainSpellsLists();
        return l;
    }();
    return lookups;
}

// The sheet is made once, before the loop, so an iteration is the reads alone. DoNotOptimize keeps
// the compiler from dropping them.
void BM_ReadControlsBaseline(benchmark::State& state)
{
    std::unique_ptr<CharacterW> sheet(Level20Sheet(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadControls(sheet->Record()));
}
BENCHMARK(BM_ReadControlsBaseline)->Unit(benchmark::kMicrosecond);

// Sheet and tables are ready before the loop. Each iteration writes into a new StyledText, so
// blocks do not pile up in it, and the cost of growing the text from empty is counted.
void Block(benchmark::State& state, StatBlock::StyleWord style)
{
    std::unique_ptr<CharacterW> sheet(Level20Sheet(0));
    Lookups& l = Loaded(sheet->Record());
    for (auto _ : state) {
        StyledText out;
        StatBlock::GenerateStyledBlock(sheet->Record(), style, l.hitDice, l.spells, out);
        benchmark::DoNotOptimize(out);
    }
}
void BM_MagazineBlock(benchmark::State& state) { Block(state, StatBlock::StyleWord::Magazine); }
void BM_UndeadBlock(benchmark::State& state) { Block(state, StatBlock::StyleWord::UndeadMage); }
BENCHMARK(BM_MagazineBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndeadBlock)->Unit(benchmark::kMicrosecond);

// "Stat Block for all Open Characters" over N sheets, through the window (the blocks shown in its
// field); each iteration starts from a new, empty window.
void BM_AllOpenCharacters(benchmark::State& state)
{
    // The unique_ptrs own the sheets and `open` holds plain pointers in the same order. They stay
    // valid when the vector grows, since only the unique_ptrs move. The sheets live until the
    // function returns, after the last window has been closed.
    std::vector<std::unique_ptr<CharacterW>> sheets;
    QList<CharacterWindow*> open;
    for (int i = 0; i < state.range(0); ++i) {
        sheets.emplace_back(Level20Sheet(i));
        open << sheets.back().get();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = WindowFactory::Get<SBWindow>();
        window->show();
        state.ResumeTiming();
        // This call alone is timed: making, showing and closing the window are not, nor is event
        // handling afterwards, unlike in LongWordBlock.
        window->MakeStatBlocks(true, open);
        state.PauseTiming();
        window->Closing = true;
        window->close();
        // No event loop runs between iterations, so deletes left over from the close are sent by
        // hand; otherwise they would wait while further windows are made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
// From 10 to 50 sheets the time should grow about fivefold; clearly more means that the cost per
// sheet rises with their number.
BENCHMARK(BM_AllOpenCharacters)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// Bare Qt doing the same showing: the runs of N blocks, made beforehand, inserted into a styled
// field one block per edit.
void BM_BareQtShowsTheRuns(benchmark::State& state)
{
    // One block is made and inserted N times. The sheets of BM_AllOpenCharacters differ only in
    // name, so this is nearly the same amount of text.
    std::unique_ptr<CharacterW> sheet(Level20Sheet(0));
    Lookups& l = Loaded(sheet->Record());
    StyledText block;
    StatBlock::GenerateStyledBlock(sheet->Record(), StatBlock::StyleWord::Magazine, l.hitDice, l.spells, block);
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<QTextEdit>();
        field->resize(612, 334);
        // With undo off the document keeps no record of the insertions, so that cost stays out of
        // the comparison.
        field->setUndoRedoEnabled(false);
        field->show();
        state.ResumeTiming();
        // The cursor starts at 0 in the empty document and moves behind what it inserts, so each
        // run lands after the last.
        QTextCursor end(field->document());
        for (int i = 0; i < state.range(0); ++i) {
            // The edit block joins the insertions of one stat block into one change, so the layout
            // is brought up to date once per block and not once per run.
            end.beginEditBlock();
            for (const Run& run : block.Runs()) {
                // A run has one style, so it comes out bold, italic or plain, never both. Both
                // properties are set each time, so nothing carries over from the run before.
                QTextCharFormat format;
                format.setFontWeight(run.style == RunStyle::Bold ? QFont::Bold : QFont::Normal);
                format.setFontItalic(run.style == RunStyle::Italic);
                end.insertText(CrToLf(run.text), format);
            }
            end.endEditBlock();
        }
        field->setTextCursor(end);
        state.PauseTiming();
        // `end` outlives the document it points into; Qt turns such a cursor into a null one when
        // the document goes.
        field.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtShowsTheRuns)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The level-20 sheet with one word of `size` characters in its feats and in its notes.
CharacterW* LongWordSheet(qsizetype size)
{
    CharacterW* sheet = Level20Sheet(0);
    // Size 0 leaves the level-20 sheet as it is, which is the run the others are compared with.
    if (size > 0) {
        const QString word(size, u'x');
        ControlRecord& r = sheet->Record();
        // The word becomes a line of its own after the existing feats, which are read back so as
        // not to be lost. Both fields get the full word, so argument 65536 adds twice that many
        // characters to the sheet.
        r.SetText(u"FeatsEdit"_s, r.Text(u"FeatsEdit"_s) + kCR + word);
        r.SetText(u"DescriptionEdit"_s, u"Notes: "_s + word);
    }
    return sheet;
}

// One block of the sheet in a new window, in the style at `styleIndex` of the style menu; the
// window is closed after each iteration.
void LongWordBlock(benchmark::State& state, int styleIndex)
{
    std::unique_ptr<CharacterW> sheet(LongWordSheet(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = WindowFactory::Get<SBWindow>();
        window->show();
        // The style has to be chosen before MakeStatBlocks, and is chosen while the clock is
        // stopped, so that the cost of changing it is not counted.
        Control<QComboBox>(window, u"FormatPU"_s)->setCurrentIndex(styleIndex);
        state.ResumeTiming();
        window->MakeStatBlocks(false, {sheet.get()});
        // Events are handled inside the timed part, so work that the window puts off, such as
        // repainting the long word, is counted too.
        QCoreApplication::processEvents();
        state.PauseTiming();
        window->Closing = true;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
void BM_LongWordMagazine(benchmark::State& state) { LongWordBlock(state, 0); }
// 0 and 2 are positions in the style menu, so a change in the order of its entries has to be
// followed here.
void BM_LongWordStandard(benchmark::State& state) { LongWordBlock(state, 2); }
// After the 0, the sizes run from 65536 to 4194304 characters, each four times the one before. A
// cost in proportion to the length therefore grows about fourfold per step, and a quadratic one
// about sixteenfold.
BENCHMARK(BM_LongWordMagazine)->Arg(0)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordStandard)->Arg(0)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// The "Magazine" block of that sheet printed to a PDF file (the block made beforehand).
void BM_LongWordPrint(benchmark::State& state)
{
    std::unique_ptr<CharacterW> sheet(LongWordSheet(state.range(0)));
    // One window and its block serve all iterations, so only printing is timed.
    auto* window = WindowFactory::Get<SBWindow>();
    window->show();
    window->MakeStatBlocks(false, {sheet.get()});
    QTemporaryDir folder;
    for (auto _ : state) {
        // Each iteration writes the same file name in the temporary folder. The writer, the
        // surface and the job are declared in the order in which they use one another, so they are
        // destroyed in reverse, the writer last.
        QPdfWriter pdf(folder.filePath(u"block.pdf"_s));
        pdf.setResolution(1200);
        PainterSurface surface(&pdf);
        PrintJob job(surface, 0, 0, 1);
        window->PrintSB(&job);
        // Ending the surface is inside the timed part, so the work of finishing the output counts
        // as printing.
        surface.End();
    }
    // The window is closed and its deletes sent before the function returns and the sheet it was
    // made from is destroyed.
    window->Closing = true;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_LongWordPrint)->Arg(0)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform is read when QApplication is constructed, so this has to come first. A value
    // already set wins, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    // The temporary folder keeps the user's own preferences out of the run. It is declared in main
    // so that it lasts until the benchmarks are done.
    QTemporaryDir prefs;
    Paths::SetPrefsFolder(prefs.path());
    // Without the start-up data no benchmark runs, and the exit code tells a script so.
    if (!StartupItems::ReadStartupFile())
        return 1;
    // Called for its effect only: the shell exists before the first benchmark, which would
    // otherwise bear the cost of making it.
    AppShell::Instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
