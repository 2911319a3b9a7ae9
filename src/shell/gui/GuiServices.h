#pragma once
// The window program's services: those of the core, the file dialogs' script, and downloads
// waited for with the window's event loop running (ui/gui/EventLoopWait.h).
#include "shell/Services.h"
#include "shell/gui/clsCommonDialog.h"

namespace kujimate {

class GuiServices : public Services {
public:
    // An empty script keeps the one in force. Without a blocking runner in hooks, the event
    // loop's is installed.
    explicit GuiServices(const ServiceHooks& hooks = {}, clsCommonDialog::Script dialogScript = {});
    ~GuiServices();
    GuiServices(const GuiServices&) = delete;
    GuiServices& operator=(const GuiServices&) = delete;

    // Answers the file dialogs instead of showing them, for the rest of this object's life.
    void InstallDialogScript(clsCommonDialog::Script script);

private:
    clsCommonDialog::Script foundScript_;
};

}  // namespace kujimate
