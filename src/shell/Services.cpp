/*
 * Records the hooks in force when constructed, installs the given replacements, and on destruction
 * puts the recorded ones back; Install can be called again to layer further hooks on the same
 * object, and the destructor undoes those too.
 */
#include "shell/Services.h"

#include "site/WinInetLog.h"
#include "support/Clock.h"
#include "support/Report.h"
#include "support/clsFileSystemObject.h"

namespace kujimate {

Services::Services(const ServiceHooks& hooks) {
    // Pointers are recorded for the reporter, the clock and the download log; the other hooks are
    // kept as copies, all filled here so the destructor can dereference them.
    found_.reporter = &Report();
    found_.clock = &GetClock();
    found_.programFolder = clsFileSystemObject::ProgramFolder();
    found_.logicalDpi = GetLogicalDpiSource();
    found_.pageAddresses = BigSettings();
    found_.pageParsers = GetPageParserFactory();
    found_.winInetLog = &GetWinInetLog();
    found_.opener = clsShell::GetOpener();
    found_.blockingRunner = GetBlockingRunner();
    Install(hooks);
}

Services::~Services() {
    // The reverse order: what was installed last depended on nothing installed after it.
    SetBlockingRunner(*found_.blockingRunner);
    clsShell::SetOpener(*found_.opener);
    SetWinInetLog(found_.winInetLog);
    SetPageParserFactory(*found_.pageParsers);
    BigSettings() = *found_.pageAddresses;
    SetLogicalDpiSource(*found_.logicalDpi);
    clsFileSystemObject::SetProgramFolder(*found_.programFolder);
    SetClock(found_.clock);
    SetReporter(found_.reporter);
}

void Services::Install(const ServiceHooks& hooks) {
    // The reporter first, so that whatever comes after can already report.
    if (hooks.reporter) SetReporter(hooks.reporter);
    if (hooks.clock) SetClock(hooks.clock);
    if (hooks.programFolder) clsFileSystemObject::SetProgramFolder(*hooks.programFolder);
    if (hooks.logicalDpi) SetLogicalDpiSource(*hooks.logicalDpi);
    // BigSettings() returns the live settings, which are replaced whole.
    if (hooks.pageAddresses) BigSettings() = *hooks.pageAddresses;
    if (hooks.pageParsers) SetPageParserFactory(*hooks.pageParsers);
    if (hooks.winInetLog) SetWinInetLog(hooks.winInetLog);
    if (hooks.opener) clsShell::SetOpener(*hooks.opener);
    if (hooks.blockingRunner) SetBlockingRunner(*hooks.blockingRunner);
}

}  // namespace kujimate
