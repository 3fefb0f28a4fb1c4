/*
 * Turns each drawing call into a Call stamped with the font, colour and pen in force at that
 * moment, and renders the list as text that a test can compare. Make does the stamping for all the
 * drawing methods, so a later SetFont or SetColor leaves earlier records as they were. Widths come
 * from one rule, which TextWidth applies to the current font and DrawnWidth to a recorded one.
 */
#include "common/RecordingSurface.h"

namespace {
QString Point(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}
QString Size(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
QString Rect(const QRect& r)
{
    return Point(r.topLeft()) + QLatin1Char(' ') + Size(r.size());
}
} // namespace

namespace {
int WidthByRule(const QString& text, const PrintFont& font, int charWidth)
{
    const int perCharacter = charWidth > 0 ? charWidth : font.size / 2;
    // Narrower type takes its share of the width, a part of a unit counting whole.
    const qint64 hundredths = qint64(text.size()) * perCharacter * font.stretch;
    // Adding 99 rounds up: 3 characters of size 10 at stretch 75 give 3 * 5 * 75 = 1125
    // hundredths, so 12 units and not 11.
    return int((hundredths + 99) / 100);
}
} // namespace

int RecordingSurface::TextWidth(const QString& text) const
{
    return WidthByRule(text, m_font, m_options.charWidth);
}

int RecordingSurface::DrawnWidth(const Call& call) const
{
    return WidthByRule(call.text, call.font, m_options.charWidth);
}

RecordingSurface::Call RecordingSurface::Make(Kind kind) const
{
    // The values go by position and must follow the order of Call's fields; the six empty ones run
    // from `from` to `text`, and the caller fills in those its kind needs.
    Call c{kind, {}, {}, {}, {}, {}, {}, m_font, m_color, m_pen};
    return c;
}

void RecordingSurface::DrawText(int x, int baseline, const QString& text)
{
    Call c = Make(Kind::Text);
    c.from = QPoint(x, baseline);
    c.text = text;
    calls.push_back(c);
}

void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2)
{
    Call c = Make(Kind::Line);
    c.from = QPoint(x1, y1);
    c.to = QPoint(x2, y2);
    calls.push_back(c);
}

void RecordingSurface::FillRect(const QRect& rect)
{
    Call c = Make(Kind::Fill);
    c.rect = rect;
    calls.push_back(c);
}

void RecordingSurface::FrameRect(const QRect& rect)
{
    Call c = Make(Kind::Frame);
    c.rect = rect;
    calls.push_back(c);
}

void RecordingSurface::DrawPicture(const QImage& picture, const QRect& target, const QRect& source)
{
    Call c = Make(Kind::Picture);
    c.rect = target;
    c.source = source;
    c.pictureSize = picture.size();
    calls.push_back(c);
}

void RecordingSurface::NewPage()
{
    calls.push_back(Make(Kind::NewPage));
}

QString RecordingSurface::Line(const Call& c)
{
    // name() gives #rrggbb, so two colours that differ only in alpha yield the same line.
    const QString color = c.color.name();
    const QString pen = QStringLiteral("pen %1").arg(c.pen);
    switch (c.kind) {
    case Kind::Text: {
        QString font = c.font.family + QLatin1Char(' ') + QString::number(c.font.size);
        if (c.font.bold)
            font += QStringLiteral(" bold");
        if (c.font.italic)
            font += QStringLiteral(" italic");
        if (c.font.underline)
            font += QStringLiteral(" underline");
        if (c.font.stretch != 100)
            font += QStringLiteral(" stretch %1").arg(c.font.stretch);
        // All four values go in through one arg call, so a %1 inside the drawn text is left as it
        // stands.
        return QStringLiteral("text %1 \"%2\" %3 %4").arg(Point(c.from), c.text, font, color);
    }
    case Kind::Line:
        return QStringLiteral("line %1 %2 %3 %4").arg(Point(c.from), Point(c.to), pen, color);
    case Kind::Fill:
        return QStringLiteral("fill %1 %2").arg(Rect(c.rect), color);
    case Kind::Frame:
        return QStringLiteral("frame %1 %2 %3").arg(Rect(c.rect), pen, color);
    case Kind::Picture:
        return QStringLiteral("picture %1 %2 -> %3")
            .arg(Size(c.pictureSize), c.source.isEmpty() ? QStringLiteral("whole") : Rect(c.source), Rect(c.rect));
    case Kind::NewPage:
        return QStringLiteral("page");
    }
    return QString();
}

QStringList RecordingSurface::Lines() const
{
    QStringList lines;
    for (const Call& c : calls)
        lines << Line(c);
    return lines;
}

int RecordingSurface::Pages() const
{
    // Counting starts at the page already open: two page breaks make 3, and an empty recording
    // still counts 1.
    int pages = 1;
    for (const Call& c : calls)
        pages += c.kind == Kind::NewPage ? 1 : 0;
    return pages;
}
