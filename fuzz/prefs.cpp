// The preferences file, a file the user can damage or edit: loaded as the store, then restored
// into a window, popup menus and list boxes (every count and placement must stay within what the
// control can hold), then written and read back to the same entries.
#include "FuzzSupport.h"

#include "core/EasyPrefs.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

namespace {

QStringList Entries()
{
    QStringList out;
    for (int i = 0; i < EasyPrefs::Count(); ++i)
        out << EasyPrefs::NameAt(i) << EasyPrefs::ValueAt(i);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EasyPrefs::Clear();
    FuzzSupport::WriteFile(Paths::PrefsFile(), data, size);
    EasyPrefs::LoadPrefsFile();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& name : {QString(), QStringLiteral("W"), QStringLiteral("L"), QStringLiteral("P")}) {
        QWidget window;
        EasyPrefs::GetPrefWindow(name, &window);
        FUZZ_CHECK(window.geometry().isEmpty() || screen.contains(window.geometry()));

        QComboBox popup;
        EasyPrefs::GetPrefPopupMenuReplace(name, &popup);
        FUZZ_CHECK(popup.count() <= EasyPrefs::kMaxRestoredRows);

        ListBox list;
        list.SetColumnType(0, ListBox::CellType::CheckBox);
        EasyPrefs::GetPrefListBox(name, &list);
        FUZZ_CHECK(list.ListCount() <= EasyPrefs::kMaxRestoredRows && list.ColumnCount() <= ListBox::kMaxColumns);
        EasyPrefs::SetPrefListBox(name, &list);
        EasyPrefs::SetPrefPopupMenu(name, &popup);
    }

    const QStringList before = Entries();
    FUZZ_CHECK(EasyPrefs::WritePrefsFile());
    EasyPrefs::Clear();
    EasyPrefs::LoadPrefsFile();
    FUZZ_CHECK(Entries() == before);
    EasyPrefs::Clear();
    return 0;
}
