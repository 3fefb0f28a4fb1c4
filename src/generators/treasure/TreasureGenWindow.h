#pragma once
// "Treasure Generator" (Generate > Treasure): the game master enters an encounter level, ticks the
// kinds of treasure wanted and presses "Generate" for coins, goods and items of that level; or picks
// a type in one of the three tier menus for that many magic items of the tier ("Number to
// Generate"). Everything generated is plain text appended to the large field TreasureEdit ("Append"
// off empties it first).
//
// The window only moves values between its controls and a TreasureMaker, which draws every result
// from the magic item lists; a list it could not read is named to the user once per request.
// One instance at a time, not listed in the Window menu; it keeps its bounds in the preference
// "TreasureGenWindow" and asks nothing on closing.
#include "shell/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TextArea;
class TreasureMaker;

class TreasureGenWindow : public ToolWindow {
    Q_OBJECT
public:
    TreasureGenWindow();

    void EncounterLevelEdit_TextChange();
    void GenerateTreasureButton_Action();
    void MinorItemMenu_Change();
    void MediumItemMenu_Change();
    void MajorItemMenu_Change();

private:
    // The request of a tier menu's chosen row; the menu then shows its tier again.
    void TierMenuChange(QComboBox* menu, int tier);
    // Shows what `maker` wrote (after emptying the field unless "Append" is on) and names the lists
    // it could not read.
    void Show(const TreasureMaker& maker);

    QLineEdit* EncounterLevelEdit = nullptr;
    QCheckBox* CoinCheck = nullptr;
    QCheckBox* ArtCheck = nullptr;
    QCheckBox* MundaneItemsCheck = nullptr;
    QCheckBox* MagicItemsCheck = nullptr;
    QCheckBox* IntelligentItemsCheck = nullptr;
    QCheckBox* CursedItemsCheck = nullptr;
    QCheckBox* AppendCheck = nullptr;
    QComboBox* MinorItemMenu = nullptr;
    QComboBox* MediumItemMenu = nullptr;
    QComboBox* MajorItemMenu = nullptr;
    QLineEdit* NumberOfItemsEdit = nullptr;
    TextArea* TreasureEdit = nullptr;
};
