// The layers below the windows stay below them: the core and the file formats include nothing
// from the platform layer, the shell, the sheet or any window, and no Qt widget, GUI or printing
// header. The arrows then run one way (windows -> platform -> formats -> core), and a format can be
// read and written in a test without a window.
#include "common/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Layer {
    const char* folder;             // under src/
    QStringList mayInclude;         // folders under src/ its quoted includes may name
};

const Layer kLayers[] = {
    {"core", {"core"}},
    {"charfile", {"core", "charfile"}},
    {"rulesdata", {"core", "charfile", "rulesdata"}},
    {"campaign", {"core", "rulesdata", "campaign"}},
};

// The Qt modules a widget-free layer must not use.
const char* const kWindowModules[] = {"QtWidgets", "QtGui", "QtPrintSupport"};

bool IsWindowHeader(const QString& header)
{
    const QString qtHeaders = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const char* module : kWindowModules) {
        if (QFileInfo::exists(qtHeaders + QLatin1Char('/') + QLatin1String(module) + QLatin1Char('/') + header))
            return true;
    }
    return false;
}

// "file:line: #include ..." for every include of the files under src/<layer.folder> that the layer
// may not have.
QStringList ForbiddenIncludes(const QString& src, const Layer& layer)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QStringList found;
    QDirIterator it(src + QLatin1Char('/') + QLatin1String(layer.folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int lineNo = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNo;
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString header = m.captured(2);
            const bool quoted = m.captured(1) == QLatin1String("\"");
            const bool allowed = quoted ? layer.mayInclude.contains(header.section(QLatin1Char('/'), 0, 0))
                                        : !IsWindowHeader(header);
            if (!allowed)
                found << QDir(src).relativeFilePath(path) + QLatin1Char(':') + QString::number(lineNo) + QStringLiteral(": ")
                             + line.trimmed();
        }
    }
    return found;
}

} // namespace

TEST(Layering, CoreAndFormatsIncludeNothingAboveThem)
{
    const QString src = TestEnv::SourceFolder() + QStringLiteral("/src");
    ASSERT_TRUE(QFileInfo::exists(src + QStringLiteral("/core/TextUtil.h"))) << src.toStdString();
    ASSERT_TRUE(IsWindowHeader(QStringLiteral("QWidget"))) << "Qt's headers were not found";
    for (const Layer& layer : kLayers) {
        const QStringList found = ForbiddenIncludes(src, layer);
        EXPECT_TRUE(found.isEmpty()) << layer.folder << " includes what lies above it:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
}
