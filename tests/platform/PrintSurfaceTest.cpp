/*
 * Checks drawing in three ways: by counting pixels in an image, by reading text back out of a real
 * PDF, and by comparing the list of calls a recording surface kept. The print tests first queue an
 * answer for the scripted dialog, then ask DialogService for a job and draw on that job's surface.
 * Inner blocks destroy a painter or job before its output is read, since the drawing is finished
 * only then.
 */
#include "platform/DialogService.h"
#include "platform/PageSettings.h"
#include "platform/PrintSurface.h"
#include "common/RecordingSurface.h"
#include "common/TestEnv.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <gtest/gtest.h>

namespace {

// The text poppler reads from a PDF, one entry per page.
QStringList PdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Covers a tool that cannot start, runs past 30 seconds, crashes or reports an error. The
    // empty list then fails the caller's page count.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (poppler-utils; scripts/deps.sh installs it): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. Just that one is dropped; a blank page before it still counts.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before any are counted.
    image.fill(Qt::white);
    return image;
}

// How many pixels of `image` inside `rect` have exactly the colour.
int Count(const QImage& image, const QRect& rect, QColor color)
{
    int n = 0;
    // QRect's bottom and right are the last pixels inside it, so both loops include them.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}

using PrintSurfaceTest = OakTest;

} // namespace

TEST(PainterSurface, FramesInsideTheRectangleFillsAndDrawsNothingWithoutAPen)
{
    QImage image = White(100, 100);
    {
        PainterSurface g(&image);
        g.SetColor(Qt::blue);
        g.FillRect(QRect(0, 0, 10, 10));
        g.SetColor(Qt::red);
        g.SetPenSize(3);
        g.FrameRect(QRect(20, 20, 30, 20));
        // Size 0 must mean no drawing at all, whereas a QPainter pen of width 0 still draws a line
        // one pixel wide.
        g.SetPenSize(0);
        g.SetColor(Qt::green);
        g.FrameRect(QRect(60, 60, 30, 30));
        g.DrawLine(60, 95, 95, 95);
    }
    EXPECT_EQ(Count(image, QRect(0, 0, 10, 10), Qt::blue), 100);
    // The same 100 over the whole image shows that no blue fell outside the rectangle.
    EXPECT_EQ(Count(image, QRect(0, 0, 100, 100), Qt::blue), 100);
    // A 3-unit frame of a 30 by 20 rectangle: 30*20 minus the 24*14 inside it, nothing outside.
    EXPECT_EQ(Count(image, QRect(20, 20, 30, 20), Qt::red), 30 * 20 - 24 * 14);
    EXPECT_EQ(Count(image, QRect(0, 0, 100, 100), Qt::red), 30 * 20 - 24 * 14);
    EXPECT_EQ(Count(image, QRect(23, 23, 24, 14), Qt::white), 24 * 14);
    EXPECT_EQ(Count(image, QRect(0, 0, 100, 100), Qt::green), 0);
}

TEST(PainterSurface, DrawsAPartOfAPictureStretchedIntoTheTarget)
{
    QImage picture = White(20, 10);
    picture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixelColor(x, y, Qt::red);
    QImage image = White(100, 100);
    {
        PainterSurface g(&image);
        g.DrawPicture(picture, QRect(0, 0, 40, 40), QRect(0, 0, 10, 10)); // the blue half only
        g.DrawPicture(picture, QRect(50, 50, 40, 20), QRect());            // the whole picture
    }
    // The 10 by 10 blue part fills 40 by 40, and no red may show: scaling must not sample beyond
    // the source rectangle.
    EXPECT_EQ(Count(image, QRect(0, 0, 100, 50), Qt::blue), 40 * 40);
    EXPECT_EQ(Count(image, QRect(0, 0, 100, 50), Qt::red), 0);
    // 20 columns stretched over 40 put the seam between the colours at x = 70. The areas counted,
    // 52 to 67 and 72 to 87, stay 2 pixels clear of it and of the outer edges, where smoothing
    // could blend colours.
    EXPECT_EQ(Count(image, QRect(52, 50, 16, 20), Qt::blue), 16 * 20);
    EXPECT_EQ(Count(image, QRect(72, 50, 16, 20), Qt::red), 16 * 20);
}

TEST(PainterSurface, MeasuresAndDrawsTextOnItsBaseline)
{
    QImage image = White(300, 100);
    PainterSurface g(&image);
    g.SetFont({QStringLiteral("DejaVu Sans"), 20});
    // Four narrow letters against four wide ones show that the width comes from the font, not from
    // the number of characters.
    const int narrow = g.TextWidth(QStringLiteral("iiii"));
    const int wide = g.TextWidth(QStringLiteral("WWWW"));
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    EXPECT_GT(g.Ascent(), 0);
    EXPECT_GE(g.LineSpacing(), g.Ascent());
    g.SetColor(Qt::black);
    g.DrawText(10, 50, QStringLiteral("WWWW"));
    // QFont ignores a size of 0 and keeps its old one, so the surface must handle it. Text drawn
    // at y = 90 would be counted as elsewhere.
    g.SetFont({QStringLiteral("DejaVu Sans"), 0});
    EXPECT_EQ(g.TextWidth(QStringLiteral("WWWW")), 0);
    g.DrawText(10, 90, QStringLiteral("WWWW")); // size 0: nothing
    // The surface lives until the test ends, so painting is finished explicitly before the pixels
    // are read.
    EXPECT_TRUE(g.End());
    const QColor white(Qt::white);
    int above = 0, below = 0, elsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == white)
                continue;
            // The text's box starts at x = 10, runs for the measured width plus 2 pixels to spare,
            // and covers rows 30 to 49 above the baseline. Rows 50 to 59 count as below it.
            if (x >= 10 && x < 10 + wide + 2 && y >= 50 - 20 && y < 50)
                ++above;
            else if (y >= 50 && y < 60)
                ++below;
            else
                ++elsewhere;
        }
    EXPECT_GT(above, 50);
    EXPECT_EQ(below, 0); // "W" has no descender: nothing under the baseline
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(PrintSurfaceTest, ThePrintDialogsJobPrintsPagesToAPdf)
{
    const QString pdf = appDir.filePath(QStringLiteral("out.pdf"));
    const QString landscapeA5 =
        PageSettings::ToText(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
    dialogs->AnswerPrintToPdf(pdf, 2, 3, 2);
    {
        std::unique_ptr<PrintJob> job = DialogService::Instance().Print(landscapeA5, nullptr);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->FirstPage(), 2);
        EXPECT_EQ(job->LastPage(), 3);
        EXPECT_EQ(job->Copies(), 2);
        const std::optional<PrintJob::Printer> printer = job->ChosenPrinter();
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->copies, 1); // the program repeats the pages itself
        PrintSurface& g = job->Surface();
        const PrintPage page = g.Page();
        // Wider than high, so the landscape setting passed in as text reached the printer.
        EXPECT_GT(page.width, page.height);
        EXPECT_EQ(page.dotsPerInchX, printer->resolution);
        // Font sizes are in dots here: a sixth of an inch is 12 points at any resolution, for
        // example 200 dots at 1200 per inch.
        g.SetFont({QStringLiteral("DejaVu Sans"), page.dotsPerInchY / 6, true});
        g.DrawText(page.dotsPerInchX, page.dotsPerInchY, QStringLiteral("Thorgrim Ironbeard"));
        g.SetPenSize(4);
        g.FrameRect(QRect(0, 0, page.width, page.height));
        g.NewPage();
        g.SetFont({QStringLiteral("DejaVu Sans"), page.dotsPerInchY / 6});
        g.DrawText(page.dotsPerInchX, page.dotsPerInchY, QStringLiteral("Second page"));
    }
    EXPECT_EQ(dialogs->printSettings, QStringList{landscapeA5});
    const QStringList pages = PdfPages(pdf);
    // Both pages drawn are in the file though the chosen range starts at 2, so the job itself
    // skips none. The ASSERT guards the indexing below.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Thorgrim Ironbeard"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Second")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page"))) << pages[1].toStdString();
}

TEST_F(PrintSurfaceTest, ACancelledPrintDialogGivesNoJob)
{
    dialogs->AnswerPrintCancel();
    // Cancel gives an empty pointer, so a caller must test the job before using it.
    EXPECT_FALSE(DialogService::Instance().Print(QString(), nullptr));
}

TEST_F(PrintSurfaceTest, TheRecordingSurfaceKeepsEveryCallWithItsState)
{
    RecordingSurface::Options options;
    // A fixed width per character makes the positions below independent of the installed fonts.
    options.charWidth = 7;
    RecordingSurface surface(options);
    dialogs->AnswerPrint(surface, 1, 2, 3);
    {
        std::unique_ptr<PrintJob> job = DialogService::Instance().Print(QString(), nullptr);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->FirstPage(), 1);
        EXPECT_EQ(job->LastPage(), 2);
        EXPECT_EQ(job->Copies(), 3);
        EXPECT_FALSE(job->ChosenPrinter());
        PrintSurface& g = job->Surface();
        g.SetFont({QStringLiteral("Times"), 10, true, false, true});
        g.SetColor(QColor(1, 2, 3));
        const QString name = QStringLiteral("Name:");
        g.DrawText(40, 80, name);
        g.SetFont({QStringLiteral("Times"), 10});
        // "Name:" has 5 characters of 7 units, so x is 40 + 35 + 4 = 79, as in the second line
        // expected below.
        g.DrawText(40 + g.TextWidth(name) + 4, 80, QStringLiteral("Mialee"));
        g.SetPenSize(2);
        g.FillRect(QRect(40, 40, 400, 200));
        g.FrameRect(QRect(40, 40, 400, 200));
        g.NewPage();
        g.SetColor(Qt::black);
        g.DrawLine(40, 80, 440, 80);
        g.DrawPicture(White(100, 50), QRect(40, 80, 400, 200), QRect(0, 0, 50, 25));
    }
    // Each line carries the state in force at its call. The colour holds until it is set to black,
    // and pen size 2 is still in force after NewPage.
    EXPECT_EQ(surface.Lines(), (QStringList{
                                   "text 40,80 \"Name:\" Times 10 bold underline #010203",
                                   "text 79,80 \"Mialee\" Times 10 #010203",
                                   "fill 40,40 400x200 #010203",
                                   "frame 40,40 400x200 pen 2 #010203",
                                   "page",
                                   "line 40,80 440,80 pen 2 #000000",
                                   "picture 100x50 0,0 50x25 -> 40,80 400x200",
                               }));
    // The page that is there from the start and the one NewPage added.
    EXPECT_EQ(surface.Pages(), 2);
}
