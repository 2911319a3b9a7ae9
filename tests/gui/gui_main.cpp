#include <gtest/gtest.h>

#include <QApplication>

#include "shell/gui/GuiServices.h"
#include "shell/gui/Startup.h"
#include "site/gui/frmWinInet.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    kujimate::SetUpApplication();
    // The window program's services, but no message box: each test records its own.
    kujimate::frmWinInet downloads;
    const kujimate::GuiServices services(kujimate::WindowHooks(nullptr, &downloads));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
