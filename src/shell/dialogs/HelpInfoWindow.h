#pragma once
// A page of help text beside the other windows (not modal). A help button shows it in front and
// writes its text:
//
//     HelpInfoWindow* help = HelpInfoWindow::Instance();
//     help->ShowInFront();
//     help->InfoTextEdit->SetText(firstParagraph + kCR);
//     help->InfoTextEdit->AppendText(secondParagraph);
//
// A second request while it is open reuses the same window; the user closes it, and the next
// request builds a fresh one. The text field grows and shrinks with the window.
#include <QPointer>
#include <QWidget>

class TextArea;

class HelpInfoWindow : public QWidget {
    Q_OBJECT
public:
    HelpInfoWindow();
    static HelpInfoWindow* Instance();

    void ShowInFront();
    bool IsClosed() const { return m_closed; }

    TextArea* InfoTextEdit;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closed = false;
};
