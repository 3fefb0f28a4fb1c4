// The print run on the recording surface: the page queue, the print dialog's range and copies, the
// pages' designs, the status window, and what stops a run.
#include "PrintFixture.h"

#include "core/EasyPrefs.h"
#include "print/PrintingStatusW.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <stdexcept>

namespace {

// A sheet that, whenever its name is read, notes what the status window shows.
class StatusProbe : public MemoryRecord {
public:
    QString Text(const QString& control, int index = -1) const override
    {
        if (control == QLatin1String("NameEdit")) {
            const PrintingStatusW* w = WindowFactory::Existing<PrintingStatusW>();
            seen << (w && w->isVisible() ? w->StatusText->text() : QStringLiteral("(no status window)"));
        }
        return MemoryRecord::Text(control, index);
    }
    mutable QStringList seen;
};

// A sheet whose values cannot be read at all.
class BrokenSheet : public MemoryRecord {
public:
    QString Text(const QString&, int = -1) const override { throw std::runtime_error("sheet gone"); }
};

bool StatusWindowOpen()
{
    const PrintingStatusW* w = WindowFactory::Existing<PrintingStatusW>();
    return w && w->isVisible();
}

class PrintRunTest : public PrintTest {
protected:
    void ThreePages()
    {
        WriteDesign("Page One", LabelDesign("one"));
        WriteDesign("Page Two", LabelDesign("two"));
        WriteDesign("Page Three", LabelDesign("three"));
        Queue({"Page One", "Page Two", "Page Three"});
    }
};

// The ways a user stops a run from its status window.
enum class Stop { Cancel, Escape, Close };

// Records a run and, as page `at` begins, stops it the way `how` says, noting what the status
// window showed then (the page before takes a tenth of a second, so the window has shown the
// page under way: it repaints only every few hundredths of a second).
class StoppingSurface : public RecordingSurface {
public:
    StoppingSurface(int at, Stop how) : RecordingSurface({{560, 738, 72, 72}, 5}), m_at(at), m_how(how) {}
    void NewPage() override
    {
        RecordingSurface::NewPage();
        if (Pages() == m_at - 1)
            QThread::msleep(100);
        if (Pages() != m_at)
            return;
        PrintingStatusW* w = WindowFactory::Existing<PrintingStatusW>();
        ASSERT_TRUE(w && w->isVisible());
        progressShown = !w->PrintProgress->isHidden() && !w->CancelButton->isHidden();
        status = w->StatusText->text();
        if (!progressShown)
            return; // nothing to stop it with
        switch (m_how) {
        case Stop::Cancel: QTest::mouseClick(w->CancelButton, Qt::LeftButton); break;
        case Stop::Escape: QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); break;
        case Stop::Close: w->close(); break;
        }
    }
    bool progressShown = false;
    QString status;

private:
    int m_at;
    Stop m_how;
};

const char* kNoTemplate =
    "A Print Template file is not specified in the Preferences, please choose a Print Template file to print.";

} // namespace

TEST_F(PrintRunTest, AnEmptyQueueBeepsAndSaysSoWithoutAPrintDialog)
{
    dialogs->AnswerMessage(kNoTemplate);
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(dialogs->printSettings.isEmpty());
    EXPECT_FALSE(StatusWindowOpen());
    // Also with a queue file that names nothing, and after the missing-folder message.
    Queue({});
    QDir(PageQueue::GraphicsFolder()).removeRecursively();
    dialogs->AnswerMessage();
    dialogs->AnswerMessage(kNoTemplate);
    PrintClass again;
    again.PrintCharacterSheet(sheet);
    EXPECT_TRUE(dialogs->messages[1].startsWith("The folder "));
    EXPECT_EQ(dialogs->beeps, 2);
}

TEST_F(PrintRunTest, ACancelledPrintDialogPrintsAndShowsNothing)
{
    ThreePages();
    EasyPrefs::SetPrefString("PrinterSettings", "page=2;orient=L;units=mm;margins=5,5,5,5");
    dialogs->AnswerPrintCancel();
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    EXPECT_EQ(dialogs->printSettings, QStringList("page=2;orient=L;units=mm;margins=5,5,5,5"));
    EXPECT_FALSE(StatusWindowOpen());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(PrintRunTest, ThePageRangeKeepsToTheQueuedPages)
{
    ThreePages();
    struct Case {
        int first, last;
        const char* pages;
    };
    const Case cases[] = {
        {0, 0, "one|two|three"}, {1, 9999, "one|two|three"}, {5, 2, "one|two"},
        {3, 2, "three"},          {2, 2, "two"},              {2, 3, "two|three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.last);
        RecordingSurface g;
        PrintOn(g, sheet, c.first, c.last);
        EXPECT_EQ(TextsByPage(g), c.pages);
    }
}

TEST_F(PrintRunTest, CopiesAreCollatedWithOnePageBreakBetweenPages)
{
    ThreePages();
    RecordingSurface g;
    PrintOn(g, sheet, 0, 0, 2);
    EXPECT_EQ(TextsByPage(g), "one|two|three|one|two|three");
    EXPECT_EQ(g.Pages(), 6);
    RecordingSurface none;
    PrintOn(none, sheet, 0, 0, 0);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_FALSE(StatusWindowOpen());
}

TEST_F(PrintRunTest, APageThatFailsToLoadPrintsBlankNeverThePageBefore)
{
    WriteDesign("Page One", LabelDesign("one"));
    WriteDesign("Old Version", QStringList{"Oakenmirror Print Design Template File", "Version: 2.0", "", "0", "0",
                                           "0", "1", "1|2|F|3|0|0|0|0|0|0|0|stale", "0", "0"});
    Queue({"Page One", "Gone", "Old Version", "", "Page One"});
    RecordingSurface g;
    dialogs->AnswerPrint(g);
    dialogs->AnswerMessage("Open Print Template File Failed - I do not recognize the file format");
    dialogs->AnswerMessage("Open Print Design File Failed");
    dialogs->AnswerMessage("Open Print Template File Failed - I do not recognize the file format");
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    EXPECT_EQ(TextsByPage(g), "one||||one");
}

TEST_F(PrintRunTest, APageNameIsNeverJoinedIntoAPath)
{
    // A valid design beside the template folder: a queued "../Outside" must not reach it.
    TestEnv::WriteFile(PageQueue::TemplateFolder() + "/../Outside", PrintDesignFile::Format(LabelDesign("outside")));
    Queue({"../Outside", "Sub:Name"});
    RecordingSurface g;
    dialogs->AnswerPrint(g);
    dialogs->AnswerMessage("Open Print Template File Failed - I do not recognize the file format");
    dialogs->AnswerMessage("Open Print Template File Failed - I do not recognize the file format");
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    EXPECT_EQ(TextsByPage(g), "|");
}

TEST_F(PrintRunTest, TheStatusWindowNamesEachPageAndClosesAtTheEnd)
{
    PrintDesign d = LabelDesign("x");
    DATAS name;
    name.Text = "Name";
    d.Datas << name;
    WriteDesign("Print Design 1st Page", d);
    WriteDesign("Print Design Second Page", d);
    Queue({"Print Design 1st Page", "Print Design Second Page"});
    StatusProbe probe;
    RecordingSurface g;
    PrintOn(g, probe);
    EXPECT_EQ(probe.seen, QStringList({"Printing page: Print Design 1st Page", "Printing page: Print Design Second Page"}));
    EXPECT_FALSE(StatusWindowOpen());
}

// A status window minimized before its progress shows comes back in front with it: the progress
// and its Cancel are for the user to see.
TEST_F(PrintRunTest, AMinimizedStatusWindowComesBackWithItsProgress)
{
    class MinimizingSurface : public RecordingSurface {
    public:
        void NewPage() override
        {
            RecordingSurface::NewPage();
            PrintingStatusW* w = WindowFactory::Existing<PrintingStatusW>();
            ASSERT_TRUE(w);
            if (++breaks == 1) {
                w->setWindowState(Qt::WindowMinimized); // as the window manager's key does
                QCoreApplication::processEvents();
                minimized = w->isMinimized();
                QThread::msleep(100); // the run has gone on long enough to show its progress
                return;
            }
            progressShown = !w->PrintProgress->isHidden();
            stillMinimized = w->isMinimized();
            visible = w->isVisible();
            front = App::FrontWindow() == w;
        }
        int breaks = 0;
        bool minimized = false, progressShown = false, stillMinimized = true, visible = false, front = false;
    };
    ThreePages();
    MinimizingSurface g;
    dialogs->AnswerPrint(g);
    PrintClass job;
    job.ProgressAfterMilliseconds = 50;
    job.PrintCharacterSheet(sheet);
    EXPECT_EQ(g.breaks, 2);
    EXPECT_TRUE(g.minimized);
    EXPECT_TRUE(g.progressShown);
    EXPECT_FALSE(g.stillMinimized);
    EXPECT_TRUE(g.visible);
    EXPECT_TRUE(g.front);
    EXPECT_FALSE(StatusWindowOpen());
}

TEST_F(PrintRunTest, AFailureWhileDrawingStillClosesTheStatusWindow)
{
    PrintDesign d;
    DATAS name;
    name.Text = "Name";
    d.Datas << name;
    WriteDesign("Page", d);
    Queue({"Page"});
    BrokenSheet broken;
    RecordingSurface g;
    dialogs->AnswerPrint(g);
    PrintClass job;
    EXPECT_THROW(job.PrintCharacterSheet(broken), std::runtime_error);
    EXPECT_FALSE(StatusWindowOpen());
}

TEST_F(PrintRunTest, TheBackgroundLiesUnderEverythingAndOnlyOnItsPage)
{
    WritePicture("Parchment.png", 56, 73, QColor(250, 240, 200));
    WritePicture("Crest.png", 10, 10, Qt::blue);
    PrintDesign first = LabelDesign("one");
    first.Background = "Parchment.png";
    first.Picts << PICTS{5, 5, "Crest.png", 10, 10, false};
    WriteDesign("First", first);
    WriteDesign("Second", LabelDesign("two")); // no background line
    Queue({"First", "Second"});
    RecordingSurface g({{2240, 2952, 288, 288}, 0}); // scale 4
    PrintOn(g, sheet);
    const QStringList lines = g.Lines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "picture 56x73 whole -> 0,0 224x292");
    EXPECT_EQ(lines[1], "picture 10x10 0,0 10x10 -> 20,20 40x40");
    EXPECT_TRUE(lines[2].startsWith("text 200,240 \"one\""));
    EXPECT_EQ(lines[3], "page");
    EXPECT_TRUE(lines[4].startsWith("text 200,240 \"two\""));
    EXPECT_EQ(lines.size(), 5);
}

TEST_F(PrintRunTest, StoppingALongRunKeepsThePagesPrintedAndEndsCleanly)
{
    // One queued page whose spell list box holds 4 lines: 40 spells go on over 12 overflow pages.
    PrintDesign d = LabelDesign("spells");
    RECTS frame;
    frame.Width = frame.Height = 10;
    frame.FillColor = kNoFillColor;
    d.Rects << frame;
    DATALISTS box;
    box.Y = 100;
    box.Width = 500;
    box.Height = 40;
    box.Type = "Spell List";
    box.Size = 10;
    box.LineSpacing = 10;
    d.DataLists << box;
    WriteDesign("Spells", d);
    Queue({"Spells"});
    QStringList spells;
    for (int i = 1; i <= 40; ++i)
        spells << QStringLiteral("spell %1").arg(i);
    sheet.SetText("SpellListEdit", spells.join(QChar(13)));

    // The whole run, two copies: what a stopped run must have begun with.
    RecordingSurface whole({{560, 738, 72, 72}, 5});
    PrintOn(whole, sheet, 0, 0, 2);
    const QStringList all = TextsByPage(whole).split(u'|');
    ASSERT_EQ(all.size(), 26);

    const Stop ways[] = {Stop::Cancel, Stop::Escape, Stop::Close};
    for (Stop how : ways) {
        SCOPED_TRACE(int(how));
        StoppingSurface g(5, how);
        dialogs->AnswerPrint(g, 0, 0, 2);
        PrintClass job;
        job.ProgressAfterMilliseconds = 0; // the progress shows at once
        job.PrintCharacterSheet(sheet);
        EXPECT_TRUE(g.progressShown);
        EXPECT_EQ(g.status, "Printing the spell list: line 13 of 40 (copy 1 of 2)");
        // The page under way when the user stopped is printed whole; no page follows it, not even
        // a page break.
        EXPECT_EQ(TextsByPage(g).toStdString(), all.mid(0, 5).join(u'|').toStdString());
        EXPECT_NE(g.calls.back().kind, RecordingSurface::Kind::NewPage);
        EXPECT_FALSE(StatusWindowOpen());
        EXPECT_TRUE(dialogs->messages.isEmpty());
    }

    // A run quicker than the default second shows no progress and prints every page.
    StoppingSurface quick(5, Stop::Cancel);
    dialogs->AnswerPrint(quick);
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    EXPECT_FALSE(quick.progressShown);
    EXPECT_EQ(quick.status, "Printing page: Spells");
    EXPECT_EQ(quick.Pages(), 13);
}
