#pragma once
// The program's QApplication. Its notify is the last net for failures: anything a handler throws is
// turned into App::Event_UnhandledException's message, and the event loop goes on.
#include <QApplication>

class OakApplication : public QApplication {
    Q_OBJECT
public:
    OakApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
