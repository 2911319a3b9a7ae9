#pragma once
// The window program's services: those of the core and the file dialogs' script.
#include "shell/Services.h"
#include "shell/gui/clsCommonDialog.h"

namespace kujimate {

class GuiServices : public Services {
public:
    // An empty script keeps the one in force.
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
