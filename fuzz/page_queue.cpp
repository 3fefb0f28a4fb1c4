// The page queue file and the print template folder, files the user can edit or drop in: the queue
// reads any input, every name it gives comes back unchanged through the writer, a name is only
// ever turned into a path inside the print template folder, and the preferences dialog's Page
// Template Queue lists the folder holding the input, and shows the queue the input names, without
// a crash.
#include "FuzzSupport.h"

#include "core/EasyPrefs.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"
#include "print/PageQueue.h"
#include "print/preferences/PreferencesD.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = PageQueue::TemplateFolder();
    QDir().mkpath(folder);
    FuzzSupport::WriteFile(PageQueue::QueueFile(), data, size);
    const QStringList names = PageQueue::Read();
    for (const QString& name : names) {
        FUZZ_CHECK(!name.contains(QChar(13)));
        const QString path = PageQueue::DesignFile(name);
        FUZZ_CHECK(path.isEmpty() || QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath());
    }
    FUZZ_CHECK(PageQueue::Write(names));
    FUZZ_CHECK(PageQueue::Read() == names);

    // The same bytes as a file of the folder: the dialog reads its first line when it lists the folder.
    FuzzSupport::WriteFile(folder + QStringLiteral("/Dropped In"), data, size);
    EasyPrefs::Clear();
    auto* dialog = new PreferencesD();
    const int files = int(QDir(folder).entryList(QDir::Files | QDir::Hidden).size());
    // The queued names (as many as a list takes back), the four rows as built, the folder's designs.
    FUZZ_CHECK(dialog->TemplateListBox->ListCount() <= EasyPrefs::kMaxRestoredRows + 4 + files);
    dialog->CancelButton_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
