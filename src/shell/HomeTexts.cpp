/*
 * Formats the Home tab's and status bar's texts (date, countdown, sale state, draw, list mismatch,
 * vote source and version) from Date and record values.
 */
#include "shell/HomeTexts.h"

#include <cmath>

#include "singles/clsTFileCSV.h"
#include "support/basStandard.h"

namespace kujimate {

std::string WeekdayText(const Date& d) {
    static const char* names[] = {"日", "月", "火", "水", "木", "金", "土"};
    // The table is indexed by Weekday()-1, so a value of 1 gives 日 and 7 gives 土.
    return names[d.Weekday() - 1];
}

std::string DateText(const Date& d) {
    std::string t = d.Format("yyyy年mm月dd日") + "(" + WeekdayText(d) + ") ";
    std::string time = d.Format("hh:nn:ss");
    // The time is appended only when it isn't exactly midnight.
    if (time != "00:00:00") t += time;
    return t;
}

std::string RemainText(const Date& from, const Date& to) {
    // The gap between the two Values becomes a Date of its own: DayNumber gives the whole days and
    // Format the hours and minutes left over.
    Date diff(to.Value - from.Value);
    std::string t;
    long days = diff.DayNumber();
    if (days > 0) t = std::to_string(days) + "日 ";
    return t + diff.Format("h時間n分");
}

std::string KaisaiStatusText(const Date& now, const ScheduleRecord& s) {
    // The order matters: at exactly SaleEnd neither earlier test holds, so the text counts down to
    // the end with 0時間0分.
    if (now > s.SaleEnd) return "販売終了";
    if (s.SaleStart > now) return "販売開始まで あと " + RemainText(now, s.SaleStart);
    return "販売締切まで あと " + RemainText(now, s.SaleEnd);
}

std::string StatusDrawText(int32_t drawNo, const std::string& group) {
    std::string t = " 第 " + (drawNo > 0 ? std::to_string(drawNo) : std::string(" ")) + " 回 ";
    if (!group.empty()) t += " [ " + group + "組 ] ";
    return t;
}

std::string ListDrawText(const std::string& listFile, int32_t shownDraw) {
    if (listFile.empty() || shownDraw < 1) return {};
    const int32_t listDraw = clsTFileCSV::GetKaisaikai(listFile);
    // The draw comes from the list's file name; an unknown one (below 1) or the shown draw gives
    // no notice.
    if (listDraw < 1 || listDraw == shownDraw) return {};
    return "このシングルリストは第" + std::to_string(listDraw) + "回のものです（表示中：第" + std::to_string(shownDraw) +
           "回）";
}

std::string StatusVoteText(const VoteRecord& v) {
    if (v.DrawNo <= 0) return {};
    // A non-positive AsOf means the user's own rates; an AsOf equal to SaleEnd marks the final
    // rates.
    if (!(v.AsOf.Value > 0)) return "　使用投票率：ユーザー定義";
    if (v.AsOf == v.SaleEnd) return "　使用投票率：" + v.AsOf.Format("yyyy/mm/dd (最終)");
    return "　使用投票率：" + v.AsOf.Format("yyyy/mm/dd hh:nn");
}

std::string VersionLabelText() { return "Version " + GetVersionString() + "  [Final Version]"; }

}  // namespace kujimate
