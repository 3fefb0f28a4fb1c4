#pragma once
// A page of help text beside the other windows (not modal). A help button shows it in front and
// writes its text:
//
//     HelpInfoWindow* help = HelpInfoWindow::Instance();
//     help->ShowInFront();
//     help->InfoTextEdit->SetText(firstParagraph + kCR);
//     help->InfoTextEdit->AppendText(secondParagraph);
//
// A second request while it is open reuses the same window, and brings it back when the user
// minimized it (it stays out of the Window menu, as the shared dialogs do: a help button is the way
// back to it). Closing it discards it, so the next
// request starts afresh (empty text, designed size). The text field grows and shrinks with the
// window.
#include "shell/ToolWindow.h"

class TextArea;

class HelpInfoWindow : public ToolWindow {
    Q_OBJECT
public:
    HelpInfoWindow();
    // The open window, or a new one.
    static HelpInfoWindow* Instance();

    void ShowInFront();

    TextArea* InfoTextEdit = nullptr;
};
