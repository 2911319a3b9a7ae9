/*
 * Tests of clsHtmlGet: how a page read from a file is split into numbered records of tags, text
 * and comments with their flags, and how body text becomes lines with spaces removed and entities
 * decoded. Further tests check that a saved page is written back as code page 932 and reads back
 * the same, that huge or broken input still finishes, and how links are joined to a page address.
 * The Lines helper writes the markup to page.html, loads it with GetFile and collects GetTextData,
 * and one clsHtmlGet may be reused across calls.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "site/clsHtmlGet.h"
#include "support/Encoding.h"

using namespace kujimate;
using namespace kujimate::test;

namespace {

// Tokenises html the way a fetched page is and returns its text lines.
std::vector<std::string> Lines(const std::string& html, clsHtmlGet& get, TempProgramFolder& folder) {
    WriteBytes(folder / "page.html", html);
    get.GetFile((folder / "page.html").string(), 8);
    std::vector<std::string> lines;
    get.GetTextData(lines);
    return lines;
}

struct LinesCase {
    const char* name;
    std::string html;
    std::vector<std::string> lines;
};

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

// Each case gives markup and the text lines expected from it.
TEST_P(TextLinesTest, BodyTextBecomesLinesWithoutSpaces) {
    TempProgramFolder folder(false);
    const Services services{TestHooks(folder)};
    clsHtmlGet get;
    EXPECT_EQ(Lines(GetParam().html, get, folder), GetParam().lines);
}

// Spaces inside a cell are removed, so " 2024年 3月15日 " becomes one word. "&amp;amp;" is decoded
// once, leaving "&amp;". The numeric entities 169 and 174 become "(c)" and "(r)", and "&nbsp;" is
// kept. "<BR>" and "<br />" join text into one line, but "<Br/>" has the name "Br/" and breaks it.
// Inside a comment, the first ">" ends the record, and the rest of that run stays comment. Text
// counts only from a body tag on, and an unfinished tag at the end is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(
        LinesCase{"Cells", "<body><td>販売開始日</td><td> 2024年 3月15日 </td></body>", {"販売開始日", "2024年3月15日"}},
        LinesCase{"EscapedEntityStaysEscaped", "<body>a &amp;amp; b</body>", {"a&amp;b"}},
        LinesCase{"EntitiesDecodedInOrder", "<body>x &lt;b&gt; &quot;q&quot; &#169;&#174; &nbsp;</body>",
                  {"x<b>\"q\"(c)(r)&nbsp;"}},
        LinesCase{"BrJoinsOnlyWhenExactlyBr", "<body>A<BR>B<br />C<Br/>D</body>", {"ABC", "D"}},
        LinesCase{"CommentWithGreaterThanStaysOpen", "<body>a<!-- x > y --><p>b</p></body>", {"a", "b"}},
        LinesCase{"TextAfterTheCommentEndInTheSameRunIsComment", "<body>a<!-- x > y -->b</body>", {"a"}},
        LinesCase{"CommentBreaksAJoin", "<body>a<br><!-- c -->b</body>", {"a", "b"}},
        LinesCase{"OutsideTheBodyNothing", "<html><head><title>t</title></head>x<body>in</body>after<body>again</p>",
                  {"in", "again"}},
        LinesCase{"ControlCharsTabsAndFullWidthSpacesGo", "<body>第　1\t2\r\n3 回</body>", {"第123回"}},
        LinesCase{"StrayGreaterThanIsText", "<body>a > b</body>", {"a>b"}},
        LinesCase{"UnfinishedTagAndTextAtTheEndDropped", "<body>x</td>y<td", {"x", "y"}},
        LinesCase{"UnclosedCommentSwallowsTheRest", "<body>a<!-- open <p>b</p>", {"a"}},
        LinesCase{"NoBodyNoLines", "<p>loose</p>", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records are numbered from 1 to Count; Item(0) and Item(Count+1) give empty records.
TEST(HtmlRecords, CarryTheirFlagsNamesAndWords) {
    TempProgramFolder folder(false);
    const Services services{TestHooks(folder)};
    clsHtmlGet get;
    Lines("<html><head><title> BIG1000 くじ<b>結果</b></title></head>"
          "<BODY><td class=\"no\"  id=x>第 1 回</td><!-- a > b --></body>",
          get, folder);
    // The title is the raw text between the title tags, inner tags included, with the leading
    // space trimmed.
    EXPECT_EQ(get.GetHtmlTitle(), "BIG1000 くじ<b>結果</b>");
    // The 16 records are: html, head, title, title text, b, its text, /b, /title, /head, BODY, td,
    // cell text, /td, the comment split in two, and /body.
    ASSERT_EQ(get.Count(), 16);
    HtmlRecord td = get.Item(11);
    // Runs of spaces inside a tag collapse to one.
    EXPECT_EQ(td.Text, "<td class=\"no\" id=x>");
    EXPECT_TRUE(td.IsTag && td.InBody && !td.IsEnd && !td.IsComment);
    EXPECT_EQ(td.Name, "td");
    EXPECT_EQ(td.Parts, (std::vector<std::string>{"td", "class=\"no\"", "id=x"}));
    // PartCount counts the parts after the name: 3 parts give 2.
    EXPECT_EQ(td.PartCount, 2);
    HtmlRecord text = get.Item(12);
    EXPECT_EQ(text.Text, "第 1 回");
    // A text record's Name is its text with the spaces removed.
    EXPECT_EQ(text.Name, "第1回");
    EXPECT_FALSE(text.IsTag);
    EXPECT_TRUE(get.Item(13).IsEnd);
    EXPECT_EQ(get.Item(13).Name, "td");
    HtmlRecord open = get.Item(14), rest = get.Item(15);
    // The comment ends its first record at the first ">". The remainder is a comment record that
    // is neither a tag nor in the body.
    EXPECT_EQ(open.Text, "<!-- a >");
    EXPECT_TRUE(open.IsComment && open.IsTag && open.InBody);
    EXPECT_EQ(rest.Text, "b -->");
    EXPECT_TRUE(rest.IsComment && !rest.IsTag && !rest.InBody);
    EXPECT_EQ(rest.Name, "");
    HtmlRecord body = get.Item(10);
    EXPECT_EQ(body.Name, "BODY");
    // The body tags themselves are not flagged InBody.
    EXPECT_FALSE(body.InBody);
    EXPECT_FALSE(get.Item(16).InBody);  // </body>
    EXPECT_EQ(get.Item(0).Text, "");
    EXPECT_EQ(get.Item(17).Text, "");
}

// SaveToFile writes the page as read, converted to code page 932. A fresh object loading that copy
// gives the same lines.
TEST(HtmlRecords, ASavedShiftJisPageReadsBackTheSame) {
    TempProgramFolder folder(false);
    const Services services{TestHooks(folder)};
    clsHtmlGet get;
    const std::string html = "<body><p>第123回BIG1000くじ指定試合</p><p>ＦＣ東京</p></body>";
    std::vector<std::string> first = Lines(html, get, folder);
    ASSERT_TRUE(get.SaveToFile((folder / "copy.htm").string()));
    EXPECT_EQ(ReadBytes(folder / "copy.htm"), Utf8ToCp932(html));
    clsHtmlGet again;
    ASSERT_GT(again.GetFile((folder / "copy.htm").string()), 0);
    std::vector<std::string> second;
    again.GetTextData(second);
    EXPECT_EQ(second, first);
}

// Huge, broken and hostile pages end in lines or nothing, in time linear in their size.
TEST(HtmlRecords, HostilePagesNeitherCrashNorHang) {
    TempProgramFolder folder(false);
    const Services services{TestHooks(folder)};
    clsHtmlGet get;
    std::string many = "<body>";
    for (int i = 0; i < 250000; ++i) many += "1<br><!---->";
    auto joined = Lines(many, get, folder);
    EXPECT_EQ(joined.size(), 250000u);
    EXPECT_EQ(get.Count(), 750001);

    // The 4 MiB of spaces vanish, and each "&amp;" decodes to one "&": 2^20 + 200000 characters.
    std::string longLine = "<body>" + std::string(4 << 20, ' ') + std::string(1 << 20, 'a');
    for (int i = 0; i < 200000; ++i) longLine += "&amp;";
    longLine += "</body>";
    auto lines = Lines(longLine, get, folder);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), (1u << 20) + 200000u);

    // The binary bytes, the run of "<" and the unclosed comment are checked only to finish without
    // crashing.
    std::string binary;
    for (unsigned i = 0; i < 300000; ++i) binary += static_cast<char>((i * 7919u) % 256u);
    Lines("<body>" + binary, get, folder);
    Lines(std::string(100000, '<'), get, folder);
    Lines("<body><!--" + std::string(100000, '-'), get, folder);
    EXPECT_TRUE(Lines("", get, folder).empty());
}

struct JoinCase {
    std::string base, link, joined;
};

class PlusAddressTest : public ::testing::TestWithParam<JoinCase> {};

// Joins a link to the page's address. "../" climbs from the page's folder, a leading "/" starts at
// the host, and a bare name stays in the page's folder.
TEST_P(PlusAddressTest, LinksAreJoinedToThePageAddress) {
    EXPECT_EQ(clsHtmlGet::GetPlusAddrees(GetParam().base, GetParam().link), GetParam().joined);
}

// Climbing above the root stops at the host, a base without a path gets a "/", and a link with its
// own scheme is returned as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlusAddressTest,
    ::testing::Values(JoinCase{"http://host/a/b/page.html", "../c/x.html", "http://host/a/c/x.html"},
                      JoinCase{"http://host/a/b/page.html", "/top.html", "http://host/top.html"},
                      JoinCase{"http://host/a/b/page.html", "x.html", "http://host/a/b/x.html"},
                      JoinCase{"http://host/a/page.html", "../../x.html", "http://host/x.html"},
                      JoinCase{"http://host", "x.html", "http://host/x.html"},
                      // The secure scheme is kept rather than turned into a host named "https:".
                      JoinCase{"https://host/a/b/page.html", "../c/x.html", "https://host/a/c/x.html"},
                      JoinCase{"https://host/a/page.html", "/top.html", "https://host/top.html"},
                      JoinCase{"http://host/a/page.html", "https://other/x.html", "https://other/x.html"}));

}  // namespace
