#pragma once
// Start-up of the window program: checks, URL settings, the splash
// and the main window.
#include <memory>

namespace kujimate {

class frmMain;
class QtReporter;

// Sets up the application-wide look (font) and the desktop opener.
void SetUpApplication();

// Runs the start-up steps up to a shown main window; null after a failed check (its
// message has been shown).
std::unique_ptr<frmMain> StartMain();

// Main: start-up, then the event loop with the main window owning what reporter shows; the
// exit code of the program.
int Main(QtReporter& reporter);

}  // namespace kujimate
