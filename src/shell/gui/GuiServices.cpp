#include "shell/gui/GuiServices.h"

#include "ui/gui/EventLoopWait.h"

namespace kujimate {

namespace {
// A window waits for a download with its event loop running, unless told otherwise.
ServiceHooks WithWindowWaiting(ServiceHooks hooks) {
    if (!hooks.blockingRunner) hooks.blockingRunner = RunWhileEventsRun;
    return hooks;
}
}  // namespace

GuiServices::GuiServices(const ServiceHooks& hooks, clsCommonDialog::Script dialogScript)
    : Services(WithWindowWaiting(hooks)), foundScript_(clsCommonDialog::GetScript()) {
    InstallDialogScript(std::move(dialogScript));
}

GuiServices::~GuiServices() { clsCommonDialog::SetScript(std::move(foundScript_)); }

void GuiServices::InstallDialogScript(clsCommonDialog::Script script) {
    if (script) clsCommonDialog::SetScript(std::move(script));
}

}  // namespace kujimate
