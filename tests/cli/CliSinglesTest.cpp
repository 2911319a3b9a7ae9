/*
 * Runs the singles commands of the command-line program: estimate, sort, check, dedupe, export,
 * import, chances and parse. It checks their output against the library classes the window uses
 * (clsTMoney, clsTSingleSort, clsTChances) or against fixed text. SetUp fills one vote record and
 * one result record for draw 812. VoteFile and ResultFile save them as XML when a test asks,
 * Singles writes a CSV, and Run adds the program and the fixture's program folder in front.
 * Failure tests expect a nonzero status (mostly 2), empty stdout, and stderr that names the file
 * or option.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "analysis/clsTMoney.h"
#include "analysis/clsTSingleSort.h"
#include "check/clsTChances.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlResult.h"
#include "drawdata/clsXmlVote.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"
#include "DemoSite.h"
#include "support/Encoding.h"
#include "support/FileAccess.h"

using namespace kujimate;
using namespace kujimate::test;

namespace {

class CliSingles : public ProgramFolderTest {
protected:
    std::string Exe() const { return ShellQuote(KUJIMATE_CLI_EXE) + " --program-folder " + ShellQuote(folder.Path()); }
    // File gives the full path text of a name under the fixture folder. Quoted, it becomes an
    // argument.
    std::string File(const std::string& name) const { return PathText(folder / FsPath(name)); }
    std::string Singles(const std::string& name, const std::vector<int32_t>& list) {
        EXPECT_TRUE(clsTFileCSV().CsvSave(File(name), static_cast<int32_t>(list.size()), list));
        return ShellQuote(File(name));
    }
    RunResult Run(const std::string& args, const std::string& in = {}) { return RunCommand(Exe() + " " + args, in); }

    VoteRecord vote;
    ResultRecord result;
    std::string VoteFile() {
        clsXmlVote x;
        x.SetRecord(vote);
        EXPECT_TRUE(x.XmlSave(File("vote.xml")));
        return ShellQuote(File("vote.xml"));
    }
    std::string ResultFile() {
        clsXmlResult x;
        x.SetRecord(result);
        EXPECT_TRUE(x.XmlSave(File("result.xml")));
        return ShellQuote(File("result.xml"));
    }
    void SetUp() override {
        vote.DrawNo = 812;
        vote.AsOf = Date{45000.5};
        result.DrawNo = 812;
        for (int g = 1; g <= 11; ++g) {
            vote.Games[g].Home = result.Games[g].Home = "H" + std::to_string(g);
            vote.Games[g].Away = result.Games[g].Away = "A" + std::to_string(g);
            vote.Games[g].GameDate = result.Games[g].GameDate = Date{45000};
            // Outcome 0 of match g gets 100 × g votes, outcome 1 gets 300 and outcome 2 gets 200.
            vote.Games[g].Counts[0].Votes = Currency::FromInt(100 * g);
            vote.Games[g].Counts[1].Votes = Currency::FromInt(300);
            vote.Games[g].Counts[2].Votes = Currency::FromInt(200);
            // The outcomes cycle 1, 0, 2, which is R below.
            result.Games[g].Outcome = static_cast<uint8_t>((g - 1) % 3 == 0 ? 1 : (g - 1) % 3 == 1 ? 0 : 2);
        }
        // Match 5 has all its vote counts cleared.
        vote.Games[5].Counts = {};  // a match without votes
        result.Prize[1] = Currency::FromInt(12000000);
        result.Winners[1] = Currency::FromInt(3);
        result.Prize[2] = Currency::FromInt(40000);
        result.Winners[2] = Currency::FromInt(55);
        result.Prize[3] = Currency::FromInt(1500);
        result.Winners[3] = Currency::FromInt(900);
        result.Prize[4] = Currency::FromInt(300);
        result.Winners[4] = Currency::FromInt(9000);
        result.CarryOver[1] = Currency::FromInt(4567);
        result.RefundStart = result.RefundEnd = Date{45010};
        result.SalesAmount = result.VoteUnits = result.VoteTickets = Currency::FromInt(1000);
    }
};

const int32_t R = 34066;  // 1,0,2,1,0,2,1,0,2,1,0: the official outcomes above
// Line joins the eleven digits with commas and ends with a newline, the form that sort, dedupe and
// import print.
std::string Line(int32_t s) {
    uint8_t d[SingleGames];
    UnpackSingle(s, d);
    std::string l;
    for (int g = 0; g < SingleGames; ++g) l += std::string(g ? "," : "") + char('0' + d[g]);
    return l + "\n";
}

}  // namespace

TEST_F(CliSingles, EstimatePrintsOneLinePerSingleInFileOrder) {
    const std::string csv = Singles("a.csv", {R, 88573, R});
    auto r = Run("estimate --vote " + VoteFile() + " " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    clsTMoney m;
    m.SetVote(vote);
    const uint8_t d[11] = {1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0};
    // The three money figures of the first line come from Money123, the same call the window uses.
    const auto e = m.Money123(d);
    // Match 1: 0 has 100 votes, 1 has 300, 2 has 200 → ranks 1, 2, 0 for codes 1, 2, 0.
    const std::string first = "10210210210\t" + std::to_string(e[0]) + "\t" + std::to_string(e[1]) + "\t" +
                              std::to_string(e[2]) + "\t4-4-3\t";
    auto lines = r.out;
    // There is one line per single, in file order, repeats included.
    ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_EQ(lines.substr(0, first.size()), first);
    // The second line starts with the second single's digits.
    EXPECT_EQ(lines.substr(lines.find('\n') + 1, 12), "11111111111\t");
    EXPECT_GT(e[0], 0);
    EXPECT_TRUE(r.err.empty());
}

TEST_F(CliSingles, SortOrdersAsTheWindowDoes) {
    std::vector<int32_t> list;
    // 300 singles in scattered order, with repeats.
    for (int32_t k = 0; k < 300; ++k) list.push_back((k * 7919) % 2000);
    const std::string csv = Singles("a.csv", list);
    // The keys money3 and money1 match MoneySort types 2 and 0. Each runs ascending and with
    // --descending.
    for (auto [key, type] : {std::pair{"money3", 2}, {"money1", 0}}) {
        for (bool asc : {true, false}) {
            auto r = Run(std::string("sort --key ") + key + (asc ? "" : " --descending") + " --vote " + VoteFile() + " " + csv);
            ASSERT_EQ(r.status, 0) << r.err;
            std::vector<int32_t> want = list;
            clsTSingleSort s;
            s.SetVote(vote);
            s.MoneySort(want, type, asc);
            std::string expected;
            for (int32_t v : want) expected += Line(v);
            EXPECT_EQ(r.out, expected) << key;
        }
    }
    // mark1 needs no vote file and matches MarkSort type 0, ascending.
    auto r = Run("sort --key mark1 " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<int32_t> want = list;
    clsTSingleSort().MarkSort(want, 0, true);
    std::string expected;
    for (int32_t v : want) expected += Line(v);
    EXPECT_EQ(r.out, expected);

    r = Run("sort --key grade --result " + ResultFile() + " " + Singles("b.csv", {0, R, 177146, R + 1}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Each Line is 22 characters, so the first two lines are R (grade 1) and then R + 1 (grade 2).
    EXPECT_EQ(r.out.substr(0, 2 * 22), Line(R) + Line(R + 1));

    // money2, grade without --result, an unknown key and no key each fail with one stderr line.
    for (const char* bad : {"sort --key money2 ", "sort --key grade ", "sort --key nope ", "sort "}) {
        r = Run(bad + csv);
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(CliSingles, CheckPrintsGradesAndThePayoutTable) {
    // R counts twice at grade 1, R + 1 at grade 2 and 177146 at grade 9, out of 4 singles.
    const std::string csv = Singles("a.csv", {R, R, R + 1, 177146});
    auto r = Run("check --result " + ResultFile() + " " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    // R + 1 misses match 1; 177146 has matches 3, 6, 9 right.
    EXPECT_EQ(r.out,
              "1\t2\t50%\n2\t1\t25%\n3\t0\t0%\n4\t0\t0%\n5\t0\t0%\n6\t0\t0%\n7\t0\t0%\n8\t0\t0%\n9\t1\t25%\n"
              "10\t0\t0%\n11\t0\t0%\n12\t0\t0%\n"
              "1等\t12000000\t3\t4567\t2\t24000000\n"
              "2等\t40000\t55\t0\t1\t40000\n"
              "3等\t1500\t900\t0\t0\t0\n"
              "4等\t300\t9000\t0\t0\t0\n"
              "合計\t42250000\t9958\t4567\t3\t24040000\n");
    r = Run("check --reveal 1 --result " + ResultFile() + " " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    // With only match 1 revealed, R + 1 and 177146 both miss it, so grades 1 and 2 each hold two
    // singles.
    EXPECT_EQ(r.out.substr(0, 19), "1\t2\t50%\n2\t2\t50%\n3\t0");
    // Twelve lines means no payout table is printed.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 12);
    EXPECT_NE(Run("check --reveal x --result " + ResultFile() + " " + csv).status, 0);
}

TEST_F(CliSingles, DedupeExportAndImport) {
    const std::string csv = Singles("a.csv", {1, 2, 1, 3, 2});
    auto r = Run("dedupe " + csv);
    ASSERT_EQ(r.status, 0);
    // Repeats are dropped and first appearances keep their order. stderr gives the count before
    // and after.
    EXPECT_EQ(r.out, Line(1) + Line(2) + Line(3));
    EXPECT_EQ(r.err, "5 -> 3\n");

    // Each single becomes a numbered line of digits ending in CRLF.
    r = Run("export rows " + csv);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1:10000000000\r\n2:20000000000\r\n3:10000000000\r\n4:01000000000\r\n5:20000000000\r\n");
    r = Run("export columns " + csv);
    EXPECT_EQ(r.out.substr(0, 18), "01 12102\r\n02 00010");
    r = Run("export rows " + Singles("none.csv", {}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // 10001 singles are too many for the columns export.
    r = Run("export columns " + Singles("big.csv", std::vector<int32_t>(10001, 0)));
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("1万口以上は出力出来ません"), std::string::npos);

    // From this text, the output holds R twice and nothing else.
    r = Run("import", "07:10210210210\r\n1021 0210 210\r\nNo.3:10210210213\r\n22222222222\n00000000000\r\n12");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Line(R) + Line(R));
    EXPECT_EQ(r.err, "");
    // Text without a single is an answer, said on stderr.
    for (const std::string& text : {std::string(), std::string("nothing here\r\n"), std::string("10210210210\n22222222222\n")}) {
        r = Run("import", text);
        EXPECT_EQ(r.status, 0) << text;
        EXPECT_EQ(r.out, "") << text;
        EXPECT_EQ(r.err, "kujimate-cli: stdin: no single in the text\n") << text;
    }
}

// A draw file that reads cleanly but holds no record of the kind asked for is refused,
// rather than judged as if every match had no result.
TEST_F(CliSingles, ADrawFileOfTheWrongKindIsRefused) {
    const std::string csv = Singles("a.csv", {R, 0});
    const std::string voteFile = VoteFile();
    const std::string resultFile = ResultFile();
    WriteBytes(folder / "empty.xml", "");
    // The vote file re-encoded from CP932 to UTF-8 is not read as a vote record.
    WriteBytes(folder / "utf8.xml", Cp932ToUtf8(ReadBytes(folder / "vote.xml")));
    WriteBytes(folder / "nodraw.xml", "<BIG1000>\r\n<結果>\r\n</結果>\r\n</BIG1000>\r\n");
    const std::string whole = ReadBytes(folder / "result.xml");
    // A result file cut in half is reported as not a result file. The cleanly read files above are
    // reported as holding no record.
    WriteBytes(folder / "cut.xml", whole.substr(0, whole.size() / 2));
    auto q = [&](const char* name) { return ShellQuote(File(name)); };
    struct Case {
        std::string args, err;
    } cases[] = {
        {"check --result " + voteFile + " " + csv, File("vote.xml") + ": no result record"},
        {"check --result " + q("nodraw.xml") + " " + csv, File("nodraw.xml") + ": no result record"},
        {"sort --key grade --result " + q("empty.xml") + " " + csv, File("empty.xml") + ": no result record"},
        {"sort --key grade --result " + q("cut.xml") + " " + csv, File("cut.xml") + ": not a result file"},
        {"estimate --vote " + q("empty.xml") + " " + csv, File("empty.xml") + ": no vote record"},
        {"estimate --vote " + resultFile + " " + csv, File("result.xml") + ": no vote record"},
        {"estimate --vote " + q("utf8.xml") + " " + csv, File("utf8.xml") + ": no vote record"},
        {"sort --key money1 --vote " + resultFile + " " + csv, File("result.xml") + ": no vote record"},
    };
    for (const auto& c : cases) {
        auto r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        // stderr must begin with the program's name and the file's message.
        EXPECT_EQ(r.err.rfind("kujimate-cli: " + c.err, 0), 0u) << r.err;
    }
    // The same commands work with the right kind of file.
    EXPECT_EQ(Run("check --result " + resultFile + " " + csv).status, 0);
    EXPECT_EQ(Run("estimate --vote " + voteFile + " " + csv).status, 0);
}

// Input that never ends ends the command at the first line above 1 MiB.
TEST_F(CliSingles, EndlessInputFailsAtTheOverlongLine) {
    // A device is no file (it is refused as a missing one): a file far above the line's
    // limit stands in for endless input; standard input may be endless.
    WriteBytes(folder / "zeros", std::string(3 << 20, '\0'));
    const std::string zeros = File("zeros");
#ifdef _WIN32
    // On Windows the large file is fed in. Elsewhere the shell redirects from /dev/zero.
    const std::string importFromZeros = Exe() + " import <" + ShellQuote(zeros);
#else
    const std::string importFromZeros = "{ " + Exe() + " import </dev/zero; }";
#endif
    const auto start = std::chrono::steady_clock::now();
    auto dedupe = Run("dedupe " + ShellQuote(zeros));
    EXPECT_EQ(dedupe.status, 2);
    EXPECT_EQ(dedupe.out, "");
    // The reader's own error text is passed through after the file name.
    EXPECT_EQ(dedupe.err, "kujimate-cli: " + zeros + ": not a singles file: 型が一致しません。 ( 13 )\n");
    auto import = RunCommand(importFromZeros);
    EXPECT_EQ(import.status, 2);
    EXPECT_EQ(import.out, "");
    EXPECT_EQ(import.err, "kujimate-cli: stdin: not clipboard text: 型が一致しません。 ( 13 )\n");
    // Both commands end in well under the time an endless read would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(CliSingles, BadFilesFailWithOneLineAndNoOutput) {
    // The second line has an x where a digit should be.
    WriteBytes(folder / "bad.csv", "1,0,2,1,0,2,1,0,2,1,0\r\n1,0,2,1,0,2,1,x,2,1,0\r\n");
    WriteBytes(folder / "bad.xml", "garbage");
    struct Case {
        std::string args, name;
    } cases[] = {
        {"dedupe " + ShellQuote(File("missing.csv")), "missing.csv"},
        {"dedupe " + ShellQuote(File("bad.csv")), "bad.csv"},
        {"estimate --vote " + ShellQuote(File("bad.xml")) + " " + ShellQuote(File("bad.csv")), "bad.xml"},
        {"check --result " + ShellQuote(File("nothing.xml")) + " " + ShellQuote(File("bad.csv")), "nothing.xml"},
        {"dedupe " + ShellQuote(folder.Path().string()), folder.Path().filename().string()},
    };
    // Missing files, garbled files and a folder each fail with one stderr line that names the
    // file.
    for (const auto& c : cases) {
        auto r = Run(c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.name), std::string::npos) << r.err;
    }
    // File names on the command line are relative to the working directory.
    Singles("here.csv", {5});
    // InFolder runs the command with the fixture folder as the working directory, so here.csv is
    // found there.
    auto r = RunCommand(InFolder(folder.Path(), Exe() + " dedupe here.csv"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Line(5));
}

// A file with lines but no single is no singles file: every file command refuses it, with
// a message naming it, rather than answer as if the list were empty.
TEST_F(CliSingles, AFileWithoutSinglesIsRefused) {
    // A header line and a dated row with twelve fields give no single.
    WriteBytes(folder / "sheet.csv", "date,amount,memo,a,b,c,d,e,f,g,h,i\r\n2025/03/01,200,BIG,1,0,2,1,0,2,1,0,2\r\n");
    const std::string sheet = ShellQuote(File("sheet.csv"));
    for (const std::string& args : {"export rows " + sheet, "export columns " + sheet, "dedupe " + sheet,
                                    "check --result " + ResultFile() + " " + sheet,
                                    "estimate --vote " + VoteFile() + " " + sheet, "sort --key mark1 " + sheet}) {
        auto r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        // Every command gives the same message, naming the file.
        EXPECT_EQ(r.err, "kujimate-cli: " + File("sheet.csv") +
                             ": not a singles file: シングルファイルとして読み込めませんでした：sheet.csv\n")
            << args;
    }
    // An empty file is an empty list.
    EXPECT_EQ(Run("dedupe " + Singles("none.csv", {})).status, 0);
}

#ifndef _WIN32
// A fifo (or a device) where the companion reads a file is a missing file: refused at once,
// never waited on.
TEST_F(CliSingles, AFifoOrADeviceIsNoFile) {
    // Each command must return within 1.5 s with no such file, and /dev/null is treated the same
    // way.
    const std::string csv = Singles("a.csv", {R, 0});
    const std::string voteFile = VoteFile(), resultFile = ResultFile();
    FifoTrap trap({folder / "fifo.csv", folder / "fifo.xml"});
    const std::string fifoCsv = ShellQuote(File("fifo.csv")), fifoXml = ShellQuote(File("fifo.xml"));
    struct Case {
        std::string args, file;
    } cases[] = {
        {"dedupe " + fifoCsv, File("fifo.csv")},
        {"export rows " + fifoCsv, File("fifo.csv")},
        {"sort --key mark1 " + fifoCsv, File("fifo.csv")},
        {"estimate --vote " + voteFile + " " + fifoCsv, File("fifo.csv")},
        {"check --result " + resultFile + " " + fifoCsv, File("fifo.csv")},
        {"estimate --vote " + fifoXml + " " + csv, File("fifo.xml")},
        {"check --result " + fifoXml + " " + csv, File("fifo.xml")},
        {"sort --key grade --result " + fifoXml + " " + csv, File("fifo.xml")},
        {"dedupe /dev/null", "/dev/null"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        auto r = Run(c.args);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << c.args;
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, "kujimate-cli: " + c.file + ": no such file\n") << c.args;
    }
    EXPECT_FALSE(trap.Released());
}
#endif

// Every file the companion reads, and its program folder, may sit below folders whose names
// hold Japanese letters and spaces: the answers are those for plain names.
TEST_F(CliSingles, JapaneseNamesWithSpacesWorkForEveryFileCommand) {
    namespace fs = std::filesystem;
    const std::string plainCsv = Singles("a.csv", {R, 88573, R, 1, 177146});
    const std::string plainVote = VoteFile(), plainResult = ResultFile();
    const std::string dir = "くじ 置き場";
    fs::create_directories(folder / FsPath(dir));
    auto copy = [&](const std::string& from, const std::string& to) {
        fs::copy_file(folder / FsPath(from), folder / FsPath(dir) / FsPath(to));
        return ShellQuote(File(dir + "/" + to));
    };
    const std::string csv = copy("a.csv", "シングル 一覧.csv");
    const std::string voteFile = copy("vote.xml", "投票 状況.xml");
    const std::string resultFile = copy("result.xml", "くじ 結果.xml");
    // The schedule page comes from DemoSite, for the parse schedule command.
    WriteBytes(folder / "page.html", demo::DemoSite(Date::FromYmdHns(2025, 3, 12, 12, 0, 0)).SchedulePage(1521));
    const std::string page = copy("page.html", "開催 情報.html");

    const fs::path japaneseFolder = folder / FsPath("プログラム フォルダ");
    fs::create_directories(japaneseFolder / "SysData");
    // The second program folder gets copies of the files directly in SysData.
    for (const auto& e : fs::directory_iterator(folder / "SysData"))
        fs::copy_file(e.path(), japaneseFolder / "SysData" / e.path().filename());
    const std::string inJapaneseFolder = ShellQuote(KUJIMATE_CLI_EXE) + " --program-folder " + ShellQuote(japaneseFolder) + " ";

    const std::string plainPage = ShellQuote(File("page.html"));
    const struct {
        std::string plain, japanese;
    } commands[] = {
        {"estimate --vote " + plainVote + " " + plainCsv, "estimate --vote " + voteFile + " " + csv},
        {"sort --key money1 --vote " + plainVote + " " + plainCsv, "sort --key money1 --vote " + voteFile + " " + csv},
        {"sort --key grade --result " + plainResult + " " + plainCsv, "sort --key grade --result " + resultFile + " " + csv},
        {"check --result " + plainResult + " " + plainCsv, "check --result " + resultFile + " " + csv},
        {"dedupe " + plainCsv, "dedupe " + csv},
        {"export rows " + plainCsv, "export rows " + csv},
        {"export columns " + plainCsv, "export columns " + csv},
        {"parse schedule " + plainPage + " --draw 1521", "parse schedule " + page + " --draw 1521"},
    };
    // Each command must give the same status, stdout and stderr with plain names, with Japanese
    // names, and with the Japanese program folder.
    for (const auto& c : commands) {
        const RunResult plain = Run(c.plain);
        ASSERT_EQ(plain.status, 0) << c.plain << plain.err;
        EXPECT_FALSE(plain.out.empty()) << c.plain;
        for (const std::string& exe : {Exe() + " ", inJapaneseFolder}) {
            const RunResult japanese = RunCommand(exe + c.japanese);
            EXPECT_EQ(japanese.status, 0) << exe << c.japanese << japanese.err;
            EXPECT_EQ(japanese.out, plain.out) << exe << c.japanese;
            EXPECT_EQ(japanese.err, plain.err) << exe << c.japanese;
        }
    }
}

// The live chances over the grid as the Check tab fills it: the first N official results, then
// the user's marks and called-off matches, a later one for the same match winning.
TEST_F(CliSingles, ChancesOverTheRevealedResultsAndTheUsersMarks) {
    const std::vector<int32_t> list = {R, R, R + 1, 177146, 0};
    const std::string csv = Singles("a.csv", list);
    // number prints with %.10g, the same form the command's output uses.
    auto number = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return std::string(buf);
    };
    // lines builds the expected output with clsTChances: optionally one line per single with its
    // digits and chances, then four grade lines with the expected count and AtLeastOne.
    auto lines = [&](const VoteRecord& v, const ResultStates& states, bool perSingle) {
        clsTChances c;
        c.SetVote(v);
        c.SetStates(states);
        std::string out;
        for (int32_t s : list) {
            if (!perSingle) break;
            uint8_t d[SingleGames];
            UnpackSingle(s, d);
            for (uint8_t x : d) out += static_cast<char>('0' + x);
            for (double p : c.SingleChances(s)) out += "\t" + number(p);
            out += "\n";
        }
        const ChanceFigures f = c.Compute(list);
        for (size_t k = 0; k < 4; ++k)
            out += std::to_string(k + 1) + "\t" + number(f.Expected[k]) + "\t" + number(f.AtLeastOne[k]) + "\n";
        return out;
    };
    const std::string voteFile = VoteFile(), resultFile = ResultFile();

    // Every result revealed: the grade table's counts, certainties.
    auto r = Run("chances --vote " + voteFile + " --result " + resultFile + " " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    // With every result revealed, the output is fixed text.
    EXPECT_EQ(r.out, "1\t2\t1\n2\t1\t1\n3\t0\t1\n4\t0\t1\n");

    ResultStates states{};
    // Marking the first three official outcomes matches --reveal 3.
    for (int g = 0; g < 3; ++g) states[static_cast<size_t>(g)][result.Games[g + 1].Outcome] = StateOfficial;
    r = Run("chances --vote " + voteFile + " --result " + resultFile + " --reveal 3 " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, lines(vote, states, false));

    states[1] = {StateUser, StateEmpty, StateEmpty};
    states[3] = {StateVoid, StateVoid, StateVoid};
    states[4] = {StateEmpty, StateEmpty, StateUser};
    // Options may come before or after --result. For match 2, --set 2=0 comes after --set 2=1 and
    // wins. For match 5, --set 5=2 replaces --void 5.
    r = Run("chances --per-single --vote " + voteFile + " --set 2=1 --void 4 --void 5 --result " + resultFile +
            " --set 2=0 --set 5=2 --reveal 3 " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, lines(vote, states, true));
    // Five per-single lines plus four grade lines.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5 + 4);
    EXPECT_TRUE(r.err.empty());

    // No vote status: one third each. Ten matches set to 0 leave match 11 to chance.
    std::string sets;
    for (int g = 1; g <= 10; ++g) sets += " --set " + std::to_string(g) + "=0";
    r = Run("chances" + sets + " --per-single " + Singles("zero.csv", {0}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Without a vote file, each outcome counts as one third.
    EXPECT_EQ(r.out,
              "00000000000\t0.3333333333\t0.6666666667\t0\t0\n"
              "1\t0.3333333333\t0.3333333333\n2\t0.6666666667\t1\n3\t0\t1\n4\t0\t1\n");
    r = Run("chances " + Singles("none.csv", {}));
    ASSERT_EQ(r.status, 0) << r.err;
    // An empty singles file gives all-zero figures and status 0.
    EXPECT_EQ(r.out, "1\t0\t0\n2\t0\t0\n3\t0\t0\n4\t0\t0\n");
}

TEST_F(CliSingles, ChancesRefuseWhatTheyCannotUse) {
    const std::string csv = Singles("a.csv", {R});
    const std::string resultFile = ResultFile();
    struct Case {
        std::string args, err;
    } cases[] = {
        {"chances " + ShellQuote(File("missing.csv")), File("missing.csv") + ": no such file"},
        {"chances --vote " + ShellQuote(File("nothing.xml")) + " " + csv, File("nothing.xml") + ": no such file"},
        {"chances --result " + ShellQuote(folder.Path().string()) + " " + csv, folder.Path().string() + ": is a folder"},
        {"chances --vote " + resultFile + " " + csv, File("result.xml") + ": no vote record"},
        {"chances --set 12=1 " + csv, "--set 12=1: there is no match 12 (matches are 1 to 11)"},
        {"chances --set 0=1 " + csv, "--set 0=1: there is no match 0 (matches are 1 to 11)"},
        {"chances --set 3=3 " + csv, "--set 3=3: there is no outcome 3 (outcomes are 0, 1 and 2)"},
        {"chances --set 3=-1 " + csv, "--set 3=-1: there is no outcome -1 (outcomes are 0, 1 and 2)"},
        {"chances --set 3 " + csv, "--set 3: G=C is needed, a match and an outcome"},
        {"chances --void 12 " + csv, "--void 12: there is no match 12 (matches are 1 to 11)"},
        {"chances --void x " + csv, "--void x: the match must be a number from 1 to 11"},
        {"chances --reveal 2 " + csv, "--reveal needs --result"},
        {"chances --result " + resultFile + " --reveal 12 " + csv, "--reveal needs a whole number of matches, 0 to 11"},
        {"chances --per-single", "one singles file is required"},
        {"chances --void", "--void needs a value"},
        {"chances --odds " + csv, "unknown option --odds"},
    };
    // Each bad argument gives status 2, nothing on stdout and one stderr line beginning with the
    // message. --reveal needs --result and must be between 0 and 11.
    for (const auto& c : cases) {
        auto r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err.rfind("kujimate-cli: " + c.err, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}
