#include "tools/ExpCalculatorWindow.h"

#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "tools/ExperienceAward.h"

#include <QLineEdit>

namespace {
using namespace ControlTable;

constexpr int kWidth = 300;
constexpr int kHeight = 214;
constexpr int kMaxSize = 32000;

const ToolWindow::Frame kFrame = {
    .title = "Experience Calculator",
    .design = {kWidth, kHeight},
    .minimum = {kWidth, kHeight},
    .maximum = {kMaxSize, kMaxSize},
    .usualSize = 10,
    .boundsKey = "ExperienceCalculatorWindow",
};

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors
constexpr Row kControls[] = {
    {"StaticText1", Kind::Label, 0, 13, 3, 100, 20, "Challenge Rating:"},
    {"ChallengeRatingEdit", Kind::Edit, 0, 13, 20, 100, 22, "1", 12},
    {"LittleArrows1", Kind::LittleArrows, 0, 116, 20, 13, 23},
    {"StaticText2", Kind::Label, 0, 13, 44, 159, 20, "Total Number to Calculate:"},
    {"NumCalcEdit", Kind::Edit, 0, 13, 61, 100, 22, "1", 12},
    {"LittleArrows2", Kind::LittleArrows, 0, 116, 60, 13, 23},
    {"StaticText4", Kind::Label, 0, 13, 85, 159, 20, "Average Party Level:"},
    {"PartyLevelEdit", Kind::Edit, 0, 13, 102, 100, 22, "1", 12},
    {"LittleArrows3", Kind::LittleArrows, 0, 116, 101, 13, 23},
    {"CalculateButton", Kind::PushButton, 0, 13, 136, 116, 20, "Calculate", 12},
    {"ExperienceEdit", Kind::TextArea, 0, 150, 20, 136, 90, "", 0, 0, kLTRB},
    {"ClearButton", Kind::BevelButton, 0, 242, 117, 44, 16, "Clear", 0, 0, kBR},
    {"StaticText3", Kind::Label, 0, 150, 122, 136, 20, "Total Experience:", 0, 0, kBR},
    {"TotalExpEdit", Kind::Edit, 0, 150, 139, 136, 22, "", 0, 0, kBR},
    {"StaticText5", Kind::Label, 0, 13, 160, 103, 20, "## to Divide by", 0, 0, kBR},
    {"DivideNumberEdit", Kind::Edit, 0, 13, 177, 84, 22, "4", 0, 0, kBR},
    {"DivideArrows", Kind::LittleArrows, 0, 103, 177, 13, 23, "", 0, 0, kBR},
    {"StaticText7", Kind::Label, 0, 129, 177, 10, 20, "=", 0, 0, kBR},
    {"StaticText6", Kind::Label, 0, 150, 160, 136, 20, "Split Experience:", 0, 0, kBR},
    {"SplitExpEdit", Kind::Edit, 0, 150, 177, 136, 22, "", 0, 0, kBR},
};
// END layout

constexpr Handler<ExpCalculatorWindow> kHandlers[] = {
    OnClick("CalculateButton", &ExpCalculatorWindow::CalculateButton_Action),
    OnText("ChallengeRatingEdit", &ExpCalculatorWindow::ChallengeRatingEdit_TextChange),
    OnText("NumCalcEdit", &ExpCalculatorWindow::NumCalcEdit_TextChange),
    OnText("PartyLevelEdit", &ExpCalculatorWindow::PartyLevelEdit_TextChange),
    OnText("DivideNumberEdit", &ExpCalculatorWindow::DivideNumberEdit_TextChange),
    OnText("ExperienceEdit", &ExpCalculatorWindow::ExperienceEdit_TextChange),
    // The three inputs and the party size hold whole numbers: an arrow steps from the whole number
    // a field reads ("2½" up is 3), and the inputs' handlers keep them in range.
    StepField("LittleArrows1", "ChallengeRatingEdit", Steps::kWhole),
    StepField("LittleArrows2", "NumCalcEdit", Steps::kWhole),
    StepField("LittleArrows3", "PartyLevelEdit", Steps::kWhole),
    OnClick("ClearButton", &ExpCalculatorWindow::ClearButton_Action),
    StepField("DivideArrows", "DivideNumberEdit", Steps::kDownWhileAboveOne),
};

} // namespace

ExpCalculatorWindow::ExpCalculatorWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().Bind(ChallengeRatingEdit, "ChallengeRatingEdit");
    Table().Bind(NumCalcEdit, "NumCalcEdit");
    Table().Bind(PartyLevelEdit, "PartyLevelEdit");
    Table().Bind(TotalExpEdit, "TotalExpEdit");
    Table().Bind(DivideNumberEdit, "DivideNumberEdit");
    Table().Bind(SplitExpEdit, "SplitExpEdit");
    Table().Bind(ExperienceEdit, "ExperienceEdit");
    // The initial texts are in place: building ran no handler, so the total and share start empty.
    Connect(this, kHandlers);
    Open();
}

void ExpCalculatorWindow::Clamp(QLineEdit* field, bool atMost20)
{
    // Setting the text runs this handler again, nested, on the corrected text; it then finds nothing
    // to correct.
    const QString settled = ExperienceAward::SettleClampedField(field->text(), atMost20);
    if (settled != field->text())
        field->setText(settled);
}

void ExpCalculatorWindow::ChallengeRatingEdit_TextChange()
{
    Clamp(ChallengeRatingEdit, true);
}

void ExpCalculatorWindow::NumCalcEdit_TextChange()
{
    Clamp(NumCalcEdit, false);
}

void ExpCalculatorWindow::PartyLevelEdit_TextChange()
{
    Clamp(PartyLevelEdit, true);
}

void ExpCalculatorWindow::ClearButton_Action()
{
    ExperienceEdit->SetText(QString());
    // An empty list emptied again raises no change, and the total must still read "0".
    CalcExp();
}

void ExpCalculatorWindow::CalculateButton_Action()
{
    const ExperienceAward::Award award =
        ExperienceAward::Calculate(PartyLevelEdit->text(), ChallengeRatingEdit->text(), NumCalcEdit->text());
    if (award.tableMissing) {
        MsgBox(ExperienceAward::MissingMessage(), this);
        return;
    }
    // The change of the list recomputes the total and the share.
    ExperienceEdit->SetText(ExperienceAward::AppendAward(ExperienceEdit->Text(), award.experience));
}

void ExpCalculatorWindow::ExperienceEdit_TextChange()
{
    CalcExp();
}

void ExpCalculatorWindow::DivideNumberEdit_TextChange()
{
    CalcExp();
}

void ExpCalculatorWindow::CalcExp()
{
    const ExperienceAward::Totals totals = ExperienceAward::TotalAndShare(ExperienceEdit->Text(), DivideNumberEdit->text());
    TotalExpEdit->setText(totals.total);
    SplitExpEdit->setText(totals.share);
}

OAK_REGISTER_WINDOW(ExpCalculatorWindow)
