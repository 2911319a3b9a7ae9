#include "shell/gui/GuiServices.h"

namespace kujimate {

GuiServices::GuiServices(const ServiceHooks& hooks, clsCommonDialog::Script dialogScript)
    : Services(hooks), foundScript_(clsCommonDialog::GetScript()) {
    InstallDialogScript(std::move(dialogScript));
}

GuiServices::~GuiServices() { clsCommonDialog::SetScript(std::move(foundScript_)); }

void GuiServices::InstallDialogScript(clsCommonDialog::Script script) {
    if (script) clsCommonDialog::SetScript(std::move(script));
}

}  // namespace kujimate
