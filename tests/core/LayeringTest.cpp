// What the build's layers cannot refuse (the layering ctest proves what they do refuse): each
// layer's include roots hold only its own folders and those below it, but
//   - a quoted include is looked up beside the including file first, so a parent path
//     ("../platform/Controls.h") reaches any folder;
//   - Qt's headers share one include root, so a module-qualified header (<QtWidgets/QWidget>) is
//     found from a layer that links QtCore only;
//   - the file formats are one layer, though they stand on each other in one order: the character
//     file on core only, the rules data on the character file, the campaign file on the rules data.
#include "common/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Include {
    QString where; // "folder/file.h:line"
    QString header;
    bool quoted = false;
};

// Every include of the files under src/<folder>.
QList<Include> Includes(const QString& src, const QString& folder)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> found;
    QDirIterator it(src + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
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
            if (m.hasMatch())
                found.append({QDir(src).relativeFilePath(path) + QLatin1Char(':') + QString::number(lineNo), m.captured(2),
                              m.captured(1) == QLatin1String("\"")});
        }
    }
    return found;
}

QString Listed(const QStringList& found)
{
    return found.join(QLatin1Char('\n'));
}

QString Src()
{
    return TestEnv::SourceFolder() + QStringLiteral("/src");
}

} // namespace

TEST(Layering, NoIncludeClimbsOutOfItsFolder)
{
    ASSERT_TRUE(QFileInfo::exists(Src() + QStringLiteral("/core/TextUtil.h"))) << Src().toStdString();
    QStringList found;
    for (const Include& i : Includes(Src(), QString()))
        if (i.header.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            found << i.where + QStringLiteral(": ") + i.header;
    EXPECT_TRUE(found.isEmpty()) << "includes by a parent path (name the folder from src/ instead):\n"
                                 << Listed(found).toStdString();
}

TEST(Layering, CoreAndFormatsNameNoWidgetGuiOrPrintModule)
{
    static const QRegularExpression windowModule(QStringLiteral("^(QtWidgets|QtGui|QtPrintSupport)/"));
    QStringList found;
    for (const char* folder : {"core", "charfile", "rulesdata", "campaign"})
        for (const Include& i : Includes(Src(), QLatin1String(folder)))
            if (windowModule.match(i.header).hasMatch())
                found << i.where + QStringLiteral(": ") + i.header;
    EXPECT_TRUE(found.isEmpty()) << Listed(found).toStdString();
}

TEST(Layering, FormatsStandOnEachOtherInOneOrder)
{
    struct Format {
        const char* folder;
        QStringList mayNotInclude; // the formats above it, or beside it
    };
    const Format formats[] = {
        {"charfile", {"rulesdata", "campaign"}},
        {"rulesdata", {"campaign"}},
        {"campaign", {"charfile"}},
    };
    for (const Format& format : formats) {
        QStringList found;
        for (const Include& i : Includes(Src(), QLatin1String(format.folder)))
            if (i.quoted && format.mayNotInclude.contains(i.header.section(QLatin1Char('/'), 0, 0)))
                found << i.where + QStringLiteral(": ") + i.header;
        EXPECT_TRUE(found.isEmpty()) << format.folder << " includes a format it may not:\n" << Listed(found).toStdString();
    }
}
