/*
 * Runs the ledger command over a program folder. It writes a result XML for draw 1521 and singles
 * files named KMATE-<draw>.csv under UserData/KUJIMATE, then compares the tab-separated rows with
 * grades and winnings counted here. The CliLedger fixture creates the user folder in SetUp. Run
 * adds the program and the fixture's folder in front of the arguments. Fields splits the output
 * into lines and fields.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "common/TestSupport.h"
#include "drawdata/clsXmlResult.h"
#include "ledger/clsTLedger.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

class CliLedger : public ProgramFolderTest {
protected:
    fs::path user = folder / "UserData/KUJIMATE";
    void SetUp() override { fs::create_directories(user); }
    RunResult Run(const std::string& args) {
        return RunCommand(ShellQuote(KUJIMATE_CLI_EXE) + " --program-folder " + ShellQuote(folder.Path()) + " ledger " + args);
    }
};

// Every line split at TAB.
std::vector<std::vector<std::string>> Fields(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        std::string line = out.substr(at, end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        std::vector<std::string> f;
        size_t p = 0;
        for (size_t t; (t = line.find('\t', p)) != std::string::npos; p = t + 1) f.push_back(line.substr(p, t - p));
        f.push_back(line.substr(p));
        rows.push_back(f);
    }
    return rows;
}

}  // namespace

TEST_F(CliLedger, LinesAgreeWithAnIndependentJudge) {
    ResultRecord r;
    r.DrawNo = 1521;
    for (int g = 1; g <= 11; ++g) {
        r.Games[g].Home = "H";
        r.Games[g].Away = "A";
        // The outcomes follow g % 3: match 1 is 1, match 2 is 2, match 3 is 0, and so on.
        r.Games[g].Outcome = static_cast<uint8_t>(g % 3);
    }
    // Only grades 1 to 4 have prizes: 100000, 25000, 11111 and 6250.
    for (int k = 1; k <= 4; ++k) r.Prize[k] = Currency::FromInt(100000 / k / k);
    r.RefundStart = r.RefundEnd = Date{45010};
    r.SalesAmount = r.VoteUnits = r.VoteTickets = Currency::FromInt(1);
    clsXmlResult x;
    x.SetRecord(r);
    ASSERT_TRUE(x.XmlSave(x.GetFileName(1521, "")));

    std::mt19937 rng(7);
    std::vector<int32_t> list;
    int64_t grades[5] = {}, winnings = 0;
    for (int i = 0; i < 5000; ++i) {
        uint8_t d[SingleGames];
        int hits = 0;
        for (int g = 11; g >= 1; --g) {
            // Four digits in five match the result. The fifth is drawn at random and may match as
            // well, so hits are counted from the actual digit.
            d[g - 1] = static_cast<uint8_t>(rng() % 5 ? g % 3 : static_cast<int>(rng() % 3));
            hits += d[g - 1] == g % 3;
        }
        list.push_back(PackSingle(d));
        // Grade is 12 minus hits. Only the paid grades 1 to 4 are counted and summed.
        if (12 - hits <= 4) {
            ++grades[12 - hits];
            winnings += 100000 / (12 - hits) / (12 - hits);
        }
    }
    ASSERT_TRUE(clsTFileCSV().CsvSave((user / "KMATE-1521.csv").string(), 5000, list));
    ASSERT_TRUE(clsTFileCSV().CsvSave((user / "KMATE-1524.csv").string(), 2, {0, 1}));

    // At 300 yen each, 5000 singles cost 1,500,000.
    const RunResult res = Run("--price 300");
    ASSERT_EQ(res.status, 0) << res.err;
    const auto rows = Fields(res.out);
    ASSERT_EQ(rows.size(), 3u) << res.out;
    const std::vector<std::string> decided = {"1521", "1", "5000", "1500000", std::to_string(grades[1]),
                                              std::to_string(grades[2]), std::to_string(grades[3]),
                                              std::to_string(grades[4]), std::to_string(winnings),
                                              std::to_string(winnings - 1500000), "確定"};
    EXPECT_EQ(rows[0], decided);
    // Draw 1524 has no result file, so it shows dashes and 結果未取得. Its 2 singles cost 600.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1524", "1", "2", "600", "-", "-", "-", "-", "-", "-", "結果未取得"}));
    EXPECT_EQ(rows[2][0], "合計");
    EXPECT_EQ(rows[2][3], "1500600");
    EXPECT_EQ(rows[2][9], std::to_string(winnings - 1500600));
    // The total row's balance is winnings minus both costs, and its last field is empty.
    EXPECT_EQ(rows[2][10], "");

    // The window's price, and a folder given on the command line.
    ASSERT_TRUE(clsTLedger::SavePrice(250));
    fs::create_directories(folder / "other");
    fs::copy_file(user / "KMATE-1524.csv", folder / "other/KMATE-1524.csv");
    EXPECT_EQ(Run("").out.substr(0, 15), "1521\t1\t5000\t125");
    // Given a folder, only the singles files found there are listed: 2 × 250 = 500.
    const RunResult other = Run(ShellQuote((folder / "other").string()));
    EXPECT_EQ(other.out, "1524\t1\t2\t500\t-\t-\t-\t-\t-\t-\t結果未取得\n合計\t1\t2\t500\t0\t0\t0\t0\t0\t-500\t\n");
}

TEST_F(CliLedger, RefusesWhatItCannotUse) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"/no/such/folder", "no such folder"},
        {"--price", "--price needs a value"},
        {"--price 0", "--price needs whole yen"},
        {"--price 2x", "--price needs whole yen"},
        {"--coins 3", "unknown option --coins"},
        {"a b", "one folder at most"},
    };
    // Each bad argument gets status 2, nothing on stdout and a message naming the fault.
    for (const Case& c : cases) {
        const RunResult res = Run(c.args);
        EXPECT_EQ(res.status, 2) << c.args;
        EXPECT_EQ(res.out, "") << c.args;
        EXPECT_NE(res.err.find(c.says), std::string::npos) << c.args << ": " << res.err;
    }
}

#ifndef _WIN32
// Fifos for the price file, a singles file and a draw's stored files: none is waited on.
TEST_F(CliLedger, AFifoIsNeverWaitedOn) {
    ASSERT_TRUE(clsTFileCSV().CsvSave((user / "KMATE-1522.csv").string(), 1, {0}));
    // FifoTrap puts fifos at the price file, one singles file and draw 1522's stored result and
    // schedule files.
    FifoTrap trap({user / "Ledger.ini", user / "KMATE-1521.csv", folder / "SysData/BIG1000_Result/big1000_result_1522.xml",
                   folder / "SysData/BIG1000_Schedule/big1000_schedule_1522.xml"});
    const auto start = std::chrono::steady_clock::now();
    const RunResult res = Run("");
    // The run must end within 1.5 s, which shows none of the fifos was read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(res.status, 0) << res.err;
    // Only the plain file KMATE-1522.csv gives a row, with no result and a price of 200. The fifo
    // for 1521 gives none.
    EXPECT_EQ(res.out, "1522\t1\t1\t200\t-\t-\t-\t-\t-\t-\t結果未取得\n合計\t1\t1\t200\t0\t0\t0\t0\t0\t-200\t\n");
    EXPECT_FALSE(trap.Released());
}
#endif
