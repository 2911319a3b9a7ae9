#pragma once
// The process-wide services, set up in one place and in one order: the reporter, the clock, the
// program folder, the display metrics, the page addresses, the page parsers, the download log,
// the desktop opener and the way a download is waited for. Start-up, the companion, every test
// fixture, the benchmarks and the fuzz targets each build one; it puts every hook back as it
// found it when it ends.
#include <functional>
#include <optional>
#include <string>

#include "drawdata/PageParsers.h"
#include "shell/clsShell.h"
#include "site/basBigSettings.h"
#include "support/BlockingWork.h"
#include "support/basStandard.h"

namespace kujimate {

class Clock;
class Reporter;
class WinInetLog;

// What a services object installs; a hook left empty keeps the one in force.
struct ServiceHooks {
    Reporter* reporter = nullptr;                      // message boxes, questions, progress
    const Clock* clock = nullptr;                      // "now"
    std::optional<std::string> programFolder{};        // where SysData and UserData lie
    std::optional<LogicalDpiSource> logicalDpi{};      // display metrics
    std::optional<BigSettingsValues> pageAddresses{};  // the operator's pages
    std::optional<PageParserFactory> pageParsers{};    // what the draw sources download with
    WinInetLog* winInetLog = nullptr;                  // the downloads' progress window
    std::optional<clsShell::Opener> opener{};          // how the desktop opens documents and pages
    std::optional<BlockingRunner> blockingRunner{};    // how a download is waited for
};

class Services {
public:
    explicit Services(const ServiceHooks& hooks = {});
    // Everything back as found, also what changed while it lived (the addresses read from
    // bigSettings.ini, a hook a test installed later).
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // More hooks for the rest of this object's life: a test's clock, download log or addresses.
    void Install(const ServiceHooks& hooks);

private:
    ServiceHooks found_;
};

}  // namespace kujimate
