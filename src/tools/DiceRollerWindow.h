#pragma once
// "Master Dice": the program's general die roller, and the first window a new user sees.
//
// A row of picture buttons rolls one die of 4, 6, 8, 10, 12, 20 or 100 sides, and "?" one die of the
// size typed beside it. Each such roll shows under its own die, becomes the current roll and is
// added to the running total, which "Reset" sets back to 0. Beside them, a dice expression
// ("3d6+2") shows a live total at every keystroke; "Reroll" (or Return) rolls it again into the roll
// history, one line "•" + record + "=" + total per roll, which "Clear >>" empties. Below, a panel of
// fourteen custom dice buttons, opened and closed by a disclosure triangle, each holds an expression
// as its caption: a click rolls it into the current roll, the total and the history; Option-click
// (also Ctrl-click or a right click, since window managers often take Alt-click for themselves)
// edits it through the shared input dialog UserStringInputD.
//
// Every die comes from App::DieRoll and every expression is read by App::RollParcerMain (core), so
// the window itself only moves texts between its controls. The window keeps its state in its
// controls; the captions, the panel's state and its open height last from run to run in the
// preferences ("CustomDiceButton0".."13", "DisclosureTriangleCustomDice", "DiceWindowHeightMax"),
// read when the window opens and stored when it closes.
//
// Bounds: an expression (typed or a caption) is at most kMaxExpressionLength characters, and the
// core rolls at most App::kMaxDicePerTerm dice per term, so no roll can keep the window busy; values
// read back from the preferences are clamped, and captions are shown as plain text.
//
// One window at a time: Instance() creates it on first use (the shell's Tools > Dice Roller and
// start-up reach it by its class); closing it deletes it, and the next Instance() starts afresh.
#include "shell/ToolWindow.h"

#include <QPushButton>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;
class TextArea;

// One custom dice button: its caption is a dice expression, kept and shown as plain text (an "&" is
// a character, not a keyboard shortcut) and cut off with "…" where the button is too narrow.
// Remembers which modifier keys were held when it was last clicked, and asks for editing on a right
// click.
class CustomDiceButton : public QPushButton {
    Q_OBJECT
    // The caption is the button's value: what the window remembers of it.
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption USER true)
public:
    explicit CustomDiceButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // While the button's click is being handled: the keyboard modifiers held at the mouse click or
    // at the release of Space that clicks it (none for a click made by code).
    Qt::KeyboardModifiers ClickModifiers() const { return m_modifiers; }

signals:
    void EditRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Qt::KeyboardModifiers m_modifiers;
};

class DiceRollerWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kCustomDice = 14;
    // Height of the window with the custom dice panel closed, and its designed (and least) height
    // with the panel open; the narrowest width.
    static constexpr int kClosedHeight = 87;
    static constexpr int kOpenHeight = 150;
    static constexpr int kWidth = 1012;
    static constexpr int kMaxSize = 32000;
    // Longest dice expression the window rolls: the expression field takes no more, and longer
    // captions (from the preferences or the input dialog) are cut to it.
    static constexpr int kMaxExpressionLength = 255;

    DiceRollerWindow();

    // The one window, created on first use (and again after it was closed).
    static DiceRollerWindow* Instance();

    // Controls.
    QPushButton* FourSidedButton;
    QPushButton* SixSidedButton;
    QPushButton* EightSidedButton;
    QPushButton* TenSidedButton;
    QPushButton* TwelveSidedButton;
    QPushButton* TwentySidedButton;
    QPushButton* HundredSidedButton;
    QPushButton* OtherSidedButton;
    QLineEdit* OtherSidedEdit;
    QLabel* FourText;
    QLabel* SixText;
    QLabel* EightText;
    QLabel* TenText;
    QLabel* TwelveText;
    QLabel* TwentyText;
    QLabel* HundredText;
    QLabel* OtherText;
    QLineEdit* CurrentRoll;
    QLineEdit* TotalRoll;
    QPushButton* ResetTotalButton;
    QLineEdit* MultiRollEdit;
    QLineEdit* CurrentMultiRollEdit;
    QPushButton* MultiRollButton;
    QPushButton* ClearHistory;
    TextArea* RollHistory;
    QToolButton* CustomDiceDisclosure;
    QLabel* StaticCustomDice;
    std::array<CustomDiceButton*, kCustomDice> CustomDiceButtons{};

    // Handlers.
    void MultiRollEdit_TextChange();
    void FourSidedButton_Action();
    void SixSidedButton_Action();
    void EightSidedButton_Action();
    void TenSidedButton_Action();
    void TwelveSidedButton_Action();
    void TwentySidedButton_Action();
    void HundredSidedButton_Action();
    void CurrentRoll_TextChange();
    void ResetTotalButton_Action();
    void OtherSidedButton_Action();
    void MultiRollButton_Action();
    void CustomDiceDisclosure_Close();
    void CustomDiceDisclosure_Open();
    void CustomDiceDisclosure_Action();
    void CustomDiceButton_Action(int index);
    // Option-click (or its stand-ins) on a custom dice button: asks for a new expression.
    void CustomDiceButton_Edit(int index);
    void ClearHistory_Action();
    void Event_Open() override;
    // Asks for a dice expression; the entered text after "OK", else `current`.
    QString GetDiceRoll(const QString& current, const QString& prefill);

    // The window's height without the menu bar the shell may have given it.
    int ContentHeight() const;
    bool PanelOpen() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BindControls();
    void RollPictureDie(int sides, QLabel* result);
    // Writes a single roll into CurrentRoll; the running total follows, also when the roll repeats
    // the text CurrentRoll already shows.
    void SetCurrentRoll(const QString& text);
    // Appends one line to the history and brings it into view.
    void AddHistoryLine(const QString& line);
    // Opens or closes the custom dice panel at `contentHeight` (for an open panel).
    void ShowPanel(bool open, int contentHeight);
    // Sets the window's size limits and height for the panel's state and the menu bar's height.
    void ApplyHeight(int contentHeight);
    int MenuBarHeight() const;
    static int StoredOpenHeight();

    void KeepHeightUnderBar();

    bool m_barSeen = false; // the window has grown by its menu bar
};
