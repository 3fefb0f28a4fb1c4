// Print design files: any input reads without a crash, a design that reads writes back as the same
// design, and laying one out on a page (any numbers, any element counts) stays within bounds, every
// label and data field that begins on the paper ending on it. Then the input is printed as a queued
// page the way File > Print Sheet prints it (the picture cache, the design read from its file, its
// background picture, every element, the spell list's overflow pages), on a real painter: into a
// small picture, and one input in eight through Qt's PDF writer.
#include "FuzzSupport.h"

#include "core/MemoryRecord.h"
#include "print/PageQueue.h"
#include "print/PrintClass.h"
#include "print/design/PrintDesignFile.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QRect>

namespace {

// A surface that only counts, so the layout's arithmetic runs without painting.
class CountingSurface : public PrintSurface {
public:
    PrintPage Page() const override { return {560, 738, 72, 72}; }
    void SetFont(const PrintFont& font) override { m_font = font; }
    PrintFont Font() const override { return m_font; }
    void SetColor(const QColor& color) override { m_color = color; }
    QColor Color() const override { return m_color; }
    void SetPenSize(int size) override { m_pen = size; }
    int PenSize() const override { return m_pen; }
    int TextWidth(const QString& text) const override { return int(text.size()) * (m_font.size / 2); }
    int Ascent() const override { return m_font.size; }
    int LineSpacing() const override { return m_font.size; }
    void DrawText(int x, int, const QString& text) override
    {
        ++calls;
        last = {x, TextWidth(text), !text.isEmpty()};
    }
    void DrawLine(int, int, int, int) override { ++calls; }
    void FillRect(const QRect& r) override { calls += r.width() > 0 ? 1 : 0; }
    void FrameRect(const QRect& r) override { calls += r.height() > 0 ? 1 : 0; }
    void DrawPicture(const QImage&, const QRect& target, const QRect& source) override
    {
        calls += target.width() > 0 && source.width() >= 0 ? 1 : 0;
    }
    void NewPage() override { ++calls; }
    long calls = 0;
    // The last text drawn: where it begins, how wide it is, whether it shows anything.
    struct {
        int x = 0;
        int width = 0;
        bool shown = false;
    } last;
    // A label or data field that begins on the paper ends on it.
    void ExpectLastTextOnThePaper()
    {
        if (last.shown && last.x >= 0 && last.x < Page().width)
            FUZZ_CHECK(last.x + last.width <= Page().width);
        last.shown = false;
    }

private:
    PrintFont m_font;
    QColor m_color;
    int m_pen = 1;
};

// The print dialog answers with a job on the surface the input is being printed on.
class PaintingDialogs : public FuzzSupport::QuietDialogs {
public:
    PrintSurface* surface = nullptr;
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override
    {
        return surface ? std::make_unique<PrintJob>(*surface, 0, 0, 1) : nullptr;
    }
};

PaintingDialogs& Dialogs()
{
    static PaintingDialogs dialogs;
    return dialogs;
}

const QString kPage = QStringLiteral("Fuzz Page");

// Prints `sheet` on `surface` with the queued page, as the sheet's Print command does.
void PrintOn(PrintSurface& surface, ControlRecord& sheet)
{
    Dialogs().surface = &surface;
    PrintClass job;
    job.PrintCharacterSheet(sheet);
    Dialogs().surface = nullptr;
    // The status window of the run is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    DialogService::Install(&Dialogs());
    PageQueue::Write({kPage});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PrintDesignFile::Result read = PrintDesignFile::Read(FuzzSupport::Bytes(data, size));
    if (read.failure != PrintDesignFile::Failure::None)
        return 0;
    const PrintDesignFile::Result again = PrintDesignFile::Read(PrintDesignFile::Format(read.design));
    FUZZ_CHECK(again.failure == PrintDesignFile::Failure::None);
    FUZZ_CHECK(again.design == read.design);

    // A sheet with something in every list, so the data lists wrap, fill and stop on any box; a
    // word longer than any box, and a skill name too long for its column.
    MemoryRecord sheet;
    sheet.SetText("NameEdit", "Fuzz of the Long Name and the Longer Title, Keeper of the Paper's Edge");
    sheet.SetText("FeatsEdit", "Alertness\rA feat with a rather long name that wraps\r\rAbcdefghijklmnopqrstuvwxyz ");
    sheet.SetText("SpellListEdit", "Light\rMage Armor. Gives subject +4 armor bonus.\rSleep");
    sheet.SetText("DescriptionEdit", QString(3000, u'w') + QStringLiteral(" and more"));
    sheet.SetText("ACtotalEdit", QString(2000, u'7'));
    sheet.AddRow("SkillsListBox", {"C", "Knowledge (architecture and engineering)", "INT", "+5", "+2", "3", "+0"});
    sheet.AddRow("SkillsListBox", {"", "Balance\u2022", "DEX", "+1", "+1", "0", "+0"});
    sheet.AddRow("MovementModeList", {"Standard", "30"});
    for (const char* first : {"Wizard", "Type: Arcane", "Spell Level: 5", "INT", "Cleric"})
        sheet.AddRow("SpellListBox", {first, "Spells per Day", "4", "3"});
    CountingSurface g;
    for (double scale : {1.0, 4.285714285714286}) {
        PrintClass job;
        job.PrintChar = &sheet;
        job.ResFactor = scale;
        const PrintDesign& d = read.design;
        job.PictItem = d.Picts;
        job.RectItem = d.Rects;
        job.LineItem = d.Lines;
        job.LabelItem = d.Labels;
        job.DataItem = d.Datas;
        job.DataListItem = d.DataLists;
        for (int i = 0; i <= int(d.Rects.size()) + 1; ++i)
            job.DrawSingleRect(i, g);
        for (int i = 0; i <= int(d.Lines.size()) + 1; ++i)
            job.DrawSingleLine(i, g);
        for (int i = 0; i <= int(d.Labels.size()) + 1; ++i) {
            job.DrawSingleText(i, g);
            g.ExpectLastTextOnThePaper();
        }
        for (int i = 0; i <= int(d.Datas.size()) + 1; ++i) {
            job.DrawSingleData(i, g);
            g.ExpectLastTextOnThePaper();
        }
        for (int i = 0; i <= int(d.DataLists.size()) + 1; ++i)
            job.DrawDataListItem(i, g);
    }

    // Printed for real: the input is the queued page's design file.
    FuzzSupport::WriteFile(PageQueue::DesignFile(kPage), data, size);
    QImage image(140, 185, QImage::Format_ARGB32_Premultiplied); // a quarter of the design page
    image.fill(Qt::white);
    PainterSurface onImage(&image);
    PrintOn(onImage, sheet);
    onImage.End();
    // Qt's PDF writer costs more than all the rest: one input in eight goes through it too.
    if (size % 8 != 0)
        return 0;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    PainterSurface onPdf(&writer);
    PrintOn(onPdf, sheet);
    FUZZ_CHECK(onPdf.End());
    return 0;
}
