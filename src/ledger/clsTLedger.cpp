/*
 * Builds the season ledger. It lists the singles CSV files directly in a folder, groups them by
 * the draw number in their names, and loads each file. Each file's singles are judged against the
 * stored result of its draw, giving one row per draw and one extra row for each file that failed
 * to load. SetPrice derives every cost from the price and then calls Sum to rebuild the total row;
 * Build ends with it, so a new price needs no reread. Field formats each cell for the window, the
 * tab lines and the CSV alike. The price and folder live as "key = value" lines in one settings
 * file, and each save rewrites both.
 */
#include "ledger/clsTLedger.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

#include "check/Judging.h"
#include "drawdata/clsResult.h"
#include "drawdata/clsXmlResult.h"
#include "drawdata/clsXmlSchedule.h"
#include "support/FileAccess.h"
#include "singles/clsTFileCSV.h"
#include "support/NumberText.h"
#include "support/Report.h"
#include "support/Text.h"
#include "support/Encoding.h"
#include "support/clsFileStream.h"
#include "support/clsFileSystemObject.h"

namespace kujimate {
namespace {
namespace fs = std::filesystem;

// This path is relative and is resolved against the program folder by GetFullPath.
constexpr const char* PricePath = "UserData\\KUJIMATE\\Ledger.ini";
constexpr const char* PriceKey = "Price";
constexpr const char* FolderKey = "Folder";

// While the ledger reads, the readers' own boxes, progress and busy pointers stay quiet: a
// folder of a hundred files shows one progress dialog, and a bad file no box.
class LedgerReports : public QuietReports {
public:
    // The readers let events run every thousand lines; a few of those keep the window alive.
    void DoEvents() override {
        // Every call is counted, but only every 16th reaches the outer reporter; for example, 48
        // calls from the readers pass on 3.
        if (++events_ % 16 == 0) Previous().DoEvents();
    }
    // Build uses this to advance the outer progress dialog while the readers' own reports stay in
    // this quiet scope.
    Reporter& Outer() { return Previous(); }

private:
    unsigned events_ = 0;
};

// One CSV file found in the folder; written is used to pick the newest loaded file of each draw.
struct SinglesFile {
    int32_t draw;
    std::string name;
    std::string path;
    fs::file_time_type written;
};

bool EndsWithCsv(const std::string& name) {
    // At least one character must come before ".csv", so a file named just ".csv" is rejected;
    // only ASCII is lowered, so ".CSV" and ".Csv" both match.
    if (name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".csv";
}

std::vector<SinglesFile> ListFiles(const std::string& folder) {
    std::vector<SinglesFile> files;
    std::error_code ec;
    // Paths go through their UTF-8 forms: the narrow ones of std::filesystem are the ANSI code
    // page on Windows, which loses a folder named in Japanese.
    for (fs::directory_iterator it(FsPath(folder), fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code st;
        if (!it->is_regular_file(st)) continue;
        const std::string name = PathText(it->path().filename());
        if (!EndsWithCsv(name)) continue;
        const int32_t draw = clsTFileCSV::GetKaisaikai(name);
        // A name that gives no positive draw number is left out of the ledger.
        if (draw > 0) files.push_back({draw, name, PathText(it->path()), it->last_write_time(st)});
    }
    // Sorting by draw and then by name makes each draw's files contiguous, which Build's grouping
    // loop depends on, and gives them a fixed order.
    std::sort(files.begin(), files.end(),
              [](const SinglesFile& a, const SinglesFile& b) { return std::tie(a.draw, a.name) < std::tie(b.draw, b.name); });
    return files;
}

// The stored result of the draw when it is complete and really of that draw.
std::optional<ResultRecord> StoredResult(int32_t draw) {
    clsXmlResult xml;
    // The empty group selects the draw's result file that has no group part.
    if (!xml.XmlLoad(xml.GetFileName(draw, ""))) return std::nullopt;
    const ResultRecord r = xml.GetRecord();
    // A file holding another draw's number, or an incomplete result, counts as no result, so the
    // row becomes NoResult.
    if (r.DrawNo != draw || !IsResultComplete(r)) return std::nullopt;
    return r;
}

Date StoredSaleEnd(int32_t draw) {
    clsXmlSchedule xml;
    // A missing or mismatched schedule gives a zero date, which column 1 shows as empty.
    if (!xml.XmlLoad(xml.GetFileName(draw, "")) || xml.GetRecord().DrawNo != draw) return Date{};
    return xml.GetRecord().SaleEnd;
}

std::string Plain(Currency v) { return FormatNumber(v, "0"); }
std::string Grouped(Currency v) { return FormatNumber(v, "#,##0"); }

// Values of one row in table order; nullopt where nothing is known.
std::optional<std::string> Field(const LedgerRow& r, int column, bool total, bool grouped) {
    auto num = [&](Currency v) { return grouped ? Grouped(v) : Plain(v); };
    // The total row always shows its grades and winnings; a draw row shows them only when the draw
    // is judged.
    const bool known = total || r.Judged();
    switch (column) {
        case 0: return total ? std::string("合計") : std::to_string(r.DrawNo);
        case 1: return r.SaleEnd.IsZero() ? std::string() : r.SaleEnd.Format("yyyy/mm/dd");
        case 2: return num(Currency::FromInt(r.Files));
        case 3: return num(Currency::FromInt(r.Singles));
        case 4: return num(r.Cost);
        case 5: case 6: case 7: case 8:
            if (!known) return std::nullopt;
            // Columns 5 to 8 map to Grades[0..3], which are grades 1 to 4.
            return num(Currency::FromInt(r.Grades[static_cast<size_t>(column - 5)]));
        case 9: return known ? std::optional(num(r.Winnings)) : std::nullopt;
        case 10: return known ? std::optional(num(r.Net())) : std::nullopt;
        case 11: return total ? std::string() : std::string(clsTLedger::StateText(r.State));
        default: return std::string();
    }
}

}  // namespace

bool clsTLedger::Build(const std::string& folder, int64_t price) {
    rows_.clear();
    total_ = LedgerRow{};
    price_ = price;
    std::error_code ec;
    // The rows and total are cleared before the folder check, so a failed Build leaves an empty
    // ledger.
    if (folder.empty() || !fs::is_directory(FsPath(folder), ec)) return false;

    BusyPointer busy;
    ProgressScope progress;
    const std::vector<SinglesFile> files = ListFiles(folder);
    progress.Message("収支履歴の集計中");
    // The progress maximum is the file count, and it advances once per file whether or not the
    // file loaded.
    progress.Max(static_cast<int64_t>(files.size()));
    LedgerReports quiet;

    size_t done = 0;
    // The range [first, last) spans one draw's files; for example, draws 10, 10, 11 give the
    // ranges [0,2) and [2,3).
    for (size_t first = 0; first < files.size();) {
        const int32_t draw = files[first].draw;
        size_t last = first;
        while (last < files.size() && files[last].draw == draw) ++last;

        LedgerRow row;
        row.DrawNo = draw;
        row.SaleEnd = StoredSaleEnd(draw);
        const std::optional<ResultRecord> result = StoredResult(draw);
        row.State = !result ? LedgerState::NoResult
                    : result->Cancelled ? LedgerState::Cancelled
                                        : LedgerState::Kakutei;
        // Judged as the Check tab judges a list with every result shown.
        const std::optional<ResultStates> states =
            row.State == LedgerState::Kakutei ? std::optional(RevealedStates(*result, SingleGames)) : std::nullopt;
        GradeCounts counts{};
        std::vector<LedgerRow> failed;
        std::vector<int32_t> list;
        fs::file_time_type newest{};
        for (size_t i = first; i < last; ++i) {
            int32_t count = 0;
            list.clear();
            // A file that fails gets its own LoadError row with Files 1 and no singles, so it adds
            // to the total file count but costs nothing.
            if (!clsTFileCSV().CsvLoad(files[i].path, count, list)) {
                LedgerRow bad;
                bad.DrawNo = draw;
                bad.SaleEnd = row.SaleEnd;
                bad.Files = 1;
                bad.State = LedgerState::LoadError;
                bad.FileName = files[i].name;
                bad.Path = files[i].path;
                failed.push_back(bad);
            } else {
                // The first loaded file is always taken, because Path is still empty; ">=" lets a
                // later file in name order win a tie on write time.
                if (row.Path.empty() || files[i].written >= newest) {
                    row.Path = files[i].path;
                    newest = files[i].written;
                }
                ++row.Files;
                row.Singles += count;
                if (states) {
                    const GradeCounts file = JudgeSingles(list.data(), static_cast<size_t>(count), *states);
                    for (size_t g = 0; g < counts.size(); ++g)
                        counts[g] = static_cast<int32_t>(std::min<int64_t>(int64_t{counts[g]} + file[g], INT32_MAX));
                }
            }
            quiet.Outer().ProgressValue(static_cast<int64_t>(++done));
        }
        // A draw whose files all failed gets no draw row, only its error rows.
        if (row.Files > 0) {
            if (states) {
                // The confirmed payout rows of the whole list of the draw.
                const Payouts payouts = GetPayouts(counts, *result);
                // Dividing the raw value by Currency::Scale drops the fixed-point scale to give
                // whole counts.
                for (size_t g = 0; g < row.Grades.size(); ++g) row.Grades[g] = payouts.Grades[g].Singles.Raw / Currency::Scale;
                row.Winnings = payouts.Total.Winnings;
            }
            rows_.push_back(row);
        }
        // Error rows are inserted right after their draw's row, or alone when that draw has none.
        rows_.insert(rows_.end(), failed.begin(), failed.end());
        first = last;
    }

    // SetPrice fills in the costs and the total, which Build has left at zero.
    SetPrice(price);
    return true;
}

void clsTLedger::SetPrice(int64_t price) {
    price_ = price;
    // A refunded draw cost nothing.
    for (LedgerRow& r : rows_) r.Cost = Currency::FromInt(r.State == LedgerState::Cancelled ? 0 : r.Singles * price);
    Sum();
}

void clsTLedger::Sum() {
    total_ = LedgerRow{};
    for (const LedgerRow& r : rows_) {
        total_.Files += r.Files;
        total_.Singles += r.Singles;
        total_.Cost += r.Cost;
        // Files, singles and cost are summed over every row, but grades and winnings only over
        // judged rows, so a NoResult draw adds cost and no winnings.
        if (!r.Judged()) continue;
        for (size_t g = 0; g < r.Grades.size(); ++g) total_.Grades[g] += r.Grades[g];
        total_.Winnings += r.Winnings;
    }
}

int clsTLedger::DownloadResults(bool blnDQuestion, void* owner) {
    const std::vector<int32_t> draws = MissingResults();
    if (draws.empty()) return 0;
    // If the user declines, nothing is fetched and 0 is returned.
    if (blnDQuestion && !Report().Question("インターネットより くじ結果 をダウンロードします。よろしいですか？", " くじ結果"))
        return 0;
    clsResult source;
    source.Initialize(owner);
    int obtained = 0;
    bool failed = false;
    std::string unpublished;
    for (size_t i = 0; i < draws.size(); ++i) {
        // One progress window for the whole run.
        source.ProgressOpen(true);
        // Every call keeps the progress window open, and only the call for the last draw closes
        // it.
        source.ProgressClose(i + 1 == draws.size());
        if (source.GetResult(draws[i], "", DTypeLoadFile | DTypeDownload, false)) ++obtained;
        else if (source.Unpublished()) unpublished += "第" + std::to_string(draws[i]) + "回 くじ結果は発表されていません。" + CrLf;
        else failed = true;
    }
    if (failed) unpublished += "インターネットよりダウンロードに失敗しました。";
    else if (!unpublished.empty()) unpublished.resize(unpublished.size() - 2);
    if (!unpublished.empty()) Report().Message(unpublished, failed ? MsgIcon::Warning : MsgIcon::Information, " くじ結果");
    return obtained;
}

std::vector<int32_t> clsTLedger::MissingResults() const {
    std::vector<int32_t> draws;
    for (const LedgerRow& r : rows_)
        if (r.State == LedgerState::NoResult && (draws.empty() || draws.back() != r.DrawNo)) draws.push_back(r.DrawNo);
    return draws;
}

const char* clsTLedger::StateText(LedgerState s) {
    switch (s) {
        case LedgerState::Kakutei: return "確定";
        case LedgerState::NoResult: return "結果未取得";
        case LedgerState::Cancelled: return "中止（返還）";
        case LedgerState::LoadError: return "読込エラー";
    }
    // Reached only for a value outside the four listed states.
    return "";
}

const char* clsTLedger::Header(int column) {
    static const char* const Names[Columns] = {"開催回", "販売終了日", "ファイル数", "口数", "購入金額", "1等",
                                               "2等",    "3等",       "4等",       "当せん金", "収支",  "状態"};
    return column >= 0 && column < Columns ? Names[column] : "";
}

std::string clsTLedger::CellText(const LedgerRow& row, int column, bool total) {
    return Field(row, column, total, true).value_or(std::string());
}

std::string clsTLedger::TabText() const {
    std::string out;
    auto line = [&](const LedgerRow& r, bool total) {
        // Draw, files, singles, cost, four grades, winnings, net, state: no sale date here.
        static const int Order[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (size_t k = 0; k < std::size(Order); ++k) {
            if (k) out += '\t';
            out += Field(r, Order[k], total, false).value_or("-");
        }
        out += '\n';
    };
    for (const LedgerRow& r : rows_) line(r, false);
    line(total_, true);
    return out;
}

std::string clsTLedger::CsvText() const {
    // The UTF-8 byte-order mark makes a spreadsheet read the text as UTF-8.
    std::string out = "\xEF\xBB\xBF";
    auto line = [&](auto cell) {
        for (int c = 0; c < Columns; ++c) {
            if (c) out += ',';
            out += cell(c);
        }
        out += CrLf;
    };
    line([](int c) { return std::string(Header(c)); });
    // The header row, then one line per row, then the total; unknown cells are left empty.
    for (const LedgerRow& r : rows_) line([&](int c) { return Field(r, c, false, false).value_or(std::string()); });
    line([&](int c) { return Field(total_, c, true, false).value_or(std::string()); });
    return out;
}

std::string clsTLedger::PriceFile() { return clsFileSystemObject().GetFullPath(PricePath); }

namespace {
// The value of key in the settings file; nullopt when the file or the key is not there.
std::optional<std::string> SettingValue(const char* key) {
    // Reports are silenced and the stream's error box is turned off, so a missing settings file
    // just gives nullopt.
    QuietReports quiet;
    clsFileStream stream;
    stream.ErrMessage(false);
    std::string text;
    if (!stream.LoadFromFile(clsTLedger::PriceFile(), text)) return std::nullopt;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        // The trailing CR is dropped so that files with CR LF endings match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        // The first line whose trimmed key matches wins, and its value is trimmed too; for
        // example, "Price = 300" gives "300".
        if (eq != std::string::npos && Trim(line.substr(0, eq)) == key) return Trim(line.substr(eq + 1));
    }
    return std::nullopt;
}

bool WriteSettings(int64_t price, const std::string& folder) {
    // The whole file is rewritten; an empty folder leaves out the folder line, which clears any
    // stored one.
    std::string text = "; 収支履歴: シングル１口の金額（円）" + std::string(CrLf) + PriceKey + " = " + std::to_string(price) + CrLf;
    if (!folder.empty())
        text += "; 収支履歴: シングルファイルのフォルダ" + std::string(CrLf) + FolderKey + " = " + folder + CrLf;
    return clsFileStream().SaveToFile(clsTLedger::PriceFile(), text);
}
}  // namespace

int64_t clsTLedger::LoadPrice() {
    const std::optional<std::string> text = SettingValue(PriceKey);
    if (!text) return DefaultPrice;
    const auto v = TextToInt64(*text);
    // A value that is not a number or falls outside 1 to MaxPrice gives DefaultPrice; for example,
    // "0" or "abc" both give 200.
    return v && *v >= 1 && *v <= MaxPrice ? *v : DefaultPrice;
}

// The stored folder is read first so that it survives the rewrite.
bool clsTLedger::SavePrice(int64_t price) { return WriteSettings(price, LoadFolder()); }

std::string clsTLedger::LoadFolder() { return SettingValue(FolderKey).value_or(std::string()); }

bool clsTLedger::FolderKeepable(const std::string& folder) {
    // The file is code page 932 and its values are trimmed: a name it would change is not kept.
    return Cp932ToUtf8(Utf8ToCp932(folder)) == folder && Trim(folder) == folder &&
           folder.find_first_of("\r\n") == std::string::npos;
}

bool clsTLedger::SaveFolder(const std::string& folder) {
    // The stored price is kept, or DefaultPrice is used when it is not valid; nothing is written
    // when the name fails the check.
    return FolderKeepable(folder) && WriteSettings(LoadPrice(), folder);
}

}  // namespace kujimate
