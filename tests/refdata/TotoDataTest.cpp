/*
 * Tests the reference data: competition lookup in clsTGameType, and clsTotoData's team-name
 * dictionaries and league lists read from Shift-JIS files in a temporary program folder. Each
 * fixture test gets small dictionaries that SetUp writes before any clsTotoData is built, so a
 * test that adds a file must write it before constructing its clsTotoData. Warnings go to a
 * RecordingReporter, and the last unknown name goes to the global LastMissingTeamName. The final
 * test reads the installed dictionaries instead and checks that they agree with each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/TestSupport.h"
#include "refdata/clsTGameType.h"
#include "refdata/clsTotoData.h"
#include "support/clsIniFile.h"
#include "support/Text.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

// GetNo ignores case ("j1" gives 1) and returns 0 for an unknown or empty name.
TEST(GameTypes, LookUpCompetitionNamesIgnoringCase) {
    clsTGameType g;
    EXPECT_EQ(g.Count(), 4);
    EXPECT_EQ(g.GetNo("j1"), 1);
    EXPECT_EQ(g.GetNo("天皇杯"), 4);
    EXPECT_EQ(g.GetNo("J3"), 0);
    EXPECT_EQ(g.GetNo(""), 0);
    EXPECT_FALSE(g.Exists("J3"));
    EXPECT_EQ(g.Text(3), "ナビスコカップ");
    EXPECT_EQ(MaxGrade, 4);
}

// Members are built in declaration order, so pf must come before services, which is built from it.
class TotoDataTest : public ::testing::Test {
protected:
    TempProgramFolder pf{false};
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    void SetUp() override {
        // LastMissingTeamName is global and outlives a test, so it is cleared before each one.
        LastMissingTeamName.clear();
        // Entries are short = long. "二重" here and "別名" in TeamName2 both name ダブルＦＣ, so a lookup
        // shows which file is asked first.
        WriteSjisLines(pf / "SysData/TeamName.dat", {";domestic", "鹿島 = 鹿島アントラーズ", "FC東京 = ＦＣ東京",
                                                     "横浜FM = 横浜Ｆ・マリノス", "二重 = ダブルＦＣ"});
        WriteSjisLines(pf / "SysData/TeamName1.dat", {"ﾁｪﾙｼｰ = チェルシー", "ｱｰｾﾅﾙ = Arsenal FC"});
        // Version and Revision are read as the version "1.05", not as team names.
        WriteSjisLines(pf / "SysData/TeamName2.dat",
                       {"Version = 1", "Revision = 05", "ﾁｪﾙｼｰ2 = チェルシー", "別名 = ダブルＦＣ"});
        WriteSjisLines(pf / "SysData/J1J2.dat", {"2024J1 = 鹿島,FC東京,横浜FM", "2024J2 = 横浜FC,いわき"});
    }
};

TEST_F(TotoDataTest, DomesticNamesFirstThenTheOverseasFileOfTheDraw) {
    clsTotoData d;
    EXPECT_EQ(d.GetShortTeamName("鹿島アントラーズ", 812), "鹿島");
    // The domestic file answers first, so ダブルＦＣ gives 二重 and never 別名.
    EXPECT_EQ(d.GetShortTeamName("ダブルＦＣ", 812), "二重");
    // Draw 749 takes TeamName1 and draw 750 takes TeamName2, so the same club gets a different
    // short name on each side of that boundary.
    EXPECT_EQ(d.GetShortTeamName("チェルシー", 749), "ﾁｪﾙｼｰ");
    EXPECT_EQ(d.GetShortTeamName("チェルシー", 750), "ﾁｪﾙｼｰ2");
    // Long names match without regard to case: "arsenal fc" finds "Arsenal FC".
    EXPECT_EQ(d.GetShortTeamName("arsenal fc", 100), "ｱｰｾﾅﾙ");
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_EQ(d.GetLongTeamName("FC東京"), "ＦＣ東京");
    // GetLongTeamName finds domestic short names only; an overseas one gives "".
    EXPECT_EQ(d.GetLongTeamName("ﾁｪﾙｼｰ"), "");
    EXPECT_EQ(d.GetTeamName2Version(), "1.05");
}

TEST_F(TotoDataTest, UnknownNamesWarnAndAreRemembered) {
    clsTotoData d;
    EXPECT_EQ(d.GetShortTeamName("謎のクラブ", 812), "");
    EXPECT_EQ(d.GetShortTeamName("もう一つ", 812), "");
    EXPECT_EQ(LastMissingTeamName, "もう一つ");
    auto m = rec.Messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "チーム名：謎のクラブ が見つかりません。\r\n最新のチーム名データをダウンロードするかチーム名を追加して下さい。");
    EXPECT_EQ(m[0].caption, "KUJIMATE");
    EXPECT_EQ(m[0].icon, MsgIcon::Warning);
    rec.Clear();
    // Draw 0 is refused before any lookup, with its own caption, and leaves LastMissingTeamName as
    // it was.
    EXPECT_EQ(d.GetShortTeamName("鹿島アントラーズ", 0), "");
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "開催回が不明です");
    EXPECT_EQ(rec.Messages()[0].caption, "GetShortTeamName");
    EXPECT_EQ(LastMissingTeamName, "もう一つ");
}

TEST_F(TotoDataTest, UserNamesCountOnlyAfterTheOthers) {
    // The spaces after "ﾕｰｻﾞｰ" are trimmed from the key. "偽鹿島" never wins, because TeamName.dat
    // already knows 鹿島アントラーズ.
    WriteSjisLines(pf / "SysData/TeamName3.dat", {";user", "ﾕｰｻﾞｰ  = 謎のクラブ", "偽鹿島 = 鹿島アントラーズ"});
    clsTotoData d;
    EXPECT_EQ(d.GetShortTeamName("謎のクラブ", 5), "ﾕｰｻﾞｰ");
    EXPECT_EQ(d.GetShortTeamName("謎のクラブ", 5000), "ﾕｰｻﾞｰ");
    EXPECT_EQ(d.GetShortTeamName("鹿島アントラーズ", 5), "鹿島");
    EXPECT_TRUE(d.ExistsLongTeamName("謎のクラブ"));
    EXPECT_TRUE(d.ExistsLongTeamName("チェルシー"));     // TeamName2
    EXPECT_FALSE(d.ExistsLongTeamName("Arsenal FC"));  // TeamName1 is not asked
    EXPECT_TRUE(rec.Messages().empty());
}

// The search is plain substring matching and J1 is checked first: "横浜" is also part of J2's "横浜FC"
// but gives J1. A year that has no entry gives "".
TEST_F(TotoDataTest, LeagueByPlainTextSearch) {
    clsTotoData d;
    EXPECT_EQ(d.GetShortToJ1J2String("いわき", 2024), "J2");
    EXPECT_EQ(d.GetShortToJ1J2String("横浜FM", 2024), "J1");
    EXPECT_EQ(d.GetShortToJ1J2String("横浜", 2024), "J1");  // part of a longer name matches
    EXPECT_EQ(d.GetShortToJ1J2String("鹿島", 1990), "");
}

TEST(InstalledDictionaries, AreCompleteAndConsistent) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    for (const char* f : {"TeamName.dat", "TeamName1.dat", "TeamName2.dat", "J1J2.dat"}) {
        clsIniFile ini;
        ini.Initialize(std::string("SysData\\") + f);
        ASSERT_TRUE(ini.Enabled()) << f;
        EXPECT_GT(ini.Count(), 20) << f;
        if (std::string(f) == "J1J2.dat") continue;
        std::set<std::string> seen;
        for (const auto& [key, value] : ini.Entries()) {
            if (key == "Version" || key == "Revision") continue;
            EXPECT_LE(CharLength(key), 6u) << f << ": " << key;
            EXPECT_TRUE(seen.insert(key).second) << f << ": duplicate " << key;
        }
    }
    clsIniFile team, j1j2;
    team.Initialize("SysData\\TeamName.dat");
    j1j2.Initialize("SysData\\J1J2.dat");
    for (int year = 2021; year <= 2025; ++year)
        for (int league = 1; league <= 3; ++league) {
            std::string key = std::to_string(year) + "J" + std::to_string(league);
            std::string members = j1j2.GetItem(key, "");
            ASSERT_FALSE(members.empty()) << key;
            size_t start = 0;
            int count = 0;
            // The test `start <= size` lets an empty name after a trailing comma be checked and
            // fail. For "a,b": the comma at 1 gives "a" and start becomes 2; there is no further
            // comma, so "b" is read and the loop breaks with count 2.
            while (start <= members.size()) {
                size_t comma = members.find(',', start);
                std::string name = members.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                EXPECT_TRUE(team.ItemExists(name)) << key << ": " << name;
                ++count;
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            EXPECT_GE(count, 15) << key;
        }
    clsTotoData d;
    EXPECT_EQ(d.GetShortTeamName("鹿島アントラーズ", 1200), "鹿島");
    EXPECT_EQ(d.GetShortToJ1J2String("鹿島", 2024), "J1");
    EXPECT_EQ(d.GetTeamName2Version(), "1.00");
    EXPECT_TRUE(rec.Messages().empty());
}
