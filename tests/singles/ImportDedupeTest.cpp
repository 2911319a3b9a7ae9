/*
 * Covers turning text into singles and the list commands that act on them. clsTClipImport reads
 * eleven digits of 0, 1 or 2 per line, with the first digit as the lowest base-3 place, so
 * 10210210210 is 34066 and 00000000001 is 59049. Its Reader takes text in pieces and collects
 * Singles, and the LineEnds choice decides whether only CR LF or any line end splits lines.
 * TakeImportedSingles and JSingleDel work on a clsTDocument, whose Frame counts singles per digit
 * value and match, and they report through the installed RecordingReporter; NumbersDialog's key
 * and OK checks close the file.
 */
#include <gtest/gtest.h>

#include <random>

#include "analysis/clsTClipboard.h"
#include "shell/ListCommands.h"
#include "singles/basSingles.h"
#include "singles/clsTClipImport.h"
#include "support/Report.h"

using namespace kujimate;

namespace {
// The lines of text cut at CR LF, a lone CR and a lone LF.
std::vector<std::string> SplitAtAnyLineEnd(const std::string& text) {
    // Starts with one empty line, so empty text gives one empty line and a trailing line end adds
    // an empty last line; CR LF counts as one break because its LF is skipped.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}
}  // namespace

TEST(ClipImport, OnlyValidLinesInTheirOrder) {
    // Kept: 07:… after its prefix, the spaced line with its spaces ignored, No.3:… as 177146 and
    // the final unterminated line as 59049. Dropped: full-width digits, ten or twelve digits, a 3,
    // a second colon and the blank line.
    const std::string text =
        "07:10210210210\r\n"
        "1021 0210 210\r\n"
        "No.3:22222222222\r\n"
        "１０２１０２１０２１０\r\n"  // full-width digits
        "1021021021\r\n"
        "102102102100\r\n"
        "10210210213\r\n"
        "a:b:00000000000\r\n"  // everything after the first colon counts
        "\r\n"
        "00000000001";
    EXPECT_EQ(clsTClipImport().ClipImport(0, text), (std::vector<int32_t>{34066, 34066, 177146, 59049}));
    // With 1 as the first argument, the same text gives no singles.
    EXPECT_TRUE(clsTClipImport().ClipImport(1, text).empty());
    // LF alone does not end a line.
    EXPECT_TRUE(clsTClipImport().ClipImport(0, "10210210210\n10210210210\n").empty());
    // The trailing LF stays in the line and makes it invalid; without it the line is read.
    EXPECT_EQ(clsTClipImport().ClipImport(0, "10210210210\n").size(), 0u);
    EXPECT_EQ(clsTClipImport().ClipImport(0, "10210210210").size(), 1u);

    // Fed in pieces that cut CR LF apart, the text reads the same.
    clsTClipImport::Reader r;
    // One byte per Feed splits every CR LF across calls, and Finish reads the final line, which
    // has no line end.
    for (char c : text) r.Feed(std::string_view(&c, 1));
    r.Finish();
    EXPECT_EQ(r.Singles, (std::vector<int32_t>{34066, 34066, 177146, 59049}));
}

// The platform's clipboard text: LF, CR LF and a lone CR each end a line, as the user sees
// it; the import's own rule (CR LF only) stays for text given as it is.
TEST(ClipImport, TheClipboardsLinesAreTheLinesTheUserSees) {
    using Ends = clsTClipImport::LineEnds;
    struct Case {
        const char* text;
        std::vector<int32_t> any, crlf;
    } cases[] = {
        {"10210210210\n22222222222\n", {34066, 177146}, {}},
        {"10210210210\r\n22222222222\r\n", {34066, 177146}, {34066, 177146}},
        {"10210210210\r22222222222\r", {34066, 177146}, {}},
        {"10210210210\r\r\n\n22222222222\n\r00000000001", {34066, 177146, 59049}, {}},
        {"07:10210210210\n1021 0210 210\rNo.3:10210210213\r\n", {34066, 34066}, {}},
        {"10210210210", {34066}, {34066}},
        {"\n\r\r\n", {}, {}},
    };
    // In the fourth case CR, CR LF, LF and a separate LF then CR make blank lines that are
    // skipped; in the fifth, the third line holds a 3 and is dropped, leaving two singles.
    for (const Case& c : cases) {
        EXPECT_EQ(clsTClipImport().ClipImport(0, c.text, Ends::Any), c.any) << c.text;
        EXPECT_EQ(clsTClipImport().ClipImport(0, c.text), c.crlf) << c.text;
        // A byte at a time, every line end cut apart, reads the same.
        clsTClipImport::Reader r(Ends::Any);
        for (const char* p = c.text; *p; ++p) r.Feed(std::string_view(p, 1));
        r.Finish();
        EXPECT_EQ(r.Singles, c.any) << c.text;
    }
    // Random text of digits, colons, spaces and every kind of line end agrees with a plain
    // split at the three line ends.
    std::mt19937 rng(29);
    // The line-end characters appear twice so breaks come more often, and sizeof − 1 leaves out
    // the terminating NUL.
    const char alphabet[] = "0120120123: \r\n\r\nx";
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 0; i < 2000; ++i) text += alphabet[rng() % (sizeof alphabet - 1)];
        std::vector<int32_t> want;
        // Each split piece holds no line end, so the default rule imports it alone and yields at
        // most one single.
        for (const std::string& line : SplitAtAnyLineEnd(text))
            if (auto s = clsTClipImport().ClipImport(0, line); !s.empty()) want.push_back(s[0]);
        ASSERT_EQ(clsTClipImport().ClipImport(0, text, Ends::Any), want) << round;
    }
}

TEST(ClipImport, ALineAboveOneMebibyteFailsTheImport) {
    RecordingReporter rec;
    // 2^20 − 11 spaces plus eleven digits make a line of exactly 2^20 bytes; the spaces are
    // ignored, so it reads as 34066, and the last copy has no line end.
    const std::string mebibyte = std::string((1 << 20) - 11, ' ') + "10210210210";
    EXPECT_EQ(clsTClipImport().ClipImport(0, "00000000001\r\n" + mebibyte + "\r\n" + mebibyte),
              (std::vector<int32_t>{59049, 34066, 34066}));
    EXPECT_TRUE(rec.Messages().empty());

    // One extra space makes 2^20 + 1 bytes, and the whole import fails with no singles, not even
    // the valid first line.
    EXPECT_TRUE(clsTClipImport().ClipImport(0, "00000000001\r\n " + mebibyte + "\r\n00000000001").empty());
    const auto msgs = rec.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "型が一致しません。 ( 13 )");
    EXPECT_EQ(msgs[0].caption, "KUJIMATE / clsTClipImport / ClipImport");

    // An endless stream stops being read at that point.
    clsTClipImport::Reader r;
    const std::string zeros(1 << 16, '\0');
    int pieces = 0;
    // Each piece is 2^16 NUL bytes with no line end; sixteen pieces reach exactly 2^20, and the
    // seventeenth pushes the open line past the limit, so Failed turns true after 17 feeds.
    while (!r.Failed() && pieces < 100) {
        r.Feed(zeros);
        ++pieces;
    }
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(pieces, 17);
}

TEST(ClipImport, TheRowLayoutComesBackUnchanged) {
    std::vector<int32_t> list;
    // Multiplying by 7919 modulo 3^11 gives 1234 distinct singles in a scrambled order.
    for (int32_t i = 0; i < 1234; ++i) list.push_back((i * 7919) % 177147);
    // The text must be present before it is dereferenced and imported back.
    auto text = clsTClipboard::GetText(clsTClipboard::RowLayout, list);
    ASSERT_TRUE(text);
    EXPECT_EQ(clsTClipImport().ClipImport(0, *text), list);
}

TEST(ClipImport, ReplacesTheListOnlyWhenItHoldsSingles) {
    RecordingReporter rec;
    clsTDocument doc;
    // The document starts with 100 copies of single 3, and the list and frame references stay
    // bound to it, so they show later changes.
    doc.Load(std::vector<int32_t>(100, 3), "");
    const auto& list = doc.Singles();
    const auto& frame = doc.Frame();
    // An empty import returns false, keeps all 100 singles and shows nothing.
    EXPECT_FALSE(TakeImportedSingles({}, doc));
    EXPECT_EQ(list.size(), 100u);
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_TRUE(TakeImportedSingles({1, 2, 3, 4, 5}, doc));
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(frame[0][0], 1);  // only single 3 has 0 for match 1
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "5口取り込みしました");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Information);
}

TEST(Dedupe, FirstOccurrencesSurvive) {
    RecordingReporter rec;
    clsTDocument doc;
    doc.Load({1, 2, 1, 3, 2}, "");
    const auto& list = doc.Singles();
    const auto& frame = doc.Frame();
    // Later copies are removed, so 1, 2, 1, 3, 2 becomes 1, 2, 3; frame row 1 of match 1 counts
    // only single 1, and the three rows of match 1 add up to the list size.
    EXPECT_TRUE(JSingleDel(doc));
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(frame[1][0], 1);
    EXPECT_EQ(frame[0][0] + frame[1][0] + frame[2][0], 3);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "重複したシングルを消去しました\r\nシングル総数：5 → 3");
    EXPECT_EQ(rec.Messages()[0].caption, "KUJIMATE");

    rec.Clear();
    // A second run finds no duplicates yet still returns true, with a different message.
    EXPECT_TRUE(JSingleDel(doc));
    EXPECT_EQ(rec.Messages().at(0).text, "重複したシングルは存在しません");

    rec.Clear();
    doc.Clear();
    // An empty document returns false without a message.
    EXPECT_FALSE(JSingleDel(doc));
    EXPECT_TRUE(rec.Messages().empty());

    std::vector<int32_t> many(5000, 7);
    many.push_back(8);
    doc.Load(many, "");
    EXPECT_TRUE(JSingleDel(doc));
    // The count 5,001 is shown with a thousands separator.
    EXPECT_EQ(rec.Messages().back().text, "重複したシングルを消去しました\r\nシングル総数：5,001 → 2");
}

TEST(NumberDialog, KeysOkAndTheCheckOnOk) {
    RecordingReporter rec;
    for (char32_t k : {U'0', U'1', U'2', U'\b'}) EXPECT_TRUE(NumbersDialog::KeyAccepted(k));
    for (char32_t k : {U'3', U'a', U' ', U'０'}) EXPECT_FALSE(NumbersDialog::KeyAccepted(k));
    // OK stays disabled at ten digits but is enabled at eleven even with a 3; the content check
    // happens in Accept, which rejects a 3 and full-width digits with one warning each.
    EXPECT_FALSE(NumbersDialog::OkEnabled("1021021021"));
    EXPECT_TRUE(NumbersDialog::OkEnabled("10210210213"));
    EXPECT_TRUE(NumbersDialog::Accept("10210210210"));
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_FALSE(NumbersDialog::Accept("10210210213"));
    EXPECT_FALSE(NumbersDialog::Accept("１０２１０２１０２１０"));
    ASSERT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(rec.Messages()[0].text, "入力データが異常です。");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Warning);
}
