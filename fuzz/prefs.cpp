// The preferences file, a file the user can damage or edit: loaded as the store, then restored
// into a window, popup menus and list boxes (every count and placement must stay within what the
// control can hold), into the readers of the program's own keys (the combat manager's campaign-file
// menu rows, each chosen, and its character folder "CombatManager.CHfileLocation"; the hit-point
// reroll rule "HProllAdjust"; the generators' remembered "CH-" and "CR-" choices, their windows
// opened and closed only for a file that holds such a key), then, with the input stored as a name
// and as a value in whatever letters it holds, written and read back to the same entries.
#include "FuzzSupport.h"

#include "classapply/Leveling.h"
#include "combat/roster/AddCharacters.h"
#include "combat/roster/CombatRoster.h"
#include "combat/window/AddNamesMenu.h"
#include "core/EasyPrefs.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "generators/character/CharacterGenWindow.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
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

// The readers of the program's own keys.
void ProgramKeys(const QByteArray& file)
{
    // The campaign-file rows of "Add Names from...": restored, then every remembered row chosen
    // (the last first, as a row may go when its file is missing).
    CombatRoster roster;
    QComboBox menu;
    AddNamesMenu::Restore(&menu);
    FUZZ_CHECK(menu.count() >= 3 && menu.count() <= EasyPrefs::kMaxRestoredRows + 4);
    for (int row = menu.count() - 1; row >= 3; --row) {
        if (row >= menu.count())
            continue;
        menu.setCurrentIndex(row);
        AddNamesMenu::Choose(&menu, roster, false, nullptr);
        FUZZ_CHECK(menu.currentIndex() == 0);
    }

    AddCharacters add(roster, [] { return std::vector<CombatSources::OpenSheet>(); },
                      [](const CombatRoster::Question&) { return false; }, nullptr);
    add.InitializeData();
    FUZZ_CHECK(add.PathText().startsWith(QStringLiteral("Path:")));

    for (const char* die : {"1", "8", "12"}) {
        const int hitPoints = ClassApply::RollLevelHitPoints(QString::fromLatin1(die), 0);
        FUZZ_CHECK(hitPoints >= 1 && hitPoints <= QByteArray(die).toInt());
    }

    if (file.contains("CH-")) {
        CharacterGenWindow::Instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FUZZ_CHECK(!CharacterGenWindow::Existing());
    }
    if (file.contains("CR-")) {
        MonsterGenWindow::Instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FUZZ_CHECK(!MonsterGenWindow::Existing());
    }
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

    ProgramKeys(FuzzSupport::Bytes(data, size));

    // Any text, in any letters, stored as a name and as a value reads back whole.
    const QString anyText = OneLine(QString::fromUtf8(FuzzSupport::Bytes(data, size)));
    EasyPrefs::SetPrefString(anyText, QStringLiteral("a name"));
    EasyPrefs::SetPrefString(QStringLiteral("Any text"), anyText);

    const QStringList before = Entries();
    FUZZ_CHECK(EasyPrefs::WritePrefsFile());
    EasyPrefs::Clear();
    EasyPrefs::LoadPrefsFile();
    FUZZ_CHECK(Entries() == before);
    FUZZ_CHECK(EasyPrefs::GetPrefString(QStringLiteral("Any text"), QString()) == anyText);
    EasyPrefs::Clear();
    return 0;
}
