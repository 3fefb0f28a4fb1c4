#pragma once
// Per-test surroundings: a temporary application folder (with an empty OakenmirrorData/UserData
// tree), a temporary preferences folder, a seeded random source and a scripted dialog service.
// OakTest::SetUp is the one reset of all program state: the preferences store, the startup rules,
// the name files, the shell (menus, Window-menu entries, window order), the subsystems' hooks (put
// back as the modules set them), the splash period, simulated keys.
// TearDown deletes the windows the test left and resets the same again.
#include "common/ScriptedDialogs.h"
#include "shell/AppShell.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace TestEnv {
// The source tree: OAKENMIRROR_SOURCE_DIR (set by ctest), else the folder the tests were built from.
QString SourceFolder();
// The source tree's shipped data folder's parent (so Paths::SetAppFolder(ShippedAppFolder()) reads
// the real shipped data; never write there).
QString ShippedAppFolder();
// tests/fixtures in the source tree (OAKENMIRROR_FIXTURES when set).
QString FixturesFolder();
// Copies a folder tree (files and folders) from `from` into `to`, creating `to`.
bool CopyTree(const QString& from, const QString& to);
// Writes `bytes` to `path`, creating folders on the way.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
// The lines of the program's code (every .h and .cpp under src/, each line without its comment)
// that `pattern` matches, each as "folder/File.cpp: code", the code trimmed.
QStringList SourceLinesMatching(const QRegularExpression& pattern);
} // namespace TestEnv

// A home folder of the test's own while the object lives: HOME and XDG_CONFIG_HOME point into a
// temporary folder, so the user's documents folder is its "Documents" (missing until made), and
// both are put back afterwards.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString Path() const { return m_dir.path(); }
    // The documents folder, made.
    QString MakeDocuments() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadHome;
    bool m_hadConfig;
};

// Base fixture: every test gets its own app folder and prefs folder, and a strict dialog script.
class OakTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // <temp>/OakenmirrorData, with an empty UserData folder.
    QString DataDir() const;
    // Copies the shipped data folder into the temporary app folder (for tests that need real data
    // and may write).
    void CopyShippedData();
    // Points the app folder at the source tree's shipped data, read-only.
    void UseShippedDataReadOnly();

    QTemporaryDir appDir;
    QTemporaryDir prefsDir;
    ScriptedDialogs* dialogs = nullptr;

private:
    App::ShellHooks m_hooks;              // as the modules set them, put back after the test
    QList<QPointer<QWidget>> m_windowsBefore; // top-level widgets that existed before the test
};
