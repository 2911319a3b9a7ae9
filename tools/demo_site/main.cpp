// kujimate-demo-site: serves invented draws at the operator's page addresses on 127.0.0.1,
// and points a program folder's bigSettings.ini at itself.
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "DemoSite.h"
#include "shell/AppSettings.h"
#include "shell/Services.h"
#include "site/basBigSettings.h"
#include "support/Clock.h"
#include "support/clsFileSystemObject.h"

using namespace kujimate;

namespace {

// Prints the options to stderr; every malformed command line ends here.
int Usage() {
    std::fputs("Usage: kujimate-demo-site [--port N] [--port-file FILE] [--program-folder DIR] [--today YYYY-MM-DD]\n"
               "  --port N            port on 127.0.0.1 (default 0: any free port)\n"
               "  --port-file FILE    write the port there once the site listens\n"
               "  --program-folder D  point D/SysData/bigSettings.ini at this site\n"
               "  --today YYYY-MM-DD  the day the draws are arranged around (default: today)\n",
               stderr);
    // Exit code 2 marks bad arguments, apart from 1 for a site that cannot listen or settings that
    // cannot be written.
    return 2;
}

// The demo program folder downloads from this site; its own draw number starts on the
// draw on sale unless the user has chosen one already.
bool PointProgramFolder(const std::string& folder, int port, int currentDraw) {
    // Each address ends at holdCntId= so that a draw number can follow it, e.g. holdCntId=1234.
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    BigSettingsValues s = DefaultBigSettings();
    s.bigOfficialScheduleUrl = base + demo::SchedulePath + "?popupDispDiv=0&holdCntId=";
    s.bigOfficialResultUrl = base + demo::ResultPath + "?holdCntId=";
    s.totoOfficialVoteUrl = base + demo::VotePath + "?holdCntId=";
    // The settings calls below take no folder or addresses; they run only after this object is
    // built with both.
    const Services services({.programFolder = folder, .pageAddresses = s});
    if (!WriteBigSettings()) return false;
    clsFileSystemObject fso;
    // An existing app settings file is left untouched, so a draw number the user chose survives
    // another start of the site.
    if (!fso.FileExists(fso.GetFullPath(AppSettingsFileName))) {
        AppSettings app;
        app.Kaisaikai = currentDraw;
        SaveAppSettings(app);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string portFile, programFolder;
    Date today = SystemClock().Now();
    // Every option takes a value, so arguments are read in pairs; an option with nothing after it
    // is a usage error.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--port") {
            port = std::atoi(v.c_str());
        } else if (a == "--port-file") {
            portFile = v;
        } else if (a == "--program-folder") {
            programFolder = v;
        } else if (a == "--today") {
            int y = 0, m = 0, d = 0;
            // Text that is not three numbers, or a day FromYmd reports as zero, is refused.
            if (std::sscanf(v.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || Date::FromYmd(y, m, d).IsZero()) return Usage();
            // Noon of the given day is used, not the time of day the site starts.
            today = Date::FromYmdHns(y, m, d, 12, 0, 0);
        } else {
            return Usage();
        }
    }

    demo::DemoSite site(today);
    httplib::Server server;
    // One handler takes every GET path and lets Serve decide; a path Serve does not know becomes a
    // 404.
    server.Get(".*", [&site](const httplib::Request& req, httplib::Response& res) {
        // Query parameters are read by name only when Serve asks for them.
        const auto answer = site.Serve(req.path, [&req](const std::string& name) { return req.get_param_value(name.c_str()); });
        if (!answer) {
            res.status = 404;
            return;
        }
        for (const auto& [name, value] : answer->headers) res.set_header(name.c_str(), value);
        res.set_content(answer->body, answer->contentType.c_str());
    });
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // Only holdCntId is logged, whatever other parameters the request carried.
        std::printf("%d GET %s%s\n", res.status, req.path.c_str(),
                    req.params.empty() ? "" : ("?holdCntId=" + req.get_param_value("holdCntId")).c_str());
        std::fflush(stdout);
    });
    // With port 0, bind_to_any_port picks a free port and returns it; a failed bind on a chosen
    // port becomes -1, so both failures reach the same check.
    if (port == 0) port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", port)) port = -1;
    if (port <= 0) {
        std::fprintf(stderr, "kujimate-demo-site: cannot listen on 127.0.0.1\n");
        return 1;
    }
    // Settings are written only after binding, because the addresses contain the port.
    if (!programFolder.empty() && !PointProgramFolder(programFolder, port, site.CurrentDraw())) {
        std::fprintf(stderr, "kujimate-demo-site: cannot write the settings of %s\n", programFolder.c_str());
        return 1;
    }
    std::printf("KUJIMATE demo site on http://127.0.0.1:%d/ - draws %d to %d, draw %d on sale\n", port,
                site.Draws().front(), site.Draws().back(), site.CurrentDraw());
    std::fflush(stdout);
    if (!portFile.empty()) {
        // Whole or not at all: a script waits for the file to appear.
        const std::string part = portFile + ".part";
        std::ofstream(part) << port << "\n";
        // The rename is the step that makes the finished file appear under its waited-for name.
        std::rename(part.c_str(), portFile.c_str());
    }
    // listen_after_bind serves until the server stops, and its result becomes the exit code.
    return server.listen_after_bind() ? 0 : 1;
}
