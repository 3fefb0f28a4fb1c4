#pragma once
// Surroundings of the class editor tests: a copy of the shipped data, and short ways to reach the
// editor's controls by name and to act as the user.
#include "shell/ShellTestEnv.h"

#include "editors/classeditor/CustomChClassWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

class ClassEditorTest : public ShellTest {
protected:
    using W = CustomChClassWindow;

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

    // Customize > Class File, as the user chooses it.
    W* Open()
    {
        App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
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
    static QCheckBox* Check(QWidget* w, const char* name)
    {
        return Control<QCheckBox>(w, QString::fromLatin1(name));
    }
    static QPushButton* Button(QWidget* w, const char* name, int index = -1)
    {
        return Control<QPushButton>(w, QString::fromLatin1(name), index);
    }
    static ListBox* List(QWidget* w, const char* name)
    {
        return Control<ListBox>(w, QString::fromLatin1(name));
    }
    static QStringList Column(ListBox* list, int column)
    {
        QStringList cells;
        for (int r = 0; r < list->ListCount(); ++r)
            cells << list->Cell(r, column);
        return cells;
    }
    // Loads `path` with the Load button above the tabs.
    void LoadFile(W* w, const QString& path)
    {
        dialogs->AnswerOpenFile(path);
        Button(w, "LoadClassFileButton")->click();
    }
    // Answers the next save-changes question with `button` after checking its text.
    void AnswerPrompt(const QString& question, const char* button)
    {
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }
    QString UserFile(const QString& name) const { return DataDir() + QStringLiteral("/UserData/ClassFiles/") + name; }
    QString StandardFile(const QString& name) const { return DataDir() + QStringLiteral("/ClassFiles/") + name; }
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Class File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID class file. Click Save to return to the file to make changes.");
