#include "print/PrintClass.h"

#include "core/ControlRecord.h"
#include "core/EasyPrefs.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/ModalFront.h"
#include "platform/PictureFiles.h"
#include "platform/PrintSurface.h"
#include "print/DataTags.h"
#include "print/PageQueue.h"
#include "print/PrintingStatusW.h"
#include "print/TextFit.h"
#include "print/design/PrintDesignFile.h"
#include "shell/WindowFactory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Scaled values beyond this many printer units lie far off any page; keeping them within it keeps
// every sum of two of them (a rectangle's right edge) a valid number.
constexpr double kFarOff = double(1 << 26);

// The element of a 1-based number, or null.
template <class T>
const T* At(const QList<T>& list, int index)
{
    return index >= 1 && index <= list.size() ? &list[index - 1] : nullptr;
}

// Style codes, compared as whole numbers: 1 bold, 10 italic, 100 underline and their sums.
PrintFont StyledFont(const QString& family, int size, std::int32_t style)
{
    PrintFont f;
    f.family = family;
    f.size = size;
    f.bold = style == 1 || style == 11 || style == 101 || style == 111;
    f.italic = style == 10 || style == 11 || style == 110 || style == 111;
    f.underline = style == 100 || style == 101 || style == 110 || style == 111;
    return f;
}

// The picture with its white pixels made transparent, so what lies beneath shows through.
QImage WhiteTransparent(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = 0;
    }
    return image;
}

// The status window of a run: shown for the run, closed however the run ends. Once the run has
// gone on for a while it shows how far it has come, with Cancel.
class StatusScope {
public:
    explicit StatusScope(int progressAfter)
        : m_window(WindowFactory::Get<PrintingStatusW>()), m_progressAfter(progressAfter)
    {
        // It blocks every window while the run goes on and belongs to the one that printed.
        if (QWidget* owner = ModalFront::Owner(nullptr); owner && owner != m_window && !m_window->parentWidget())
            m_window->setParent(owner, m_window->windowFlags());
        m_window->show();
        m_clock.start();
    }
    ~StatusScope()
    {
        if (m_window)
            m_window->close();
    }
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;
    void Show(const QString& text)
    {
        if (m_window)
            m_window->SetStatus(text);
    }
    // Before the next page: false once the user has asked the run to stop. After the first
    // `progressAfter` milliseconds the window shows `fraction` of the run done and `text` (unless
    // empty), repainted and taking the user's input only every few hundredths of a second, so a
    // page costs what it draws.
    bool GoOn(double fraction, const QString& text = QString())
    {
        if (!m_window || m_window->Cancelled())
            return false;
        const qint64 now = m_clock.elapsed();
        if (now < m_progressAfter || (m_shownAt >= 0 && now - m_shownAt < kRepaintEvery))
            return true;
        m_shownAt = now;
        m_window->SetProgress(fraction, text);
        return m_window && !m_window->Cancelled();
    }

private:
    static constexpr qint64 kRepaintEvery = 50;
    QPointer<PrintingStatusW> m_window;
    QElapsedTimer m_clock;
    qint64 m_progressAfter;
    qint64 m_shownAt = -1;
};

} // namespace

// Where the labels and data fields of the loaded design must end on their lines: every upright
// edge of what stands on the page (a text's start, the sides of a frame, a list's box or a picture,
// a line) and every horizontal line (a text's rule, perhaps), in design units, filed by the bands of
// the page they reach over, so that a text looks only at what stands near its line.
class PrintClass::TextStops {
public:
    TextStops(const PrintClass& job, const PrintSurface& g) : m_job(job), m_paperEnd(g.Page().width)
    {
        auto texts = [&](const auto& list) {
            for (const auto& t : list) {
                const double size = std::max<std::int32_t>(t.Size, 0);
                Add({double(t.X), t.Y - size, t.Y + size / 4, 0, 0, &t, false});
            }
        };
        texts(job.LabelItem);
        texts(job.DataItem);
        // A box stops a text before its left side, or, holding the text, inside its right side.
        auto box = [&](double left, double top, double right, double bottom, double inset) {
            Add({left, std::min(top, bottom), std::max(top, bottom), 0, 0, nullptr, false});
            Add({right, std::min(top, bottom), std::max(top, bottom), 0, inset, nullptr, false});
        };
        for (const DATALISTS& d : job.DataListItem)
            box(d.X, d.Y, double(d.X) + d.Width, double(d.Y) + d.Height, 0);
        for (const RECTS& r : job.RectItem)
            box(r.X, r.Y, double(r.X) + r.Width, double(r.Y) + r.Height, std::max(r.PenSize, 0));
        // A picture is scaled only on a page larger than the design (DrawSinglePict).
        const double picture = job.ResFactor > 1.0 || job.ResFactor <= 0 ? 1.0 : 1.0 / job.ResFactor;
        for (const PICTS& p : job.PictItem)
            box(p.X * picture, p.Y * picture, (double(p.X) + p.Width) * picture, (double(p.Y) + p.Height) * picture, 0);
        for (const LINES& l : job.LineItem)
            Add({double(std::min(l.X, l.ToX)), double(std::min(l.Y, l.ToY)), double(std::max(l.Y, l.ToY)),
                 double(std::max(l.X, l.ToX)), 0, nullptr, l.Y == l.ToY});
    }

    // Where `element`, a label or data field of the design, must end, in printer units: at the
    // paper's edge; at the end of a rule just below its baseline that runs under its start (its own
    // line); or a blank before the nearest thing standing on its line further right (from the top of
    // its letters, its size above the baseline, to the bottom of its descenders, a quarter of its size
    // below). The surface has the element's font.
    template <class T>
    double End(const T& element, const PrintSurface& g) const
    {
        const double x = element.X;
        const double size = std::max<std::int32_t>(element.Size, 0);
        const double top = element.Y - size;
        const double bottom = element.Y + size / 4;
        double end = m_paperEnd;
        double nearest = std::numeric_limits<double>::infinity();
        for (int band = Band(top), last = Band(element.Y + size / 2); band <= last; ++band)
            for (const int k : m_bands[std::size_t(band)]) {
                const Stop& s = m_stops[std::size_t(k)];
                if (s.owner == &element)
                    continue;
                if (s.horizontal && s.top > element.Y && s.top <= element.Y + size / 2 && s.x <= x + 1 && s.to > x)
                    end = std::min<double>(end, m_job.Scaled(s.to));
                else if (s.x > x && s.top < bottom && s.bottom > top)
                    nearest = std::min<double>(nearest, m_job.Scaled(s.x) - s.inset);
            }
        if (nearest < end)
            end = std::min(end, nearest - g.TextWidthReal(QStringLiteral(" ")));
        return end;
    }

private:
    // An upright edge at x from top to bottom (`inset` printer units further in: a frame's pen
    // inside its right side), or a horizontal line at top from x to `to`.
    struct Stop {
        double x, top, bottom, to;
        double inset;
        const void* owner; // the text whose start it is
        bool horizontal;
    };
    // Bands of 16 design units down the page; whatever lies above or below the page is filed with
    // the first or last band.
    static constexpr double kBandHeight = 16;
    static constexpr int kBands = 48;
    static int Band(double y)
    {
        return int(std::clamp(std::floor(y / kBandHeight), 0.0, double(kBands - 1)));
    }
    void Add(const Stop& s)
    {
        m_stops.push_back(s);
        for (int band = Band(s.top), last = Band(s.bottom); band <= last; ++band)
            m_bands[std::size_t(band)].push_back(int(m_stops.size() - 1));
    }

    const PrintClass& m_job;
    double m_paperEnd; // the paper's right edge, in printer units
    std::vector<Stop> m_stops;
    std::array<std::vector<int>, kBands> m_bands;
};

double PrintClass::ScaleFor(const PrintPage& page)
{
    // The smaller of the two ratios: the other one would put the design's far edge off the page.
    return std::min(page.width / 560.0, page.height / 738.0);
}

std::int32_t PrintClass::Scaled(double value) const
{
    return ToInt32(std::clamp(value * ResFactor, -kFarOff, kFarOff));
}

void PrintClass::PrintCharacterSheet(ControlRecord& sheet)
{
    DialogService& dialogs = DialogService::Instance();
    const QStringList pages = PageQueue::Read();
    const QString pageSettings = EasyPrefs::GetPrefString(QStringLiteral("PrinterSettings"), QString());
    GeneratePictArray();
    if (pages.isEmpty()) {
        dialogs.Beep();
        dialogs.Message(QStringLiteral("A Print Template file is not specified in the Preferences, please choose a "
                                       "Print Template file to print."),
                        nullptr);
        return;
    }
    std::unique_ptr<PrintJob> job = dialogs.Print(pageSettings, nullptr);
    if (!job)
        return;
    // A failure while a page is drawn stops the run part-way: the job is abandoned, so a file
    // printed to keeps its old pages whole, and the user hears of it before the failure goes on
    // to the action's net. (Cancel is no failure: the pages printed are kept.)
    try {
        PrintSurface& g = job->Surface();
        const int copies = job->Copies();
        ResFactor = ScaleFor(g.Page());

        StatusScope status(ProgressAfterMilliseconds);
        const int n = int(pages.size());
        int first = job->FirstPage();
        int last = job->LastPage();
        if (first < 1 || first > n)
            first = 1;
        if (last < first || last > n)
            last = n;

        // How far the run has come, for its progress: a copy's queued pages count one each, and the
        // spell list's lines that its overflow pages go through (known once the first copy's list has
        // overflowed) one each.
        const int queued = last - first + 1;
        double spellLines = 0;
        std::int32_t overflowFrom = 0;
        auto done = [&](int copy, double inCopy) {
            const double perCopy = queued + spellLines;
            return ((copy - 1) * perCopy + inCopy) / (std::max(copies, 1) * perCopy);
        };

        // Pages are separated by one page break each: before every page but the first. Cancel stops
        // the run before its next page; the pages printed go to the printer.
        bool begun = false;
        bool stopped = false;
        for (int copy = 1; copy <= copies && !stopped; ++copy) {
            for (int p = first; p <= last; ++p) {
                if (!status.GoOn(done(copy, p - first))) {
                    stopped = true;
                    break;
                }
                if (begun)
                    g.NewPage();
                begun = true;
                const QString& name = pages[p - 1];
                status.Show(QStringLiteral("Printing page: ") + name);
                PrintChar = &sheet;
                LoadPageDesign(name);
                DrawPage(g);
            }
            if (!stopped && SplOverflowItem > 0 && spellLines == 0) {
                overflowFrom = SplOverflowStart;
                spellLines = std::max(1, SplOverflowTotal - SplOverflowStart + 1);
            }
            // Overflow pages go on while a spell list waits. Each page moves on by an entry or by a line of
            // an entry taller than the box; should one ever make no headway, the list stops there.
            while (!stopped && SplOverflowItem > 0) {
                QString text = QStringLiteral("Printing the spell list: line %L1 of %L2")
                                   .arg(SplOverflowStart)
                                   .arg(SplOverflowTotal);
                if (copies > 1)
                    text += QStringLiteral(" (copy %1 of %2)").arg(copy).arg(copies);
                if (!status.GoOn(done(copy, queued + (SplOverflowStart - overflowFrom)), text)) {
                    stopped = true;
                    break;
                }
                const std::int32_t item = SplOverflowItem, start = SplOverflowStart;
                const qsizetype from = SplOverflowFrom;
                DoOverflowPage(g);
                if (SplOverflowItem == item && SplOverflowStart == start && SplOverflowFrom == from)
                    SplOverflowItem = SplOverflowStart = SplOverflowTotal = SplOverflowFrom = 0;
            }
            SplOverflowItem = SplOverflowStart = SplOverflowTotal = SplOverflowFrom = 0;
        }
    } catch (...) {
        if (const QString kept = job->Abandon(); !kept.isEmpty())
            dialogs.Message(kept, nullptr);
        throw;
    }
    const QString failed =
        job->Finish(QStringLiteral("The character sheet could not be printed: the printer took no pages."));
    if (!failed.isEmpty())
        dialogs.Message(failed, nullptr);
}

void PrintClass::DrawPage(PrintSurface& g)
{
    if (!Background.isNull())
        g.DrawPicture(Background, QRect(0, 0, Scaled(Background.width()), Scaled(Background.height())), QRect());
    for (int i = 1; i <= PictItem.size(); ++i)
        DrawSinglePict(i, g);
    for (int i = 1; i <= RectItem.size(); ++i)
        DrawSingleRect(i, g);
    for (int i = 1; i <= LineItem.size(); ++i)
        DrawSingleLine(i, g);
    // The labels and data fields keep to their lines, found once for the page.
    m_pageStops = std::make_shared<const TextStops>(*this, g);
    struct Forget {
        std::shared_ptr<const TextStops>& stops;
        ~Forget() { stops.reset(); }
    } forget{m_pageStops};
    for (int i = 1; i <= LabelItem.size(); ++i)
        DrawSingleText(i, g);
    for (int i = 1; i <= DataItem.size(); ++i)
        DrawSingleData(i, g);
    for (int i = 1; i <= DataListItem.size(); ++i)
        DrawDataListItem(i, g);
}

void PrintClass::LoadPageDesign(const QString& pageName)
{
    // A name that is no bare file name is never joined into a path: it prints as a design that
    // does not exist.
    const QString file = PageQueue::DesignFile(pageName);
    if (file.isEmpty())
        UseDesign(PrintDesignFile::Read(QByteArray()));
    else
        LoadPrintDesign(file);
}

void PrintClass::LoadPrintDesign(const QString& path)
{
    if (path.isEmpty())
        return;
    // Only a plain file is read. A folder, named pipe or device of that name, or a file too large,
    // leaves the page blank, as a file that is no design does, and the user is told why; a missing
    // or unreadable file reads as empty and so is no design.
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::PrintDesign);
    if (read.refusal == OutsideFiles::Refusal::NotAFile || read.refusal == OutsideFiles::Refusal::TooLarge) {
        UseDesign(PrintDesignFile::Result{});
        DialogService::Instance().Message(
            OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::PrintDesign, read.refusal), nullptr);
        return;
    }
    UseDesign(PrintDesignFile::Read(read.bytes));
}

void PrintClass::UseDesign(const PrintDesignFile::Result& read)
{
    PictItem.clear();
    RectItem.clear();
    LineItem.clear();
    LabelItem.clear();
    DataItem.clear();
    DataListItem.clear();
    Background = QImage();
    if (read.failure != PrintDesignFile::Failure::None) {
        DialogService::Instance().Message(PrintDesignFile::Message(read.failure), nullptr);
        return;
    }
    const PrintDesign& d = read.design;
    PictItem = d.Picts;
    RectItem = d.Rects;
    LineItem = d.Lines;
    LabelItem = d.Labels;
    DataItem = d.Datas;
    DataListItem = d.DataLists;
    // A background that cannot be read prints no background. One refused for its size says so, once
    // a run: the pictures of the Graphics folder were all tried when the run began.
    if (Paths::IsBareFileName(d.Background) && !IsUnreadablePict(d.Background)) {
        const QString path = PageQueue::GraphicsFolder() + QLatin1Char('/') + d.Background;
        const PictureFiles::Picture picture = PictureFiles::Read(path);
        Background = picture.image;
        if (const QString refusal = PictureFiles::RefusalMessage(path, picture.outcome); !refusal.isEmpty()) {
            UnreadablePicts << d.Background;
            DialogService::Instance().Message(refusal, nullptr);
        }
    }
}

bool PrintClass::IsUnreadablePict(const QString& name) const
{
    return std::any_of(UnreadablePicts.cbegin(), UnreadablePicts.cend(),
                       [&name](const QString& known) { return TextEquals(known, name); });
}

void PrintClass::GeneratePictArray()
{
    const QString folder = PageQueue::GraphicsFolder();
    const QFileInfo info(folder);
    const QString shown = info.absoluteFilePath() + QLatin1Char('/');
    if (!info.isDir()) {
        DialogService::Instance().Message(QStringLiteral("The folder ") + shown + QStringLiteral(" doesn\u2019t exist!"),
                                          nullptr);
        return;
    }
    QDir dir(folder);
    if (!dir.isReadable()) {
        DialogService::Instance().Message(QStringLiteral("Invalid pathname!"), nullptr);
        return;
    }
    // Every file that opens as a picture, whatever its name; folders are not entered. The others
    // (named pipes and devices too) are remembered, so an element that names one is told it could
    // not be read; one refused for its size says so now.
    const QFileInfoList items = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& item : items) {
        const PictureFiles::Picture picture = PictureFiles::Read(item.absoluteFilePath());
        if (picture.outcome == PictureFiles::Outcome::Read) {
            PictElement.append({WhiteTransparent(picture.image), item.fileName()});
            continue;
        }
        UnreadablePicts << item.fileName();
        if (const QString refusal = PictureFiles::RefusalMessage(item.absoluteFilePath(), picture.outcome);
            !refusal.isEmpty())
            DialogService::Instance().Message(refusal, nullptr);
    }
}

int PrintClass::FindPic(const QString& name) const
{
    for (int i = 0; i < PictElement.size(); ++i)
        if (TextEquals(PictElement[i].Name, name))
            return i + 1;
    return 0;
}

void PrintClass::DrawSinglePict(int index, PrintSurface& g)
{
    const PICTS* p = At(PictItem, index);
    if (!p)
        return;
    const int k = FindPic(p->Name);
    if (k < 1) {
        const QString message = IsUnreadablePict(p->Name) ? QStringLiteral("I couldn't read the PICT file ")
                                                           : QStringLiteral("I couldn't locate the PICT file ");
        DialogService::Instance().Message(message + p->Name, nullptr);
        return;
    }
    const QImage& picture = PictElement[k - 1].Pic;
    if (ResFactor > 1.0) {
        // The page is larger than the design: the design-sized top-left part of the picture,
        // stretched.
        g.DrawPicture(picture, QRect(Scaled(p->X), Scaled(p->Y), Scaled(p->Width), Scaled(p->Height)),
                      QRect(0, 0, std::max(p->Width, 0), std::max(p->Height, 0)));
    } else {
        g.DrawPicture(picture, QRect(p->X, p->Y, p->Width, p->Height), QRect());
    }
}

void PrintClass::DrawSingleRect(int index, PrintSurface& g)
{
    const RECTS* r = At(RectItem, index);
    if (!r)
        return;
    // The frame's pen is in printer units: as thick at any scale.
    g.SetPenSize(r->PenSize);
    const QRect box(Scaled(r->X), Scaled(r->Y), Scaled(r->Width), Scaled(r->Height));
    if (r->FillColor != kNoFillColor) {
        g.SetColor(r->FillColor.ToQColor());
        g.FillRect(box);
    }
    g.SetColor(r->FrameColor.ToQColor());
    g.FrameRect(box);
}

void PrintClass::DrawSingleLine(int index, PrintSurface& g)
{
    const LINES* l = At(LineItem, index);
    if (!l)
        return;
    g.SetColor(l->FrameColor.ToQColor());
    g.SetPenSize(Scaled(l->PenSize));
    g.DrawLine(Scaled(l->X), Scaled(l->Y), Scaled(l->ToX), Scaled(l->ToY));
}

template <class T>
void PrintClass::DrawText(const T& element, const QString& text, PrintSurface& g)
{
    g.SetFont(StyledFont(element.Font, Scaled(element.Size), element.Style));
    g.SetColor(element.FrameColor.ToQColor());
    const int x = Scaled(element.X);
    const int y = Scaled(element.Y);
    if (text.isEmpty()) {
        g.DrawText(x, y, text);
        return;
    }
    const double end = m_pageStops ? m_pageStops->End(element, g) : TextStops(*this, g).End(element, g);
    TextFit::Draw(g, x, y, TextFit::Fit(g, text, end - x));
}

void PrintClass::DrawSingleText(int index, PrintSurface& g)
{
    if (const TEXTS* t = At(LabelItem, index))
        DrawText(*t, t->Text, g);
}

void PrintClass::DrawSingleData(int index, PrintSurface& g)
{
    if (const DATAS* d = At(DataItem, index))
        DrawText(*d, GatherDataText(d->Text), g);
}

QString PrintClass::GatherDataText(const QString& tag) const
{
    return PrintChar ? DataTags::GatherDataText(*PrintChar, tag) : QString();
}
