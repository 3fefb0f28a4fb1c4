// File > Import Data from the menu to the open sheets: the file and count dialogs, Cancel, the
// question before many sheets, the bound on one import's sheets, the progress and its Cancel, files
// that cannot be read or hold no races, and one small shared PCGen race file imported in full.
#include "pcgenimport/ImportTestEnv.h"

#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "core/TextUtil.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <string>

namespace {

class ImportCommandTest : public ImportTest {
protected:
    static QString Corpus(const char* file)
    {
        return TestEnv::FixturesFolder() + QStringLiteral("/pcgen-races/") + QString::fromLatin1(file);
    }

    // Scripts the count dialog: checks its prompt, types `count` and ends it with OK or Cancel.
    void AnswerCount(const QString& count, bool ok = true)
    {
        dialogs->AnswerModal([count, ok](QWidget* w) {
            auto* d = qobject_cast<UserStringInputD*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->MainCaption->text(), "How many to import?");
            EXPECT_FALSE(d->StaticText1->isVisibleTo(d));
            EXPECT_FALSE(d->StaticText2->isVisibleTo(d));
            EXPECT_TRUE(d->UserEdit->text().isEmpty());
            d->UserEdit->setText(count);
            (ok ? d->OKbutton : d->CancelButton)->click();
        });
    }

    // Scripts the question asked before many sheets open.
    void AnswerConfirm(int sheets, bool import)
    {
        dialogs->AnswerModal([sheets, import](QWidget* w) {
            auto* ask = qobject_cast<ConfirmD*>(w);
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(ask->Message->text(),
                      QStringLiteral("Import %1 races? Each one opens in its own character sheet.").arg(sheets));
            // Titled as the program's other questions, not "Untitled".
            EXPECT_EQ(ask->windowTitle(), QStringLiteral("Oakenmirror"));
            (import ? ask->OkayButton : ask->CancelButton)->click();
        });
    }

    void Import(const QString& path, const QString& count, bool ok = true)
    {
        dialogs->AnswerOpenFile(path);
        AnswerCount(count, ok);
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    }

    // The open sheets, first opened first.
    static QList<CharacterW*> Sheets()
    {
        QList<CharacterW*> sheets;
        for (QWidget* w : App::Windows())
            if (CharacterW* s = CharacterW::FromWindow(w))
                sheets.prepend(s);
        return sheets;
    }
    static QStringList Names()
    {
        QStringList names;
        for (CharacterW* s : Sheets())
            names << s->Record().Text(QStringLiteral("NameEdit"));
        return names;
    }

    QString WriteRaces(const QByteArray& bytes)
    {
        const QString path = appDir.path() + QStringLiteral("/races.lst");
        TestEnv::WriteFile(path, bytes);
        return path;
    }
};

const QByteArray kThreeRaces = "# Three races\r\nOne\tSIZE:S\r\nTwo\tSIZE:M\r\nThree\tSIZE:L\r\n";

// A file of `races` races named "Race 1" to "Race n".
QByteArray NumberedRaces(int races)
{
    QByteArray bytes = "# numbered\n";
    for (int i = 1; i <= races; ++i)
        bytes += "Race " + QByteArray::number(i) + "\tSIZE:M\n";
    return bytes;
}

TEST_F(ImportCommandTest, CancelInTheFileDialogImportsNothing)
{
    dialogs->AnswerOpenFile("");
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_TRUE(dialogs->modalTitles.isEmpty()); // no count dialog
    EXPECT_EQ(dialogs->fileCaptions, QStringList{"Import PCGen Race File"});
}

TEST_F(ImportCommandTest, TheCountPicksTheFirstRaceLines)
{
    const QString path = WriteRaces(kThreeRaces);
    struct Case {
        const char* count;
        bool ok;
        QStringList names;
    };
    const Case cases[] = {
        {"2", true, {"One", "Two"}},
        {"10", true, {"One", "Two", "Three"}},
        {"", true, {}},   // none wanted: the reading stops after the comment line
        {"2", false, {}}, // Cancel imports nothing, whatever was typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.ok ? " OK" : " Cancel"));
        Import(path, QString::fromLatin1(c.count), c.ok);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(dialogs->Pending(), 0);
        CloseAllWindowsUnasked();
    }
}

// A race's Alertness adds 2 to the Misc mod of Listen and Spot; once the import is over, each
// total is its row's sum, on every sheet of the import.
TEST_F(ImportCommandTest, AlertnessIsInTheTotalsOfListenAndSpot)
{
    Import(WriteRaces("# watchful\nOwlkin\tSIZE:M\tFEAT:Alertness\nHawkin\tSIZE:S\tFEAT:Alertness\n"), "2");
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 2);
    for (CharacterW* sheet : sheets) {
        for (const QString skill : {QStringLiteral("Listen"), QStringLiteral("Spot")}) {
            SCOPED_TRACE(skill.toStdString());
            EXPECT_EQ(SkillCell(sheet, skill, 6), QStringLiteral("2"));
            EXPECT_EQ(Val(SkillCell(sheet, skill, 3)),
                      Val(SkillCell(sheet, skill, 4)) + Val(SkillCell(sheet, skill, 5)) + 2);
        }
    }
}

TEST_F(ImportCommandTest, EachSheetIsShownWithItsWindowMenuEntry)
{
    Import(WriteRaces("One\nTwo\nOne\n"), "3");
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 3);
    for (CharacterW* s : sheets)
        EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(App::FrontWindow(), sheets.last());
    // Each sheet has its own entry, also two of one race's name.
    EXPECT_EQ(EntryTexts(), (QStringList{"Character Record:One", "Character Record:Two", "Character Record:One"}));
    for (CharacterW* s : sheets)
        EXPECT_GE(App::WindowEntry(s), 0);
}

TEST_F(ImportCommandTest, AnImportActivatesOnlyItsLastSheet)
{
    // How each sheet was shown: without asking to be activated (a window manager activates a new
    // window otherwise), and only once the sheets before it were on screen.
    class Watch : public QObject {
    public:
        QStringList shown, activated, faults;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            CharacterW* sheet = CharacterW::FromWindow(watched);
            if (!sheet || (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate))
                return false;
            const QString name = sheet->Record().Text(QStringLiteral("NameEdit"));
            if (event->type() == QEvent::Show) {
                if (!sheet->testAttribute(Qt::WA_ShowWithoutActivating))
                    faults << name + QStringLiteral(" asked to be activated");
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (CharacterW::FromWindow(w) && w != sheet && w->isVisible() && !w->windowHandle()->isExposed())
                        faults << w->windowTitle() + QStringLiteral(" not on screen before ") + name;
                shown << name;
            } else if (event->type() == QEvent::WindowActivate) {
                activated << name;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    const int before = AppShell::Instance().Activations();
    Import(WriteRaces(NumberedRaces(8)), "8");
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);

    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 8);
    EXPECT_EQ(watch.shown.size(), 8);
    EXPECT_TRUE(watch.faults.isEmpty()) << watch.faults.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(AppShell::Instance().Activations() - before, 1);
    EXPECT_EQ(App::FrontWindow(), sheets.last());
    EXPECT_EQ(QApplication::activeWindow(), sheets.last());
    // (Qt's offscreen platform activates every window shown, whatever it asks; a window manager
    // leaves one shown without activation alone.)
    EXPECT_EQ(watch.activated.value(watch.activated.size() - 1), QStringLiteral("Race 8"));
}

TEST_F(ImportCommandTest, ManySheetsOpenOnlyWhenConfirmed)
{
    QByteArray many;
    for (int i = 1; i <= 51; ++i)
        many += "Race " + QByteArray::number(i) + "\n";
    const QString path = WriteRaces(many);

    Import(path, "50"); // 50 is not many
    EXPECT_EQ(Sheets().size(), 50);
    CloseAllWindowsUnasked();

    dialogs->AnswerOpenFile(path);
    AnswerCount("1000");
    AnswerConfirm(51, false);
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());

    dialogs->AnswerOpenFile(path);
    AnswerCount("1000");
    AnswerConfirm(51, true);
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_EQ(Sheets().size(), 51);
    EXPECT_EQ(dialogs->Pending(), 0);
}

TEST_F(ImportCommandTest, AFileThatCannotBeReadIsReported)
{
    dialogs->AnswerOpenFile(appDir.path() + QStringLiteral("/missing.lst"));
    dialogs->AnswerMessage(QStringLiteral("The file \"missing.lst\" was not read: there is no such file."));
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_TRUE(dialogs->modalTitles.isEmpty());
}

TEST_F(ImportCommandTest, AFileWithoutRacesIsReportedBeforeTheCount)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* name;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"an empty file", ""s, "races.lst"},
        {"comments only", "# one\n# two\r\n"s, "races.lst"},
        {"changes of races defined elsewhere", "Elf.MOD\tSIZE:S\nOrc.FORGET\n"s, "races.lst"},
        {"blank lines and NULs", "\n \t\n\0\0\0\0\n"s, "races.lst"},
        {"a control character in the file's name", "# none\n"s, "rac\x01" "es.lst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = appDir.path() + QLatin1Char('/') + QString::fromLatin1(c.name);
        TestEnv::WriteFile(path, QByteArray::fromStdString(c.bytes));
        dialogs->AnswerOpenFile(path);
        dialogs->AnswerMessage(QStringLiteral("No races were found in \"races.lst\"."));
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
        EXPECT_TRUE(Sheets().isEmpty());
        EXPECT_TRUE(dialogs->modalTitles.isEmpty()); // no count asked for
        EXPECT_EQ(dialogs->Pending(), 0);
    }
}

TEST_F(ImportCommandTest, NamesAndTitlesCarryNoControlCharacters)
{
    using namespace std::string_literals;
    Import(WriteRaces(QByteArray::fromStdString("\0\0\0\nGn\0oll\x1B\tSIZE:M\n"s)), "5");
    const QList<CharacterW*> sheets = Sheets();
    ASSERT_EQ(sheets.size(), 1); // the line of NULs is no race
    EXPECT_EQ(Text(sheets[0], "NameEdit"), "Gnoll");
    EXPECT_EQ(Text(sheets[0], "RaceEdit"), "Gnoll");
    EXPECT_EQ(sheets[0]->windowTitle(), "Character Record:Gnoll");
    EXPECT_EQ(EntryTexts(), QStringList{"Character Record:Gnoll"});
}

TEST_F(ImportCommandTest, MoreThanAFewSheetsShowTheirProgress)
{
    const int few = ImportPCGenData::kFewSheets;
    const QString path = WriteRaces(NumberedRaces(few + 2) + QByteArray(100, 'x') + "\tSIZE:L\n");

    Import(path, QString::number(few));
    EXPECT_EQ(Sheets().size(), few);
    EXPECT_TRUE(dialogs->progressTitles.isEmpty()); // a few sheets are made at once
    CloseAllWindowsUnasked();

    Import(path, QStringLiteral("100"));
    EXPECT_EQ(Sheets().size(), few + 3);
    EXPECT_EQ(dialogs->progressTitles, QStringList{QStringLiteral("Import Data / %1").arg(few + 3)});
    ASSERT_EQ(dialogs->progressLabels.size(), few + 3);
    EXPECT_EQ(dialogs->progressLabels.front(), QStringLiteral("Importing \"Race 1\" (1 of %1)").arg(few + 3));
    // A long name is cut to fit its line.
    EXPECT_EQ(dialogs->progressLabels.back(), QStringLiteral("Importing \"%1\u2026\" (%2 of %2)")
                                                  .arg(QString(59, QLatin1Char('x')))
                                                  .arg(few + 3));
}

// Qt's own progress dialog, looked at after every step: whether it lies within the screen, and the
// label it shows.
class ShownProgress : public ScriptedDialogs {
public:
    QStringList outside; // the steps whose dialog did not fit the screen
    QStringList labels;  // the labels shown, cut as the user sees them

    std::unique_ptr<Progress> StartProgress(const QString& title, qint64 total, QWidget* parent) override
    {
        class Watched : public Progress {
        public:
            Watched(std::unique_ptr<Progress> real, ShownProgress& seen) : m_real(std::move(real)), m_seen(seen) {}
            bool Step(qint64 step, const QString& label) override
            {
                const bool go = m_real->Step(step, label);
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<QProgressDialog*>(w);
                    if (!dialog || !dialog->isVisible())
                        continue;
                    const QRect screen = dialog->screen()->availableGeometry();
                    if (!screen.contains(dialog->frameGeometry()))
                        m_seen.outside << QStringLiteral("%1 (%2 wide at %3 on a screen %4 wide)")
                                              .arg(step)
                                              .arg(dialog->frameGeometry().width())
                                              .arg(dialog->frameGeometry().x())
                                              .arg(screen.width());
                    const QLabel* shown = dialog->findChild<QLabel*>();
                    if (shown && shown->width() < shown->sizeHint().width())
                        m_seen.outside << QString::number(step) + QStringLiteral(" (label cut)");
                    m_seen.labels << (shown ? shown->text() : QString());
                }
                return go;
            }

        private:
            std::unique_ptr<Progress> m_real;
            ShownProgress& m_seen;
        };
        return std::make_unique<Watched>(DialogService::StartProgress(title, total, parent), *this);
    }
};

TEST_F(ImportCommandTest, TheProgressStaysWithinTheScreenWithALongRaceName)
{
    const int races = ImportPCGenData::kFewSheets + 1;
    const QString path = WriteRaces(NumberedRaces(races - 1) + QByteArray(10000, 'W') + "\tSIZE:M\n");
    ShownProgress shown;
    shown.AnswerOpenFile(path);
    shown.AnswerModal([races](QWidget* w) {
        auto* d = qobject_cast<UserStringInputD*>(w);
        ASSERT_NE(d, nullptr);
        d->UserEdit->setText(QString::number(races));
        d->OKbutton->click();
    });
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_EQ(Sheets().size(), races);
    EXPECT_EQ(shown.Pending(), 0);
    EXPECT_TRUE(shown.outside.isEmpty()) << shown.outside.join(QStringLiteral(", ")).toStdString();
    // A label too long for the screen keeps its start and its count.
    ASSERT_EQ(shown.labels.size(), races);
    EXPECT_TRUE(shown.labels.back().startsWith(QStringLiteral("Importing \"WWW")));
    EXPECT_TRUE(shown.labels.back().endsWith(QStringLiteral("(%1 of %1)").arg(races)));
}

TEST_F(ImportCommandTest, CancelInTheProgressKeepsTheSheetsMade)
{
    const QString path = WriteRaces(NumberedRaces(12));
    for (int cancelAfter : {0, 4, 11}) {
        SCOPED_TRACE(cancelAfter);
        dialogs->progressLabels.clear();
        dialogs->AnswerOpenFile(path);
        AnswerCount(QStringLiteral("12"));
        dialogs->CancelProgressAfter(cancelAfter);
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
        QStringList made;
        for (int i = 1; i <= cancelAfter; ++i)
            made << QStringLiteral("Race %1").arg(i);
        EXPECT_EQ(Names(), made);
        EXPECT_EQ(dialogs->progressLabels.size(), cancelAfter);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_TRUE(dialogs->messages.isEmpty());
        CloseAllWindowsUnasked();
    }
}

TEST_F(ImportCommandTest, OneImportMakesABoundedNumberOfSheets)
{
    const int most = ImportPCGenData::kMostSheets;
    const QString path = WriteRaces(NumberedRaces(most + 1));
    const QString refusal = QStringLiteral("\"races.lst\" holds %1 races, and one import makes at most %2 character "
                                           "sheets. Enter a count of %2 or less.")
                                .arg(most + 1)
                                .arg(most);
    for (const char* count : {"1000000", "2147483647", "1001"}) {
        SCOPED_TRACE(count);
        dialogs->AnswerOpenFile(path);
        AnswerCount(QString::fromLatin1(count));
        dialogs->AnswerMessage(refusal);
        App::ChooseMenuItem(QStringLiteral("AppleImportData"));
        EXPECT_TRUE(Sheets().isEmpty());
        EXPECT_EQ(dialogs->Pending(), 0);
    }
    // As many as one import makes go on to the question before many sheets.
    dialogs->AnswerOpenFile(path);
    AnswerCount(QString::number(most));
    AnswerConfirm(most, false);
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_TRUE(Sheets().isEmpty());
}

TEST_F(ImportCommandTest, ASmallSharedRaceFileImportsInFull)
{
    // The larger shared files are read and built on records in memory (RaceSheetBuilderTest); the
    // full import of the largest is a benchmark.
    dialogs->AnswerOpenFile(Corpus("srd_races__phb.lst"));
    AnswerCount(QStringLiteral("1000"));
    App::ChooseMenuItem(QStringLiteral("AppleImportData"));
    EXPECT_EQ(dialogs->Pending(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty()); // no message, no failure
    EXPECT_EQ(Names(), (QStringList{"Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling"}));
    EXPECT_EQ(dialogs->progressLabels.size(), 7);
    CharacterW* dwarf = Sheets().value(1);
    ASSERT_NE(dwarf, nullptr);
    EXPECT_EQ(Text(dwarf, "SizeEdit"), "Medium");
    EXPECT_EQ(Text(dwarf, "CONmodEdit"), "1");
    EXPECT_EQ(Text(dwarf, "HitPointsTotalEdit"), "0");
    EXPECT_EQ(Text(dwarf, "HitPointsCurrentEdit"), "0");
    EXPECT_EQ(RecordSupport::TextColour(Control<QWidget>(dwarf, "HitPointsCurrentEdit")), RecordSupport::kRed);
    EXPECT_EQ(Rows(dwarf, "MovementModeList").value(0), "Standard|20");
    EXPECT_EQ(dwarf->windowTitle(), "Character Record:Dwarf");
}

} // namespace

// The question before many sheets and the progress belong to the window the import was started
// from, though the dialog before each has just closed (no window need be active then): the question
// is modal within that window, the progress is given it as its owner.
TEST_F(ImportCommandTest, TheQuestionAndTheProgressBelongToTheWindowTheImportStartedFrom)
{
    class Owners : public ScriptedDialogs {
    public:
        QList<QWidget*> progressOwners;
        std::unique_ptr<Progress> StartProgress(const QString& title, qint64 total, QWidget* parent) override
        {
            progressOwners << parent;
            return ScriptedDialogs::StartProgress(title, total, parent);
        }
    } owners;
    AppShell::Instance().SetWindowMenuBars(true);
    QWidget* dice = NewWindow(QStringLiteral("Master Dice"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(ListKeys::Activate(dice));

    const int races = ImportPCGenData::kLargestUnconfirmedImport + 1;
    owners.AnswerOpenFile(WriteRaces(NumberedRaces(races)));
    owners.AnswerModal([](QWidget* w) {
        auto* d = qobject_cast<UserStringInputD*>(w);
        ASSERT_NE(d, nullptr);
        d->UserEdit->setText(QStringLiteral("1000"));
        d->OKbutton->click();
        // The count dialog has closed: no window is active until the window system says so.
        QApplication::setActiveWindow(nullptr);
    });
    QWidget* questionOwner = nullptr;
    owners.AnswerModal([&questionOwner](QWidget* w) {
        auto* ask = qobject_cast<ConfirmD*>(w);
        ASSERT_NE(ask, nullptr);
        questionOwner = ask->parentWidget();
        ask->OkayButton->click();
    });
    MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("AppleImportData")));
    EXPECT_EQ(owners.Pending(), 0);
    EXPECT_EQ(Sheets().size(), races);
    EXPECT_EQ(questionOwner, dice);
    EXPECT_EQ(owners.progressOwners, QList<QWidget*>{dice});
}
