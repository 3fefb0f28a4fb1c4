#pragma once
// A temporary print template folder (with its Graphics folder), designs written into it, the page
// queue, and a print run on a recording surface or to a PDF read back with poppler.
#include "common/RecordingSurface.h"
#include "common/TestEnv.h"
#include "core/MemoryRecord.h"
#include "print/PageQueue.h"
#include "print/PrintClass.h"
#include "print/design/PrintDesignFile.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

class PrintTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        QDir().mkpath(PageQueue::GraphicsFolder());
    }

    // A design file of the print template folder, from its lines (joined by CR).
    static void WriteDesign(const QString& name, const QStringList& lines)
    {
        TestEnv::WriteFile(PageQueue::TemplateFolder() + QLatin1Char('/') + name,
                           lines.join(QChar(13)).toLatin1() + '\r');
    }
    static void WriteDesign(const QString& name, const PrintDesign& design)
    {
        TestEnv::WriteFile(PageQueue::TemplateFolder() + QLatin1Char('/') + name, PrintDesignFile::Format(design));
    }
    // A design with one label of that text at (x, y), 10 units high.
    static PrintDesign LabelDesign(const QString& text, int x = 50, int y = 60)
    {
        PrintDesign d;
        TEXTS t;
        t.X = x;
        t.Y = y;
        t.Font = QStringLiteral("DejaVu Sans");
        t.Size = 10;
        t.Text = text;
        d.Labels << t;
        return d;
    }
    static void Queue(const QStringList& names) { ASSERT_TRUE(PageQueue::Write(names)); }

    // A picture of the Graphics folder, filled with one colour.
    static void WritePicture(const QString& name, int width, int height, QColor color)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(PageQueue::GraphicsFolder() + QLatin1Char('/') + name, "PNG"));
    }

    // Prints `sheet` on a recording surface with that printable area (design size and 72 dots per
    // inch by default: a scale of 1).
    void PrintOn(RecordingSurface& g, ControlRecord& sheet, int first = 0, int last = 0, int copies = 1)
    {
        dialogs->AnswerPrint(g, first, last, copies);
        PrintClass job;
        job.PrintCharacterSheet(sheet);
    }

    // The texts drawn, page by page ("|" between pages).
    static QString TextsByPage(const RecordingSurface& g)
    {
        QStringList pages{QString()};
        for (const RecordingSurface::Call& c : g.calls) {
            if (c.kind == RecordingSurface::Kind::NewPage)
                pages << QString();
            else if (c.kind == RecordingSurface::Kind::Text && !c.text.isEmpty())
                pages.last() += (pages.last().isEmpty() ? QString() : QStringLiteral(" ")) + c.text;
        }
        return pages.join(QLatin1Char('|'));
    }

    MemoryRecord sheet;
};

namespace PdfText {
// What poppler's pdftotext reads from a PDF with that option ("-layout", "-raw", "-bbox"), letter
// pairs that fonts join into one glyph given back as their letters.
inline QString Run(const QString& path, const QString& option)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {option, path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (poppler-utils; scripts/deps.sh installs it): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    const std::pair<const char16_t*, const char*> ligatures[] = {
        {u"\uFB00", "ff"}, {u"\uFB01", "fi"}, {u"\uFB02", "fl"}, {u"\uFB03", "ffi"}, {u"\uFB04", "ffl"}};
    for (const auto& [glyph, letters] : ligatures)
        text.replace(QString::fromUtf16(glyph), QLatin1String(letters));
    return text;
}

// The text poppler reads from a PDF, one entry per page.
inline QStringList Pages(const QString& path)
{
    QStringList pages = Run(path, QStringLiteral("-layout")).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A word poppler found on a page (from 1), with its box in points.
struct Word {
    int page;
    QRectF box;
    QString text;
};

inline QList<Word> Words(const QString& path)
{
    const QString html = Run(path, QStringLiteral("-bbox"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> out;
    int page = 0;
    qsizetype at = 0;
    while (true) {
        const qsizetype nextPage = html.indexOf(QStringLiteral("<page "), at);
        const QRegularExpressionMatch m = word.match(html, at);
        if (!m.hasMatch())
            break;
        if (nextPage >= 0 && nextPage < m.capturedStart()) {
            ++page;
            at = nextPage + 1;
            continue;
        }
        out.append({page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5)});
        at = m.capturedEnd();
    }
    return out;
}

// Page `page` (from 1) of a PDF rendered by poppler at `dpi`.
inline QImage Render(const QString& path, int page, int dpi)
{
    const QString prefix = path + QStringLiteral(".render");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}
} // namespace PdfText
