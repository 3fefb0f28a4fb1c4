#pragma once
// The small box that names the page being printed ("Printing page: " and the page name) while a
// sheet prints: no title bar, 588 by 85, centred on the screen. One at a time: the print run gets it
// with WindowFactory::Get<PrintingStatusW>(), shows it, sets StatusText and closes it at the end;
// closing deletes it, so the next run builds a new one.
#include <QWidget>

class QLabel;

class PrintingStatusW : public QWidget {
    Q_OBJECT
public:
    PrintingStatusW();

    // Shows the text at once (the print run holds the event loop, so it repaints by itself).
    void SetStatus(const QString& text);

    QLabel* StatusText = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};
