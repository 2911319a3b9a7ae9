// The season ledger: one line per draw of a folder of singles files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "ledger/clsTLedger.h"
#include "support/FileAccess.h"
#include "support/clsFileSystemObject.h"

using namespace kujimate;
namespace fs = std::filesystem;

namespace {

// The usage text goes into every error message below and is also registered with the command, so
// it only has to be changed here.
constexpr const char* LedgerUsage =
    "ledger [--price YEN] [FOLDER]  (FOLDER: UserData/KUJIMATE of the program folder; YEN: the window's price, else 200)";

// Options and the folder may come in any order: --price takes the next argument, any other
// argument longer than two characters that starts with "--" is refused, and the first plain
// argument is the folder. A second plain argument is an error. Returns 0 after printing, or
// whatever cli::Fail returns.
int Ledger(const std::vector<std::string>& argv) {
    int64_t price = clsTLedger::LoadPrice();
    std::string folder;
    bool folderGiven = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--price") {
            if (i + 1 >= argv.size()) return cli::Fail("--price needs a value (usage: kujimate-cli " + std::string(LedgerUsage) + ")");
            const std::string& t = argv[++i];
            // Only 1 to 6 plain decimal digits reach stoll, so it cannot throw or overflow. A
            // sign, a space or an empty value becomes 0 and fails the range check; for example "0"
            // is refused and "1500" passes if it is within MaxPrice.
            const bool digits = !t.empty() && t.size() <= 6 && t.find_first_not_of("0123456789") == std::string::npos;
            const int64_t v = digits ? std::stoll(t) : 0;
            if (v < 1 || v > clsTLedger::MaxPrice)
                return cli::Fail("--price needs whole yen, 1 to " + std::to_string(clsTLedger::MaxPrice));
            price = v;
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            return cli::Fail("unknown option " + a + " (usage: kujimate-cli " + std::string(LedgerUsage) + ")");
        } else if (!folderGiven) {
            folder = a;
            folderGiven = true;
        } else {
            return cli::Fail("one folder at most (usage: kujimate-cli " + std::string(LedgerUsage) + ")");
        }
    }
    std::error_code ec;
    // A folder given on the command line is resolved against the working directory. Without one,
    // the default folder is located through GetFullPath.
    folder = folderGiven ? PathText(fs::absolute(FsPath(folder), ec).lexically_normal())
                         : clsFileSystemObject().GetFullPath("UserData\\KUJIMATE");
    clsTLedger ledger;
    // Any false return from Build is reported as a missing folder.
    if (!ledger.Build(folder, price)) return cli::Fail(folder + ": no such folder");
    const std::string out = ledger.TabText();
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
}

// Registers the command during static initialisation, under the same usage text.
cli::Register regLedger("ledger", LedgerUsage, Ledger);

}  // namespace
