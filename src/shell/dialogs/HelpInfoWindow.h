#pragma once
// A page of help text beside the other windows (not modal). A help button shows it in front and
// writes its text:
//
//     HelpInfoWindow* help = HelpInfoWindow::Instance();
//     help->ShowInFront();
//     help->InfoTextEdit->SetText(firstParagraph + kCR);
//     help->InfoTextEdit->AppendText(secondParagraph);
//
// A second request while it is open reuses the same window. Closing it returns it to its designed
// state (empty text, designed size), so the next request starts afresh. The text field grows and
// shrinks with the window. It is the window registry's "HelpInfoWindow", so
// WindowFactory::Instance("HelpInfoWindow") reaches the same window.
#include <QWidget>

class TextArea;

class HelpInfoWindow : public QWidget {
    Q_OBJECT
public:
    HelpInfoWindow();
    static HelpInfoWindow* Instance();

    void ShowInFront();

    TextArea* InfoTextEdit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_EnableMenuItems();
};
