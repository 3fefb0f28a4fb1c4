#pragma once
// Surroundings of the tool window tests: the shipped tables read in place (or none, for the tests of
// a missing table), the shell, and every window closed afterwards (their close events run).
#include "common/TestEnv.h"

#include "core/EasyPrefs.h"
#include "core/Paths.h"
#include "platform/Controls.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/MenuText.h"
#include "tools/PlayerCharacterWindow.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <ostream>

// The messages of a missing table and of a file that is no campaign, as the user reads them.
inline const QString kLevelTableMissing =
    QStringLiteral("The file 'Level_Exp_Wealth' is missing from the Tables Folder in the Data folder!");
inline const QString kAwardTableMissing =
    QStringLiteral("The file 'Experience Award Table' is missing from the Tables Folder in the Data folder!");
inline const QString kNotACampaign = QStringLiteral("This is not a Campaign File.... Please choose a campaign file.");

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class ToolWindowTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        AppShell::Instance();
    }

    void TearDown() override
    {
        // The campaign window is let go without its question.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
                campaign->DontSave = true;
        CloseAll();
        OakTest::TearDown();
    }

    // The data folder without the shipped tables (a temporary, empty one).
    void UseEmptyDataFolder() { Paths::SetAppFolder(appDir.path()); }

    static void CloseAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowType() == Qt::Popup)
                continue;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the next save-changes question with the button of that caption's name ("Save",
    // "DontSave", "Cancel"), keeping the question asked in `asked`.
    void AnswerSaveChanges(const char* button, QString* asked = nullptr)
    {
        dialogs->AnswerModal([button, asked](QWidget* w) {
            if (asked)
                *asked = Control<QLabel>(w, "InfoText")->text();
            Control<QPushButton>(w, QString::fromLatin1(button))->click();
        });
    }

    static QStringList EntryTexts()
    {
        QStringList out;
        for (int i = 0; i <= 60; ++i)
            if (QAction* e = App::ViewWindowName(i))
                out << MenuText::Caption(e);
        return out;
    }
};
