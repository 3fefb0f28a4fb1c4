#pragma once
// What every fuzz target shares: an offscreen QApplication, a dialog service that answers every
// prompt at once (cancel, no file) so no input can stop a run on a dialog, temporary application
// and preferences folders, and a way to hand an input to a reader that takes a file.
//
// A target calls FuzzSupport::Init() from LLVMFuzzerInitialize. Data the readers look up (the
// skill list of a new sheet, the startup rules) come from a copy of the shipped data folder in the
// temporary application folder.
#include "core/Paths.h"
#include "core/Random.h"
#include "platform/DialogService.h"
#include "platform/PrintSurface.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

namespace FuzzSupport {

class QuietDialogs : public DialogService {
public:
    void Message(const QString&, QWidget*) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return QString(); }
    QString SaveFile(const QString&, const QString&, const QString&, QWidget*) override { return QString(); }
    QString ChooseFolder(const QString&, const QString&, QWidget*, const QString&) override { return QString(); }
    QString PageSetup(const QString&, QWidget*) override { return QString(); }
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override { return nullptr; }
    bool OpenUrl(const QString&) override { return false; }
    void RunModal(QWidget* window, QWidget*) override
    {
        if (window)
            window->hide();
    }
};

inline QTemporaryDir& AppDir()
{
    static QTemporaryDir dir;
    return dir;
}

inline QTemporaryDir& PrefsDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Copies the shipped data folder (compiled in as OAKENMIRROR_SOURCE_DIR) into `to`.
inline void CopyShippedData(const QString& to)
{
    const QString from = QStringLiteral(OAKENMIRROR_SOURCE_DIR "/data/OakenmirrorData");
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        if (QFileInfo(src).isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).absolutePath());
            QFile::copy(src, dst);
            QFile(dst).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

inline void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static QuietDialogs dialogs;
    DialogService::Install(&dialogs);
    const QString data = AppDir().path() + QStringLiteral("/OakenmirrorData");
    QDir().mkpath(data + QStringLiteral("/UserData"));
    CopyShippedData(data);
    Paths::SetAppFolder(AppDir().path());
    Paths::SetPrefsFolder(PrefsDir().path());
    Random::Seed(12345);
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input to `path`, replacing what was there.
inline void WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
}

// Writes the input to one file of the temporary folder (the same file each time) and returns its path.
inline QString AsFile(const uint8_t* data, size_t size)
{
    const QString path = AppDir().path() + QStringLiteral("/fuzz-input");
    WriteFile(path, data, size);
    return path;
}

// Stops the run with a message when a property every input must keep does not hold.
#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            fprintf(stderr, "Check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                     \
            abort();                                                                                           \
        }                                                                                                      \
    } while (0)

} // namespace FuzzSupport
