// Program entry. For now: the data folder is located and an empty window is shown; the
// application object takes over start-up as the shell grows.
#include "platform/Paths.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oakenmirror"));
    Paths::InitFromArguments(QApplication::arguments());
    QWidget placeholder;
    placeholder.setWindowTitle(QStringLiteral("Oakenmirror"));
    placeholder.resize(400, 200);
    placeholder.show();
    return QApplication::exec();
}
