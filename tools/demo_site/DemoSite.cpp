/*
 * Generates the pages and files of an invented lottery operator's website: a schedule, a vote and
 * a result page per draw as HTML, plus a version list and a team-name file in Shift_JIS. The
 * constructor builds four consecutive weekly draws around a given time with MakeDraw. MakeDraw
 * seeds a small generator with the draw number, so the same number always yields the same clubs,
 * kick-offs, scores and votes. Serve maps a request path and its query parameters to a builder.
 * Each page builder looks up its draw with Find and falls back to NotShownPage, and all pages
 * share Head and Foot.
 */
#include "DemoSite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/Encoding.h"
#include "support/NumberText.h"

namespace kujimate::demo {
namespace {

// Clubs the installed dictionaries know: short name (toto and result pages) and the
// official long name (schedule page).
struct Club {
    const char* shortName;
    const char* longName;
    const char* ground;
};
// There are twenty-six clubs, which MakeDraw pairs into thirteen matches, so no club plays twice
// in a draw.
constexpr Club Clubs[] = {
    {"鹿島", "鹿島アントラーズ", "鹿嶋臨海スタジアム"},      {"浦和", "浦和レッズ", "さいたま緑の森スタジアム"},
    {"柏", "柏レイソル", "柏の葉フットボールパーク"},       {"FC東京", "ＦＣ東京", "多摩川台スタジアム"},
    {"東京V", "東京ヴェルディ", "稲城陸上競技場"},          {"町田", "ＦＣ町田ゼルビア", "町田丘陵スタジアム"},
    {"川崎F", "川崎フロンターレ", "等々力台陸上競技場"},    {"横浜FM", "横浜Ｆ・マリノス", "新横浜港スタジアム"},
    {"湘南", "湘南ベルマーレ", "平塚海岸スタジアム"},       {"新潟", "アルビレックス新潟", "新潟信濃川スタジアム"},
    {"磐田", "ジュビロ磐田", "磐田天竜スタジアム"},         {"名古屋", "名古屋グランパス", "豊田川端スタジアム"},
    {"京都", "京都サンガＦ．Ｃ．", "亀岡盆地スタジアム"},   {"G大阪", "ガンバ大阪", "吹田万博スタジアム"},
    {"C大阪", "セレッソ大阪", "長居公園スタジアム"},        {"神戸", "ヴィッセル神戸", "御崎浜スタジアム"},
    {"広島", "サンフレッチェ広島", "広島中央公園スタジアム"}, {"福岡", "アビスパ福岡", "博多の森スタジアム"},
    {"鳥栖", "サガン鳥栖", "鳥栖駅前スタジアム"},           {"札幌", "北海道コンサドーレ札幌", "札幌羊ヶ丘ドーム"},
    {"仙台", "ベガルタ仙台", "仙台杜の都スタジアム"},       {"清水", "清水エスパルス", "日本平山頂スタジアム"},
    {"長崎", "Ｖ・ファーレン長崎", "長崎港スタジアム"},     {"千葉", "ジェフユナイテッド千葉", "蘇我臨海スタジアム"},
    {"岡山", "ファジアーノ岡山", "岡山桃園スタジアム"},     {"山形", "モンテディオ山形", "天童総合運動公園"},
};
constexpr int ClubCount = static_cast<int>(sizeof Clubs / sizeof Clubs[0]);

// Repeatable pseudo-random numbers per draw.
class Dice {
public:
    // The seed is spread by a multiplicative constant so that neighbouring draw numbers start from
    // very different states.
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    int Roll(int lo, int hi) {  // lo..hi inclusive
        // Unsigned 32-bit arithmetic wraps modulo 2^32. The low 8 bits, which repeat quickly in
        // this kind of generator, are dropped before the modulo. Callers must pass hi >= lo.
        s_ = s_ * 1664525u + 1013904223u;
        return lo + static_cast<int>((s_ >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }

private:
    uint32_t s_;
};

// "00" pads to two digits (3 gives "03"); "#,##0" groups thousands (1234567 gives "1,234,567").
std::string Pad2(int v) { return FormatNumber(static_cast<int64_t>(v), "00"); }
std::string Grouped(int64_t v) { return FormatNumber(v, "#,##0"); }

const char* WeekdayText(Date d) {
    static const char* const names[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Weekday runs 1 to 7 starting from Sunday, so subtracting 1 indexes the names from 0.
    return names[d.Weekday() - 1];
}

// Full-width digits, as parts of the operator's pages print them.
std::string FullWidthDigits(const std::string& s) {
    static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string out;
    // Works byte by byte. Bytes of multi-byte UTF-8 characters are never ASCII digits, so those
    // characters pass through unchanged.
    for (char c : s) out += (c >= '0' && c <= '9') ? digits[c - '0'] : std::string(1, c);
    return out;
}

// 2025年03月15日（土）
std::string LongDate(Date d) {
    return std::to_string(d.Year()) + "年" + Pad2(d.Month()) + "月" + Pad2(d.Day()) + "日（" + WeekdayText(d) + "）";
}
std::string Clock(Date t) { return Pad2(t.Hour()) + ":" + Pad2(t.Minute()); }
std::string MonthDay(Date d) { return Pad2(d.Month()) + "/" + Pad2(d.Day()); }

std::string Head(const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"UTF-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" + title + " | デモくじ運営センター</title>\n"
           "<link rel=\"stylesheet\" href=\"/common/css/kuji.css\">\n"
           "<!-- demo site: every draw, match and figure on this page is invented -->\n"
           "</head>\n<body>\n"
           "<div id=\"header\">\n  <p class=\"logo\"><a href=\"/\">デモくじ運営センター</a></p>\n"
           "  <ul class=\"gnav\">\n    <li><a href=\"/big/\">BIG</a></li>\n    <li><a href=\"/minibig/\">mini BIG</a></li>\n"
           "    <li><a href=\"/big1000/\">BIG1000</a></li>\n    <li><a href=\"/big100/\">100円BIG</a></li>\n"
           "    <li><a href=\"/toto/\">toto</a></li>\n  </ul>\n</div>\n"
           "<div id=\"contents\">\n";
}

std::string Foot() {
    return "</div>\n<div id=\"footer\">\n  <p><a href=\"/terms/\">ご利用規約 &amp; 個人情報の取扱い</a></p>\n"
           "  <p class=\"copy\">Copyright &#169; デモくじ運営センター All Rights Reserved.</p>\n"
           "</div>\n</body>\n</html>\n";
}

// Date::Value counts in days, so adding n shifts the date by n whole days.
Date AddDays(Date d, int days) { return Date{d.Value + days}; }
// Keeps only the calendar day of its argument and sets the given hour and minute, with seconds at
// zero.
Date At(Date day, int h, int m) { return Date::FromYmdHns(day.Year(), day.Month(), day.Day(), h, m, 0); }

}  // namespace

// Serves as the body for unknown draws, undecided results and wrong parameters.
std::string NotShownPage(const std::string& message) {
    return Head("エラー") + "<div class=\"error\">\n  <h2>お知らせ</h2>\n  <p>" + message +
           "</p>\n  <p><a href=\"/\">トップページへ戻る</a></p>\n</div>\n" + Foot();
}

DemoSite::DemoSite(Date now) {
    // The draw on sale ends on the first Saturday 13:50 after now.
    Date day = now.DatePart();
    Date end = At(day, 13, 50);
    // Weekday 7 is Saturday. Because the comparison is strict, at 13:50 on a Saturday or later the
    // sale end moves to the next week: now Saturday 14:00 gives the following Saturday 13:50.
    while (end.Weekday() != 7 || end.Value <= now.Value) {
        day = AddDays(day, 1);
        end = At(day, 13, 50);
    }
    constexpr int current = 1524;
    for (int no = current - 3; no <= current; ++no) {
        // Draws 1521 to 1523 end 21, 14 and 7 days earlier; only 1524, the one still on sale, is
        // undecided.
        Date saleEnd = AddDays(end, -7 * (current - no));
        Draw d = MakeDraw(no, saleEnd, no != current, now);
        // draws_ and data_ receive the numbers and the draws in the same order.
        draws_.push_back(no);
        data_.push_back(std::move(d));
    }
}

DemoSite::Draw DemoSite::MakeDraw(int no, Date saleEnd, bool decided, Date now) {
    // Every roll in this draw comes from this one generator in a fixed order, so moving or adding
    // a Roll call changes the content of every draw.
    Dice dice(static_cast<uint32_t>(no));
    Draw d;
    d.no = no;
    d.decided = decided;
    d.saleEnd = saleEnd;
    const Date saturday = saleEnd.DatePart();
    // The sale opens on the Saturday before, results come on Monday, and refunds start on Tuesday
    // and run 364 more days.
    d.saleStart = AddDays(saturday, -7);
    d.resultDate = AddDays(saturday, 2);
    d.refundStart = AddDays(saturday, 3);
    d.refundEnd = AddDays(d.refundStart, 364);

    int order[ClubCount];
    for (int i = 0; i < ClubCount; ++i) order[i] = i;
    // A Fisher–Yates shuffle of the club indices.
    for (int i = ClubCount - 1; i > 0; --i) std::swap(order[i], order[dice.Roll(0, i)]);

    // Each row is a day offset from the Saturday (0 for Saturday, 1 for Sunday), an hour and a
    // minute; row k gives match k its kick-off, so there are thirteen rows for matches 0 to 12.
    const int slots[][3] = {{0, 14, 0}, {0, 15, 0}, {0, 16, 0}, {0, 17, 0}, {0, 19, 0}, {1, 13, 0},
                            {1, 14, 0}, {1, 15, 0}, {1, 16, 0}, {1, 18, 0}, {1, 19, 0}, {1, 14, 0}, {0, 15, 0}};
    auto makeMatch = [&](int k) {
        // Match k takes shuffled clubs 2k and 2k+1, so the thirteen matches use each of the 26
        // clubs once, and the home club's ground becomes the stadium.
        const Club& h = Clubs[order[2 * k]];
        const Club& a = Clubs[order[2 * k + 1]];
        Match m;
        m.home = Team{h.shortName, h.longName};
        m.away = Team{a.shortName, a.longName};
        m.stadium = h.ground;
        m.day = AddDays(saturday, slots[k][0]);
        m.kickOff = Date::FromTime(slots[k][1], slots[k][2], 0);
        m.homeGoals = dice.Roll(0, 4);
        m.awayGoals = dice.Roll(0, 3);
        // The total falls between 800,000 and 1,600,999 votes.
        const long total = dice.Roll(800, 1600) * 1000L + dice.Roll(0, 999);
        const int wHome = dice.Roll(30, 60), wDraw = dice.Roll(15, 30), wAway = dice.Roll(15, 45);
        // Integer division rounds the home-win and draw shares down, and the away share takes the
        // rest, so the three always sum to the total. Weights 40/20/40 on 1,000,000 give 400,000,
        // 200,000 and 400,000.
        m.votes[1] = total * wHome / (wHome + wDraw + wAway);
        m.votes[0] = total * wDraw / (wHome + wDraw + wAway);
        m.votes[2] = total - m.votes[1] - m.votes[0];
        return m;
    };
    // These first eleven are the designated matches shown on the schedule and result pages.
    for (int k = 0; k < 11; ++k) d.matches.push_back(makeMatch(k));
    // The second draw shows a match called off after the schedule came out.
    if (no % 4 == 2) d.matches[6].calledOff = true;
    // The vote page lists those eleven plus matches 11 and 12, shuffled and then stable-sorted by
    // start time, so matches that kick off together keep their shuffled order.
    d.toto = d.matches;
    d.toto.push_back(makeMatch(11));
    d.toto.push_back(makeMatch(12));
    for (int i = static_cast<int>(d.toto.size()) - 1; i > 0; --i) std::swap(d.toto[i], d.toto[dice.Roll(0, i)]);
    std::stable_sort(d.toto.begin(), d.toto.end(), [](const Match& x, const Match& y) {
        return x.day.Value + x.kickOff.Value < y.day.Value + y.kickOff.Value;
    });
    // Votes are zeroed only in the toto copy; matches keeps the rolled figures.
    for (Match& m : d.toto)
        if (m.calledOff) m.votes[0] = m.votes[1] = m.votes[2] = 0;
    // Figures during the sale are stamped at the last half hour.
    const int minutes = now.Hour() * 60 + now.Minute();
    // During the sale, 14:47 gives 14:30 on today's date; a decided draw is stamped at its sale
    // end instead.
    d.voteStamp = decided ? saleEnd : At(now.DatePart(), minutes / 60, minutes % 60 / 30 * 30);
    return d;
}

// A linear search over the four draws; any other number gives nullptr.
const DemoSite::Draw* DemoSite::Find(int drawNo) const {
    for (const Draw& d : data_)
        if (d.no == drawNo) return &d;
    return nullptr;
}

std::string DemoSite::SchedulePage(int drawNo) const {
    const Draw* d = Find(drawNo);
    if (!d) return NotShownPage("ご指定のくじ情報は表示できません。");
    std::string h = Head("BIG1000 くじ指定試合");
    h += "<div class=\"kuji-title\">\n  <h2>第 " + std::to_string(d->no) + " 回 BIG1000 くじ指定試合</h2>\n</div>\n";
    h += "<table class=\"kuji-term\">\n";
    // Only the two sale dates use full-width digits; the clock and the later dates stay
    // half-width.
    h += "  <tr><th>販売開始日</th><td>" + FullWidthDigits(LongDate(d->saleStart)) + "</td></tr>\n";
    h += "  <tr><th>販売終了日</th><td>" + FullWidthDigits(LongDate(d->saleEnd)) + "<br>\n    " +
         Clock(d->saleEnd) + "</td></tr>\n";
    h += "</table>\n<!-- designated matches -->\n<table class=\"kuji-game\">\n";
    h += "  <tr><th>No.</th><th>開催日</th><th>試合開始時間</th><th>競技場</th><th>ホーム</th><th>&nbsp;</th>"
         "<th>アウェイ</th></tr>\n";
    // The header's blank cell is the one "&nbsp;" line before the rows; rows themselves have none.
    for (size_t k = 0; k < d->matches.size(); ++k) {
        const Match& m = d->matches[k];
        // Rows are numbered from 1 in schedule order.
        h += "  <tr>\n    <td class=\"no\">" + std::to_string(k + 1) + "</td>\n";
        h += "    <td>" + MonthDay(m.day) + "</td>\n    <td>" + Clock(m.kickOff) + "</td>\n";
        h += "    <td>" + m.stadium + "</td>\n    <td class=\"home\">" + m.home.longName + "</td>\n";
        h += std::string("    <td class=\"vs\">") + (m.calledOff ? "中止" : "VS") + "</td>\n";
        h += "    <td class=\"away\">" + std::string(m.away.longName) + "</td>\n  </tr>\n";
    }
    h += "</table>\n<table class=\"kuji-term\">\n";
    h += "  <tr><th>結果発表日</th><td>" + LongDate(d->resultDate) + "</td></tr>\n";
    h += "  <tr><th>払戻開始日</th><td>" + LongDate(d->refundStart) + "</td></tr>\n";
    h += "  <tr><th>払戻期限</th><td>" + LongDate(d->refundEnd) + "</td></tr>\n</table>\n";
    h += "<p class=\"note\">※試合開始時間は変更になる場合があります。<br>※中止となった試合は全て「その他」として取り扱います。</p>\n";
    return h + Foot();
}

std::string DemoSite::VotePage(int drawNo) const {
    const Draw* d = Find(drawNo);
    if (!d) return NotShownPage("ご指定の投票状況は表示できません。");
    std::string h = Head("toto 投票状況");
    h += "<h2>第" + std::to_string(d->no) + "回 toto 投票状況</h2>\n";
    const Date s = d->voteStamp;
    // A finished sale reads "販売終了時点" rather than "時点".
    h += "<p class=\"stamp\">(" + FullWidthDigits(LongDate(s)) + Clock(s) + (d->decided ? "販売終了時点" : "時点") +
         ")</p>\n";
    // Sales figures follow the votes of the matches on the real pages too.
    h += "<table class=\"vote\">\n  <tr><th rowspan=\"2\">開催日</th><th rowspan=\"2\">試合開始</th>"
         "<th rowspan=\"2\">No.</th><th rowspan=\"2\">ホーム</th><th colspan=\"3\">投票数<br>（投票率）</th>"
         "<th rowspan=\"2\">アウェイ</th></tr>\n  <tr><th>ホーム勝ち</th><th>その他</th><th>ホーム負け</th></tr>\n";
    long units = 0;
    for (size_t k = 0; k < d->toto.size(); ++k) {
        const Match& m = d->toto[k];
        // span counts the rows that share this start time, and it is computed only on the first of
        // them.
        size_t span = 1;
        // Start time is day plus kick-off, the same key the sort in MakeDraw used.
        const bool first = k == 0 || d->toto[k - 1].day.Value + d->toto[k - 1].kickOff.Value !=
                                         m.day.Value + m.kickOff.Value;
        if (first)
            while (k + span < d->toto.size() && d->toto[k + span].day.Value + d->toto[k + span].kickOff.Value ==
                                                     m.day.Value + m.kickOff.Value)
                ++span;
        h += "  <tr>";
        if (first) {
            // For three matches at 15:00, the first row gets rowspan="3" on its date and time
            // cells and the next two rows omit those cells.
            const std::string rs = span > 1 ? " rowspan=\"" + std::to_string(span) + "\"" : "";
            h += "<td" + rs + ">" + MonthDay(m.day) + "</td><td" + rs + ">" + Clock(m.kickOff) + "</td>";
        }
        h += "<td class=\"no\">" + std::string(m.calledOff ? "中止<br>" : "") + std::to_string(k + 1) + "</td>";
        h += "<td>" + std::string(m.home.shortName) + "</td>";
        const long total = m.votes[0] + m.votes[1] + m.votes[2];
        // The columns run home win (1), draw (0), then away win (2).
        for (int outcome : {1, 0, 2}) {
            // A called-off match has a total of 0 and shows 0.00%.
            const double rate = total ? 100.0 * m.votes[outcome] / total : 0.0;
            h += "<td>" + Grouped(m.votes[outcome]) + "<br>(" + FormatNumber(rate, "0.00") + "%)</td>";
            units += m.votes[outcome];
        }
        h += "<td>" + std::string(m.away.shortName) + "</td></tr>\n";
    }
    h += "</table>\n";
    // Three fifths of the units, rounded down, count as multi: 1,234 units give 246 × 3 = 738
    // multi and 496 single.
    const long multi = units / 5 * 3, single = units - multi;
    h += "<table class=\"sales\">\n  <tr><th>&nbsp;</th><th>合計</th><th>マルチ</th><th>シングル</th></tr>\n";
    // Each unit costs 100 yen.
    h += "  <tr><th>売上金額</th><td>" + Grouped(units * 100) + "円</td><td>" + Grouped(multi * 100) + "円</td><td>" +
         Grouped(single * 100) + "円</td></tr>\n";
    h += "  <tr><th>投票口数</th><td>" + Grouped(units) + "口</td><td>" + Grouped(multi) + "口</td><td>" +
         Grouped(single) + "口</td></tr>\n";
    // Sheet counts divide units by 4 and multi by 12 with integer division; single sheets are
    // their difference, not single / 4.
    h += "  <tr><th>投票枚数</th><td>" + Grouped(units / 4) + "枚</td><td>" + Grouped(multi / 12) + "枚</td><td>" +
         Grouped(units / 4 - multi / 12) + "枚</td></tr>\n</table>\n";
    h += "<table class=\"term\">\n  <tr><th>販売期間</th><td>" + LongDate(d->saleStart) + " ～ " + LongDate(d->saleEnd) +
         Clock(d->saleEnd) + "まで</td></tr>\n";
    h += "  <tr><th>結果発表日</th><td>" + LongDate(d->resultDate) + "</td></tr>\n";
    h += "  <tr><th>払戻開始日</th><td>" + LongDate(d->refundStart) + "</td></tr>\n";
    h += "  <tr><th>払戻期限</th><td>" + LongDate(d->refundEnd) + "</td></tr>\n</table>\n";
    return h + Foot();
}

std::string DemoSite::ResultPage(int drawNo) const {
    const Draw* d = Find(drawNo);
    // An undecided draw has no results, so the current draw gets the error page.
    if (!d || !d->decided) return NotShownPage("ご指定のくじ結果は表示できません。");
    // Gives this page its own sequence of rolls, separate from the one in MakeDraw.
    Dice dice(static_cast<uint32_t>(d->no) * 7u + 1u);
    const long units = dice.Roll(4000, 7000) * 1000L + dice.Roll(0, 999);
    const int winners1 = dice.Roll(0, 3);
    // Index 0 is unused so that grades 1 to 4 index directly. A first prize is paid only when
    // there are first-prize winners; otherwise carry1 holds a carry-over. Braced initializers
    // evaluate left to right, so the order of rolls is fixed.
    const int64_t prize[5] = {0, winners1 ? 10000000 : 0, dice.Roll(40, 90) * 1000, dice.Roll(15, 40) * 100,
                              dice.Roll(20, 40) * 10};
    const int64_t winners[5] = {0, winners1, dice.Roll(20, 90), dice.Roll(600, 1800), dice.Roll(9000, 30000)};
    const int64_t carry1 = winners1 ? 0 : dice.Roll(20000, 90000) * 1000;

    std::string h = Head("BIG1000 くじ結果");
    h += "<div class=\"kuji-title\">\n  <h2>第" + std::to_string(d->no) + "回 BIG1000 くじ結果</h2>\n</div>\n";
    h += "<table class=\"prize\">\n  <tr><th>等級</th><th>当せん金</th><th>当せん口数</th><th>次回への繰越金</th></tr>\n";
    for (int g = 1; g <= 4; ++g) {
        h += "  <tr><th>" + std::to_string(g) + "等</th><td>" + Grouped(prize[g]) + "円</td><td>" +
             Grouped(winners[g]) + "口</td><td>" + Grouped(g == 1 ? carry1 : 0) + "円</td></tr>\n";
    }
    h += "</table>\n<table class=\"sales\">\n  <tr><th>売上金額</th><th>投票口数</th><th>投票枚数</th></tr>\n";
    // Each unit costs 200 yen, and sheets are units × 10 / 27 rounded down.
    h += "  <tr><td>" + Grouped(units * 200) + "円</td><td>" + Grouped(units) + "口</td><td>" + Grouped(units * 10 / 27) +
         "枚</td></tr>\n</table>\n";
    h += "<table class=\"term\">\n  <tr><th>販売開始日</th><th>販売終了日</th><th>結果発表日</th></tr>\n";
    h += "  <tr><td>" + LongDate(d->saleStart) + "</td><td>" + LongDate(d->saleEnd) + Clock(d->saleEnd) + "</td><td>" +
         LongDate(d->resultDate) + "</td></tr>\n";
    h += "  <tr><th>払戻開始日</th><th>払戻期限</th></tr>\n  <tr><td>" + LongDate(d->refundStart) + "</td><td>" +
         LongDate(d->refundEnd) + "</td></tr>\n</table>\n";
    h += "<!-- match results -->\n<table class=\"result\">\n"
         "  <tr><th>No.</th><th>ホーム</th><th>スコア</th><th>アウェイ</th><th>くじ結果</th></tr>\n";
    for (size_t k = 0; k < d->matches.size(); ++k) {
        const Match& m = d->matches[k];
        h += "  <tr><td>" + std::to_string(k + 1) + "</td><td>" + m.home.shortName + "</td>";
        if (m.calledOff) {
            // A called-off match shows ＊ in place of a result code.
            h += "<td>中止</td><td>" + std::string(m.away.shortName) + "</td><td>＊</td></tr>\n";
            continue;
        }
        // Uses the same outcome codes as the vote page: 1 for a home win, 0 for a draw, 2 for an
        // away win.
        const int outcome = m.homeGoals > m.awayGoals ? 1 : m.homeGoals == m.awayGoals ? 0 : 2;
        h += "<td>" + std::to_string(m.homeGoals) + "-" + std::to_string(m.awayGoals) + "</td><td>" +
             m.away.shortName + "</td><td>" + std::to_string(outcome) + "</td></tr>\n";
    }
    h += "</table>\n<p class=\"note\">※中止の試合は「その他」(0)として取り扱います。</p>\n";
    return h + Foot();
}

namespace {
// The shipped overseas team names, bytes as installed, with their version.
struct Shipped {
    // These defaults stand when the file is missing or lacks the fields.
    std::string text;
    std::string version = "1";
    int revision = 0;
};

Shipped ShippedTeamName2() {
    Shipped s;
    // A missing file leaves the text empty.
    std::ifstream in(std::string(KUJIMATE_SYSDATA_SOURCE) + "/TeamName2.dat", std::ios::binary);
    s.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // 10 is the length of "Version = "; passing the digits through atoi drops any leading zeros.
    if (const size_t at = s.text.find("Version = "); at != std::string::npos)
        s.version = std::to_string(std::atoi(s.text.c_str() + at + 10));
    // 11 is the length of "Revision = ".
    if (const size_t at = s.text.find("Revision = "); at != std::string::npos)
        s.revision = std::atoi(s.text.c_str() + at + 11);
    return s;
}

// Pads 0 to 9 to two digits: 5 gives "05", 12 stays "12".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string DemoSite::MakerVersionList() {
    const Shipped s = ShippedTeamName2();
    // Advertises one revision above the shipped file, the same revision MakerTeamName2 writes into
    // its copy: version 1, revision 3 gives "1.04".
    return ";Kasumiworks download file versions\r\n"
           "TeamName2.dat = " + s.version + "." + TwoDigits(s.revision + 1) + "\r\n"
           "[VersionEnd]\r\n";
}

std::string DemoSite::MakerTeamName2() {
    const Shipped s = ShippedTeamName2();
    std::string text = s.text;
    // Only a revision written with two digits is rewritten; any other form leaves the text as
    // shipped.
    const std::string from = "Revision = " + TwoDigits(s.revision);
    if (const size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), "Revision = " + TwoDigits(s.revision + 1));
    // Makes sure the appended line starts on a line of its own.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    // Appends one extra name line encoded in CP932, then the end marker.
    return text + Utf8ToCp932("ﾚｸｻﾑ = レクサム") + "\r\n[End]\r\n";
}

std::optional<DemoSite::Answer> DemoSite::Serve(const std::string& path, const Params& param) const {
    const std::string sjis = "text/plain; charset=Shift_JIS";
    // The maker files are sent as Shift_JIS text with no extra headers.
    if (path == std::string(MakerFolder) + "version.dat") return Answer{sjis, MakerVersionList(), {}};
    if (path == std::string(MakerFolder) + "TeamName2.dat") return Answer{sjis, MakerTeamName2(), {}};
    const std::string v = param("holdCntId");
    // Up to six decimal digits always fit in int for stoi. Anything else becomes -1, which no draw
    // has, so the builder returns the error page.
    const bool numeric = !v.empty() && v.size() <= 6 && v.find_first_not_of("0123456789") == std::string::npos;
    const int draw = numeric ? std::stoi(v) : -1;
    auto page = [](std::string body) {
        return Answer{"text/html; charset=UTF-8", std::move(body), {{"Cache-Control", "no-store"}}};
    };
    // The schedule page needs commodityId 11 and the vote page 01; the result page accepts any
    // value.
    if (path == SchedulePath)
        return page(param("commodityId") == "11" ? SchedulePage(draw) : NotShownPage("ご指定のくじ情報は表示できません。"));
    if (path == VotePath)
        return page(param("commodityId") == "01" ? VotePage(draw) : NotShownPage("ご指定の投票状況は表示できません。"));
    if (path == ResultPath) return page(ResultPage(draw));
    // Any other path gets no answer.
    return std::nullopt;
}

}  // namespace kujimate::demo
