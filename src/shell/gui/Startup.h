#pragma once
// Start-up of the window program: the application's look, its services, the checks, the URL
// settings, the splash and the main window.
#include <memory>

#include "shell/Services.h"

namespace kujimate {

class frmMain;

// The application-wide look: language of Qt's own texts, font, name, version and icon.
void SetUpApplication();

// The hooks the window program installs: reporter and downloadLog (not owned), the desktop
// opener, Qt's 96-dpi coordinates and the operator's page parsers.
ServiceHooks WindowHooks(Reporter* reporter, WinInetLog* downloadLog);

// Runs the start-up steps up to a shown main window; null after a failed check (its
// message has been shown).
std::unique_ptr<frmMain> StartMain();

// Main: the look, the services, start-up, then the event loop with the main window owning
// the message boxes and the progress dialog; the exit code of the program.
int Main();

}  // namespace kujimate
