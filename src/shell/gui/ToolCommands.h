#pragma once
// The season ledger of the Tools menu and the Help menu: the online manual and the version box.
#include <QObject>

#include "shell/gui/MainContext.h"

namespace kujimate {

class FileCommands;

class ToolCommands : public QObject {
    Q_OBJECT
public:
    // files: a row of the ledger opens its list as File > Open would.
    ToolCommands(MainContext& context, FileCommands& files, QObject* parent = nullptr);

private:
    void ShowLedger();
    void ShowAbout();

    MainContext& ctx_;
    FileCommands& files_;
};

}  // namespace kujimate
