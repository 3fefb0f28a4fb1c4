#include "tools/DiceRollerWindow.h"

#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/PlainText.h"
#include "platform/RememberedControls.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/AppPictures.h"
#include "shell/WindowFactory.h"
#include "shell/dialogs/UserStringInputD.h"
#include "shell/lists/KeyState.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>
#include <QToolButton>

#include <optional>
#include <string_view>

OAK_REGISTER_WINDOW(DiceRollerWindow)

namespace {

using namespace ControlTable;

const QString kPanelClosedCaption = QStringLiteral("Custom Dice");
const QString kPanelOpenCaption = QStringLiteral("Custom Dice (Alt Click to Set)");
const QString kHeightPref = QStringLiteral("DiceWindowHeightMax");

constexpr std::int32_t kDarkRed = 0xA80000;

const ToolWindow::Frame kFrame = {
    .title = "Master Dice",
    .design = {DiceRollerWindow::kWidth, DiceRollerWindow::kOpenHeight},
    .minimum = {DiceRollerWindow::kWidth, DiceRollerWindow::kClosedHeight},
    .maximum = {DiceRollerWindow::kMaxSize, DiceRollerWindow::kMaxSize},
    .usualSize = 12,
    .placement = ToolWindow::Placement::AsBuilt,
    .ownMenuEntry = true,
};

// The captions ("CustomDiceButton0" to "13") and whether the panel is open outlive the window.
constexpr RememberedControls::Row kRemembered[] = {
    {"CustomDiceButton", "CustomDiceButton", "0"},
    {"CustomDiceDisclosure", "DisclosureTriangleCustomDice", "false"},
};

// name, kind, page, left, top, width, height, text, size, flags, anchors, index
constexpr Row kControls[] = {
    {"FourSidedButton", Kind::BevelButton, 0, 47, 11, 40, 40},
    {"SixSidedButton", Kind::BevelButton, 0, 102, 11, 40, 40},
    {"EightSidedButton", Kind::BevelButton, 0, 157, 11, 40, 40},
    {"TenSidedButton", Kind::BevelButton, 0, 212, 11, 40, 40},
    {"TwelveSidedButton", Kind::BevelButton, 0, 267, 11, 40, 40},
    {"TwentySidedButton", Kind::BevelButton, 0, 322, 11, 40, 40},
    {"HundredSidedButton", Kind::BevelButton, 0, 377, 11, 40, 40},
    {"OtherSidedButton", Kind::BevelButton, 0, 433, 11, 40, 40, "?", 18},
    {"StaticText11", Kind::Label, 0, 472, 17, 40, 20, "other", 10, AlignCenter},
    {"OtherSidedEdit", Kind::Edit, 0, 479, 32, 27, 18, "30", 0, AlignCenter},
    {"FourText", Kind::Label, 0, 47, 55, 40, 20, "0", 0, AlignCenter},
    {"SixText", Kind::Label, 0, 102, 55, 40, 20, "0", 0, AlignCenter},
    {"EightText", Kind::Label, 0, 157, 55, 40, 20, "0", 0, AlignCenter},
    {"TenText", Kind::Label, 0, 212, 55, 40, 20, "0", 0, AlignCenter},
    {"TwelveText", Kind::Label, 0, 267, 55, 40, 20, "0", 0, AlignCenter},
    {"TwentyText", Kind::Label, 0, 322, 55, 40, 20, "0", 0, AlignCenter},
    {"HundredText", Kind::Label, 0, 377, 55, 40, 20, "0", 0, AlignCenter},
    {"OtherText", Kind::Label, 0, 432, 55, 40, 20, "0", 0, AlignCenter},
    {"StaticText1", Kind::Label, 0, 8, 59, 35, 18, "Roll:", 10, AlignRight},
    {"StaticText8", Kind::Label, 0, 514, 9, 83, 20, "Current Roll"},
    {"CurrentRoll", Kind::Edit, 0, 526, 36, 47, 22, "", 0, AlignCenter | ReadOnly},
    {"StaticText4", Kind::Label, 0, 601, 9, 55, 20, "Total"},
    {"TotalRoll", Kind::Edit, 0, 594, 36, 47, 22, "", 0, AlignCenter | ReadOnly},
    {"ResetTotalButton", Kind::PushButton, 0, 648, 36, 49, 22, "Reset", 10},
    {"StaticText2", Kind::Label, 0, 712, 6, 83, 20, "Multi Roll"},
    {"MultiRollEdit", Kind::Edit, 0, 712, 26, 125, 22},
    {"StaticText3", Kind::Label, 0, 705, 55, 30, 18, "Roll:", 0, AlignRight},
    {"CurrentMultiRollEdit", Kind::Edit, 0, 738, 53, 44, 22, "0", 10, AlignCenter | ReadOnly},
    {"MultiRollButton", Kind::BevelButton, 0, 788, 53, 49, 22, "Reroll"},
    {"ClearHistory", Kind::BevelButton, 0, 777, 6, 60, 15, "Clear >>", 10},
    {"RollHistory", Kind::TextArea, 0, 846, 5, 158, 136, "", 9, ReadOnly, kLTRB},
    {"CustomDiceDisclosure", Kind::Custom, 0, 485, 70, 12, 12},
    {"StaticCustomDice", Kind::Label, 0, 499, 66, 198, 20, "Custom Dice", 10, Middle, 0, kNoIndex, nullptr, kDarkRed},
    {"CustomDiceButton", Kind::Custom, 0, 16, 89, 170, 22, "0", 10, 0, 0, 0},
    {"CustomDiceButton", Kind::Custom, 0, 16, 119, 170, 22, "0", 10, 0, 0, 1},
    {"CustomDiceButton", Kind::Custom, 0, 198, 89, 109, 22, "0", 10, 0, 0, 2},
    {"CustomDiceButton", Kind::Custom, 0, 326, 89, 109, 22, "0", 10, 0, 0, 3},
    {"CustomDiceButton", Kind::Custom, 0, 454, 89, 109, 22, "0", 10, 0, 0, 4},
    {"CustomDiceButton", Kind::Custom, 0, 583, 89, 109, 22, "0", 10, 0, 0, 5},
    {"CustomDiceButton", Kind::Custom, 0, 709, 89, 58, 22, "0", 10, 0, 0, 6},
    {"CustomDiceButton", Kind::Custom, 0, 779, 89, 58, 22, "0", 10, 0, 0, 7},
    {"CustomDiceButton", Kind::Custom, 0, 198, 119, 109, 22, "0", 10, 0, 0, 8},
    {"CustomDiceButton", Kind::Custom, 0, 326, 119, 109, 22, "0", 10, 0, 0, 9},
    {"CustomDiceButton", Kind::Custom, 0, 454, 119, 109, 22, "0", 10, 0, 0, 10},
    {"CustomDiceButton", Kind::Custom, 0, 583, 119, 109, 22, "0", 10, 0, 0, 11},
    {"CustomDiceButton", Kind::Custom, 0, 709, 119, 58, 22, "0", 10, 0, 0, 12},
    {"CustomDiceButton", Kind::Custom, 0, 779, 119, 58, 22, "0", 10, 0, 0, 13},
};

using W = DiceRollerWindow;
constexpr Handler<W> kHandlers[] = {
    OnText("MultiRollEdit", &W::MultiRollEdit_TextChange),
    OnClick("FourSidedButton", &W::FourSidedButton_Action),
    OnClick("SixSidedButton", &W::SixSidedButton_Action),
    OnClick("EightSidedButton", &W::EightSidedButton_Action),
    OnClick("TenSidedButton", &W::TenSidedButton_Action),
    OnClick("TwelveSidedButton", &W::TwelveSidedButton_Action),
    OnClick("TwentySidedButton", &W::TwentySidedButton_Action),
    OnClick("HundredSidedButton", &W::HundredSidedButton_Action),
    OnText("CurrentRoll", &W::CurrentRoll_TextChange),
    OnClick("ResetTotalButton", &W::ResetTotalButton_Action),
    OnClick("OtherSidedButton", &W::OtherSidedButton_Action),
    OnClick("MultiRollButton", &W::MultiRollButton_Action),
    // Return in the expression field rolls it into the history, as "Reroll" does.
    OnReturn("MultiRollEdit", &W::MultiRollButton_Action),
    OnOpen("CustomDiceDisclosure", &W::CustomDiceDisclosure_Open),
    OnClick("CustomDiceDisclosure", &W::CustomDiceDisclosure_Action),
    OnClose("CustomDiceDisclosure", &W::CustomDiceDisclosure_Close),
    OnClick("CustomDiceButton", &W::CustomDiceButton_Action),
    OnSignal<&CustomDiceButton::EditRequested>("CustomDiceButton", &W::CustomDiceButton_Edit),
    OnClick("ClearHistory", &W::ClearHistory_Action),
};

QWidget* MakeCustom(const Row& row, QWidget* parent)
{
    if (std::string_view(row.name) == "CustomDiceButton") {
        auto* b = new CustomDiceButton(parent);
        b->SetCaption(QString::fromUtf8(row.text));
        return b;
    }
    if (std::string_view(row.name) == "CustomDiceDisclosure") {
        auto* t = new QToolButton(parent);
        t->setCheckable(true);
        t->setAutoRaise(true);
        t->setArrowType(Qt::RightArrow);
        t->setFocusPolicy(Qt::TabFocus);
        t->setToolTip(QStringLiteral("Show or hide the custom dice"));
        return t;
    }
    return nullptr;
}

} // namespace

// ---- CustomDiceButton ---------------------------------------------------------------------------

CustomDiceButton::CustomDiceButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    // A click leaves the focus in the field being typed into; Tab reaches the button.
    setFocusPolicy(Qt::TabFocus);
}

void CustomDiceButton::SetCaption(const QString& caption)
{
    setText(caption.left(DiceRollerWindow::kMaxExpressionLength));
    // An "&" in the caption is a character: it grabs no keyboard shortcut.
    setShortcut(QKeySequence());
    setToolTip(PlainText::AsHtml(text())
               + QStringLiteral("<p><i>Alt-click, Ctrl-click, right-click or Ctrl-Space to set the roll</i></p>"));
}

void CustomDiceButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room.width() - 4));
    // The style reads "&" as the mark of a shortcut letter; doubled, it shows as itself.
    option.text = QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"));
    p.drawControl(QStyle::CE_PushButton, option);
}

void CustomDiceButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is what clicks the button: its modifiers hold while the click is handled.
    m_modifiers = event->modifiers();
    const QPointer<CustomDiceButton> alive(this); // the click's handler may close the window
    QPushButton::mouseReleaseEvent(event);
    if (alive)
        m_modifiers = Qt::NoModifier;
}

void CustomDiceButton::keyReleaseEvent(QKeyEvent* event)
{
    // Space clicks the button at its release, Ctrl-Space or Alt-Space as a Ctrl- or Alt-click.
    m_modifiers = event->modifiers();
    const QPointer<CustomDiceButton> alive(this);
    QPushButton::keyReleaseEvent(event);
    if (alive)
        m_modifiers = Qt::NoModifier;
}

void CustomDiceButton::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    emit EditRequested();
}

// ---- The window ---------------------------------------------------------------------------------

DiceRollerWindow* DiceRollerWindow::Instance()
{
    return WindowFactory::Get<DiceRollerWindow>();
}

DiceRollerWindow::DiceRollerWindow() : ToolWindow(kFrame)
{
    Table().SetCustomMaker(&MakeCustom);
    Table().Build(kControls);
    BindControls();

    const std::pair<QPushButton*, QPixmap> pictures[] = {
        {FourSidedButton, FourSided()},     {SixSidedButton, SixSided()},       {EightSidedButton, EightSided()},
        {TenSidedButton, TenSide()},        {TwelveSidedButton, TwelveSided()}, {TwentySidedButton, TwentySided()},
        {HundredSidedButton, HundredSide()},
    };
    for (const auto& [button, picture] : pictures) {
        button->setIcon(QIcon(picture));
        button->setIconSize(QSize(32, 32));
    }
    for (QPushButton* b : {FourSidedButton, SixSidedButton, EightSidedButton, TenSidedButton, TwelveSidedButton,
                           TwentySidedButton, HundredSidedButton, OtherSidedButton, MultiRollButton, ClearHistory})
        b->setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it is; Tab reaches them
    FourSidedButton->setToolTip(QStringLiteral("Roll a four-sided die"));
    SixSidedButton->setToolTip(QStringLiteral("Roll a six-sided die"));
    EightSidedButton->setToolTip(QStringLiteral("Roll an eight-sided die"));
    TenSidedButton->setToolTip(QStringLiteral("Roll a ten-sided die"));
    TwelveSidedButton->setToolTip(QStringLiteral("Roll a twelve-sided die"));
    TwentySidedButton->setToolTip(QStringLiteral("Roll a twenty-sided die"));
    HundredSidedButton->setToolTip(QStringLiteral("Roll a hundred-sided die"));
    OtherSidedButton->setToolTip(QStringLiteral("Roll a die with the number of sides typed beside it"));
    MultiRollEdit->setMaxLength(kMaxExpressionLength);
    MultiRollEdit->setPlaceholderText(QStringLiteral("3d6+2"));
    RollHistory->setUndoRedoEnabled(false); // a log: an undo record of every line would double it
    MultiRollEdit->setFocus(); // typing goes to the expression from the start

    // Every initial text is set: from here on a change runs its handler.
    Connect(this, kHandlers);
    Remember(kRemembered);
    Open();
}

void DiceRollerWindow::BindControls()
{
    Table().Bind(FourSidedButton, "FourSidedButton");
    Table().Bind(SixSidedButton, "SixSidedButton");
    Table().Bind(EightSidedButton, "EightSidedButton");
    Table().Bind(TenSidedButton, "TenSidedButton");
    Table().Bind(TwelveSidedButton, "TwelveSidedButton");
    Table().Bind(TwentySidedButton, "TwentySidedButton");
    Table().Bind(HundredSidedButton, "HundredSidedButton");
    Table().Bind(OtherSidedButton, "OtherSidedButton");
    Table().Bind(OtherSidedEdit, "OtherSidedEdit");
    Table().Bind(FourText, "FourText");
    Table().Bind(SixText, "SixText");
    Table().Bind(EightText, "EightText");
    Table().Bind(TenText, "TenText");
    Table().Bind(TwelveText, "TwelveText");
    Table().Bind(TwentyText, "TwentyText");
    Table().Bind(HundredText, "HundredText");
    Table().Bind(OtherText, "OtherText");
    Table().Bind(CurrentRoll, "CurrentRoll");
    Table().Bind(TotalRoll, "TotalRoll");
    Table().Bind(ResetTotalButton, "ResetTotalButton");
    Table().Bind(MultiRollEdit, "MultiRollEdit");
    Table().Bind(CurrentMultiRollEdit, "CurrentMultiRollEdit");
    Table().Bind(MultiRollButton, "MultiRollButton");
    Table().Bind(ClearHistory, "ClearHistory");
    Table().Bind(RollHistory, "RollHistory");
    Table().Bind(CustomDiceDisclosure, "CustomDiceDisclosure");
    Table().Bind(StaticCustomDice, "StaticCustomDice");
    Table().Bind(CustomDiceButtons, "CustomDiceButton");
}

// ---- Single dice and the running total ----

void DiceRollerWindow::RollPictureDie(int sides, QLabel* result)
{
    const QString roll = QString::number(App::DieRoll(sides));
    result->setText(roll);
    SetCurrentRoll(roll);
}

void DiceRollerWindow::FourSidedButton_Action() { RollPictureDie(4, FourText); }
void DiceRollerWindow::SixSidedButton_Action() { RollPictureDie(6, SixText); }
void DiceRollerWindow::EightSidedButton_Action() { RollPictureDie(8, EightText); }
void DiceRollerWindow::TenSidedButton_Action() { RollPictureDie(10, TenText); }
void DiceRollerWindow::TwelveSidedButton_Action() { RollPictureDie(12, TwelveText); }
void DiceRollerWindow::TwentySidedButton_Action() { RollPictureDie(20, TwentyText); }
void DiceRollerWindow::HundredSidedButton_Action() { RollPictureDie(100, HundredText); }

void DiceRollerWindow::OtherSidedButton_Action()
{
    // The size is whole and saturates at the 32-bit bounds, however many digits were typed.
    RollPictureDie(IntVal(OtherSidedEdit->text()), OtherText);
}

void DiceRollerWindow::SetCurrentRoll(const QString& text)
{
    // A roll equal to the one before leaves the text as it is, so no change is reported: the roll
    // still counts toward the total.
    if (TextEquals(CurrentRoll->text(), text))
        CurrentRoll_TextChange();
    else
        CurrentRoll->setText(text);
}

void DiceRollerWindow::CurrentRoll_TextChange()
{
    TotalRoll->setText(NumText(Val(TotalRoll->text()) + Val(CurrentRoll->text())));
}

void DiceRollerWindow::ResetTotalButton_Action()
{
    TotalRoll->setText(QStringLiteral("0"));
}

// ---- Expressions and the history ----

void DiceRollerWindow::MultiRollEdit_TextChange()
{
    QString detail;
    CurrentMultiRollEdit->setText(QString::number(App::RollParcerMain(MultiRollEdit->text(), detail)));
}

void DiceRollerWindow::MultiRollButton_Action()
{
    QString detail = QStringLiteral("•");
    const std::int32_t total = App::RollParcerMain(MultiRollEdit->text(), detail);
    CurrentMultiRollEdit->setText(QString::number(total));
    AddHistoryLine(detail + QLatin1Char('=') + CurrentMultiRollEdit->text());
}

void DiceRollerWindow::AddHistoryLine(const QString& line)
{
    // A record of thousands of dice is one long word: the field then wraps anywhere (TextArea).
    RollHistory->AppendText(RollHistory->document()->isEmpty() ? line : kCR + line);
    // The newest line comes into view.
    QScrollBar* bar = RollHistory->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void DiceRollerWindow::ClearHistory_Action()
{
    RollHistory->SetText(QString());
}

// ---- Custom dice ----

void DiceRollerWindow::CustomDiceButton_Action(int index)
{
    CustomDiceButton* button = CustomDiceButtons[size_t(index)];
    if (KeyState::OptionKeyDown() || (button->ClickModifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        CustomDiceButton_Edit(index);
        return;
    }
    QString detail = QStringLiteral("•");
    const std::int32_t total = App::RollParcerMain(button->Caption(), detail);
    SetCurrentRoll(QString::number(total));
    AddHistoryLine(detail + QLatin1Char('=') + CurrentRoll->text());
}

void DiceRollerWindow::CustomDiceButton_Edit(int index)
{
    CustomDiceButton* button = CustomDiceButtons[size_t(index)];
    button->SetCaption(GetDiceRoll(button->Caption(), button->Caption()));
}

QString DiceRollerWindow::GetDiceRoll(const QString& current, const QString& prefill)
{
    // A button never set ("0") opens with the field empty. Whatever is entered becomes the caption
    // (the caption's own bounds apply); Cancel keeps the current one.
    const std::optional<QString> entered =
        UserStringInputD::Ask(this, QStringLiteral("Enter a valid custom dice roll:"),
                              TextEquals(prefill, u"0") ? QString() : prefill);
    return entered ? *entered : current;
}

// ---- The custom dice panel ----

bool DiceRollerWindow::PanelOpen() const
{
    return CustomDiceDisclosure->isChecked();
}

int DiceRollerWindow::StoredOpenHeight()
{
    // A stored height is outside input: anything below the designed height, or past the largest
    // window, is brought within those bounds.
    return qBound(kOpenHeight, EasyPrefs::GetPrefNumber(kHeightPref, kOpenHeight), kMaxSize);
}

void DiceRollerWindow::CustomDiceDisclosure_Open()
{
    // The triangle's state is remembered; the panel follows it.
    const bool open = PanelOpen();
    ShowPanel(open, open ? StoredOpenHeight() : kClosedHeight);
}

void DiceRollerWindow::CustomDiceDisclosure_Action()
{
    if (PanelOpen()) {
        ShowPanel(true, StoredOpenHeight());
    } else {
        EasyPrefs::SetPrefNumber(kHeightPref, ContentHeight());
        ShowPanel(false, kClosedHeight);
    }
}

void DiceRollerWindow::CustomDiceDisclosure_Close()
{
    if (PanelOpen())
        EasyPrefs::SetPrefNumber(kHeightPref, ContentHeight());
}

void DiceRollerWindow::ShowPanel(bool open, int contentHeight)
{
    CustomDiceDisclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    StaticCustomDice->setText(open ? kPanelOpenCaption : kPanelClosedCaption);
    // Buttons below the bottom edge would still take the keyboard focus and count as content.
    for (CustomDiceButton* b : CustomDiceButtons)
        b->setVisible(open);
    ApplyHeight(contentHeight);
}

int DiceRollerWindow::MenuBarHeight() const
{
    // The height the window's layout gives the bar (it shows the bar a moment after the shell set
    // it: the height is known before).
    const QWidget* bar = menuWidget();
    return bar ? bar->sizeHint().height() : 0;
}

int DiceRollerWindow::ContentHeight() const
{
    return height() - MenuBarHeight();
}

void DiceRollerWindow::ApplyHeight(int contentHeight)
{
    // The user may make the window no smaller than its designed size while the panel is open; the
    // closed panel's height lies below that.
    const int bar = MenuBarHeight();
    setMinimumSize(kWidth, (PanelOpen() ? kOpenHeight : kClosedHeight) + bar);
    setMaximumSize(kMaxSize, kMaxSize);
    resize(width(), contentHeight + bar);
}

void DiceRollerWindow::KeepHeightUnderBar()
{
    // The shell gives the window a menu bar above its content and grows the window by the bar, so
    // the panel keeps its height; the least and largest heights follow the bar here.
    if (m_barSeen || !menuWidget())
        return;
    m_barSeen = true;
    ApplyHeight(ContentHeight());
}

bool DiceRollerWindow::event(QEvent* event)
{
    // A bar given to a window already on the screen asks for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        KeepHeightUnderBar();
    return ToolWindow::event(event);
}

void DiceRollerWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    // A bar given as the window is shown.
    KeepHeightUnderBar();
}

// ---- Opening ----

void DiceRollerWindow::Event_Open()
{
    move(5, 45);
}
