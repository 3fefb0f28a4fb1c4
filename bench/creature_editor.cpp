// What the creature class editor costs a user: opening it (Customize > Creature Class File: the
// window, its five tabs, the damage list in four lists, the skill list, the size tables, shown on
// screen), loading a shipped creature class into it, and saving it. Beside them, the same controls
// made, filled and shown by bare Qt, the least an editor of this size can take to open.
#include "platform/Figures.h"
#include "shell/App.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "editors/creatureeditor/CustomCreatureClassWindow_Tables.h"

#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/DialogService.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/SkillList.h"
#include "shell/AppShell.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

// Answers the open-file dialog with one file.
class OneFile : public QtDialogService {
public:
    // Set this before the load that asks for a file, since OpenFile hands back whatever it holds
    // at that moment.
    QString path;
    // Ignores every argument and returns at once, so a timed load contains no wait for a user.
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return path; }
};

// Both statics are set up on the first call and in this order, so the data folder exists before
// the startup file is read. Later calls only return the path, and every benchmark here shares the
// one folder until the program ends.
QString DataFolder()
{
    static const BenchSupport::PrivateData data(BenchSupport::SourceFolder() + QStringLiteral("/data/OakenmirrorData"));
    static const bool startup = StartupItems::ReadStartupFile();
    (void)startup;
    return data.DataFolder();
}

// DontSave has to be set before close(), which consults the window's closing logic. Deferred
// deletions normally wait for an event loop, and none runs here, so they are delivered by hand;
// otherwise windows deleted that way would pile up from one iteration to the next.
void Close(CustomCreatureClassWindow* w)
{
    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenCreatureEditor(benchmark::State& state)
{
    // Called for its side effects only. Doing this and creating the shell ahead of the loop keeps
    // one-time setup out of the first iteration's time.
    DataFolder();
    AppShell::Instance();
    for (auto _ : state) {
        auto* w = new CustomCreatureClassWindow();
        w->show();
        // show() leaves layout and painting to queued events; handling them here puts them inside
        // the measured time.
        QApplication::processEvents();
        state.PauseTiming();
        Close(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCreatureEditor)->Unit(benchmark::kMillisecond);

// Baseline: the editor's controls made by bare Qt at their places, its lists filled with the same
// rows, shown.
void BM_QtBareEditorOfTheSameControls(benchmark::State& state)
{
    // The table and the skill list are read before the loop, so this baseline times widgets and
    // rows but no file access.
    const QString data = DataFolder();
    const QStringList damages =
        CreatureClassFile::DamageTexts(RulesFile::ReadLines(data + QStringLiteral("/UserData/Tables/DamageList")));
    const QList<SkillRecord> skills = SkillList::ReadActive(data + QStringLiteral("/UserData/SkillsList"));
    using ControlTable::Kind;
    for (auto _ : state) {
        auto* window = new QMainWindow();
        auto* content = new QWidget(window);
        window->setCentralWidget(content);
        window->resize(704, 484);
        auto* tabs = new QTabWidget(content);
        tabs->setGeometry(15, 90, 674, 380);
        std::vector<QWidget*> pages;
        // The order matters: the control table refers to these pages by number, counting from 1.
        for (const char* caption : {"Hit Die", "Ability Adjustments", "Natural Attacks", "Skills", "Notes"}) {
            pages.push_back(new QWidget());
            tabs->addTab(pages.back(), QString::fromLatin1(caption));
        }
        for (const ControlTable::Row& row : CreatureEditorTables::Controls()) {
            // Page 0 means the control sits on the window itself, outside the tabs. Page 3, for
            // example, gives pages[2], the Natural Attacks tab. A page number above 5 would index
            // past the vector.
            QWidget* parent = row.page > 0 ? pages[std::size_t(row.page - 1)] : content;
            const QString text = QString::fromUtf8(row.text);
            QWidget* w = nullptr;
            switch (row.kind) {
            case Kind::Edit: w = new QLineEdit(text, parent); break;
            case Kind::TextArea: w = new QTextEdit(parent); break;
            case Kind::Label: w = new QLabel(text, parent); break;
            case Kind::PushButton:
            case Kind::BevelButton: w = new QPushButton(text, parent); break;
            case Kind::CheckBox: w = new QCheckBox(text, parent); break;
            case Kind::RadioButton: w = new QRadioButton(text, parent); break;
            case Kind::GroupBox: w = new QGroupBox(text, parent); break;
            case Kind::ListBox: {
                // The rows the editor's lists hold as it opens.
                auto* list = new QTreeWidget(parent);
                list->setRootIsDecorated(false);
                list->setColumnCount(4);
                // As a string_view the name is compared by its characters in the tests below, not
                // by address.
                const std::string_view name(row.name);
                // The attack column uses integer division, so level 1 gives 0, level 5 gives 3 (15
                // / 4) and level 20 gives 15. SpecialAbilityListBox matches no branch and stays
                // empty, while any list not named here gets one row per size.
                if (name == "BaseAttackListBox")
                    for (int level = 1; level <= 20; ++level)
                        new QTreeWidgetItem(list, QStringList{QString::number(level), QString::number(level * 3 / 4)});
                else if (name == "NaturalAttackList")
                    for (const QString& damage : damages)
                        new QTreeWidgetItem(list, QStringList{QString(), QString(), damage});
                else if (name == "SkillListBox")
                    for (const SkillRecord& skill : skills)
                        new QTreeWidgetItem(list, QStringList{QString(), QString(), skill.name});
                else if (name != "SpecialAbilityListBox")
                    for (const auto& size : StartupItems::ChSizeAdjustment)
                        new QTreeWidgetItem(list, QStringList{size[0], QStringLiteral("0"), QStringLiteral("0")});
                w = list;
                break;
            }
            // Kinds without a case of their own, TabPanel among them, become a plain QWidget, so
            // every row of the table costs at least one widget.
            default: w = new QWidget(parent); break;
            }
            // The tab widget already got its place above, so a TabPanel row sets no geometry.
            if (row.kind != Kind::TabPanel)
                w->setGeometry(row.left, row.top, row.width, row.height);
        }
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        // Deleting the window frees everything made in this iteration through Qt's parent links;
        // the pages were created without a parent, but addTab gave them one.
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtBareEditorOfTheSameControls)->Unit(benchmark::kMillisecond);

void BM_LoadShippedCreatureClass(benchmark::State& state)
{
    const QString data = DataFolder();
    OneFile dialogs;
    dialogs.path = data + QStringLiteral("/CreatureClassFiles/Dragon");
    // The service gets a pointer to a local object, so it must be withdrawn before this function
    // returns.
    DialogService::Install(&dialogs);
    // One window serves all iterations, so each load after the first replaces a class that is
    // already filled in.
    auto* w = new CustomCreatureClassWindow();
    for (auto _ : state)
        w->LoadCreatureClassFile();
    // The window closes while the dialog object is still installed, and only then is the pointer
    // dropped.
    Close(w);
    DialogService::Install(nullptr);
}
BENCHMARK(BM_LoadShippedCreatureClass)->Unit(benchmark::kMillisecond);

// Baseline: bare Qt reading the same file, cutting it into lines and putting each line into a row
// of a list, about as many rows as the editor's lists take.
void BM_QtBareReadIntoAList(benchmark::State& state)
{
    const QString path = DataFolder() + QStringLiteral("/CreatureClassFiles/Dragon");
    // The list is never shown, so the figure holds reading, splitting and row creation but no
    // layout or painting.
    QTreeWidget list;
    list.setColumnCount(3);
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // Lines in this file end in a carriage return alone. A trailing one yields an extra empty
        // piece, and so one more row.
        const QList<QByteArray> lines = f.readAll().split('\r');
        // Clearing is timed too: from the second iteration on it deletes the rows of the previous
        // pass.
        list.clear();
        for (const QByteArray& line : lines)
            new QTreeWidgetItem(&list, QString::fromLatin1(line).split(QLatin1Char(';')));
    }
}
BENCHMARK(BM_QtBareReadIntoAList)->Unit(benchmark::kMillisecond);

void BM_SaveCreatureClass(benchmark::State& state)
{
    const QString data = DataFolder();
    OneFile dialogs;
    dialogs.path = data + QStringLiteral("/CreatureClassFiles/Dragon");
    DialogService::Install(&dialogs);
    auto* w = new CustomCreatureClassWindow();
    w->LoadCreatureClassFile();
    // A separate name in the user's folder keeps the shipped Dragon file unchanged for the other
    // benchmarks that read it.
    const QString target = data + QStringLiteral("/UserData/CreatureClassFiles/Bench Dragon");
    for (auto _ : state) {
        // Collecting the record from the window and reading the saving throw table happen inside
        // the loop, so both count towards the cost of a save.
        const Sections::Writer file =
            CreatureClassFile::Write(w->Record(), RecordSections::ReadSavingThrowTable());
        // DoNotOptimize keeps the result in use, so the compiler cannot drop the check as dead
        // work.
        benchmark::DoNotOptimize(file.Unreadable(CreatureClassFile::Markers()));
        benchmark::DoNotOptimize(file.Save(target));
    }
    Close(w);
    DialogService::Install(nullptr);
}
BENCHMARK(BM_SaveCreatureClass)->Unit(benchmark::kMillisecond);

// Baseline: bare Qt writing the same bytes through QSaveFile (write, flush, commit).
void BM_QtBareSaveFile(benchmark::State& state)
{
    const QString data = DataFolder();
    QFile shipped(data + QStringLiteral("/CreatureClassFiles/Dragon"));
    shipped.open(QIODevice::ReadOnly);
    // Read once before the loop, so only the writing is measured.
    const QByteArray bytes = shipped.readAll();
    const QString target = data + QStringLiteral("/UserData/CreatureClassFiles/Bare Dragon");
    for (auto _ : state) {
        // QSaveFile writes to a temporary file and puts it in the target's place on commit(), so
        // each pass includes that replacement as well as the write.
        QSaveFile f(target);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.flush();
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(BM_QtBareSaveFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable while QApplication is constructed, so it must be set first. A value
    // already given in the environment wins, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before any benchmark creates a widget. It also removes Qt's own options from argv
    // before the benchmark library parses the rest.
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
