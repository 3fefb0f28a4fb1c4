// Speed of printing a sheet: a three-page character sheet printed to a PDF file through the page
// queue and the print designs (the user's path, File > Print Sheet), against bare Qt drawing the
// same elements straight onto a PDF painter, in the same run. Then the shipped designs with their
// data lists (wrapped feats and notes, the skills table, spell blocks, a spell list going on over
// an overflow page), against bare Qt drawing the very texts, lines and frames that run drew. Last,
// a sheet with fields of megabytes against the same sheet without them. And a spell list of 64 KB to
// 8 MB going on over its overflow pages, and a spell list with one entry of that size: the time a
// page takes should not grow with the list or the entry.
#include "platform/Figures.h"
#include "shell/App.h"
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
#include <QElapsedTimer>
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
    PrintSurface* keep = nullptr; // when set, the job draws there instead
    void Message(const QString&, QWidget*) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
    QString ChooseFolder(const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString PageSetup(const QString&, QWidget*) override { return {}; }
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override
    {
        if (keep)
            return std::make_unique<PrintJob>(*keep, 0, 0, 1);
        return std::make_unique<PrintJob>(Printer(pdf));
    }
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
    QStringList names; // the queue of these pages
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

// The sheets the setups made, for main to delete at the end (a setup no benchmark asked for is
// never made: making it at the end, without its dialogs, would open a real print dialog).
QList<CharacterW*>& MadeSheets()
{
    static QList<CharacterW*> sheets;
    return sheets;
}

Setup& TheSetup()
{
    static Setup setup;
    static const bool kept = (MadeSheets() << setup.sheet, true);
    (void)kept;
    return setup;
}

void BM_PrintSheetToPdf(benchmark::State& state)
{
    Setup& s = TheSetup();
    PageQueue::Write(s.names);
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

// What a print run drew, in order, with the font, colour and pen each call was drawn in.
struct Drawn {
    enum class Kind { Text, Line, Fill, Frame, Picture, NewPage } kind;
    PrintFont font;
    QColor color;
    int pen = 1;
    QRect rect; // a line's two ends as its corners
    QString text;
    QImage picture;
    QRect source;
};

// Draws on a PDF page and keeps every call, so bare Qt can draw the same page again.
class KeepingSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    QList<Drawn> drawn;

    void DrawText(int x, int baseline, const QString& text) override
    {
        Keep(Drawn::Kind::Text, QRect(x, baseline, 0, 0)).text = text;
        PainterSurface::DrawText(x, baseline, text);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        Keep(Drawn::Kind::Line, QRect(QPoint(x1, y1), QPoint(x2, y2)));
        PainterSurface::DrawLine(x1, y1, x2, y2);
    }
    void FillRect(const QRect& rect) override
    {
        Keep(Drawn::Kind::Fill, rect);
        PainterSurface::FillRect(rect);
    }
    void FrameRect(const QRect& rect) override
    {
        Keep(Drawn::Kind::Frame, rect);
        PainterSurface::FrameRect(rect);
    }
    void DrawPicture(const QImage& picture, const QRect& target, const QRect& source) override
    {
        Drawn& d = Keep(Drawn::Kind::Picture, target);
        d.picture = picture;
        d.source = source;
        PainterSurface::DrawPicture(picture, target, source);
    }
    void NewPage() override
    {
        Keep(Drawn::Kind::NewPage, QRect());
        PainterSurface::NewPage();
    }

private:
    Drawn& Keep(Drawn::Kind kind, const QRect& rect)
    {
        drawn.append(Drawn{kind, Font(), Color(), PenSize(), rect, QString(), QImage(), QRect()});
        return drawn.last();
    }
};

// A sheet whose lists fill the shipped designs: a multiclassed caster with a long spellbook.
struct ShippedSetup {
    CharacterW* sheet = nullptr;
    QList<Drawn> drawn;

    ShippedSetup()
    {
        Setup& s = TheSetup();
        sheet = new CharacterW();
        ControlRecord& r = sheet->Record();
        r.SetText(QStringLiteral("NameEdit"), QStringLiteral("Mialee Amakiir"));
        QStringList spells, feats;
        for (int i = 1; i <= 70; ++i)
            spells << QStringLiteral("Spell %1. A line of what the spell does, long enough to wrap in a narrow box.").arg(i);
        for (int i = 1; i <= 12; ++i)
            feats << QStringLiteral("Feat %1: a benefit with a few words of text").arg(i);
        r.SetText(QStringLiteral("SpellListEdit"), spells.join(QChar(13)));
        r.SetText(QStringLiteral("FeatsEdit"), feats.join(QChar(13)));
        r.SetText(QStringLiteral("SpecialAbilEdit"), feats.join(QChar(13)));
        r.SetText(QStringLiteral("EquipmentEdit"), feats.join(QChar(13)));
        r.AddRow(QStringLiteral("ClassListBox"), {QStringLiteral("Wizard"), QStringLiteral("7")});
        r.AddRow(QStringLiteral("ClassListBox"), {QStringLiteral("Cleric"), QStringLiteral("3")});
        for (const char* cls : {"Wizard", "Cleric"}) {
            const QStringList firsts = {QString::fromLatin1(cls), QStringLiteral("Type: Arcane"),
                                        QStringLiteral("Spell Level: 7"), QStringLiteral("INT")};
            for (const QString& first : firsts)
                r.AddRow(QStringLiteral("SpellListBox"), {first, QStringLiteral("Spells per Day"), "4", "4", "3", "2", "1"});
        }
        for (int i = 0; i < 40; ++i)
            r.AddRow(QStringLiteral("SkillsListBox"), {QStringLiteral("C"), QStringLiteral("Knowledge (topic %1)").arg(i),
                                                      QStringLiteral("INT"), QStringLiteral("+9"), QStringLiteral("+3"),
                                                      QStringLiteral("6"), QStringLiteral("+0")});
        // One run kept, for bare Qt to draw again.
        PageQueue::Write(kShippedQueue());
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        KeepingSurface keep(printer.get());
        s.dialogs.keep = &keep;
        PrintClass job;
        job.PrintCharacterSheet(r);
        s.dialogs.keep = nullptr;
        keep.End();
        drawn = keep.drawn;
    }

    static QStringList kShippedQueue()
    {
        return {QStringLiteral("Print Design 1st Page"), QStringLiteral("Print Design Second Page"),
                QStringLiteral("Print Design Race and Class Page"), QStringLiteral("Print Design Spell List Page")};
    }
};

ShippedSetup& TheShippedSetup()
{
    static ShippedSetup setup;
    static const bool kept = (MadeSheets() << setup.sheet, true);
    (void)kept;
    return setup;
}

void BM_PrintShippedDesignsToPdf(benchmark::State& state)
{
    ShippedSetup& shipped = TheShippedSetup();
    PageQueue::Write(ShippedSetup::kShippedQueue());
    int pages = 0;
    for (auto _ : state) {
        PrintClass job;
        job.PrintCharacterSheet(shipped.sheet->Record());
    }
    for (const Drawn& d : shipped.drawn)
        pages += d.kind == Drawn::Kind::NewPage;
    state.counters["pages"] = pages + 1;
}
BENCHMARK(BM_PrintShippedDesignsToPdf)->Unit(benchmark::kMillisecond);

// Bare Qt: the texts, lines, frames and pictures of the same run, drawn with a QPainter.
void BM_QtDrawsTheSameShippedPages(benchmark::State& state)
{
    Setup& s = TheSetup();
    const QList<Drawn>& drawn = TheShippedSetup().drawn;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        QPainter p(printer.get());
        for (const Drawn& d : drawn) {
            switch (d.kind) {
            case Drawn::Kind::Text: {
                QFont font(d.font.family);
                font.setPixelSize(std::max(1, d.font.size));
                font.setBold(d.font.bold);
                font.setItalic(d.font.italic);
                font.setUnderline(d.font.underline);
                p.setFont(font);
                p.setPen(d.color);
                p.drawText(QPointF(d.rect.x(), d.rect.y()), d.text);
                break;
            }
            case Drawn::Kind::Line:
                p.setPen(QPen(d.color, d.pen));
                p.drawLine(d.rect.topLeft(), d.rect.bottomRight());
                break;
            case Drawn::Kind::Fill:
                p.fillRect(d.rect, d.color);
                break;
            case Drawn::Kind::Frame:
                p.setPen(QPen(d.color, d.pen));
                p.drawRect(d.rect);
                break;
            case Drawn::Kind::Picture:
                p.drawImage(d.rect, d.picture, d.source.isEmpty() ? d.picture.rect() : d.source);
                break;
            case Drawn::Kind::NewPage:
                printer->newPage();
                break;
            }
        }
        p.end();
    }
}
BENCHMARK(BM_QtDrawsTheSameShippedPages)->Unit(benchmark::kMillisecond);

// The shipped designs printed for a sheet whose name, feats and one skill's name each hold one word
// of the argument's length (a saved character may carry such fields), next to the same sheet
// without it (argument 0): printing should cost what the pages show.
void BM_PrintLongFieldsToPdf(benchmark::State& state)
{
    TheSetup();
    CharacterW sheet;
    ControlRecord& r = sheet.Record();
    const QString word(state.range(0), u'w');
    r.SetText(QStringLiteral("NameEdit"), QStringLiteral("Mialee ") + word);
    r.SetText(QStringLiteral("FeatsEdit"), QStringLiteral("Alertness\r") + word + QStringLiteral("\rDodge"));
    r.AddRow(QStringLiteral("SkillsListBox"), {QStringLiteral("C"), QStringLiteral("Lore ") + word, QStringLiteral("INT"),
                                               QStringLiteral("+9"), QStringLiteral("+3"), QStringLiteral("6"),
                                               QStringLiteral("+0")});
    PageQueue::Write(ShippedSetup::kShippedQueue());
    for (auto _ : state) {
        PrintClass job;
        job.PrintCharacterSheet(r);
    }
}
BENCHMARK(BM_PrintLongFieldsToPdf)->Arg(0)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// A spell list of about `bytes` bytes as a user keeps one: a line a spell, 40 to 150 characters,
// most fitting the shipped box on one line, the longer ones wrapping onto a second.
QString SpellList(qint64 bytes)
{
    static const QStringList kWords = {"range", "close", "touch", "medium", "long", "area", "burst", "cone",
                                       "Fortitude", "Reflex", "Will", "half", "negates", "harmless", "rounds",
                                       "minutes", "per", "level", "creature", "object", "ally", "foe", "fire",
                                       "cold", "acid", "electricity", "sonic", "force", "evocation", "charm"};
    QString text;
    text.reserve(bytes);
    for (int i = 1; text.size() < bytes; ++i) {
        if (i > 1)
            text += QChar(13);
        QString line = QStringLiteral("Spell %1 (level %2):").arg(i).arg(i % 10);
        const int length = 40 + (i * 37) % 111;
        for (int w = i; line.size() < length; w += 7)
            line += QLatin1Char(' ') + kWords[w % kWords.size()];
        text += line;
    }
    return text;
}

// The run is stopped at this page break: the page of the spell list and its first overflow pages.
constexpr int kTimedPages = 16;
struct StopRun {};

// Draws on a PDF and notes when each page began; stops the run at page `stopAt` + 1 (0: never).
class TimingSurface : public PainterSurface {
public:
    TimingSurface(QPaintDevice* device, int stopAt) : PainterSurface(device), m_stopAt(stopAt) { clock.start(); }
    std::vector<qint64> pageStarts; // nanoseconds since the run began, page 2 on
    QElapsedTimer clock;

    void NewPage() override
    {
        pageStarts.push_back(clock.nsecsElapsed());
        if (m_stopAt > 0 && int(pageStarts.size()) >= m_stopAt)
            throw StopRun{};
        PainterSurface::NewPage();
    }

private:
    int m_stopAt;
};

// The user's path (File > Print Sheet on a sheet with that spell list, the shipped spell list page
// to a PDF file), stopped after kTimedPages pages. Counters: ms_per_page, the time an overflow page
// takes, from the second overflow page to the last one timed (the list is read and split before);
// first_page_ms, the page of the spell list with the list's reading.
void TimeSpellListPages(benchmark::State& state, const QString& spellList)
{
    Setup& s = TheSetup();
    CharacterW sheet;
    sheet.Record().SetText(QStringLiteral("SpellListEdit"), spellList);
    PageQueue::Write({QStringLiteral("Print Design Spell List Page")});
    std::vector<double> perPage, firstPage;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        TimingSurface surface(printer.get(), kTimedPages);
        s.dialogs.keep = &surface;
        try {
            PrintClass job;
            job.PrintCharacterSheet(sheet.Record());
        } catch (const StopRun&) {
        }
        s.dialogs.keep = nullptr;
        surface.End();
        const std::vector<qint64>& t = surface.pageStarts;
        if (t.size() < 3) {
            state.SkipWithError("the spell list did not go on over overflow pages");
            break;
        }
        firstPage.push_back(t[0] / 1e6);
        perPage.push_back((t.back() - t[1]) / 1e6 / double(t.size() - 2));
    }
    state.counters["ms_per_page"] = BenchSupport::Least(perPage);
    state.counters["first_page_ms"] = BenchSupport::Least(firstPage);
}

// A spell list of the argument's size.
void BM_PrintLongSpellList(benchmark::State& state)
{
    TimeSpellListPages(state, SpellList(state.range(0)));
}
BENCHMARK(BM_PrintLongSpellList)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Arg(8 << 20)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten spells, then one entry of the argument's size pasted without a line break (the spell list's
// words, or with the second argument 1 a single word of that length), then ten more: the entry goes
// on from page to page, and a page should take as long whatever the entry's length.
void BM_PrintOneLongSpellEntry(benchmark::State& state)
{
    const QString spells = SpellList(1000);
    QString entry = state.range(1) ? QString(state.range(0), u'w') : SpellList(state.range(0)).replace(QChar(13), u' ');
    TimeSpellListPages(state, spells + QChar(13) + entry + QChar(13) + spells);
}
BENCHMARK(BM_PrintOneLongSpellEntry)->ArgsProduct({{64 << 10, 1 << 20, 8 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole spell list printed, every overflow page: the run's time, its pages and the time a page
// takes on average.
void BM_PrintWholeSpellList(benchmark::State& state)
{
    Setup& s = TheSetup();
    CharacterW sheet;
    sheet.Record().SetText(QStringLiteral("SpellListEdit"), SpellList(state.range(0)));
    PageQueue::Write({QStringLiteral("Print Design Spell List Page")});
    std::vector<double> perPage;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        TimingSurface surface(printer.get(), 0);
        s.dialogs.keep = &surface;
        PrintClass job;
        job.PrintCharacterSheet(sheet.Record());
        s.dialogs.keep = nullptr;
        surface.End();
        pages = int(surface.pageStarts.size()) + 1;
        perPage.push_back(surface.clock.nsecsElapsed() / 1e6 / pages);
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = BenchSupport::Least(perPage);
}
BENCHMARK(BM_PrintWholeSpellList)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Arg(8 << 20)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// Bare Qt: pages of the shipped box's 44 lines of the same spell list drawn with a QPainter on a
// PDF, as many as the runs above time.
void BM_QtDrawsSpellListPages(benchmark::State& state)
{
    Setup& s = TheSetup();
    const QStringList lines = SpellList(64 << 10).split(QChar(13));
    std::vector<double> perPage;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfDialogs::Printer(s.dialogs.pdf);
        QPainter p(printer.get());
        const double f = printer->width() / 560.0;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(8 * f));
        QElapsedTimer clock;
        clock.start();
        int line = 0;
        for (int page = 0; page < kTimedPages; ++page) {
            if (page > 0)
                printer->newPage();
            p.setFont(font);
            p.setPen(Qt::black);
            for (int k = 1; k <= 44; ++k, ++line)
                p.drawText(QPointF(24 * f, (212 + 10 * k) * f), lines[line % lines.size()]);
        }
        perPage.push_back(clock.nsecsElapsed() / 1e6 / kTimedPages);
        p.end();
    }
    state.counters["ms_per_page"] = BenchSupport::Least(perPage);
}
BENCHMARK(BM_QtDrawsSpellListPages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    qDeleteAll(MadeSheets());
    return 0;
}
