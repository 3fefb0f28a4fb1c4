// Speed of printing a sheet: a three-page character sheet printed to a PDF file through the page
// queue and the print designs (the user's path, File > Print Sheet), against bare Qt drawing the
// same elements straight onto a PDF painter, in the same run.
#include "core/ControlRecord.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/DialogService.h"
#include "platform/PrintSurface.h"
#include "print/DataTags.h"
#include "print/PageQueue.h"
#include "print/PrintClass.h"
#include "print/design/PrintDesignFile.h"
#include "sheet/layout/CharacterW.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every print dialog answers with a PDF job on one file; other prompts answer themselves.
class PdfDialogs : public DialogService {
public:
    QString pdf;
    void Message(const QString&, QWidget*) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
    QString ChooseFolder(const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString PageSetup(const QString&, QWidget*) override { return {}; }
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override { return std::make_unique<PrintJob>(Printer(pdf)); }
    bool OpenUrl(const QString&) override { return false; }
    void RunModal(QWidget*, QWidget*) override {}
    void Beep() override {}

    static std::unique_ptr<QPrinter> Printer(const QString& file)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        return printer;
    }
};

// One page of a sheet: a frame per area, rules under the values, a label and a data field for a
// share of the data tags, and a picture.
PrintDesign Page(int first, int count)
{
    PrintDesign d;
    d.Picts << PICTS{480, 10, "Crest.png", 60, 60, false};
    const QList<DataTags::Entry>& tags = DataTags::Table();
    for (int i = 0; i < count; ++i) {
        const DataTags::Entry& e = tags[(first + i) % tags.size()];
        const int col = i % 3, row = i / 3;
        const int x = 20 + col * 180, y = 80 + row * 32;
        RECTS frame;
        frame.X = x - 4;
        frame.Y = y - 12;
        frame.Width = 172;
        frame.Height = 28;
        frame.PenSize = 4;
        frame.FillColor = row % 2 ? PrintColor{235, 235, 235} : kNoFillColor;
        d.Rects << frame;
        LINES rule;
        rule.X = x;
        rule.Y = y + 12;
        rule.ToX = x + 160;
        rule.ToY = y + 12;
        rule.PenSize = 1;
        d.Lines << rule;
        TEXTS label;
        label.X = x;
        label.Y = y;
        label.Font = "DejaVu Sans";
        label.Size = 6;
        label.Style = 1;
        label.Text = e.tag;
        d.Labels << label;
        DATAS value;
        value.X = x;
        value.Y = y + 10;
        value.Font = "DejaVu Serif";
        value.Size = 9;
        value.Text = e.tag;
        d.Datas << value;
    }
    return d;
}

struct Setup {
    QTemporaryDir app;
    QTemporaryDir prefs;
    QList<PrintDesign> pages;
    CharacterW* sheet = nullptr;
    PdfDialogs dialogs;

    Setup()
    {
        DialogService::Install(&dialogs);
        Paths::InitFromArguments(QApplication::arguments());
        BenchSupport::CopyTree(Paths::DataFolder(), app.path() + QStringLiteral("/OakenmirrorData"));
        Paths::SetAppFolder(app.path());
        Paths::SetPrefsFolder(prefs.path());
        StartupItems::ReadStartupFile();
        QDir().mkpath(PageQueue::GraphicsFolder());
        QImage crest(96, 96, QImage::Format_RGB32);
        crest.fill(QColor(70, 90, 140));
        crest.save(PageQueue::GraphicsFolder() + QStringLiteral("/Crest.png"), "PNG");
        QStringList names;
        for (int p = 0; p < 3; ++p) {
            pages << Page(p * 57, 57);
            const QString name = QStringLiteral("Page %1").arg(p + 1);
            QFile f(PageQueue::TemplateFolder() + QLatin1Char('/') + name);
            if (f.open(QIODevice::WriteOnly))
                f.write(PrintDesignFile::Format(pages.last()));
            names << name;
        }
        PageQueue::Write(names);
        sheet = new CharacterW();
        ControlRecord& r = sheet->Record();
        for (const DataTags::Entry& e : DataTags::Table()) {
            if (e.kind == DataTags::Kind::CheckBox)
                r.SetFlag(e.control, true, e.index);
            else if (e.kind == DataTags::Kind::Edit)
                r.SetText(e.control, QStringLiteral("value %1").arg(e.index), e.index);
        }
        r.SetText(QStringLiteral("NameEdit"), QStringLiteral("Mialee Amakiir"));
        dialogs.pdf = app.filePath(QStringLiteral("sheet.pdf"));
    }
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

void BM_PrintSheetToPdf(benchmark::State& state)
{
    Setup& s = TheSetup();
    for (auto _ : state) {
        PrintClass job;
        job.PrintCharacterSheet(s.sheet->Record());
    }
}
BENCHMARK(BM_PrintSheetToPdf)->Unit(benchmark::kMillisecond);

// Bare Qt: the same pages' elements, the values read once beforehand, drawn with a QPainter.
void BM_QtDrawsTheSameElements(benchmark::State& state)
{
    Setup& s = TheSetup();
    QList<QStringList> values;
    for (const PrintDesign& d : s.pages) {
        QStringList v;
        for (const DATAS& data : d.Datas)
            v << DataTags::GatherDataText(s.sheet->Record(), data.Text);
        values << v;
    }
    const QImage crest(PageQueue::GraphicsFolder() + QStringLiteral("/Crest.png"));
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        QPainter p(printer.get());
        const double f = printer->width() / 560.0;
        for (int page = 0; page < s.pages.size(); ++page) {
            if (page > 0)
                printer->newPage();
            const PrintDesign& d = s.pages[page];
            for (const PICTS& pic : d.Picts)
                p.drawImage(QRectF(pic.X * f, pic.Y * f, pic.Width * f, pic.Height * f), crest);
            for (const RECTS& r : d.Rects) {
                const QRectF box(r.X * f, r.Y * f, r.Width * f, r.Height * f);
                if (r.FillColor != kNoFillColor)
                    p.fillRect(box, r.FillColor.ToQColor());
                p.setPen(QPen(Qt::black, r.PenSize));
                p.drawRect(box);
            }
            for (const LINES& l : d.Lines) {
                p.setPen(QPen(Qt::black, l.PenSize * f));
                p.drawLine(QPointF(l.X * f, l.Y * f), QPointF(l.ToX * f, l.ToY * f));
            }
            p.setPen(Qt::black);
            for (const TEXTS& t : d.Labels) {
                QFont font(t.Font);
                font.setPixelSize(int(t.Size * f));
                font.setBold(true);
                p.setFont(font);
                p.drawText(QPointF(t.X * f, t.Y * f), t.Text);
            }
            for (int i = 0; i < d.Datas.size(); ++i) {
                QFont font(d.Datas[i].Font);
                font.setPixelSize(int(d.Datas[i].Size * f));
                p.setFont(font);
                p.drawText(QPointF(d.Datas[i].X * f, d.Datas[i].Y * f), values[page][i]);
            }
        }
        p.end();
    }
}
BENCHMARK(BM_QtDrawsTheSameElements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    delete TheSetup().sheet;
    return 0;
}
