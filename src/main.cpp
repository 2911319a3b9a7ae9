/*
 * Creates the Qt application object first, then runs Main, whose result is the exit code.
 */
#include <QApplication>

#include "shell/gui/Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return kujimate::Main();
}
