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

private:
    QString m_menuItem;
    QString m_folder;
};
