// A sheet printed for real: every kind of element through Qt's PDF output, read back with poppler.
#include "PrintFixture.h"

#include "core/EasyPrefs.h"
#include "core/Exceptions.h"
#include "platform/DialogService.h"
#include "platform/PageSettings.h"
#include "platform/PrintSurface.h"
#include "print/PrintingStatusW.h"
#include "shell/WindowFactory.h"

#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <cstdlib>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>

namespace {

// Letter paper without margins: 8.5 by 11 inches, so the height decides the scale.
QString LetterWithoutMargins()
{
    return PageSettings::ToText(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// The pixel of design point (x, y) on a page rendered at `dpi`.
QPoint At(double x, double y, int dpi)
{
    const double unit = 11.0 * dpi / 738.0;
    return QPoint(int(x * unit), int(y * unit));
}

// Within a few steps of `expected` in each part (the PDF may store a picture compressed).
bool Near(QColor c, QColor expected)
{
    return std::abs(c.red() - expected.red()) <= 4 && std::abs(c.green() - expected.green()) <= 4 &&
           std::abs(c.blue() - expected.blue()) <= 4;
}

bool Dark(QColor c)
{
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

class PdfPrintTest : public PrintTest {
protected:
    // A queue of one page that prints only the character's name.
    void QueueNameOnly()
    {
        PrintDesign d;
        DATAS name;
        name.X = 20;
        name.Y = 100;
        name.Font = "DejaVu Sans";
        name.Size = 12;
        name.Text = "Name";
        d.Datas << name;
        WriteDesign("Front", d);
        Queue({"Front"});
    }
};

} // namespace

TEST_F(PdfPrintTest, EveryKindOfElementReachesThePage)
{
    WritePicture("Crest.png", 40, 40, Qt::blue);
    PrintDesign d;
    d.Picts << PICTS{300, 300, "Crest.png", 40, 40, false};
    RECTS frame;
    frame.X = 100;
    frame.Y = 100;
    frame.Height = 100;
    frame.Width = 200;
    frame.PenSize = 40; // printer dots: a frame's pen is not scaled
    frame.FillColor = kNoFillColor;
    RECTS filled;
    filled.X = 100;
    filled.Y = 250;
    filled.Height = 50;
    filled.Width = 50;
    filled.PenSize = 0;
    filled.FillColor = {255, 0, 0};
    d.Rects << frame << filled;
    LINES line;
    line.X = 100;
    line.Y = 400;
    line.ToX = 400;
    line.ToY = 400;
    line.PenSize = 3;
    d.Lines << line;
    TEXTS label;
    label.X = 100;
    label.Y = 80;
    label.Font = "DejaVu Sans";
    label.Size = 12;
    label.Style = 1;
    label.Text = "Armor Class";
    d.Labels << label;
    DATAS name;
    name.X = 100;
    name.Y = 500;
    name.Font = "DejaVu Serif";
    name.Size = 14;
    name.Text = "Name";
    DATAS total = name;
    total.Y = 520;
    total.Text = "AC Total";
    d.Datas << name << total;
    WriteDesign("Front", d);
    WriteDesign("Back", LabelDesign("Second page"));
    Queue({"Front", "Back"});
    EasyPrefs::SetPrefString("PrinterSettings", LetterWithoutMargins());
    sheet.SetText("NameEdit", "Mialee");
    sheet.SetText("ACtotalEdit", "17");

    const QString pdf = appDir.filePath("sheet.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    PrintClass job;
    job.PrintCharacterSheet(sheet);

    const QStringList pages = PdfText::Pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Armor Class"));
    EXPECT_TRUE(pages[0].contains("Mialee"));
    EXPECT_TRUE(pages[0].contains("17"));
    EXPECT_TRUE(pages[1].contains("Second page"));

    const int dpi = 144;
    const QImage page = PdfText::Render(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const QPoint leftEdge = At(100, 150, dpi) + QPoint(2, 0);
    EXPECT_TRUE(Dark(page.pixelColor(leftEdge))) << page.pixelColor(leftEdge).name().toStdString();
    EXPECT_EQ(page.pixelColor(At(200, 150, dpi)), QColor(Qt::white)); // inside the unfilled frame
    EXPECT_EQ(page.pixelColor(At(125, 275, dpi)), QColor(Qt::red));
    EXPECT_TRUE(Near(page.pixelColor(At(320, 320, dpi)), Qt::blue));
    EXPECT_TRUE(Dark(page.pixelColor(At(250, 400, dpi))));
    EXPECT_EQ(page.pixelColor(At(250, 450, dpi)), QColor(Qt::white));
}

TEST_F(PdfPrintTest, TheWholeDesignPageFitsEveryPaperWithoutMargins)
{
    // A thick frame round the whole design page and a word at each corner, inside it.
    PrintDesign d;
    RECTS frame;
    frame.Height = 738;
    frame.Width = 560;
    frame.PenSize = 40; // printer dots (1200 an inch): a line 2.4 points thick, inside the frame
    frame.FillColor = kNoFillColor;
    d.Rects << frame;
    const struct {
        const char* text;
        int x, y;
    } corners[] = {{"North", 10, 20}, {"East", 520, 20}, {"West", 10, 730}, {"South", 520, 730}};
    for (const auto& c : corners)
        d.Labels << LabelDesign(c.text, c.x, c.y).Labels;
    WriteDesign("Whole Page", d);
    Queue({"Whole Page"});

    const QPageSize::PageSizeId papers[] = {QPageSize::Letter, QPageSize::A4, QPageSize::Legal, QPageSize::A5,
                                            QPageSize::Executive};
    for (const QPageSize::PageSizeId paper : papers) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        EasyPrefs::SetPrefString("PrinterSettings", PageSettings::ToText(QPageLayout(
                                                        QPageSize(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))));
        const QString pdf = appDir.filePath("whole page.pdf");
        QFile::remove(pdf);
        dialogs->AnswerPrintToPdf(pdf);
        PrintClass job;
        job.PrintCharacterSheet(sheet);

        // Each corner's word is on the paper.
        const QSizeF size = QPageSize(paper).size(QPageSize::Point);
        const QList<PdfText::Word> words = PdfText::Words(pdf);
        for (const auto& c : corners) {
            const auto found = std::find_if(words.cbegin(), words.cend(),
                                            [&](const PdfText::Word& w) { return w.text == QLatin1String(c.text); });
            if (found == words.cend())
                ADD_FAILURE() << c.text << " is not on the paper";
            else
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(found->box)) << c.text;
        }
        // The frame's right and bottom edges are on the paper, at the largest scale that keeps both
        // there (a point a pixel at 72 dots an inch).
        const QImage page = PdfText::Render(pdf, 1, 72);
        ASSERT_FALSE(page.isNull());
        const double unit = std::min(size.width() / 560, size.height() / 738);
        const QPoint right(int(560 * unit - 1), int(369 * unit));
        const QPoint bottom(int(280 * unit), int(738 * unit - 1));
        ASSERT_TRUE(page.rect().contains(right) && page.rect().contains(bottom));
        EXPECT_TRUE(Dark(page.pixelColor(right))) << page.pixelColor(right).name().toStdString();
        EXPECT_TRUE(Dark(page.pixelColor(bottom))) << page.pixelColor(bottom).name().toStdString();
        EXPECT_EQ(page.pixelColor(right - QPoint(8, 0)), QColor(Qt::white));
        EXPECT_EQ(page.pixelColor(bottom - QPoint(0, 8)), QColor(Qt::white));
    }
}

TEST_F(PdfPrintTest, AFieldOfAMegabytePrintsWhatThePageHolds)
{
    QueueNameOnly();
    sheet.SetText("NameEdit", QString(1 << 20, u'n'));
    const QString pdf = appDir.filePath("long.pdf");
    dialogs->AnswerPrintToPdf(pdf);
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    const QStringList pages = PdfText::Pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const qsizetype printed = pages[0].count(u'n');
    EXPECT_GT(printed, 50);     // the line across the page
    EXPECT_LT(printed, 2000);   // and not the megabyte beyond it
    EXPECT_LT(QFileInfo(pdf).size(), 200000);

    // Measured whole, a megabyte's width is a megabyte of its characters' widths (Qt's own measure
    // overflows far below that).
    QImage image(100, 100, QImage::Format_RGB32);
    PainterSurface g(&image);
    g.SetFont({"DejaVu Sans", 100});
    const double one = g.TextWidthReal("n");
    EXPECT_NEAR(g.TextWidthReal(QString(1 << 20, u'n')), one * (1 << 20), one * (1 << 20) / 100);
    EXPECT_GT(g.TextWidth(QString(1 << 20, u'n')), 0);
}

// A user's design whose spell list box has a height but no width, or a width of 3 units, prints
// its own page and no more, however long the spell list: no pages of nothing, no stray letters.
TEST_F(PdfPrintTest, ASpellListBoxTooNarrowForOneLetterPrintsOnlyTheSheetsPages)
{
    QStringList spells;
    for (int i = 1; i <= 40; ++i)
        spells << QStringLiteral("Magic Missile %1").arg(i);
    sheet.SetText("SpellListEdit", spells.join(QChar(13)));
    EasyPrefs::SetPrefString("PrinterSettings", LetterWithoutMargins());
    for (const int width : {0, 3}) {
        SCOPED_TRACE(width);
        PrintDesign d = LabelDesign("Spells of the day");
        DATALISTS box;
        box.X = 22;
        box.Y = 350;
        box.Width = width;
        box.Height = 380;
        box.Type = "Spell List";
        box.Font = "DejaVu Sans";
        box.Size = 8;
        box.LineSpacing = 10;
        d.DataLists << box;
        WriteDesign("Spells", d);
        Queue({"Spells"});
        const QString pdf = appDir.filePath(QStringLiteral("spells%1.pdf").arg(width));
        dialogs->AnswerPrintToPdf(pdf);
        PrintClass job;
        job.PrintCharacterSheet(sheet);
        const QStringList pages = PdfText::Pages(pdf);
        EXPECT_EQ(pages.size(), 1);
        EXPECT_EQ(pages.value(0).simplified(), "Spells of the day");
    }
}

namespace {
// A sheet whose user presses Cancel in the status window while its name is read the second time
// (on the second page).
class CancellingSheet : public MemoryRecord {
public:
    QString Text(const QString& control, int index = -1) const override
    {
        if (control == QLatin1String("NameEdit") && ++m_reads == 2)
            if (PrintingStatusW* w = WindowFactory::Existing<PrintingStatusW>(); w && w->CancelButton->isVisible())
                w->CancelButton->click();
        return MemoryRecord::Text(control, index);
    }

private:
    mutable int m_reads = 0;
};
} // namespace

TEST_F(PdfPrintTest, ACancelledRunKeepsItsPagesInTheFile)
{
    QueueNameOnly();
    CancellingSheet cancelling;
    cancelling.SetText("NameEdit", "Mialee");
    const QString pdf = appDir.filePath("cancelled.pdf");
    dialogs->AnswerPrintToPdf(pdf, 0, 0, 5);
    PrintClass job;
    job.ProgressAfterMilliseconds = 0;
    job.PrintCharacterSheet(cancelling);
    const QStringList pages = PdfText::Pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains("Mialee"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

namespace {
// A sheet that fails while its name is read the second time (on the second page), as a read
// outside a list's rows would.
class FailingSheet : public MemoryRecord {
public:
    QString Text(const QString& control, int index = -1) const override
    {
        if (control == QLatin1String("NameEdit") && ++m_reads == 2)
            throw OutOfBoundsException("NameEdit");
        return MemoryRecord::Text(control, index);
    }

private:
    mutable int m_reads = 0;
};
} // namespace

// A print to a file that stops part-way (a failure while the second page is drawn) writes nothing:
// a file that was there keeps its old pages whole, none is made where there was none, and the user
// is told, before the failure goes on to the action's net. A job left by such a failure without a
// word (the stat block's, any other) does the same.
TEST_F(PdfPrintTest, APrintThatStopsPartWayLeavesTheOldFileWholeAndSaysSo)
{
    QueueNameOnly();
    const QString old = appDir.filePath("old.pdf");
    TestEnv::WriteFile(old, "old pages");
    const QString fresh = appDir.filePath("fresh.pdf");
    for (const QString& pdf : {old, fresh}) {
        SCOPED_TRACE(pdf.toStdString());
        FailingSheet failing;
        failing.SetText("NameEdit", "Mialee");
        dialogs->AnswerPrintToPdf(pdf, 0, 0, 2); // two copies: the second page fails
        dialogs->AnswerMessage(QStringLiteral("The file \"%1\" was not written: the printing stopped before its last "
                                              "page. Nothing was changed on disk.")
                                   .arg(QFileInfo(pdf).fileName()));
        PrintClass job;
        EXPECT_THROW(job.PrintCharacterSheet(failing), OutOfBoundsException);
    }
    EXPECT_EQ(TestEnv::ReadFile(old), QByteArray("old pages"));
    EXPECT_FALSE(QFileInfo::exists(fresh));

    dialogs->AnswerPrintToPdf(old);
    EXPECT_THROW(
        {
            const std::unique_ptr<PrintJob> job = DialogService::Instance().Print(QString(), nullptr);
            ASSERT_TRUE(job);
            job->Surface().DrawText(100, 200, QStringLiteral("half"));
            job->Surface().NewPage();
            throw OutOfBoundsException("a row outside the list");
        },
        OutOfBoundsException);
    EXPECT_EQ(TestEnv::ReadFile(old), QByteArray("old pages"));
}
