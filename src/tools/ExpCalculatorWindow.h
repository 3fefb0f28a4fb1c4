#pragma once
// "Experience Calculator" (Tools and Generate > Experience Calculator): the game master enters a
// challenge rating, a number of creatures and the party's average level and presses "Calculate";
// the award (ExperienceAward, over the shipped award table) is appended to the award list, whose
// total and share per party member follow every change of the list or of the party size. The three
// inputs are kept in range as they are typed. One instance at a time; it keeps its bounds in the
// preference "ExperienceCalculatorWindow" and has an entry in the Window menu while it is open.
#include "shell/ToolWindow.h"

class QLineEdit;
class QPushButton;
class LittleArrows;
class TextArea;

class ExpCalculatorWindow : public ToolWindow {
    Q_OBJECT
public:
    ExpCalculatorWindow();

    void CalculateButton_Action();
    void ChallengeRatingEdit_TextChange();
    void NumCalcEdit_TextChange();
    void PartyLevelEdit_TextChange();
    void DivideNumberEdit_TextChange();
    void ExperienceEdit_TextChange();
    void ClearButton_Action();
    // The total of the award list and the share per party member.
    void CalcExp();

private:
    static void Clamp(QLineEdit* field, bool atMost20);

    QLineEdit* ChallengeRatingEdit = nullptr;
    QLineEdit* NumCalcEdit = nullptr;
    QLineEdit* PartyLevelEdit = nullptr;
    QLineEdit* TotalExpEdit = nullptr;
    QLineEdit* DivideNumberEdit = nullptr;
    QLineEdit* SplitExpEdit = nullptr;
    TextArea* ExperienceEdit = nullptr;
};
