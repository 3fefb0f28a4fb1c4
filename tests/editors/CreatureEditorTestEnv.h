#pragma once
// Surroundings of the creature class editor tests: a copy of the shipped data, the startup rules
// (the size chart), and short ways to reach the editor's controls by name and to act as the user.
#include "shell/RulesEditorTestEnv.h"

#include "common/ListTicks.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"

#include <QTabWidget>
#include <QFile>

class CreatureEditorTest : public RulesEditorTest<CustomCreatureClassWindow> {
protected:
    CreatureEditorTest() : RulesEditorTest("CustomizeCreatureClassFile", "CreatureClassFiles") {}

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
    // Ticks row 8 of each natural attack list with a click on its box, as the user lets Save be
    // pressed.
    static void TickEachNaturalAttackByHand(W* w)
    {
        for (int i = 0; i < 4; ++i) {
            ListBox* attacks = List(w, "NaturalAttackList", i);
            ASSERT_TRUE(ListTicks::ShowForHand(attacks));
            ListTicks::ClickTick(attacks, 8, 0);
            ASSERT_TRUE(attacks->CellCheck(8, 0));
        }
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
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Class File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID class file. Click Save to return to the file to make changes.");
