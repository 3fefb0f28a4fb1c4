// The print run on the recording surface: the page queue, the print dialog's range and copies, the
// pages' designs, the status window, and what stops a run.
#include "PrintFixture.h"

#include "core/EasyPrefs.h"
#include "print/PrintingStatusW.h"
#include "shell/WindowFactory.h"

#include <QLabel>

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
