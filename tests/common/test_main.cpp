// Shared main of every test executable: a QApplication on the offscreen platform, watched as the
// program watches its own (ModalFront), the figures guarded as the program guards them, then
// GoogleTest.
#include "platform/Figures.h"
#include "platform/ModalFront.h"
#include "shell/App.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oakenmirror"));
    ModalFront::Start(); // as the program does
    Figures::SetGuard(&App::Guard); // as the program does: a failure in the figures is the action's
    return RUN_ALL_TESTS();
}
