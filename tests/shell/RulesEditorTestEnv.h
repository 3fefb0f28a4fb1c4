#pragma once
// What the tests of the three rules editors share: a copy of the shipped data with the startup rules
// read, the editor opened from its Customize menu item as the user chooses it, no close question left
// for teardown, short ways to reach the editor's controls by name, and the answers to its
// save-changes question.
#include "shell/ShellTestEnv.h"

#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

template <class Window>
class RulesEditorTest : public ShellTest {
protected:
    using W = Window;

    // `menuItem` opens the editor; `folder` is where its files lie in the data folder and, below
    // UserData, the user's own.
    RulesEditorTest(const char* menuItem, const char* folder)
        : m_menuItem(QString::fromLatin1(menuItem)), m_folder(QString::fromLatin1(folder))
    {
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }

    void TearDown() override
    {
        // Whatever a test left in the editor goes without the question a close asks.
        if (W* w = WindowFactory::Existing<W>())
            w->DontSave = true;
        ShellTest::TearDown();
    }

    // The editor's Customize menu item, as the user chooses it.
    W* Open()
    {
        App::ChooseMenuItem(m_menuItem);
        W* w = WindowFactory::Existing<W>();
        EXPECT_NE(w, nullptr);
        return w;
    }

    static QLineEdit* Edit(QWidget* w, const char* name, int index = -1)
    {
        return Control<QLineEdit>(w, QString::fromLatin1(name), index);
    }
    static QRadioButton* Radio(QWidget* w, const char* name, int index = -1)
    {
        return Control<QRadioButton>(w, QString::fromLatin1(name), index);
    }
    static QCheckBox* Check(QWidget* w, const char* name, int index = -1)
    {
        return Control<QCheckBox>(w, QString::fromLatin1(name), index);
    }
    static QPushButton* Button(QWidget* w, const char* name, int index = -1)
    {
        return Control<QPushButton>(w, QString::fromLatin1(name), index);
    }
    static ListBox* List(QWidget* w, const char* name, int index = -1)
    {
        return Control<ListBox>(w, QString::fromLatin1(name), index);
    }
    // Column `column` of every row.
    static QStringList Column(ListBox* list, int column)
    {
        QStringList cells;
        for (int r = 0; r < list->ListCount(); ++r)
            cells << list->Cell(r, column);
        return cells;
    }

    // Answers the next save-changes question with `button` after checking its text.
    void AnswerPrompt(const QString& question, const char* button)
    {
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }

    QString UserFile(const QString& name) const { return DataDir() + QStringLiteral("/UserData/") + m_folder + u'/' + name; }
    QString StandardFile(const QString& name) const { return DataDir() + u'/' + m_folder + u'/' + name; }

    // The open-file dialogs of the Load buttons (`loadButtons`, enabled ones) open in the kind's
    // folder that the "Standard"/"User" choice names; while the user folder holds no file yet, in
    // the standard folder. `valid` is a file of the editor's kind.
    void ExpectTheLoadsOpenInTheKindsFolder(W* w, std::initializer_list<const char*> loadButtons,
                                           const QByteArray& valid)
    {
        const QString standard = QDir::cleanPath(StandardFile(QString()));
        const QString user = QDir::cleanPath(UserFile(QString()));
        struct Case {
            const char* what;
            bool userChosen;
            bool userFile;
            QString folder;
        };
        const Case cases[] = {
            {"\"User\" with no user file yet", true, false, standard},
            {"\"Standard\"", false, false, standard},
            {"\"User\" with a user file", true, true, user},
            {"\"Standard\" with a user file", false, true, standard},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.userFile)
                TestEnv::WriteFile(UserFile(QStringLiteral("Mine")), valid);
            Radio(w, c.userChosen ? "UserDataFile" : "StandardDataFile")->setChecked(true);
            for (const char* button : loadButtons) {
                SCOPED_TRACE(button);
                dialogs->AnswerOpenFile(QString()); // cancelled
                Button(w, button)->click();
                ASSERT_FALSE(dialogs->openFolders.isEmpty());
                EXPECT_EQ(QDir::cleanPath(dialogs->openFolders.last()), c.folder);
            }
        }
    }

    // What the three editors' whole-file loads agree on: the "Standard"/"User" choice names the
    // folder the loaded file lies in, else the folder holding a file of its name (the standard one
    // first), else "User"; so a shipped file loaded and saved again is rewritten in place after the
    // overwrite question. `loadButton` is the editor's Load; `valid` a file of the editor's kind;
    // `shipped` the name of a shipped file; `overwrite` the overwrite question's first words;
    // `strangerRefusal` the message with which the editor refuses a file of no folder ("" when it
    // reads one).
    void ExpectTheLoadChoosesTheFolder(W* w, const char* loadButton, const QByteArray& valid, const QString& shipped,
                                       const char* overwrite, const char* strangerRefusal)
    {
        const QString elsewhere = DataDir() + QStringLiteral("/Elsewhere/");
        const QString mine = QStringLiteral("Mine");
        TestEnv::WriteFile(UserFile(mine), valid);
        struct Case {
            const char* what;
            QString path;
            bool standard;
        };
        const Case cases[] = {
            {"a shipped file", StandardFile(shipped), true},
            {"a user file", UserFile(mine), false},
            {"a file elsewhere named like a shipped one", elsewhere + shipped, true},
            {"a file elsewhere named like a user one", elsewhere + mine, false},
            {"a file under another folder named UserData, named like a shipped one",
             elsewhere + QStringLiteral("UserData/") + shipped, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (!QFile::exists(c.path))
                TestEnv::WriteFile(c.path, valid);
            // The other choice first: the load must set it.
            Radio(w, c.standard ? "UserDataFile" : "StandardDataFile")->setChecked(true);
            dialogs->AnswerOpenFile(c.path);
            Button(w, loadButton)->click();
            EXPECT_EQ(Radio(w, "StandardDataFile")->isChecked(), c.standard);
            EXPECT_NE(Radio(w, "UserDataFile")->isChecked(), c.standard);
        }

        // A file of no folder goes to the user's own files, unless the editor refuses it: then the
        // choice stays as it was.
        SCOPED_TRACE("a file elsewhere named like no file of the kind");
        TestEnv::WriteFile(elsewhere + QStringLiteral("Nobody"), valid);
        Radio(w, "StandardDataFile")->setChecked(true);
        dialogs->AnswerOpenFile(elsewhere + QStringLiteral("Nobody"));
        if (*strangerRefusal)
            dialogs->AnswerMessage(QString::fromLatin1(strangerRefusal));
        Button(w, loadButton)->click();
        EXPECT_EQ(Radio(w, "StandardDataFile")->isChecked(), *strangerRefusal != 0);

        // The shipped file loaded with "User" chosen and saved: the overwrite question, not the
        // other folder's clash.
        Radio(w, "UserDataFile")->setChecked(true);
        dialogs->AnswerOpenFile(StandardFile(shipped));
        Button(w, loadButton)->click();
        AnswerPrompt(QString::fromLatin1(overwrite) + shipped
                         + QStringLiteral(" already exists. Do you wish to overwrite this file?"),
                     "DontSave");
        const qsizetype shown = dialogs->messages.size();
        w->SaveButton_Action();
        EXPECT_EQ(dialogs->messages.size(), shown);
    }

private:
    QString m_menuItem;
    QString m_folder;
};
