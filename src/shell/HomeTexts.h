#pragma once
// Texts of the Home tab's draw panel, of the status bar and of the list's draw notice.
#include <string>

#include "drawdata/DrawRecords.h"

namespace kujimate {

std::string WeekdayText(const Date& d);
// "2010年03月13日(土) 13:50:00"; a date without time ends in the space after ")".
std::string DateText(const Date& d);
// "2日 5時間7分", "0時間40分".
std::string RemainText(const Date& from, const Date& to);
// The status line of the draw panel at the moment now.
std::string KaisaiStatusText(const Date& now, const ScheduleRecord& s);

// " 第 812 回 ", " 第   回 " for no draw, and the group part when there is one.
std::string StatusDrawText(int32_t drawNo, const std::string& group);
// The vote part of the status bar.
std::string StatusVoteText(const VoteRecord& v);

// "このシングルリストは第1521回のものです（表示中：第1522回）" when the list's file name says
// another draw than the one shown; empty when they agree or either is not known.
std::string ListDrawText(const std::string& listFile, int32_t shownDraw);

// "Version 1.00  [Final Version]".
std::string VersionLabelText();

}  // namespace kujimate
