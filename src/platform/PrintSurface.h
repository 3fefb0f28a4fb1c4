#pragma once
// What printing draws on: the sheet's print designs, the stat block and any later printout put
// their pages together from these few calls, so the drawing code never holds a QPainter and tests
// can record exactly what it drew (a recording surface in tests/common).
//
// The surface keeps a state, as a printer's graphics port does: the font (family, size, bold,
// italic, underline), the colour and the pen size stay as set until set again, across calls and
// pages. Text, fills, frames and lines are drawn in the colour; frames and lines with the pen.
// Coordinates and sizes are whole device units (printer dots), the origin at the top-left corner
// of the printable area; a font size is the text's height in those units.
//
// PainterSurface draws on a real device (a QPrinter, a QPdfWriter, or an image in tests).
// PrintJob is what the print dialog hands back: what the user chose on the printer, the page range,
// the copies, and the surface to draw on.
#include <QColor>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QBuffer;
class QImage;
class QPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QRect;

struct PrintFont {
    QString family;
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The width of the letters, in percent of the font's usual width: below 100 narrower type, for
    // a text that would not fit its room otherwise.
    int stretch = 100;

    bool operator==(const PrintFont&) const = default;
};

// The printable area of a page, in device units, and the device's resolution.
struct PrintPage {
    int width = 0;
    int height = 0;
    int dotsPerInchX = 72;
    int dotsPerInchY = 72;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual PrintPage Page() const = 0;

    // State. A size of 0 or less draws no text. A pen size of 0 draws no frame and no line.
    virtual void SetFont(const PrintFont& font) = 0;
    virtual PrintFont Font() const = 0;
    virtual void SetColor(const QColor& color) = 0;
    virtual QColor Color() const = 0;
    virtual void SetPenSize(int size) = 0;
    virtual int PenSize() const = 0;

    // The width `text` takes in the current font, and the font's height above the baseline and
    // from one line's baseline to the next.
    virtual int TextWidth(const QString& text) const = 0;
    // The same width as the font gives it, fraction included (for layouts that compare exact
    // widths); a surface that measures in whole units gives TextWidth.
    virtual double TextWidthReal(const QString& text) const { return TextWidth(text); }
    // A width that `text` does not pass in the current font, found more cheaply than measuring
    // it where the surface can (to tell that a text fits its room); the measured width by default.
    virtual double TextWidthBound(const QString& text) const { return TextWidthReal(text); }
    virtual int Ascent() const = 0;
    virtual int LineSpacing() const = 0;

    // One line of text whose baseline starts at (x, baseline); never wrapped or clipped.
    virtual void DrawText(int x, int baseline, const QString& text) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // The whole rectangle in the colour.
    virtual void FillRect(const QRect& rect) = 0;
    // A frame the pen's size thick, lying inside the rectangle.
    virtual void FrameRect(const QRect& rect) = 0;
    // The `source` part of the picture (in its pixels; an empty rectangle means the whole
    // picture) stretched into `target`.
    virtual void DrawPicture(const QImage& picture, const QRect& target, const QRect& source) = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;
};

// The surface over a QPainter on `device`. The painter lives as long as the surface: the output
// (a PDF file, a print job) is complete when the surface is destroyed or End() is called. Starts
// in black, with a 1-unit pen and a 12-unit plain font of the application's family.
class PainterSurface : public PrintSurface {
public:
    explicit PainterSurface(QPaintDevice* device);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Finishes the output; nothing is drawn afterwards. False when the device could not be painted
    // on at all (a PDF file that cannot be written, a printer that refused the job).
    bool End();
    bool IsActive() const;

    PrintPage Page() const override;
    void SetFont(const PrintFont& font) override;
    PrintFont Font() const override { return m_font; }
    void SetColor(const QColor& color) override;
    QColor Color() const override { return m_color; }
    void SetPenSize(int size) override { m_pen = size; }
    int PenSize() const override { return m_pen; }
    int TextWidth(const QString& text) const override;
    double TextWidthReal(const QString& text) const override;
    double TextWidthBound(const QString& text) const override;
    int Ascent() const override;
    int LineSpacing() const override;
    void DrawText(int x, int baseline, const QString& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillRect(const QRect& rect) override;
    void FrameRect(const QRect& rect) override;
    void DrawPicture(const QImage& picture, const QRect& target, const QRect& source) override;
    void NewPage() override;

private:
    void UsePen();
    // The measures of a font, made at its first measuring.
    struct Measures {
        PrintFont font;
        std::optional<QFontMetricsF> metrics;
        std::optional<QRawFont> letters; // its letters one by one, unhinted, for TextWidthBound
    };
    Measures& Measured() const;
    const QFontMetricsF& Metrics() const;

    QPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    PrintFont m_font;
    mutable Measures* m_measures = nullptr; // of m_font, once measured
    mutable std::array<Measures, 8> m_known;
    mutable std::size_t m_nextKnown = 0;
    QColor m_color = Qt::black;
    int m_pen = 1;
};

// One print job as the print dialog returns it: what the user chose and the surface to draw on.
// Destroying the job ends it (the pages go to the printer or the file).
//
// A job whose printer was given a file (the print dialog's "Print to File (PDF)") never lets Qt open
// that file: the pages are drawn into memory as a PDF on the printer's page layout and resolution,
// and Finish hands them to the one way out (OutsideFiles::Write), which replaces the file whole or
// refuses it (a pipe, a device, a folder, a link to one, a read-only file) and leaves it as it was.
class PrintJob {
public:
    // A job on a printer the user set up; the page range and copies are read from it, and the
    // printer is told to make one copy, since the program repeats the pages for each copy itself.
    explicit PrintJob(std::unique_ptr<QPrinter> printer);
    // A job on a surface someone else owns (a test's recording surface).
    PrintJob(PrintSurface& surface, int firstPage, int lastPage, int copies);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The pages the user asked for, numbered from 1; 0 for both when all pages were asked for.
    int FirstPage() const { return m_firstPage; }
    int LastPage() const { return m_lastPage; }
    int Copies() const { return m_copies; }
    // What the printer was set to once the job took it, or nothing for a job on a borrowed surface.
    // The printer itself never leaves the job: drawn on elsewhere, a printer given a file would have
    // Qt write that file, past the one way out.
    struct Printer {
        int resolution = 0; // dots per inch
        int copies = 0;     // what the printer makes of each page (the job repeats the pages itself)
        QString file;       // the file the pages go to, or "" for the printer
    };
    std::optional<Printer> ChosenPrinter() const;
    PrintSurface& Surface() { return *m_surface; }
    // Ends the job: the pages go to the printer or into the file. "" when they did; otherwise what
    // the user is told: for a file, its name and why it was not written (nothing was changed on
    // disk); for a printer that took no pages, `printerFailed`. A job on a borrowed surface always
    // ends well. Destroying a job that was not finished ends it the same way, without telling.
    QString Finish(const QString& printerFailed);
    // Ends a job whose drawing stopped part-way (a failure while a page was drawn): a file is not
    // written, so the old one stays whole, and the text returned tells the user so; a printer keeps
    // the pages it was given ("" returned, as for a borrowed surface). A job destroyed by a failure
    // that is going on (an exception unwinding past it) is abandoned this way, without telling.
    QString Abandon();

private:
    std::unique_ptr<QPrinter> m_printer;         // declared first: outlives the painter
    QString m_file;                              // the file the pages go to, or "" for the printer
    std::unique_ptr<QBuffer> m_pdfBytes;         // a file's pages, until Finish writes them
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<PainterSurface> m_ownSurface;
    PrintSurface* m_surface = nullptr;
    int m_firstPage = 0;
    int m_lastPage = 0;
    int m_copies = 1;
    bool m_finished = false;
    int m_failuresAtStart = 0; // exceptions unwinding when the job began (std::uncaught_exceptions)
};
