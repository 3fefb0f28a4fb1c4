#pragma once
// The small box that names the page being printed ("Printing page: " and the page name) while a
// sheet prints: no title bar, 588 by 85, centred on the screen. One at a time: the print run gets it
// with WindowFactory::Get<PrintingStatusW>(), shows it, sets StatusText and closes it at the end;
// closing deletes it, so the next run builds a new one.
//
// A run that takes a while (a spell list going on over hundreds of pages, many copies) turns it
// into the run's progress window: it grows downwards to show a bar of how far the run has come and
// a Cancel button (Escape presses it too), and from then on lets the program paint. It is modal to
// the whole program, so nothing else can change the sheet or start another run meanwhile. Cancel,
// or closing the box, asks the run to stop; the run stops before its next page, keeping the pages
// printed.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class PrintingStatusW : public QWidget {
    Q_OBJECT
public:
    PrintingStatusW();

    // Shows the text at once (the print run holds the event loop, so it repaints by itself).
    void SetStatus(const QString& text);

    // Shows how far the run has come, `fraction` of it (0 to 1), and `text` in place of the status
    // (unless empty): the first call grows the box and shows the bar and Cancel. Lets the program
    // paint and take the user's click.
    void SetProgress(double fraction, const QString& text = QString());
    bool ShowsProgress() const;
    // The user asked the run to stop (Cancel, Escape, or the box was closed).
    bool Cancelled() const { return m_cancelled; }

    void CancelButton_Action();
    bool Window_KeyDown(const QString& key);

    QLabel* StatusText = nullptr;
    QProgressBar* PrintProgress = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A one-pixel frame round the box: without a title bar it would not stand out from the window
    // behind it.
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_cancelled = false;
};
