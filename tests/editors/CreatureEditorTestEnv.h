#pragma once
// Surroundings of the creature class editor tests: a copy of the shipped data, the startup rules
// (the size chart), and short ways to reach the editor's controls by name and to act as the user.
#include "shell/ShellTestEnv.h"

#include "core/StartupItems.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QFile>
#include <QTest>

class CreatureEditorTest : public ShellTest {
protected:
    using W = CustomCreatureClassWindow;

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

    // Customize > Creature Class File, as the user chooses it.
    W* Open()
    {
        App::ChooseMenuItem(QStringLiteral("CustomizeCreatureClassFile"));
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
    // The user ticks or unticks a check box cell (the list then reports the cell's action).
    static void ClickCheck(ListBox* list, int row, int column)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        item->setCheckState(column, item->checkState(column) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    // Names the class and ticks the given row of each natural attack list: what enables Save.
    static void MakeSaveable(W* w, const QString& name, int row = 8)
    {
        Edit(w, "CreatureClassName")->setText(name);
        for (int i = 0; i < 4; ++i)
            ClickCheck(List(w, "NaturalAttackList", i), row, 0);
    }
    // Shows the editor in front, on tab `tab` (from 0), so the pointer can move over its controls.
    static void ShowOn(W* w, int tab = 0)
    {
        w->show();
        QApplication::setActiveWindow(w);
        Control<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(tab);
        QApplication::processEvents();
        QTest::mouseMove(w, QPoint(2, 2));
    }
    // Presses Save.
    static void Save(W* w) { Button(w, "SaveButton")->click(); }
    // Answers the next save-changes question with `button` after checking its text.
    void AnswerPrompt(const QString& question, const char* button)
    {
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }
    QString UserFile(const QString& name) const
    {
        return DataDir() + QStringLiteral("/UserData/CreatureClassFiles/") + name;
    }
    QString StandardFile(const QString& name) const
    {
        return DataDir() + QStringLiteral("/CreatureClassFiles/") + name;
    }
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Class File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID class file. Click Save to return to the file to make changes.");
