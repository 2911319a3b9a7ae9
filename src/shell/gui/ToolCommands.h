#pragma once
// The season ledger of the Tools menu and the Help menu: the online manual and the version box.
#include <QObject>

#include "shell/gui/MainContext.h"

namespace kujimate {

class ToolCommands : public QObject {
    Q_OBJECT
public:
    explicit ToolCommands(MainContext& context, QObject* parent = nullptr);

private:
    void ShowLedger();
    void ShowAbout();

    MainContext& ctx_;
};

}  // namespace kujimate
