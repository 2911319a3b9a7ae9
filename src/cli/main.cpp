// kujimate-cli: the program's rules without a window, for scripts and checks.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "shell/Services.h"
#include "site/OfficialPageParsers.h"
#include "support/FileAccess.h"
#include "support/Report.h"
#include "support/basStandard.h"
#include "support/clsFileSystemObject.h"

using namespace kujimate;

namespace kujimate::cli {

// A function-local static is built on its first call, so a lookup or registration at any point
// during start-up finds it ready. Because it is a std::map, Usage lists the commands in name
// order.
std::map<std::string, CommandInfo>& Registry() {
    static std::map<std::string, CommandInfo> r;
    return r;
}

// Prints the message with the program's prefix on stderr and returns status, so a caller can write
// "return Fail(...)".
int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "kujimate-cli: %s\n", message.c_str());
    return status;
}

}  // namespace kujimate::cli

namespace {

std::string Usage() {
    std::string u =
        "Usage: kujimate-cli [--program-folder DIR] COMMAND [ARGS]\n"
        "\n"
        "Options:\n"
        "  --program-folder DIR  program folder whose SysData is used (default: the folder of this program)\n"
        "  --help                show this help\n"
        "  --version             show the version\n";
    if (!cli::Registry().empty()) {
        u += "\nCommands:\n";
        for (const auto& [name, info] : cli::Registry()) u += "  " + info.usage + "\n";
    }
    return u;
}

}  // namespace

int main(int argc, char** argv) {
    StderrReporter reporter;
    ServiceHooks hooks;
    hooks.reporter = &reporter;
    hooks.pageParsers = OfficialPageParsers();
    const std::vector<std::string> argw = CommandLineArguments(argc, argv);
    std::vector<std::string> args;
    // Index 1 skips the program name. "--program-folder" is taken out wherever it appears, even
    // after the command, while all other arguments keep their order.
    for (size_t i = 1; i < argw.size(); ++i) {
        const std::string& a = argw[i];
        if (a == "--program-folder") {
            if (i + 1 >= argw.size()) return cli::Fail("--program-folder needs a folder");
            hooks.programFolder = argw[++i];
        } else {
            args.push_back(a);
        }
    }
    // The services object is built before any branch, and it lives until main returns, across the
    // command's run.
    const Services services(hooks);
    if (args.empty()) {
        std::fputs(Usage().c_str(), stderr);
        // With no arguments at all, the usage goes to stderr with status 2; an explicit help
        // request prints it to stdout with status 0.
        return 2;
    }
    const std::string cmd = args[0];
    if (cmd == "--help" || cmd == "help" || cmd == "-h") {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (cmd == "--version") {
        std::printf("KUJIMATE %s\n", GetVersionString().c_str());
        return 0;
    }
    auto it = cli::Registry().find(cmd);
    if (it == cli::Registry().end()) return cli::Fail("unknown command: " + cmd + " (see --help)");
    // A program folder is one that is there: files would otherwise be made in a folder the
    // user mistyped.
    if (hooks.programFolder && KindOfPath(clsFileSystemObject::ProgramFolder()) != FileKind::Folder)
        return cli::Fail("--program-folder " + *hooks.programFolder + ": no such folder");
    // The command name is removed, so "kujimate-cli CMD A B" reaches run as {"A", "B"}.
    args.erase(args.begin());
    return it->second.run(args);
}
