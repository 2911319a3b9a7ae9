/*
 * Drives the Check tab's result side. It holds the singles list, the result grid (multi_), the
 * grade counts, the payout table and the count grid, and pushes each to view_. SetResultData sets
 * the draw and refuses until initialized_ is set. SetSingle checks a list and takes it. Every
 * change of the grid's states comes back through OnChange. OnChange judges again and redraws the
 * page; for the user's own clicks on an undecided draw, it also saves the states to a cache file
 * and reports the entry.
 */
#include "check/clsTResult.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "singles/FailureText.h"
#include "support/FileAccess.h"
#include "support/NumberText.h"
#include "support/Report.h"
#include "support/Text.h"
#include "support/clsFileStream.h"
#include "support/clsFileSystemObject.h"

namespace kujimate {
namespace {
constexpr const char* ClassName = "clsTResult";
// After each block of this many singles is checked, the progress bar moves and pending events are
// handled.
constexpr int EventsEvery = 1001;
// Longer lines keep only this many characters.
constexpr size_t CacheLineLimit = 1 << 16;

void Fail(const char* operation, FailureText e) { ClassFailure(ClassName, operation, e.Description, e.Number); }

// The first n lines of a file cut at CR LF. Only eleven lines of a few characters matter, so
// reading stops there, and of a longer line only its beginning is kept.
std::vector<std::string> FirstLines(const std::string& path, size_t n) {
    std::vector<std::string> lines;
    InputFile in;
    if (in.Open(path) != 0) return lines;
    std::string line;
    // cr means the previous character was a CR not yet placed in line. A CR followed by LF ends a
    // line; any other CR is kept as text.
    bool cr = false;
    char buf[4096];
    size_t got = 0;
    // Stops at n lines, at end of file (got 0), or at a failed read.
    while (lines.size() < n && in.Read(buf, sizeof buf, got) == 0 && got > 0) {
        for (size_t k = 0; k < got && lines.size() < n; ++k) {
            const char c = buf[k];
            if (cr && c == '\n') {
                lines.push_back(std::move(line));
                line.clear();
                cr = false;
                continue;
            }
            // A CR that was not followed by LF is added now, before the current character.
            if (cr && line.size() < CacheLineLimit) line += '\r';
            cr = c == '\r';
            if (!cr && line.size() < CacheLineLimit) line += c;
        }
    }
    // What follows the last CR LF is a final line, even when empty. For example, "0,1,0\r\n" with
    // n = 11 gives two lines, the second empty.
    if (lines.size() < n) {
        if (cr && line.size() < CacheLineLimit) line += '\r';
        lines.push_back(std::move(line));
    }
    return lines;
}
}  // namespace

// The lambdas hold this, so a copy of the object would still call back into the original. A click
// on the count grid redraws it, and the count is hidden unless it shows percentages.
clsTResult::clsTResult() {
    multi_.Change = [this](bool byUser) { OnChange(byUser); };
    multi_.Redraw = [this] { view_->MultiResultChanged(multi_); };
    multi_.ShowPopup = [this] { view_->ShowPopup7(); };
    countGrid_.Click = [this](int, int) {
        view_->CountChanged(countGrid_);
        if (!countGrid_.Percent()) view_->CountVisible(false);
    };
}

std::string clsTResult::GetResultTempPath(int32_t lngKaisaikai, const std::string& strKumi) {
    // The "000" format pads the draw number, so draw 7 and group "A" give
    // SysData\Temp\BIG1000_Result_007_A.dat; without a group the "_" part is left out.
    return "SysData\\Temp\\BIG1000_Result_" + FormatNumber(static_cast<int64_t>(lngKaisaikai), "000") +
           (strKumi.empty() ? "" : "_" + strKumi) + ".dat";
}

void clsTResult::SetResultData(int32_t lngKaisaikai, const std::string& strKumi, const ResultRecord& record,
                               bool blnAllResult) {
    if (!initialized_) {
        ClassMessage(ClassName, "SetResultData", "Initialize Err");
        return;
    }
    kaisaikai_ = lngKaisaikai;
    kumi_ = strKumi;
    official_ = record.DrawNo > 0;
    // The record is kept by address here and in record_, so it must outlive the draw's display.
    // With blnAllResult, all eleven official results are shown at once.
    multi_.SetResultRecord(record);
    record_ = &record;
    reveal_ = 0;
    ShowResult_Sub(blnAllResult ? 2 : 0);
}

void clsTResult::ShowResult_Sub(int mode) {
    ResultStates states{};
    LoadResultTemp(states);
    if (record_->DrawNo > 0) {
        // Mode 1 reveals one more result, up to 11, and mode 2 reveals all. Mode 0 reveals none
        // and leaves reveal_ alone. Revealed results are laid over the cached states, which stay
        // empty for an official draw.
        if (mode == 1) reveal_ = std::min(reveal_ + 1, 11);
        else if (mode == 2) reveal_ = 11;
        states = RevealedStates(*record_, mode == 0 ? 0 : reveal_, states);
    }
    multi_.SetValue(states);
}

void clsTResult::LoadResultTemp(ResultStates& states) {
    if (!useResultTemp_) return;
    clsFileSystemObject fso;
    const std::string path = fso.GetFullPath(GetResultTempPath(kaisaikai_, kumi_));
    if (!fso.FileExists(path)) return;
    // Once the draw has an official result, its cache file is deleted rather than read.
    if (official_) {
        std::error_code ec;
        std::filesystem::remove(FsPath(path), ec);
        return;
    }
    // Each of the eleven lines needs three comma-separated integers. A missing line or field is
    // reported as a subscript error and a non-number as a type mismatch. Either way the matches
    // read so far stay in states.
    const auto lines = FirstLines(path, SingleGames);
    for (int g = 0; g < SingleGames; ++g) {
        if (static_cast<size_t>(g) >= lines.size()) {
            Fail("LoadResultTemp", ErrSubscript);
            return;
        }
        std::string_view line = lines[g];
        if (line.empty()) {
            Fail("LoadResultTemp", ErrSubscript);
            return;
        }
        for (int k = 0; k < 3; ++k) {
            const size_t comma = line.find(',');
            const std::string_view field = line.substr(0, comma);
            auto v = TextToInt32(field);
            if (!v) {
                Fail("LoadResultTemp", ErrTypeMismatch);
                return;
            }
            // Values outside 0..3 read as empty. Fields after the third are ignored.
            states[g][k] = *v >= 0 && *v <= 3 ? *v : 0;
            if (comma == std::string_view::npos) {
                if (k < 2) {
                    Fail("LoadResultTemp", ErrSubscript);
                    return;
                }
            } else {
                line.remove_prefix(comma + 1);
            }
        }
    }
}

void clsTResult::SaveResultTemp() {
    // Nothing is written for an official draw or when the cache is off.
    if (!useResultTemp_ || official_) return;
    WriteResultTemp(kaisaikai_, kumi_, multi_.States());
}

void clsTResult::WriteResultTemp(int32_t kaisaikai, const std::string& kumi, const ResultStates& states) {
    // Draws numbered 0 or below are never cached. Each match is one CR LF line of three cell
    // states, the format LoadResultTemp reads.
    if (kaisaikai <= 0) return;
    std::string text;
    for (const auto& m : states)
        text += std::to_string(m[0]) + "," + std::to_string(m[1]) + "," + std::to_string(m[2]) + CrLf;
    clsFileStream().SaveToFile(GetResultTempPath(kaisaikai, kumi), text);
}

bool clsTResult::SetEntries(const ResultStates& states) {
    if (official_) return false;
    // SetValue raises Change with byUser false, which neither saves nor reports, so the states are
    // saved here explicitly.
    multi_.SetValue(states);
    SaveResultTemp();
    return true;
}

void clsTResult::Clear() {
    // An empty list is judged first; clearing the grid can then raise Change and judge again.
    SetSingle_Sub(0, noSingles_);
    multi_.Clear();
    view_->ResultGridClear();
    grade_.Clear(kaisaikai_);
    view_->GradeChanged(grade_);
    kakutei_.Clear();
    kakuteiShown_ = false;
    view_->KakuteiChanged(kakutei_);
}

void clsTResult::SetSingle(int32_t lngSingleCount, const std::vector<int32_t>& lngSingle) {
    SetSingle_Sub(lngSingleCount, lngSingle);
}

void clsTResult::SetSingle_Sub(int32_t count, const std::vector<int32_t>& list) {
    BusyPointer busy;
    // count is clamped to 0..list.size().
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
    count_ = count;
    view_->SingleCountText(FormatNumber(static_cast<int64_t>(count), "#,##0"));
    lastPage_ = 0;
    singles_ = &noSingles_;
    grades_.clear();
    if (count > 0) {
        std::optional<ProgressScope> progress;
        if (count >= ProgressFrom) {
            progress.emplace();
            progress->Max(count - 1);
            progress->Message("シングル構成の解析中");
        }
        grades_.assign(static_cast<size_t>(count), 1);
        // Every single is checked before the list is taken. The first bad one clears the count and
        // grades and reports an overflow, and singles_ stays the empty list.
        for (int32_t from = 0; from < count; from += EventsEvery) {
            const int32_t to = std::min(count, from + EventsEvery);
            for (int32_t i = from; i < to; ++i) {
                if (!IsSingleNumber(list[static_cast<size_t>(i)])) {
                    count_ = 0;
                    grades_.clear();
                    progress.reset();  // the box must not sit behind it
                    Fail("SetSingle_Sub", ErrOverflow);
                    return;
                }
            }
            // Only a full block moves the bar; for example, count 2500 yields at 1001 and 2002.
            // The last value is set after the loop.
            if (to - from == EventsEvery) {
                if (progress) progress->Value(to - 1);
                Report().DoEvents();
            }
        }
        if (progress) progress->Value(count - 1);
        // Kept by address, so list must stay alive while pages are shown.
        singles_ = &list;
        // For example, count = PageSize gives one page (lastPage_ 0), and PageSize + 1 gives two.
        lastPage_ = (count - 1) / PageSize;
    }
    JudgeSingle_Sub(true);
    ShowPage_Sub(0);
}

void clsTResult::JudgeSingle_Sub(bool withKakutei) {
    // n is count_ cut to the size of the list actually held, so grades_ covers exactly the singles
    // judged.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(count_, 0, static_cast<int32_t>(singles_->size())));
    grades_.resize(n);
    counts_ = JudgeSingles(singles_->data(), n, multi_.States(), grades_.data());
    grade_.SetValue(counts_, kaisaikai_);
    view_->GradeChanged(grade_);
    if (withKakutei) {
        // Payouts appear only when all eleven matches are decided (◎ or －); a ○ does not decide a
        // match.
        kakuteiShown_ = GetDecidedCount(multi_.States()) == 11;
        if (kakuteiShown_) kakutei_.SetValue(GetPayouts(counts_, *record_));
        else kakutei_.Clear();
        view_->KakuteiChanged(kakutei_);
    }
    SingleFrameFlags color{};
    multi_.GetVisible(color);
    countGrid_.SetColor(color);
    view_->CountChanged(countGrid_);
    Judged();
}

void clsTResult::ShowPage_Sub(int32_t page) {
    page_ = page;
    const JudgeTable judge = GetJudgeTable(multi_.States());
    for (int b = 0; b < PageSize; ++b) {
        // Column b of page p shows single PageSize·p + b.
        const int32_t i = PageSize * page + b;
        // Only what was judged: the list read may have been replaced since it was handed over.
        if (i >= 0 && i < static_cast<int32_t>(grades_.size())) {
            std::array<uint8_t, 12> digits{};
            std::array<uint8_t, 11> states{};
            UnpackSingle((*singles_)[static_cast<size_t>(i)], digits.data());
            // The twelve digits are the eleven outcomes plus the grade. Each outcome's judge state
            // goes to the view alongside it.
            digits[11] = grades_[static_cast<size_t>(i)];
            for (int g = 0; g < SingleGames; ++g) states[g] = judge[g][digits[g]];
            view_->ResultColumn(b, digits, states, kaisaikai_);
        } else {
            view_->ResultClear(b);
        }
    }
    view_->ResultRefresh();
    // Pages read from 1, for example 1／3.
    view_->PageText(std::to_string(page + 1) + "／" + std::to_string(lastPage_ + 1));
    view_->PreviousLook(page != 0);
    view_->NextLook(page != lastPage_);
}

void clsTResult::OnChange(bool byUser) {
    // Payouts are recomputed only once all eleven results are revealed. A change made by code
    // (byUser false) is judged and drawn, but neither saved nor reported.
    JudgeSingle_Sub(reveal_ == 11);
    ShowPage_Sub(page_);
    if (!byUser) return;
    SaveResultTemp();
    // What the cache file keeps can be taken back; a click beside an official result is
    // replaced by the next reveal anyway.
    if (!official_ && kaisaikai_ > 0) Entered(ResultEntry{kaisaikai_, kumi_, multi_.Previous(), multi_.States()});
}

void clsTResult::SetSingleFrame(const SingleFrame& lngValue, const SingleFrameFlags& blnVisible) {
    countGrid_.SetVisible(blnVisible);
    countGrid_.SetValue(lngValue);
    view_->CountChanged(countGrid_);
}

void clsTResult::Percent(bool value) {
    countGrid_.Percent(value);
    view_->CountChanged(countGrid_);
}

void clsTResult::CountClick(int column, int row) { countGrid_.MouseClick(column, row); }

bool clsTResult::GradeSort(std::vector<int32_t>& lngSingle, bool ascending) {
    BusyPointer busy;
    // Counting in int64 keeps an empty list's size − 1 at −1 instead of wrapping. With count_ 0
    // and an empty list, both sides are −1 and the sort runs on nothing.
    const int64_t n = static_cast<int64_t>(count_) - 1;
    // The list handed in must be the one judged: its length has to match both count_ and grades_.
    if (static_cast<int64_t>(lngSingle.size()) - 1 != n || grades_.size() != lngSingle.size()) {
        ClassMessage(ClassName, "GradeSort_Sub", "シングル数が一致しません");
        return false;
    }
    SortByGrade(lngSingle, grades_, ascending);
    return true;
}

}  // namespace kujimate
