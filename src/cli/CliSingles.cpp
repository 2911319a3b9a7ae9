// Commands on singles files: estimate, sort, check, chances, dedupe, export, import.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/NinkiTable.h"
#include "analysis/clsTClipboard.h"
#include "analysis/clsTMoney.h"
#include "analysis/clsTSingleFrame.h"
#include "analysis/clsTSingleSort.h"
#include "check/Judging.h"
#include "check/clsTChances.h"
#include "check/clsTResultGrade.h"
#include "cli/Commands.h"
#include "drawdata/clsXmlResult.h"
#include "drawdata/clsXmlVote.h"
#include "singles/FailureText.h"
#include "singles/basSingles.h"
#include "singles/clsTClipImport.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"
#include "support/FileAccess.h"
#include "support/NumberText.h"
#include "support/Report.h"

using namespace kujimate;
namespace fs = std::filesystem;

namespace {

// Keeps what the core would have shown in message boxes, so a failure becomes one line.
class CollectingReporter : public ReporterScope {
public:
    // Turns each CR or LF into a space, collapses runs of spaces to one, and joins successive
    // messages with " / ". For example "Bad\r\nfile" becomes "Bad  file" and then "Bad file". The
    // icon and title are dropped.
    void Message(const std::string& text, MsgIcon, const std::string&) override {
        std::string line;
        for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
        while (line.find("  ") != std::string::npos) line.erase(line.find("  "), 1);
        if (!messages_.empty()) messages_ += " / ";
        messages_ += line;
    }
    // Answers every question no, so the core takes its negative path instead of waiting for a
    // user.
    bool Question(const std::string&, const std::string&) override { return false; }
    // Hands back the collected text and empties it, so the next failure message starts clean.
    std::string Take() { return std::exchange(messages_, {}); }

private:
    std::string messages_;
};

// Value options keyed by their spelling, flag options present or absent, and the other arguments
// in the order given.
struct Args {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> files;
};

// Splits options from file names; an error text for anything it does not know.
std::optional<std::string> ParseArgs(const std::vector<std::string>& in, const std::set<std::string>& valueOpts,
                                     const std::set<std::string>& flagOpts, Args& out) {
    // An argument longer than two characters that starts with "--" is an option, so "-" and "--"
    // count as files. A value option takes the next argument even if that argument starts with
    // "--". A repeated value option is an error, while a repeated flag is simply absorbed by the
    // set.
    for (size_t i = 0; i < in.size(); ++i) {
        const std::string& a = in[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (valueOpts.count(a)) {
                if (i + 1 >= in.size()) return a + " needs a value";
                if (out.values.count(a)) return a + " given twice";
                out.values[a] = in[++i];
            } else if (flagOpts.count(a)) {
                out.flags.insert(a);
            } else {
                return "unknown option " + a;
            }
        } else {
            out.files.push_back(a);
        }
    }
    // On an error, out may already hold the arguments before the bad one; callers stop at the
    // returned text.
    return std::nullopt;
}

// Example: problem "--vote is required" prints as "--vote is required (usage: kujimate-cli
// estimate --vote VOTE.xml SINGLES.csv)".
int Usage(const std::string& problem, const char* usage) {
    return cli::Fail(problem + " (usage: kujimate-cli " + usage + ")");
}

// Paths on the command line are the user's, relative to the working directory.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(FsPath(path), ec);
    // If fs::absolute fails, the path is kept exactly as typed.
    return ec ? path : PathText(p.lexically_normal());
}

// A one-line problem with a file that is missing or cannot be read; nullopt when it can.
// What is neither a file nor a folder (a fifo, a device) is missing: it is never read.
std::optional<std::string> Unreadable(const std::string& path) {
    switch (KindOfPath(path)) {
        case FileKind::None:
        case FileKind::Other: return "no such file";
        case FileKind::Folder: return "is a folder, not a file";
        case FileKind::File: break;
    }
    // Readability is checked only after the kind check has shown this is a regular file.
    if (!IsReadable(path)) return "cannot be read";
    return std::nullopt;
}

int FileFail(const std::string& path, const std::string& problem) { return cli::Fail(path + ": " + problem); }

// On false, status holds the code to return, and the message names the path as the user typed it,
// not the absolute form.
bool LoadSingles(const std::string& arg, std::vector<int32_t>& list, CollectingReporter& rep, int& status) {
    const std::string path = Absolute(arg);
    if (auto p = Unreadable(path)) {
        status = FileFail(arg, *p);
        return false;
    }
    int32_t count = 0;
    if (!clsTFileCSV().CsvLoad(path, count, list)) {
        // The reporter's collected text is the core's own explanation of why the load failed.
        status = FileFail(arg, "not a singles file: " + rep.Take());
        return false;
    }
    rep.Take();  // the load's progress notes are no concern here
    return true;
}

// Xml must offer XmlLoad(path) and GetRecord() whose record has DrawNo; the same reporter and
// status rules as LoadSingles apply.
template <typename Xml, typename Record>
bool LoadXml(const std::string& arg, const char* what, Record& record, CollectingReporter& rep, int& status) {
    const std::string path = Absolute(arg);
    if (auto p = Unreadable(path)) {
        status = FileFail(arg, *p);
        return false;
    }
    Xml xml;
    if (!xml.XmlLoad(path)) {
        std::string why = rep.Take();
        // The reason is appended only when the core reported one, so an empty reason leaves no
        // dangling ": ".
        status = FileFail(arg, std::string("not a ") + what + " file" + (why.empty() ? "" : ": " + why));
        return false;
    }
    // A file of another kind, an empty one or one in another encoding reads cleanly into
    // an empty record; judging singles by it would print figures that mean nothing.
    if (xml.GetRecord().DrawNo <= 0) {
        status = FileFail(arg, std::string("no ") + what + " record");
        return false;
    }
    record = xml.GetRecord();
    return true;
}

// Flushes even when there is nothing to write, so output order with stderr stays as issued.
void Put(const std::string& text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Writes the SingleGames digits at even positions 0, 2, … 20 over a line of 21 commas. For
// example, digits 1,0,2,… give "1,0,2,…", with commas only between digits.
std::string SingleLine(int32_t s) {
    uint8_t d[SingleGames];
    UnpackSingle(s, d);
    std::string line(21, ',');
    for (int g = 0; g < SingleGames; ++g) line[2 * g] = static_cast<char>('0' + d[g]);
    return line;
}

std::string SinglesText(const std::vector<int32_t>& list) {
    std::string out;
    // 22 bytes per line: 21 characters plus the newline.
    out.reserve(list.size() * 22);
    for (int32_t s : list) out += SingleLine(s) + "\n";
    return out;
}

// Zero and negative amounts print as "0"; positive ones go through FormatNumber with the "0"
// pattern.
std::string Plain(Currency v) { return v.Raw > 0 ? FormatNumber(v, "0") : "0"; }

// --- estimate ---------------------------------------------------------------------------

constexpr const char* EstimateUsage = "estimate --vote VOTE.xml SINGLES.csv";

// Prints one tab-separated line per single, in list order: the eleven digits, each Money123
// figure, the mark text, then the popularity text from the vote.
int Estimate(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    Args a;
    if (auto e = ParseArgs(argv, {"--vote"}, {}, a)) return Usage(*e, EstimateUsage);
    if (!a.values.count("--vote")) return Usage("--vote is required", EstimateUsage);
    if (a.files.size() != 1) return Usage("one singles file is required", EstimateUsage);
    int status = 0;
    VoteRecord vote;
    if (!LoadXml<clsXmlVote>(a.values["--vote"], "vote", vote, rep, status)) return status;
    std::vector<int32_t> list;
    if (!LoadSingles(a.files[0], list, rep, status)) return status;

    clsTMoney money;
    money.SetVote(vote);
    const NinkiTable ninki = NinkiTable::FromVote(vote);
    // Each distinct single is estimated once.
    std::vector<std::string> memo(list.size() > 4096 ? SingleSpace : 0);
    std::string out;
    out.reserve(list.size() * 48);
    uint8_t d[SingleGames];
    for (int32_t s : list) {
        std::string* cached = memo.empty() ? nullptr : &memo[static_cast<size_t>(s)];
        // An empty entry means not yet computed; a computed line is never empty because it ends
        // with a newline.
        if (cached && !cached->empty()) {
            out += *cached;
            continue;
        }
        UnpackSingle(s, d);
        std::string line(d, d + SingleGames);
        // Digit values become characters by adding '0'.
        for (char& c : line) c = static_cast<char>('0' + c);
        for (int64_t e : money.Money123(d)) line += "\t" + std::to_string(e);
        line += "\t" + GetMarkText(GetMarkCount(d)) + "\t" + ninki.Text(d) + "\n";
        out += line;
        if (cached) *cached = std::move(line);
    }
    Put(out);
    return 0;
}

// --- sort -------------------------------------------------------------------------------

constexpr const char* SortUsage =
    "sort --key KEY [--descending] [--vote VOTE.xml] [--result RESULT.xml] SINGLES.csv";

// Reorders the singles by the chosen key and prints them in the same comma form as SinglesText,
// without the figures the sort used.
int Sort(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    Args a;
    if (auto e = ParseArgs(argv, {"--key", "--vote", "--result"}, {"--descending"}, a)) return Usage(*e, SortUsage);
    if (!a.values.count("--key")) return Usage("--key is required", SortUsage);
    if (a.files.size() != 1) return Usage("one singles file is required", SortUsage);
    struct Key {
        enum Kind { Money, Mark, Ninki, Grade } kind;
        int type;
    };
    // Each key name maps to a kind and a type index passed to the sort methods, e.g. money2 maps
    // to MoneySort type 1 and mark0 maps to MarkSort type 1.
    static const std::map<std::string, Key> keys{
        {"money1", {Key::Money, 0}}, {"money2", {Key::Money, 1}}, {"money3", {Key::Money, 2}},
        {"mark1", {Key::Mark, 0}},   {"mark0", {Key::Mark, 1}},   {"mark2", {Key::Mark, 2}},
        {"ninki1", {Key::Ninki, 0}}, {"ninki2", {Key::Ninki, 1}}, {"ninki3", {Key::Ninki, 2}},
        {"grade", {Key::Grade, 0}}};
    auto k = keys.find(a.values["--key"]);
    if (k == keys.end()) return Usage("unknown key " + a.values["--key"], SortUsage);
    const Key key = k->second;
    // Money and popularity keys need --vote and grade needs --result; mark keys need neither, and
    // a default VoteRecord is set when no vote is given.
    if ((key.kind == Key::Money || key.kind == Key::Ninki) && !a.values.count("--vote"))
        return Usage("--key " + k->first + " needs --vote", SortUsage);
    if (key.kind == Key::Grade && !a.values.count("--result"))
        return Usage("--key grade needs --result", SortUsage);
    const bool ascending = !a.flags.count("--descending");

    int status = 0;
    VoteRecord vote;
    ResultRecord result;
    if (a.values.count("--vote") && !LoadXml<clsXmlVote>(a.values["--vote"], "vote", vote, rep, status)) return status;
    if (a.values.count("--result") && !LoadXml<clsXmlResult>(a.values["--result"], "result", result, rep, status))
        return status;
    std::vector<int32_t> list;
    if (!LoadSingles(a.files[0], list, rep, status)) return status;

    // An empty list skips sorting and prints nothing.
    if (!list.empty()) {
        if (key.kind == Key::Grade) {
            std::vector<uint8_t> grades(list.size());
            // Grades are judged with every one of the SingleGames matches revealed, so they match
            // the final result.
            JudgeSingles(list.data(), list.size(), RevealedStates(result, SingleGames), grades.data());
            SortByGrade(list, grades, ascending);
        } else {
            clsTSingleSort sort;
            sort.SetVote(vote);
            if (key.kind == Key::Money) sort.MoneySort(list, key.type, ascending);
            else if (key.kind == Key::Mark) sort.MarkSort(list, key.type, ascending);
            else sort.NinkiSort(list, key.type, ascending);
        }
    }
    Put(SinglesText(list));
    return 0;
}

// --- check ------------------------------------------------------------------------------

constexpr const char* CheckUsage = "check --result RESULT.xml [--reveal N] SINGLES.csv";

// Prints twelve summary lines (row number, count, ratio text) for the singles judged against the
// result with only the first N matches revealed. When all matches are revealed and decided, it
// also prints the payout table.
int Check(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    Args a;
    if (auto e = ParseArgs(argv, {"--result", "--reveal"}, {}, a)) return Usage(*e, CheckUsage);
    if (!a.values.count("--result")) return Usage("--result is required", CheckUsage);
    if (a.files.size() != 1) return Usage("one singles file is required", CheckUsage);
    int reveal = 11;
    if (a.values.count("--reveal")) {
        const std::string& t = a.values["--reveal"];
        // At most nine digits keeps stoi within int; values over 11 are refused next. For example
        // "007" gives 7 and "12" is refused.
        bool digits = !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) return Usage("--reveal needs a whole number of matches, 0 to 11", CheckUsage);
        reveal = std::stoi(t);
        if (reveal > 11) return Usage("--reveal needs a whole number of matches, 0 to 11", CheckUsage);
    }
    int status = 0;
    ResultRecord result;
    if (!LoadXml<clsXmlResult>(a.values["--result"], "result", result, rep, status)) return status;
    std::vector<int32_t> list;
    if (!LoadSingles(a.files[0], list, rep, status)) return status;

    // As the Check tab shows the list after N presses of "次の結果を表示".
    const ResultStates states = RevealedStates(result, reveal);
    clsTResultGrade grade;
    grade.SetValue(JudgeSingles(list.data(), list.size(), states), result.DrawNo);
    std::string out;
    for (int k = 0; k < 12; ++k)
        out += std::to_string(k + 1) + "\t" + std::to_string(grade.Counts()[k]) + "\t" + grade.RatioText(k) + "\n";
    // The payout table once every match is decided.
    if (reveal == SingleGames && GetDecidedCount(states) == SingleGames) {
        const Payouts payouts = GetPayouts(grade.Counts(), result);
        // Each payout row is the name followed by Prize, Winners, CarryOver, Singles and Winnings,
        // each printed through Plain.
        auto row = [&](const std::string& name, const PayoutRow& r) {
            out += name;
            for (Currency v : {r.Prize, r.Winners, r.CarryOver, r.Singles, r.Winnings}) out += "\t" + Plain(v);
            out += "\n";
        };
        // Grade rows are named 1等, 2等 and so on, followed by the 合計 total row.
        for (size_t g = 0; g < payouts.Grades.size(); ++g) row(std::to_string(g + 1) + "等", payouts.Grades[g]);
        row("合計", payouts.Total);
    }
    Put(out);
    return 0;
}

// --- chances ----------------------------------------------------------------------------

constexpr const char* ChancesUsage =
    "chances [--vote VOTE.xml] [--result RESULT.xml [--reveal N]] [--set G=C]... [--void G]... [--per-single] "
    "SINGLES.csv";

// A match number 1..11 as a match index; an error text naming the problem otherwise (given:
// the option as it was written).
std::optional<std::string> MatchIndex(const std::string& given, const std::string& text, int& g) {
    // Turns the 1-based match number into a 0-based index; "0" gives -1 and is refused as "there
    // is no match 0".
    const bool digits = !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return given + ": the match must be a number from 1 to 11";
    g = std::stoi(text) - 1;
    if (g < 0 || g >= SingleGames) return given + ": there is no match " + text + " (matches are 1 to 11)";
    return std::nullopt;
}

// Parses its own arguments because --set and --void may repeat, which ParseArgs would refuse as
// "given twice". --vote, --result and --reveal are still allowed once each.
int Chances(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    std::map<std::string, std::string> values;
    struct Mark {
        int match, outcome;  // outcome -1: called off
    };
    std::vector<Mark> marks;
    bool perSingle = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // Anything that is not an option of over two characters starting with "--" is taken as a
        // file, in the same way as ParseArgs.
        if (a.size() <= 2 || a.rfind("--", 0) != 0) {
            files.push_back(a);
            continue;
        }
        if (a == "--per-single") {
            perSingle = true;
            continue;
        }
        if (a != "--vote" && a != "--result" && a != "--reveal" && a != "--set" && a != "--void")
            return Usage("unknown option " + a, ChancesUsage);
        if (i + 1 >= argv.size()) return Usage(a + " needs a value", ChancesUsage);
        const std::string& v = argv[++i];
        // The outcome starts at -1, which marks a match as called off; --void keeps that value.
        Mark m{0, -1};
        if (a == "--set") {
            const size_t eq = v.find('=');
            // The value is split at the first '='; for example "3=1" becomes match index 2,
            // outcome 1.
            if (eq == std::string::npos) return Usage("--set " + v + ": G=C is needed, a match and an outcome", ChancesUsage);
            if (auto e = MatchIndex(a + " " + v, v.substr(0, eq), m.match)) return Usage(*e, ChancesUsage);
            const std::string c = v.substr(eq + 1);
            if (c != "0" && c != "1" && c != "2")
                return Usage("--set " + v + ": there is no outcome " + c + " (outcomes are 0, 1 and 2)", ChancesUsage);
            m.outcome = c[0] - '0';
            marks.push_back(m);
        } else if (a == "--void") {
            if (auto e = MatchIndex(a + " " + v, v, m.match)) return Usage(*e, ChancesUsage);
            marks.push_back(m);
        } else {
            if (values.count(a)) return Usage(a + " given twice", ChancesUsage);
            values[a] = v;
        }
    }
    if (files.size() != 1) return Usage("one singles file is required", ChancesUsage);
    int reveal = 11;
    if (values.count("--reveal")) {
        // The check runs after the whole loop, so --reveal may come before --result on the command
        // line.
        if (!values.count("--result")) return Usage("--reveal needs --result", ChancesUsage);
        const std::string& t = values["--reveal"];
        const bool digits = !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos;
        // The digit test runs before stoi, so stoi never sees a value it would reject.
        if (!digits || std::stoi(t) > 11) return Usage("--reveal needs a whole number of matches, 0 to 11", ChancesUsage);
        reveal = std::stoi(t);
    }
    int status = 0;
    VoteRecord vote;  // none: every outcome one third
    ResultRecord result;
    if (values.count("--vote") && !LoadXml<clsXmlVote>(values["--vote"], "vote", vote, rep, status)) return status;
    if (values.count("--result") && !LoadXml<clsXmlResult>(values["--result"], "result", result, rep, status))
        return status;
    std::vector<int32_t> list;
    if (!LoadSingles(files[0], list, rep, status)) return status;

    // The grid as the Check tab fills it: the revealed results, then the user's marks.
    ResultStates states = values.count("--result") ? RevealedStates(result, reveal) : ResultStates{};
    // Marks apply in command-line order, so a later mark on the same match replaces an earlier one
    // and also overrides that match's revealed result. --void fills all three cells with
    // StateVoid; --set empties the row and puts StateUser on the chosen outcome.
    for (const Mark& m : marks) {
        auto& cells = states[static_cast<size_t>(m.match)];
        if (m.outcome < 0) {
            cells = {StateVoid, StateVoid, StateVoid};
        } else {
            cells = {StateEmpty, StateEmpty, StateEmpty};
            cells[static_cast<size_t>(m.outcome)] = StateUser;
        }
    }

    clsTChances chances;
    chances.SetVote(vote);
    chances.SetStates(states);
    // %.10g prints up to ten significant digits and switches to exponent form for very small or
    // large values.
    auto number = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return std::string(buf);
    };
    std::string out;
    // Lines for individual singles come before the grade summary and use the same memo scheme as
    // Estimate.
    if (perSingle) {
        std::vector<std::string> memo(list.size() > 4096 ? SingleSpace : 0);
        out.reserve(list.size() * 64);
        for (int32_t s : list) {
            std::string* cached = memo.empty() ? nullptr : &memo[static_cast<size_t>(s)];
            if (cached && !cached->empty()) {
                out += *cached;
                continue;
            }
            uint8_t d[SingleGames];
            UnpackSingle(s, d);
            std::string line(d, d + SingleGames);
            for (char& c : line) c = static_cast<char>('0' + c);
            for (double p : chances.SingleChances(s)) line += "\t" + number(p);
            line += "\n";
            out += line;
            if (cached) *cached = std::move(line);
        }
    }
    // The summary covers the whole list: one line per grade with the expected count and the chance
    // of at least one.
    const ChanceFigures f = chances.Compute(list);
    for (int k = 0; k < ChanceFigures::Grades; ++k)
        out += std::to_string(k + 1) + "\t" + number(f.Expected[static_cast<size_t>(k)]) + "\t" +
               number(f.AtLeastOne[static_cast<size_t>(k)]) + "\n";
    Put(out);
    return 0;
}

// --- dedupe, export, import ---------------------------------------------------------------

constexpr const char* DedupeUsage = "dedupe SINGLES.csv";

int Dedupe(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    Args a;
    if (auto e = ParseArgs(argv, {}, {}, a)) return Usage(*e, DedupeUsage);
    if (a.files.size() != 1) return Usage("one singles file is required", DedupeUsage);
    int status = 0;
    std::vector<int32_t> list;
    if (!LoadSingles(a.files[0], list, rep, status)) return status;
    auto unique = RemoveDuplicateSingles(list);
    Put(SinglesText(*unique));
    // The counts before and after go to stderr, so redirected stdout holds only the singles.
    std::fprintf(stderr, "%zu -> %zu\n", list.size(), unique->size());
    return 0;
}

constexpr const char* ExportUsage = "export rows|columns SINGLES.csv";

int Export(const std::vector<std::string>& argv) {
    CollectingReporter rep;
    Args a;
    if (auto e = ParseArgs(argv, {}, {}, a)) return Usage(*e, ExportUsage);
    // ParseArgs places the layout word among the files, so files[0] is the layout and files[1] is
    // the singles file.
    if (a.files.size() != 2 || (a.files[0] != "rows" && a.files[0] != "columns"))
        return Usage("a layout (rows or columns) and one singles file are required", ExportUsage);
    int status = 0;
    std::vector<int32_t> list;
    if (!LoadSingles(a.files[1], list, rep, status)) return status;
    auto text = clsTClipboard::GetText(a.files[0] == "rows" ? clsTClipboard::RowLayout : clsTClipboard::ColumnLayout,
                                       list);
    // GetText returns nothing when the list is over the limit.
    if (!text) return FileFail(a.files[1], std::string(clsTClipboard::LimitMessage) + " (more than 10,000 singles)");
    Put(*text);
    return 0;
}

constexpr const char* ImportUsage = "import  (clipboard-style text on stdin)";

int Import(const std::vector<std::string>& argv) {
    if (!argv.empty()) return Usage("import takes no arguments", ImportUsage);
    clsTClipImport::Reader reader;
    std::vector<char> buf(1 << 16);
    for (;;) {
        size_t n = 0;
        if (ReadStandardInput(buf.data(), buf.size(), n) != 0) return cli::Fail("stdin: cannot be read");
        if (n == 0) break;
        reader.Feed(std::string_view(buf.data(), n));
        // Reading stops at the first failure, because a stdin that never ends would otherwise keep
        // the loop running forever.
        if (reader.Failed()) break;  // stdin may never end
    }
    // Finish handles any input left over after the last chunk, and may itself mark the reader as
    // failed.
    reader.Finish();
    if (reader.Failed())
        return cli::Fail(std::string("stdin: not clipboard text: ") + ErrTypeMismatch.Description + " ( " +
                         std::to_string(ErrTypeMismatch.Number) + " )");
    // No single is an answer for text, not a failure; but it is said.
    if (reader.Singles.empty()) cli::Fail("stdin: no single in the text", 0);
    Put(SinglesText(reader.Singles));
    return 0;
}

// Each registration pairs a command name with its usage text and handler at static initialisation.
cli::Register regEstimate("estimate", EstimateUsage, Estimate);
cli::Register regSort("sort", SortUsage, Sort);
cli::Register regCheck("check", CheckUsage, Check);
cli::Register regChances("chances", ChancesUsage, Chances);
cli::Register regDedupe("dedupe", DedupeUsage, Dedupe);
cli::Register regExport("export", ExportUsage, Export);
cli::Register regImport("import", ImportUsage, Import);

}  // namespace
