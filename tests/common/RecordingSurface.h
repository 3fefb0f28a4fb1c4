#pragma once
// The print surface for tests: draws nothing and records every drawing call with its exact
// coordinates and the state it was drawn in (font, colour, pen), so a test asserts on the layout
// of a printout. Text is measured by a fixed rule, not by a font, so a layout comes out the same
// on every machine: each character `charWidth` units wide (0: half the font size) at the font's usual
// width, its share of that in narrower type, the ascent the font size, the line spacing five
// quarters of it.
#include "platform/PrintSurface.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

class RecordingSurface : public PrintSurface {
public:
    struct Options {
        PrintPage page{560, 738, 72, 72};
        int charWidth = 0;
    };

    enum class Kind { Text, Line, Fill, Frame, Picture, NewPage };
    struct Call {
        Kind kind;
        QPoint from;        // text: baseline start; line: start; rectangles: top-left
        QPoint to;          // line: end
        QRect rect;         // fill, frame, picture target
        QRect source;       // picture source (empty: whole picture)
        QSize pictureSize;
        QString text;
        PrintFont font;
        QColor color;
        int pen = 0;
    };

    RecordingSurface() = default;
    explicit RecordingSurface(const Options& options) : m_options(options) {}

    // The calls, in order, each as one line: `text 40,80 "Hi" Geneva 10 bold #000000` (narrower type
    // adds its width: `Geneva 10 stretch 80`),
    // `line 40,80 440,80 pen 4 #000000`, `fill 40,40 400x200 #ff0000`,
    // `frame 40,40 400x200 pen 2 #000000`, `picture 100x50 0,0 100x50 -> 40,80 400x200`, `page`.
    QStringList Lines() const;
    static QString Line(const Call& call);
    // How many pages the calls cover (1 + the page breaks).
    int Pages() const;

    std::vector<Call> calls;

    PrintPage Page() const override { return m_options.page; }
    void SetFont(const PrintFont& font) override { m_font = font; }
    PrintFont Font() const override { return m_font; }
    void SetColor(const QColor& color) override { m_color = color; }
    QColor Color() const override { return m_color; }
    void SetPenSize(int size) override { m_pen = size; }
    int PenSize() const override { return m_pen; }
    int TextWidth(const QString& text) const override;
    // The width of a recorded text in the font it was drawn in, by the fixed rule.
    int DrawnWidth(const Call& call) const;
    int Ascent() const override { return m_font.size; }
    int LineSpacing() const override { return m_font.size * 5 / 4; }
    void DrawText(int x, int baseline, const QString& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillRect(const QRect& rect) override;
    void FrameRect(const QRect& rect) override;
    void DrawPicture(const QImage& picture, const QRect& target, const QRect& source) override;
    void NewPage() override;

private:
    Call Make(Kind kind) const;

    Options m_options;
    PrintFont m_font{QStringLiteral("Geneva"), 12};
    QColor m_color = Qt::black;
    int m_pen = 1;
};
