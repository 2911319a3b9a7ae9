/*
 * Checks clsTLedger, which reads the CSV lists of singles in a folder, groups them by the draw
 * number in each file name, and rates each group against the result stored for that draw. Helpers
 * store a decided result, draw random singles near it, and score them with an independent count of
 * hits, so the ledger's winnings can be compared both with that count and with the check tab's
 * clsTResult. Later tests cover files that fail in each way, the tab and CSV text, empty or
 * missing folders, the newest file standing for its draw, and the price and folder kept in their
 * own settings file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>

#include "check/clsTResult.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlResult.h"
#include "drawdata/clsXmlSchedule.h"
#include "ledger/clsTLedger.h"
#include "support/FileAccess.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// A decided draw: outcomes cycling 1, 0, 2, one match called off, four paying grades.
ResultRecord Decided(int32_t draw) {
    ResultRecord r;
    r.DrawNo = draw;
    for (int g = 1; g <= 11; ++g) {
        r.Games[g].Home = "H" + std::to_string(g);
        r.Games[g].Away = "A" + std::to_string(g);
        // Match 7 is called off (3), and the rest cycle from match 1: matches 1, 4 and 10 are 1;
        // matches 2, 5, 8 and 11 are 0; matches 3, 6 and 9 are 2.
        r.Games[g].Outcome = static_cast<uint8_t>(g == 7 ? 3 : (g - 1) % 3 == 0 ? 1 : (g - 1) % 3 == 1 ? 0 : 2);
    }
    const int64_t prizes[] = {0, 9876543, 123456, 4321, 250};
    for (int k = 1; k <= 4; ++k) {
        // Adding the draw number makes each draw's prizes differ: draw 812 pays 9877355 for grade
        // 1.
        r.Prize[k] = Currency::FromInt(prizes[k] + draw);
        r.Winners[k] = Currency::FromInt(10 * k);
    }
    r.RefundStart = r.RefundEnd = Date{45010};
    r.SalesAmount = r.VoteUnits = r.VoteTickets = Currency::FromInt(1000);
    return r;
}

void Store(const ResultRecord& r) {
    clsXmlResult x;
    x.SetRecord(r);
    ASSERT_TRUE(x.XmlSave(x.GetFileName(r.DrawNo, "")));
}

// Singles near the result, so every paying grade occurs.
std::vector<int32_t> NearResult(const ResultRecord& r, int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int32_t> list;
    for (int i = 0; i < n; ++i) {
        uint8_t d[11];
        for (int g = 0; g < 11; ++g) d[g] = r.Games[g + 1].Outcome <= 2 ? r.Games[g + 1].Outcome : rng() % 3;
        // Decided matches copy the result and a called-off match takes any outcome; then 0 to 5
        // random positions are redrawn, possibly to the same value, so a single has from 11 down
        // to 6 hits.
        for (int k = static_cast<int>(rng() % 6); k > 0; --k) d[rng() % 11] = static_cast<uint8_t>(rng() % 3);
        list.push_back(PackSingle(d));
    }
    return list;
}

// Written apart from the Check tab: hits per match, a called-off match a hit for everyone.
struct Judged {
    // grades[k-1] counts singles of grade k, and winnings is the sum in the whole units that
    // Currency::FromInt takes.
    std::array<int64_t, 4> grades{};
    int64_t winnings = 0;
};
Judged IndependentJudge(const ResultRecord& r, const std::vector<int32_t>& list) {
    Judged j;
    for (int32_t s : list) {
        uint8_t d[SingleGames];
        UnpackSingle(s, d);
        int hits = 0;
        for (int g = 1; g <= 11; ++g) hits += r.Games[g].Outcome == 3 || r.Games[g].Outcome == d[g - 1];
        // Grade is 12 minus hits: 11 hits is grade 1 and 8 hits is grade 4, and with fewer than 8
        // hits the single pays nothing.
        const int grade = 12 - hits;
        if (grade > 4) continue;
        ++j.grades[grade - 1];
        j.winnings += r.Prize[grade].Raw / Currency::Scale;
    }
    return j;
}

// The Check tab's confirmed payout total for the list with every result revealed.
int64_t CheckTabWinnings(const ResultRecord& r, const std::vector<int32_t>& list) {
    clsTResult check;
    check.Initialize();
    check.UseResultTemp(false);
    check.SetResultData(r.DrawNo, "", r, false);
    check.SetSingle(static_cast<int32_t>(list.size()), list);
    check.SetAlltData();
    EXPECT_TRUE(check.KakuteiShown());
    return check.Kakutei().Values().Total.Winnings.Raw / Currency::Scale;
}

class Ledger : public ProgramFolderTest {
protected:
    fs::path user = folder / "UserData/KUJIMATE";
    void SetUp() override { fs::create_directories(user); }
    // Lists are written through clsTFileCSV, so the ledger reads files in the format the program
    // itself writes.
    void Save(const std::string& name, const std::vector<int32_t>& list) {
        ASSERT_TRUE(clsTFileCSV().CsvSave((user / name).string(), static_cast<int32_t>(list.size()), list));
    }
    // When no row matches, a failure is recorded and a default static row is returned, so the
    // caller still gets a row to read.
    const LedgerRow& RowOf(const clsTLedger& l, int32_t draw, LedgerState state) {
        for (const LedgerRow& r : l.Rows())
            if (r.DrawNo == draw && r.State == state) return r;
        ADD_FAILURE() << "no row " << draw;
        static LedgerRow none;
        return none;
    }
};

}  // namespace

TEST_F(Ledger, WinningsEqualTheCheckTabAndAnIndependentJudge) {
    const ResultRecord a = Decided(812), b = Decided(1521);
    Store(a);
    Store(b);
    // Draw 812 gets 3000 + 1700 singles across two files and draw 1521 gets 20000, which is 24700
    // in all.
    const auto a1 = NearResult(a, 3000, 1), a2 = NearResult(a, 1700, 2), b1 = NearResult(b, 20000, 3);
    Save("KMATE-812.csv", a1);
    Save("X812.csv", a2);  // a second file of the same draw adds up
    Save("KMATE-1521.csv", b1);

    clsTLedger l;
    // At a price of 200 per single, draw 812's 4700 singles cost 940000.
    ASSERT_TRUE(l.Build(user.string(), 200));
    // There is one row per draw, in ascending draw order, so 812 comes first.
    ASSERT_EQ(l.Rows().size(), 2u);
    std::vector<int32_t> all = a1;
    const std::vector<int32_t>& allRef = all;
    all.insert(all.end(), a2.begin(), a2.end());
    // allRef gives the combined list the same const pointer type as &b1, so both tuples in the
    // list share one type.
    for (auto [row, record, list] : {std::tuple{&l.Rows()[0], &a, &allRef}, std::tuple{&l.Rows()[1], &b, &b1}}) {
        SCOPED_TRACE(record->DrawNo);
        const Judged j = IndependentJudge(*record, *list);
        EXPECT_EQ(row->DrawNo, record->DrawNo);
        EXPECT_EQ(row->State, LedgerState::Kakutei);
        EXPECT_EQ(row->Singles, static_cast<int64_t>(list->size()));
        EXPECT_EQ(row->Cost, Currency::FromInt(200 * static_cast<int64_t>(list->size())));
        EXPECT_EQ(row->Grades, j.grades);
        // Every grade must occur at least once, or the comparison would not cover all four prizes.
        for (int64_t g : j.grades) EXPECT_GT(g, 0);
        EXPECT_EQ(row->Winnings, Currency::FromInt(j.winnings));
        EXPECT_EQ(CheckTabWinnings(*record, *list), j.winnings);
    }
    EXPECT_EQ(l.Rows()[0].Files, 2);
    EXPECT_EQ(l.Total().Winnings, l.Rows()[0].Winnings + l.Rows()[1].Winnings);
    EXPECT_EQ(l.Total().Singles, 24700);
    // No box for anything, and the user's cache files stay as they are.
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_FALSE(fs::exists(folder / "SysData/Temp"));
}

TEST_F(Ledger, BadInputGivesItsRowAndTheRestGoesOn) {
    Store(Decided(812));
    ResultRecord cancelled = Decided(813);
    cancelled.Cancelled = true;
    // A cancelled draw with every match called off should give a row that costs nothing.
    for (int g = 1; g <= 11; ++g) cancelled.Games[g].Outcome = 3;
    Store(cancelled);
    Store(Decided(815));
    {  // a result file cut short
        clsXmlResult x;
        std::string bytes = ReadBytes(x.GetFileName(815, ""));
        // Only the first half of the result file is kept, so draw 815 counts as having no result.
        WriteBytes(x.GetFileName(815, ""), bytes.substr(0, bytes.size() / 2));
    }
    // Only draw 812 has a schedule, which supplies the sale-end date shown in cell column 1.
    ScheduleRecord sched;
    sched.DrawNo = 812;
    sched.SaleEnd = Date::FromYmdHns(2026, 3, 7, 13, 50, 0);
    clsXmlSchedule xs;
    xs.SetRecord(sched);
    ASSERT_TRUE(xs.XmlSave(xs.GetFileName(812, "")));

    // Single 34066 wins grade 1 and single 0 wins nothing, so the row shows one grade-1 hit.
    Save("KMATE-812.csv", {34066, 0});
    WriteBytes(user / "KMATE-812b.csv", "1,1,1,1,1,x,1,1,1,1,1\r\n");  // same draw, does not load
    Save("KMATE-813.csv", {1, 2, 3});
    Save("KMATE-814.csv", {5});                              // no result stored
    Save("KMATE-815.csv", {7, 8});
    WriteBytes(user / "KMATE-816.csv", "");                   // empty: no singles
    WriteBytes(user / "KMATE-817.csv", std::string(5000, '\x01'));      // no single on any line: does not load
    WriteBytes(user / "KMATE-818.csv", std::string(1100000, '\x02'));  // a line too long to read
    WriteBytes(user / "KMATE-A.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");  // no draw number
    // A number this large gives no row; neither do the nameless KMATE-A.csv, the .txt file, the
    // folder named like a CSV, or the 300 notes.
    WriteBytes(user / "KMATE-99999999999.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    WriteBytes(user / "KMATE-820.txt", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    fs::create_directories(user / "KMATE-819.csv");
    for (int i = 0; i < 300; ++i) WriteBytes(user / ("note" + std::to_string(i) + ".txt"), "x");

    clsTLedger l;
    ASSERT_TRUE(l.Build(user.string(), 300));
    struct Want {
        int32_t draw;
        LedgerState state;
        int files;
        int64_t singles;
        int64_t cost;
    };
    // Rows run by draw, and within draw 812 the loaded file's row comes before the failed one. At
    // a price of 300 the totals are 8 files, 2+3+1+2 = 8 singles and 600+300+600 = 1500 in cost,
    // since the cancelled row costs nothing.
    const Want want[] = {
        {812, LedgerState::Kakutei, 1, 2, 600},   {812, LedgerState::LoadError, 1, 0, 0},
        {813, LedgerState::Cancelled, 1, 3, 0},   {814, LedgerState::NoResult, 1, 1, 300},
        {815, LedgerState::NoResult, 1, 2, 600},  {816, LedgerState::NoResult, 1, 0, 0},
        {817, LedgerState::LoadError, 1, 0, 0},   {818, LedgerState::LoadError, 1, 0, 0},
    };
    ASSERT_EQ(l.Rows().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const LedgerRow& r = l.Rows()[i];
        EXPECT_EQ(r.DrawNo, want[i].draw);
        EXPECT_EQ(r.State, want[i].state);
        EXPECT_EQ(r.Files, want[i].files);
        EXPECT_EQ(r.Singles, want[i].singles);
        EXPECT_EQ(r.Cost, Currency::FromInt(want[i].cost));
    }
    // A file that fails to load keeps its own row under its own name, apart from the draw's loaded
    // files.
    EXPECT_EQ(l.Rows()[1].FileName, "KMATE-812b.csv");
    // What a double click opens: the file that loaded, or the one that did not.
    EXPECT_EQ(fs::path(l.Rows()[0].Path).filename(), "KMATE-812.csv");
    EXPECT_EQ(fs::path(l.Rows()[1].Path), user / "KMATE-812b.csv");
    EXPECT_EQ(l.Total().Path, "");
    // Draws 814 and 816 have no stored result and 815's result is cut short, so all three are
    // listed as missing.
    EXPECT_EQ(l.MissingResults(), (std::vector<int32_t>{814, 815, 816}));
    EXPECT_TRUE(rec.Messages().empty());

    // Single 34066 has every decided match right: grade 1.
    EXPECT_EQ(RowOf(l, 812, LedgerState::Kakutei).Winnings, Decided(812).Prize[1]);
    // The tab text leaves out the sale-end date. Its columns are draw, files, singles, cost,
    // grades 1 to 4, winnings, net and state, with - where no result is known. The total's net is
    // 9877355 - 1500 = 9875855.
    const std::string tab = l.TabText();
    const std::string lines[] = {
        "812\t1\t2\t600\t1\t0\t0\t0\t" + std::to_string(9876543 + 812) + "\t" + std::to_string(9876543 + 812 - 600) + "\t確定\n",
        "812\t1\t0\t0\t-\t-\t-\t-\t-\t-\t読込エラー\n",
        "813\t1\t3\t0\t0\t0\t0\t0\t0\t0\t中止（返還）\n",
        "814\t1\t1\t300\t-\t-\t-\t-\t-\t-\t結果未取得\n",
        "合計\t8\t8\t1500\t1\t0\t0\t0\t" + std::to_string(9876543 + 812) + "\t" + std::to_string(9876543 + 812 - 1500) + "\t\n",
    };
    for (const std::string& line : lines) EXPECT_NE(tab.find(line), std::string::npos) << line << "in\n" << tab;
    // The total row comes last, with an empty state field.
    EXPECT_TRUE(tab.ends_with(lines[4])) << tab;

    // CellText counts the sale-end date as column 1, so its indexes follow the CSV's columns: 9 is
    // winnings with thousands commas and 10 is net, and a row without a result gives an empty
    // winnings cell.
    EXPECT_EQ(clsTLedger::CellText(l.Rows()[0], 1, false), "2026/03/07");
    EXPECT_EQ(clsTLedger::CellText(l.Rows()[0], 9, false), "9,877,355");
    EXPECT_EQ(clsTLedger::CellText(l.Rows()[3], 9, false), "");
    EXPECT_EQ(clsTLedger::CellText(l.Total(), 10, true), "9,875,855");
    EXPECT_EQ(clsTLedger::CellText(l.Total(), 0, true), "合計");
}

TEST_F(Ledger, NetIsNegativeAndTheCsvReadsInASpreadsheet) {
    ResultRecord r = Decided(900);
    Store(r);
    Save("KMATE-900.csv", {0, 0, 0});  // every match wrong where decided: no prize
    clsTLedger l;
    ASSERT_TRUE(l.Build(user.string(), 200));
    // Net is winnings of 0 minus 3 × 200, printed with a plain leading minus.
    EXPECT_EQ(clsTLedger::CellText(l.Rows()[0], 10, false), "-600");
    EXPECT_EQ(l.TabText(), "900\t1\t3\t600\t0\t0\t0\t0\t0\t-600\t確定\n合計\t1\t3\t600\t0\t0\t0\t0\t0\t-600\t\n");
    // The CSV starts with the three bytes shown before its header, ends each line with CRLF, and
    // leaves the sale-end column empty because no schedule is stored.
    EXPECT_EQ(l.CsvText(),
              "\xEF\xBB\xBF開催回,販売終了日,ファイル数,口数,購入金額,1等,2等,3等,4等,当せん金,収支,状態\r\n"
              "900,,1,3,600,0,0,0,0,0,-600,確定\r\n"
              "合計,,1,3,600,0,0,0,0,0,-600,\r\n");
}

TEST_F(Ledger, EmptyAndMissingFolders) {
    clsTLedger l;
    // An existing empty folder builds with no rows, and the total line shows all zeros.
    ASSERT_TRUE(l.Build(user.string(), 200));
    EXPECT_TRUE(l.Rows().empty());
    EXPECT_EQ(l.TabText(), "合計\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\n");
    // A missing folder, or a plain file in its place, makes Build return false.
    EXPECT_FALSE(l.Build((folder / "nothing").string(), 200));
    WriteBytes(folder / "plain", "x");
    EXPECT_FALSE(l.Build((folder / "plain").string(), 200));

    // A folder and a file named in Japanese, as a user's folder on Windows may well be.
    const fs::path season = folder / FsPath("シーズン 2026");
    fs::create_directories(season);
    ASSERT_TRUE(clsTFileCSV().CsvSave(PathText(season / FsPath("KMATE-900 第1週.csv")), 2, {1, 2}));
    ASSERT_TRUE(l.Build(PathText(season), 200));
    ASSERT_EQ(l.Rows().size(), 1u);
    EXPECT_EQ(l.Rows()[0].Singles, 2);
    // The row's Path, turned back through FsPath, names the same Japanese file.
    EXPECT_EQ(FsPath(l.Rows()[0].Path), season / FsPath("KMATE-900 第1週.csv"));
}

TEST_F(Ledger, ARowStandsForTheNewestFileOfItsDraw) {
    Save("KMATE-900.csv", {1});
    Save("X900.csv", {2});
    Save("900-b.csv", {3});
    // Last-write times an hour apart decide whose path the row keeps; X900.csv is the newest here.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(user / "KMATE-900.csv", now - std::chrono::hours(1));
    fs::last_write_time(user / "X900.csv", now);
    fs::last_write_time(user / "900-b.csv", now - std::chrono::hours(2));
    clsTLedger l;
    ASSERT_TRUE(l.Build(user.string(), 200));
    ASSERT_EQ(l.Rows().size(), 1u);
    EXPECT_EQ(fs::path(l.Rows()[0].Path), user / "X900.csv");
    fs::last_write_time(user / "900-b.csv", now + std::chrono::hours(1));
    // Once 900-b.csv is moved an hour ahead, rebuilding the same object switches the row to that
    // file.
    ASSERT_TRUE(l.Build(user.string(), 200));
    EXPECT_EQ(fs::path(l.Rows()[0].Path), user / "900-b.csv");
}

TEST_F(Ledger, FolderIsKeptBesideThePrice) {
    // With no folder saved, LoadFolder returns an empty string.
    EXPECT_EQ(clsTLedger::LoadFolder(), "");
    ASSERT_TRUE(clsTLedger::SavePrice(300));
    const std::string other = PathText(folder / FsPath("他のフォルダ"));
    ASSERT_TRUE(clsTLedger::SaveFolder(other));
    EXPECT_EQ(clsTLedger::LoadFolder(), other);
    EXPECT_EQ(clsTLedger::LoadPrice(), 300);
    // Saving the price again keeps the Folder key that SaveFolder wrote into the same file.
    ASSERT_TRUE(clsTLedger::SavePrice(250));
    EXPECT_EQ(clsTLedger::LoadFolder(), other);
    // A name the code-page-932 file would change is refused, and the kept one stays.
    for (const std::string& bad : {PathText(folder.Path()) + "/caf\xC3\xA9", PathText(folder.Path()) + "/a\nb", other + " "})
        EXPECT_FALSE(clsTLedger::SaveFolder(bad)) << bad;
    EXPECT_EQ(clsTLedger::LoadFolder(), other);
    EXPECT_EQ(clsTLedger::LoadPrice(), 250);
    // Back to the default: the key goes.
    ASSERT_TRUE(clsTLedger::SaveFolder(""));
    EXPECT_EQ(clsTLedger::LoadFolder(), "");
    EXPECT_EQ(ReadBytes(clsTLedger::PriceFile()).find("Folder"), std::string::npos);
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(Ledger, PriceIsKeptInItsOwnFile) {
    // With no price file the price is 200.
    EXPECT_EQ(clsTLedger::LoadPrice(), 200);
    ASSERT_TRUE(clsTLedger::SavePrice(300));
    EXPECT_EQ(clsTLedger::LoadPrice(), 300);
    // The price file sits in UserData/KUJIMATE, not in SysData.
    EXPECT_EQ(fs::path(clsTLedger::PriceFile()).parent_path(), user);
    // Zero, text, 100001 and bytes that form no setting line all read back as the default 200, and
    // no message box appears.
    for (const char* bad : {"Price = 0\r\n", "Price = abc\r\n", "Price = 100001\r\n", "\x01\x02"}) {
        WriteBytes(clsTLedger::PriceFile(), bad);
        EXPECT_EQ(clsTLedger::LoadPrice(), 200) << bad;
    }
    EXPECT_TRUE(rec.Messages().empty());
}
