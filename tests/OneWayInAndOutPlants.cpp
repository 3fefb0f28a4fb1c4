// Calls the one_way_in_and_out check must catch, one (at least) for each of its rules: built as an
// object of its own that nothing links and nothing runs, and handed to the check beside the program's
// objects. A rule that catches none of these guards nothing (a name spelled wrong, a symbol that the
// compiler or the library spells otherwise), and the check fails. A new rule comes with its call here.
// The check fails as well when a C call here is on the list of calls known to touch no file (the list
// would let it through), or when no rule forbids it.
//
// Each call is written as a developer would write it in the program; only the C library's fortified
// entry points (which the headers name only when fortified) and its own names for the public calls
// (which no header names) are declared here by hand.
#include <QBitmap>
#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLibrary>
#include <QLockFile>
#include <QMimeDatabase>
#include <QMovie>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QResource>
#include <QSaveFile>
#include <QSessionManager>
#include <QSettings>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextStream>
#include <QTranslator>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <mntent.h>
#include <mqueue.h>
#include <semaphore.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>
#include <utmp.h>
#include <utmpx.h>
#include <wordexp.h>

extern "C" {
int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int folder, const char* path, int flags);
int __openat64_2(int folder, const char* path, int flags);
// The library's own names for open, fopen and mknod, exported beside the public ones.
int __open(const char* path, int flags, ...);
int __open64(const char* path, int flags, ...);
FILE* _IO_fopen(const char* path, const char* mode);
int __xmknod(int version, const char* path, mode_t mode, dev_t* device);
int __xmknodat(int version, int folder, const char* path, mode_t mode, dev_t* device);
}

namespace OneWayInAndOutPlants {

// The C library: open, make, replace, remove, cut, or change a file's permissions, owner or times.
long CLibrary(const char* path, const char* other, int fd, char* pattern, FILE* stream)
{
    long n = 0;
    n += ::open(path, O_RDONLY);
    n += ::open64(path, O_RDONLY);
    n += ::__open(path, O_RDONLY);
    n += ::__open64(path, O_RDONLY);
    n += ::__open_2(path, O_RDONLY);
    n += ::__open64_2(path, O_RDONLY);
    n += ::openat(fd, path, O_RDONLY);
    n += ::openat64(fd, path, O_RDONLY);
    n += ::__openat_2(fd, path, O_RDONLY);
    n += ::__openat64_2(fd, path, O_RDONLY);
    n += ::open_by_handle_at(fd, nullptr, O_RDONLY);
    n += ::creat(path, 0600);
    n += ::creat64(path, 0600);
    n += std::fopen(path, "w") != nullptr;
    n += ::fopen64(path, "w") != nullptr;
    n += ::_IO_fopen(path, "w") != nullptr;
    n += std::freopen(path, "w", stream) != nullptr;
    n += ::freopen64(path, "w", stream) != nullptr;
    n += ::fdopen(fd, "w") != nullptr;
    n += std::tmpfile() != nullptr;
    n += ::tmpfile64() != nullptr;
    n += ::mkstemp(pattern);
    n += ::mkstemp64(pattern);
    n += ::mkostemp(pattern, 0);
    n += ::mkostemp64(pattern, 0);
    n += ::mkstemps(pattern, 4);
    n += ::mkstemps64(pattern, 4);
    n += ::mkostemps(pattern, 4, 0);
    n += ::mkostemps64(pattern, 4, 0);
    n += ::mkdtemp(pattern) != nullptr;
    n += ::mktemp(pattern) != nullptr;
    n += std::tmpnam(pattern) != nullptr;
    n += ::tmpnam_r(pattern) != nullptr;
    n += ::tempnam(path, other) != nullptr;

    n += std::rename(path, other);
    n += ::renameat(fd, path, fd, other);
    n += ::renameat2(fd, path, fd, other, 0);
    n += ::unlink(path);
    n += ::unlinkat(fd, path, 0);
    n += std::remove(path);
    n += ::rmdir(path);
    n += ::truncate(path, 0);
    n += ::truncate64(path, 0);
    n += ::ftruncate(fd, 0);
    n += ::ftruncate64(fd, 0);
    n += ::fallocate(fd, 0, 0, 1);
    n += ::fallocate64(fd, 0, 0, 1);
    n += ::posix_fallocate(fd, 0, 1);
    n += ::posix_fallocate64(fd, 0, 1);
    n += ::copy_file_range(fd, nullptr, fd, nullptr, 1, 0);
    n += ::link(path, other);
    n += ::linkat(fd, path, fd, other, 0);
    n += ::symlink(path, other);
    n += ::symlinkat(path, fd, other);
    n += ::mkfifo(path, 0600);
    n += ::mkfifoat(fd, path, 0600);
    n += ::mknod(path, S_IFIFO | 0600, 0);
    n += ::mknodat(fd, path, S_IFIFO | 0600, 0);
    dev_t device = 0;
    n += ::__xmknod(0, path, S_IFIFO | 0600, &device);
    n += ::__xmknodat(0, fd, path, S_IFIFO | 0600, &device);

    n += ::chmod(path, 0600);
    n += ::fchmod(fd, 0600);
    n += ::fchmodat(fd, path, 0600, 0);
    n += ::lchmod(path, 0600);
    n += ::chown(path, 0, 0);
    n += ::fchown(fd, 0, 0);
    n += ::fchownat(fd, path, 0, 0, 0);
    n += ::lchown(path, 0, 0);
    n += ::utime(path, nullptr);
    n += ::utimes(path, nullptr);
    n += ::futimes(fd, nullptr);
    n += ::lutimes(path, nullptr);
    n += ::futimesat(fd, path, nullptr);
    n += ::utimensat(fd, path, nullptr, 0);
    n += ::futimens(fd, nullptr);
    n += ::setxattr(path, other, other, 1, 0);
    n += ::lsetxattr(path, other, other, 1, 0);
    n += ::fsetxattr(fd, other, other, 1, 0);
    n += ::removexattr(path, other);
    n += ::lremovexattr(path, other);
    n += ::fremovexattr(fd, other);

    n += ::shm_open(path, O_RDWR | O_CREAT, 0600);
    n += ::shm_unlink(path);
    n += ::sem_open(path, O_CREAT, 0600, 0) != SEM_FAILED;
    n += ::sem_unlink(path);
    n += ::mq_open(path, O_RDWR | O_CREAT, 0600, nullptr);
    n += ::mq_unlink(path);
    // A socket bound to a name on the machine makes a file of that name.
    sockaddr address{};
    n += ::bind(fd, &address, sizeof address);
    return n;
}

// The C library: the system's records of mounts, logins and accounting, each written into the file
// it is given by name.
long Records(const char* path, const char* other)
{
    long n = 0;
    FILE* table = ::setmntent(path, "a");
    mntent entry{};
    n += ::addmntent(table, &entry);
    utmp record{};
    ::updwtmp(path, &record);
    utmpx recordx{};
    ::updwtmpx(path, &recordx);
    n += ::utmpname(path);
    n += ::pututline(&record) != nullptr;
    n += ::utmpxname(path);
    n += ::pututxline(&recordx) != nullptr;
    ::login(&record);
    n += ::logout(other);
    ::logwtmp(path, other, other);
    n += ::acct(path);
    return n;
}

// The C library: run another program, or reach a function by its name (either gets round the rest).
long RunOrLookUp(const char* path, char* const* argv, int fd)
{
    long n = 0;
    n += ::syscall(SYS_unlink, path);
    n += ::dlopen(path, RTLD_NOW) != nullptr;
    n += ::dlmopen(LM_ID_NEWLM, path, RTLD_NOW) != nullptr;
    n += ::dlsym(RTLD_DEFAULT, path) != nullptr;
    n += ::dlvsym(RTLD_DEFAULT, path, path) != nullptr;
    n += std::system(path);
    n += ::popen(path, "r") != nullptr;
    wordexp_t words;
    n += ::wordexp(path, &words, 0); // runs a shell for "$(...)"
    pid_t pid;
    n += ::posix_spawn(&pid, path, nullptr, nullptr, argv, argv);
    n += ::posix_spawnp(&pid, path, nullptr, nullptr, argv, argv);
    n += ::execl(path, path, nullptr);
    n += ::execle(path, path, nullptr, argv);
    n += ::execlp(path, path, nullptr);
    n += ::execv(path, argv);
    n += ::execve(path, argv, argv);
    n += ::execvp(path, argv);
    n += ::execvpe(path, argv, argv);
    n += ::fexecve(fd, argv, argv);
    n += ::execveat(fd, path, argv, argv, 0);
    return n;
}

// The C++ library's file streams and file system calls.
long CppLibrary(const std::filesystem::path& path, const std::filesystem::path& other)
{
    long n = 0;
    std::ifstream in(path);
    n += in.good();
    std::ofstream out(path);
    n += out.good();
    std::fstream both(path);
    n += both.good();
    std::filebuf buffer;
    n += buffer.open(path, std::ios::in) != nullptr;
    // The library's own file under the buffer, which the buffer's inlined calls reach.
    std::__basic_file<char> file(nullptr);
    n += file.is_open();
    n += std::filesystem::remove(path);
    n += std::filesystem::remove_all(path);
    std::filesystem::rename(path, other);
    std::filesystem::copy(path, other);
    n += std::filesystem::copy_file(path, other);
    std::filesystem::copy_symlink(path, other);
    std::filesystem::create_hard_link(path, other);
    std::filesystem::create_symlink(path, other);
    std::filesystem::create_directory_symlink(path, other);
    std::filesystem::resize_file(path, 0);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type());
    return n;
}

// Qt's files, and what runs or loads another program.
long QtFiles(const QString& path, const QString& other, QSessionManager* session)
{
    long n = 0;
    QFile file(path);
    n += file.open(QIODevice::WriteOnly);
    n += QFile::remove(path);
    n += QFile::rename(path, other);
    n += QFile::copy(path, other);
    n += QFile::link(path, other);
    n += QFile::moveToTrash(path);
    n += QFile::resize(path, 0);
    file.setFileName(other);
    n += QFile::setPermissions(path, QFileDevice::ReadOwner);
    n += file.setFileTime(QDateTime(), QFileDevice::FileModificationTime);
    QSaveFile save(path);
    n += save.commit();
    QTemporaryFile temporary;
    n += temporary.open();
    QTemporaryDir temporaryFolder;
    n += temporaryFolder.isValid();
    QLockFile lock(path);
    n += lock.tryLock();
    n += QProcess::startDetached(path);
    QLibrary library(path);
    n += library.load();
    QPluginLoader plugin(path);
    n += plugin.load();
    QCoreApplication::addLibraryPath(path);
    QCoreApplication::setLibraryPaths({path});
    session->setRestartCommand({path});
    n += QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    QDir folder(path);
    n += folder.remove(other);
    n += folder.rmdir(other);
    n += folder.rmpath(other);
    n += folder.removeRecursively();
    n += folder.rename(path, other);
    QSettings settings(path, QSettings::IniFormat);
    n += settings.contains(other);
    QSharedMemory shared(path);
    n += shared.create(1);
    QSystemSemaphore semaphore(path, 1, QSystemSemaphore::Create);
    n += semaphore.acquire();
    return n;
}

// Qt's readers and writers that take a file's name instead of a device, and the widgets that read or
// write a file themselves.
long QtByName(const QString& path, const QByteArray& bytes, FILE* stream, QPrinter* printer, QTextBrowser* browser,
              QFileSystemModel* model, const QModelIndex& index)
{
    long n = 0;
    QImage image;
    n += image.save(path);
    n += image.load(path);
    QPixmap pixmap;
    n += pixmap.save(path);
    n += pixmap.load(path);
    QPicture picture;
    n += picture.save(path);
    n += picture.load(path);
    n += !QImage(path).isNull();
    n += !QPixmap(path).isNull();
    n += !QBitmap(path).isNull();
    QRawFont font(path, 12);
    font.loadFromFile(path, 12, QFont::PreferDefaultHinting);
    n += QResource::registerResource(path);
    QIcon::setThemeSearchPaths({path});
    QIcon::setFallbackSearchPaths({path});
    QIcon icon(path);
    icon.addFile(path);
    n += !icon.isNull();
    QMovie movie(path);
    movie.setFileName(path);
    QImageReader reader(path);
    reader.setFileName(path);
    n += !QImageReader::imageFormat(path).isEmpty();
    QImageWriter writer(path);
    writer.setFileName(path);
    QTextDocumentWriter documentWriter(path);
    documentWriter.setFileName(path);
    QPdfWriter pdf(path);
    printer->setOutputFileName(path);
    QTextStream text(stream);
    n += QFontDatabase::addApplicationFont(path);
    QTranslator translator;
    n += translator.load(path);
    n += QMimeDatabase().mimeTypeForFile(path).isValid();

    n += !QFileDialog::getOpenFileName(nullptr, path).isEmpty();
    QFileDialog::saveFileContent(bytes, path);
    QFileDialog::getOpenFileContent(path, [](const QString&, const QByteArray&) {});
    n += model->remove(index);
    n += model->rmdir(index);
    model->setReadOnly(false);
    QPrintPreviewDialog preview(printer);
    n += preview.isVisible();
    browser->setSource(QUrl::fromLocalFile(path));
    return n;
}

// Qt's printing to a file outside the one print path: a print dialog's printer painted on (Qt writes
// the file the user named in the dialog), a page setup dialog's own printer painted on, a print
// preview printed, a PDF writer's pages, a text document printed on a printer, the print engine told
// a file's name.
long QtPrinting(const QString& path, QPrinter* printer, QPagedPaintDevice* paged, QTextDocument* document,
                QTextEdit* edit, QPlainTextEdit* plain)
{
    long n = 0;
    QPrinter own(QPrinter::HighResolution);
    QPrintDialog dialog(&own);
    dialog.setMinMax(1, 2);
    if (dialog.exec() == QDialog::Accepted) {
        QPainter painter(&own);
        painter.drawText(10, 10, path);
        n += painter.isActive();
    }
    QPageSetupDialog setup;
    if (setup.exec() == QDialog::Accepted) {
        QPainter painter(setup.printer());
        painter.drawText(10, 10, path);
        n += painter.isActive();
    }
    QPrintPreviewWidget preview(printer);
    preview.print();
    n += paged->pageLayout().isValid();
    document->print(printer);
    edit->print(printer);
    plain->print(printer);
    printer->printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, path);
    return n;
}

} // namespace OneWayInAndOutPlants
