#include "tools/XPWealthWindow.h"

#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "tools/GroupedNumber.h"
#include "tools/LevelTable.h"

#include <QLineEdit>

namespace {
using namespace ControlTable;

constexpr int kWidth = 327;
constexpr int kHeight = 82;

const ToolWindow::Frame kFrame = {
    .title = "Experience Levels and Wealth",
    .design = {kWidth, kHeight},
    .minimum = {kWidth, kHeight},
    .maximum = {kWidth, kHeight},
    .usualSize = 10,
    .placement = ToolWindow::Placement::CentredAtTop,
};

// BEGIN layout
// name, kind, page, left, top, width, height, text, size
constexpr Row kControls[] = {
    {"StaticText1", Kind::Label, 0, 20, 9, 100, 16, "Experience:"},
    {"ExpEdit", Kind::Edit, 0, 20, 26, 80, 22, "0"},
    {"StaticText2", Kind::Label, 0, 107, 28, 14, 16, "=", 12},
    {"StaticText3", Kind::Label, 0, 123, 9, 100, 16, "Level"},
    {"LevelEdit", Kind::Edit, 0, 123, 26, 60, 22, "1"},
    {"LevelArrows", Kind::LittleArrows, 0, 190, 26, 13, 23},
    {"StaticText4", Kind::Label, 0, 210, 28, 14, 16, "=", 12},
    {"StaticText5", Kind::Label, 0, 226, 9, 100, 16, "Wealth"},
    {"WealthEdit", Kind::Edit, 0, 226, 26, 80, 22, ""},
    {"StaticText6", Kind::Label, 0, 20, 53, 287, 13, "Fill in any ONE field to calculate the other fields."},
};
// END layout

// The level's arrows step by whole levels and keep a fraction the user typed ("2½" up is 3.5); the
// figures beside it are those of its whole level. Down stops at 1.
constexpr StepRule kLevelSteps{.holds = Holds::DecimalNumber, .floor = 1};

constexpr Handler<XPWealthWindow> kHandlers[] = {
    OnText("ExpEdit", &XPWealthWindow::ExpEdit_TextChange),
    OnText("LevelEdit", &XPWealthWindow::LevelEdit_TextChange),
    OnText("WealthEdit", &XPWealthWindow::WealthEdit_TextChange),
    // The arrows write the level from outside any cascade, so it drives the other two fields as
    // typing does; the field takes the focus.
    StepField("LevelArrows", "LevelEdit", kLevelSteps, StepFocus),
};

// The window shows experience and wealth with grouping commas; a user who goes on typing in such a
// field means the whole number, not the digits before the first comma.
double FieldValue(const QLineEdit* field)
{
    QString text = field->text();
    text.remove(QLatin1Char(','));
    return Val(text);
}

} // namespace

class XPWealthWindow::CascadeGuard {
public:
    explicit CascadeGuard(XPWealthWindow& w) : m_w(w) { m_w.m_cascade = true; }
    ~CascadeGuard() { m_w.m_cascade = false; }
    CascadeGuard(const CascadeGuard&) = delete;
    CascadeGuard& operator=(const CascadeGuard&) = delete;

private:
    XPWealthWindow& m_w;
};

XPWealthWindow::XPWealthWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().Bind(ExpEdit, "ExpEdit");
    Table().Bind(LevelEdit, "LevelEdit");
    Table().Bind(WealthEdit, "WealthEdit");
    Table().Bind(LevelArrows, "LevelArrows");
    Connect(this, kHandlers);
    Open();
}

void XPWealthWindow::ExpEdit_TextChange()
{
    if (InCascade())
        return;
    const CascadeGuard guard(*this);
    LevelEdit->setText(QString::number(App::CharLevel(ToInt32(FieldValue(ExpEdit)))));
    // The wealth of the level shown, not looked up from the experience directly.
    WealthEdit->setText(GroupedNumber(App::CharWealth(ToInt32(Val(LevelEdit->text())))));
}

void XPWealthWindow::LevelEdit_TextChange()
{
    if (InCascade())
        return;
    const CascadeGuard guard(*this);
    const std::int32_t level = ToInt32(Val(LevelEdit->text()));
    ExpEdit->setText(GroupedNumber(App::CharExp(level)));
    WealthEdit->setText(GroupedNumber(App::CharWealth(level)));
}

void XPWealthWindow::WealthEdit_TextChange()
{
    if (InCascade())
        return;
    const CascadeGuard guard(*this);
    LevelEdit->setText(QString::number(LevelTable::LevelForWealth(FieldValue(WealthEdit))));
    ExpEdit->setText(GroupedNumber(App::CharExp(ToInt32(Val(LevelEdit->text())))));
}

OAK_REGISTER_WINDOW(XPWealthWindow)
