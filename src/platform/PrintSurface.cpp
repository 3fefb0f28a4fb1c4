#include "platform/PrintSurface.h"

#include "core/OutsideFiles.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRawFont>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Texts longer than this are measured and drawn a piece at a time: Qt measures a text in 26.6
// fixed point, which overflows past some 33 million units (a few hundred thousand characters at
// printer resolution), and lays out and writes all of a text, also what lies past the paper.
constexpr qsizetype kPiece = 512;

// The end of the piece of `text` that begins at `from`: kPiece characters on, never between the
// two halves of one character.
qsizetype PieceEnd(const QString& text, qsizetype from)
{
    qsizetype end = std::min(text.size(), from + kPiece);
    if (end < text.size() && text.at(end).isLowSurrogate())
        --end;
    return end;
}

QFont ToQFont(const PrintFont& f)
{
    QFont font(f.family);
    if (f.size > 0)
        font.setPixelSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    if (f.stretch != 100)
        font.setStretch(std::clamp(f.stretch, 1, 4000));
    return font;
}
} // namespace

PainterSurface::PainterSurface(QPaintDevice* device)
    : m_device(device), m_painter(std::make_unique<QPainter>(device))
{
    m_font.family = QGuiApplication::font().family();
    SetFont(m_font);
}

PainterSurface::~PainterSurface()
{
    End();
}

bool PainterSurface::End()
{
    return m_painter->isActive() && m_painter->end();
}

bool PainterSurface::IsActive() const
{
    return m_painter->isActive();
}

PrintPage PainterSurface::Page() const
{
    return {m_device->width(), m_device->height(), m_device->logicalDpiX(), m_device->logicalDpiY()};
}

void PainterSurface::SetFont(const PrintFont& font)
{
    if (font == m_font && m_measures)
        return;
    m_font = font;
    m_measures = nullptr;
    if (m_painter->isActive())
        m_painter->setFont(ToQFont(font));
}

PainterSurface::Measures& PainterSurface::Measured() const
{
    if (m_measures)
        return *m_measures;
    // A page sets a few fonts by turns (a label's, a value's): the measures of the last few are kept.
    for (Measures& known : m_known)
        if (known.metrics && known.font == m_font)
            return *(m_measures = &known);
    Measures& slot = m_known[m_nextKnown];
    m_nextKnown = (m_nextKnown + 1) % m_known.size();
    slot.font = m_font;
    slot.metrics.emplace(ToQFont(m_font), m_device);
    slot.letters.reset();
    return *(m_measures = &slot);
}

const QFontMetricsF& PainterSurface::Metrics() const
{
    return *Measured().metrics;
}

void PainterSurface::SetColor(const QColor& color)
{
    m_color = color;
}

int PainterSurface::TextWidth(const QString& text) const
{
    const double w = std::ceil(TextWidthReal(text));
    return w < double(std::numeric_limits<int>::max()) ? int(w) : std::numeric_limits<int>::max();
}

double PainterSurface::TextWidthReal(const QString& text) const
{
    if (m_font.size <= 0)
        return 0;
    const QFontMetricsF& metrics = Metrics();
    // A single character of its own (a blank, a letter measured one by one) needs no shaping.
    if (text.size() == 1 && !text.at(0).isSurrogate() && !text.at(0).isMark())
        return metrics.horizontalAdvance(text.at(0));
    if (text.size() <= kPiece)
        return metrics.horizontalAdvance(text);
    double width = 0;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = PieceEnd(text, from);
        width += metrics.horizontalAdvance(text.mid(from, end - from));
        from = end;
    }
    return width;
}

double PainterSurface::TextWidthBound(const QString& text) const
{
    // Letters of the scripts whose letters stand each as it is (Latin, Greek, Cyrillic, Armenian)
    // in the font itself, at its usual width: set together they are kerned or joined by far less
    // than a tenth of their width, so the sum of their own widths, unhinted, and a tenth more (and
    // half a unit a letter for rounding) bounds what they take set, without laying the text out.
    // Anything else (a mark that combines, a tab, a letter of a script that joins its letters or
    // that the font lacks, a long text, narrower type) is measured as it is set.
    constexpr qsizetype kFewLetters = 64;
    if (m_font.size <= 0)
        return 0;
    if (text.size() > kFewLetters || m_font.stretch != 100)
        return TextWidthReal(text);
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x0590 || c.isMark())
            return TextWidthReal(text);
    Measures& measures = Measured();
    if (!measures.letters) {
        QFont font = ToQFont(m_font);
        font.setHintingPreference(QFont::PreferNoHinting);
        measures.letters = QRawFont::fromFont(font);
    }
    std::array<quint32, kFewLetters> glyphs{};
    std::array<QPointF, kFewLetters> advances{};
    int count = int(glyphs.size());
    if (!measures.letters->isValid()
        || !measures.letters->glyphIndexesForChars(text.constData(), int(text.size()), glyphs.data(), &count)
        || count != text.size() || std::find(glyphs.begin(), glyphs.begin() + count, 0u) != glyphs.begin() + count
        || !measures.letters->advancesForGlyphIndexes(glyphs.data(), advances.data(), count))
        return TextWidthReal(text);
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += advances[std::size_t(i)].x();
    return sum * 1.1 + 0.5 * count;
}

int PainterSurface::Ascent() const
{
    if (m_font.size <= 0)
        return 0;
    return int(std::ceil(Metrics().ascent()));
}

int PainterSurface::LineSpacing() const
{
    if (m_font.size <= 0)
        return 0;
    return int(std::ceil(Metrics().lineSpacing()));
}

void PainterSurface::DrawText(int x, int baseline, const QString& text)
{
    if (!m_painter->isActive() || m_font.size <= 0 || text.isEmpty())
        return;
    m_painter->setPen(QPen(m_color));
    if (text.size() <= kPiece) {
        m_painter->drawText(QPointF(x, baseline), text);
        return;
    }
    // A long text: only what reaches onto the page, piece by piece.
    const QFontMetricsF& metrics = Metrics();
    const double right = m_device->width();
    double at = x;
    for (qsizetype from = 0; from < text.size() && at < right;) {
        const qsizetype end = PieceEnd(text, from);
        const QString piece = text.mid(from, end - from);
        const double width = metrics.horizontalAdvance(piece);
        if (at + width > 0)
            m_painter->drawText(QPointF(at, baseline), piece);
        at += width;
        from = end;
    }
}

void PainterSurface::UsePen()
{
    m_painter->setPen(QPen(QBrush(m_color), m_pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void PainterSurface::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!m_painter->isActive() || m_pen <= 0)
        return;
    UsePen();
    m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::FillRect(const QRect& rect)
{
    if (m_painter->isActive() && !rect.isEmpty())
        m_painter->fillRect(rect, m_color);
}

void PainterSurface::FrameRect(const QRect& rect)
{
    if (!m_painter->isActive() || m_pen <= 0 || rect.isEmpty())
        return;
    // Four bands of the pen's width inside the rectangle, so the frame keeps to the rectangle's
    // bounds whatever the pen (Qt centres a stroked pen on the outline instead).
    const int p = m_pen;
    if (2 * p >= rect.width() || 2 * p >= rect.height()) {
        m_painter->fillRect(rect, m_color);
        return;
    }
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    m_painter->fillRect(QRect(x, y, w, p), m_color);
    m_painter->fillRect(QRect(x, y + h - p, w, p), m_color);
    m_painter->fillRect(QRect(x, y + p, p, h - 2 * p), m_color);
    m_painter->fillRect(QRect(x + w - p, y + p, p, h - 2 * p), m_color);
}

void PainterSurface::DrawPicture(const QImage& picture, const QRect& target, const QRect& source)
{
    if (!m_painter->isActive() || picture.isNull() || target.isEmpty())
        return;
    const QRect from = source.isEmpty() ? picture.rect() : source;
    m_painter->drawImage(QRectF(target), picture, QRectF(from));
}

void PainterSurface::NewPage()
{
    m_measures = nullptr; // the next page sets its font afresh
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_device); paged && m_painter->isActive())
        paged->newPage();
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_failuresAtStart(std::uncaught_exceptions())
{
    m_firstPage = m_printer->fromPage();
    m_lastPage = m_printer->toPage();
    m_copies = m_printer->copyCount();
    m_printer->setCopyCount(1);
    m_file = m_printer->outputFileName();
    if (m_file.isEmpty()) {
        m_ownSurface = std::make_unique<PainterSurface>(m_printer.get());
    } else {
        m_pdfBytes = std::make_unique<QBuffer>();
        m_pdfBytes->open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(m_pdfBytes.get());
        m_pdf->setResolution(m_printer->resolution());
        m_pdf->setPageLayout(m_printer->pageLayout());
        m_ownSurface = std::make_unique<PainterSurface>(m_pdf.get());
    }
    m_surface = m_ownSurface.get();
}

std::optional<PrintJob::Printer> PrintJob::ChosenPrinter() const
{
    if (!m_printer)
        return std::nullopt;
    return Printer{m_printer->resolution(), m_printer->copyCount(), m_printer->outputFileName()};
}

PrintJob::PrintJob(PrintSurface& surface, int firstPage, int lastPage, int copies)
    : m_surface(&surface), m_firstPage(firstPage), m_lastPage(lastPage), m_copies(copies),
      m_failuresAtStart(std::uncaught_exceptions())
{
}

PrintJob::~PrintJob()
{
    // A failure unwinding past the job stopped its drawing part-way: its pages are not kept.
    if (std::uncaught_exceptions() > m_failuresAtStart)
        Abandon();
    else
        Finish(QString());
}

QString PrintJob::Abandon()
{
    if (m_finished || !m_ownSurface)
        return QString();
    m_finished = true;
    m_ownSurface->End();
    if (m_file.isEmpty())
        return QString();
    return QStringLiteral("The file \"%1\" was not written: the printing stopped before its last page. Nothing was "
                          "changed on disk.")
        .arg(OutsideFiles::ShownName(m_file));
}

QString PrintJob::Finish(const QString& printerFailed)
{
    if (m_finished || !m_ownSurface)
        return QString();
    m_finished = true;
    const bool drawn = m_ownSurface->End();
    if (m_file.isEmpty())
        return drawn ? QString() : printerFailed;
    const OutsideFiles::Refusal refusal =
        drawn ? OutsideFiles::Write(m_file, m_pdfBytes->data(), OutsideFiles::Kind::Output) : OutsideFiles::Refusal::WriteFailed;
    return refusal == OutsideFiles::Refusal::None ? QString()
                                                  : OutsideFiles::NotSavedMessage(m_file, OutsideFiles::Kind::Output, refusal);
}
