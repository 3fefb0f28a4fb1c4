#pragma once
// Surroundings of the shell tests: a copy of the shipped data folder and a fresh shell (OakTest
// resets the rest), and on teardown every window closed and deleted, so no test sees another's
// windows.
#include "common/TestEnv.h"

#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/DocumentWindow.h"
#include "shell/MenuText.h"
#include "sheet/layout/CharacterW.h"

#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "core/StartupItems.h"

#include <QApplication>
#include <QWidget>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class ShellTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        CopyShippedData();
        AppShell::Instance();
    }

    void TearDown() override
    {
        CloseAllWindows();
        OakTest::TearDown();
    }

    static void CloseAllWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowType() == Qt::Popup)
                continue; // the shared menus belong to the shell
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closes every window as CloseAllWindows does, the document windows without their question about
    // saving.
    static void CloseAllWindowsUnasked()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (DocumentWindow* document = DocumentWindow::FromWindow(w))
                document->CloseUnasked();
        CloseAllWindows();
    }

    // Writes the preferences file the next start-up reads.
    void WritePrefs(const QList<QPair<QString, QString>>& entries)
    {
        EasyPrefs::Clear();
        EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
        for (const auto& e : entries)
            EasyPrefs::SetPrefString(e.first, e.second);
        ASSERT_TRUE(EasyPrefs::WritePrefsFile());
        EasyPrefs::Clear();
    }

    // The texts of the Window-menu entries with index 0 and up, by index.
    static QStringList EntryTexts()
    {
        QStringList out;
        for (const QAction* e : AppShell::Instance().Entries())
            out << MenuText::Caption(e);
        return out;
    }

    static QStringList WindowTitles()
    {
        QStringList out;
        for (QWidget* w : App::Windows())
            out << w->windowTitle();
        return out;
    }
};

// A window of the test's own with a given title.
inline QWidget* NewWindow(const QString& title)
{
    auto* w = new QWidget();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(title);
    w->resize(200, 100);
    w->show();
    return w;
}
