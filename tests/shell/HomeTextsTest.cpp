/*
 * Checks the home screen's text formatting: dates with weekdays, countdowns, the sale status of a
 * draw, the status-bar texts and the notice for a list that belongs to another draw.
 */
#include <gtest/gtest.h>

#include "shell/HomeTexts.h"

using namespace kujimate;

TEST(HomeTexts, DatesCountdownsAndStatus) {
    EXPECT_EQ(DateText(Date::FromYmdHns(2010, 3, 13, 13, 50, 0)), "2010年03月13日(土) 13:50:00");
    EXPECT_EQ(DateText(Date::FromYmd(2010, 3, 14)), "2010年03月14日(日) ");
    // A default Date is serial day zero, 1899-12-30. A date with no time keeps its trailing space.
    EXPECT_EQ(DateText(Date()), "1899年12月30日(土) ");
    Date from = Date::FromYmdHns(2024, 3, 1, 8, 0, 0);
    EXPECT_EQ(RemainText(from, Date::FromYmdHns(2024, 3, 3, 13, 7, 0)), "2日 5時間7分");
    // With no whole day left, the days part is left out.
    EXPECT_EQ(RemainText(from, Date::FromYmdHns(2024, 3, 1, 8, 40, 0)), "0時間40分");

    ScheduleRecord s;
    s.SaleStart = Date::FromYmd(2024, 3, 9);
    s.SaleEnd = Date::FromYmdHns(2024, 3, 16, 13, 50, 0);
    EXPECT_EQ(KaisaiStatusText(Date::FromYmdHns(2024, 3, 8, 23, 0, 0), s), "販売開始まで あと 1時間0分");
    EXPECT_EQ(KaisaiStatusText(Date::FromYmdHns(2024, 3, 14, 12, 0, 0), s), "販売締切まで あと 2日 1時間50分");
    // At exactly SaleEnd the countdown still shows 0時間0分; one second later, 1/86400 of a day, the
    // sale has ended.
    EXPECT_EQ(KaisaiStatusText(s.SaleEnd, s), "販売締切まで あと 0時間0分");
    EXPECT_EQ(KaisaiStatusText(Date(s.SaleEnd.Value + 1.0 / 86400), s), "販売終了");
}

TEST(HomeTexts, StatusBar) {
    EXPECT_EQ(StatusDrawText(812, ""), " 第 812 回 ");
    // A negative draw leaves the number blank; a group letter adds the bracketed group.
    EXPECT_EQ(StatusDrawText(-1, ""), " 第   回 ");
    EXPECT_EQ(StatusDrawText(5, "A"), " 第 5 回  [ A組 ] ");
    VoteRecord v;
    EXPECT_EQ(StatusVoteText(v), "");
    v.DrawNo = 812;
    // A draw with no AsOf time is treated as user-defined; an AsOf equal to SaleEnd is marked as
    // the final rate.
    EXPECT_EQ(StatusVoteText(v), "　使用投票率：ユーザー定義");
    v.AsOf = Date::FromYmdHns(2010, 3, 13, 13, 50, 0);
    v.SaleEnd = Date::FromYmdHns(2010, 3, 13, 19, 0, 0);
    EXPECT_EQ(StatusVoteText(v), "　使用投票率：2010/03/13 13:50");
    v.SaleEnd = v.AsOf;
    EXPECT_EQ(StatusVoteText(v), "　使用投票率：2010/03/13 (最終)");
}

// The draw is taken from a KMATE-n name in any case and loses its leading zeros. No notice appears
// when it matches the draw shown, when the name has no draw, or when the draw shown is 0 or less.
TEST(HomeTexts, ListDrawNotice) {
    struct Case {
        const char* file;
        int32_t shown;
        const char* text;
    } cases[] = {
        {"/u/KMATE-1521.csv", 1522, "このシングルリストは第1521回のものです（表示中：第1522回）"},
        {"C:\\u\\kmate-0812.csv", 1522, "このシングルリストは第812回のものです（表示中：第1522回）"},
        {"/u/KMATE-1522.csv", 1522, ""},
        {"/u/list.csv", 1522, ""},   // no draw in the name
        {"", 1522, ""},              // no file
        {"/u/KMATE-1521.csv", 0, ""},  // no draw shown
        {"/u/KMATE-1521.csv", -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ListDrawText(c.file, c.shown), c.text) << c.file << " " << c.shown;
}
