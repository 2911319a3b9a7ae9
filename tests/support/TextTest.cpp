/*
 * Checks the UTF-8 text helpers, which count and cut by code point rather than byte, and the CP932
 * and UTF-8 conversions, which substitute a placeholder for anything they cannot map instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "support/Encoding.h"
#include "support/Text.h"

using namespace kujimate;

TEST(TextHelpers, CountCodePointsNotBytes) {
    // Eight characters, although each takes three bytes in UTF-8 (24 bytes).
    EXPECT_EQ(CharLength("鹿島アントラーズ"), 8u);
    EXPECT_EQ(Left("鹿島アントラーズ", 2), "鹿島");
    // Mid's start is 1-based: position 2 is the '8'.
    EXPECT_EQ(Mid("第812回", 2, 3), "812");
    // A start past the end gives an empty string, not an error.
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(Right("開催回", 1), "回");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("　a　"), "　a　");  // only U+0020 is trimmed
}

TEST(TextHelpers, LetterCaseIsFoldedButNotWidth) {
    EXPECT_TRUE(TextEqualsIgnoreCase("J1", "j1"));
    // Full-width letters fold to their full-width lower case but never match their half-width
    // forms.
    EXPECT_TRUE(TextEqualsIgnoreCase("Ｊ１", "ｊ１"));
    EXPECT_FALSE(TextEqualsIgnoreCase("J1", "Ｊ１"));
    EXPECT_FALSE(TextEqualsIgnoreCase("アーセナル", "あーせなる"));
    EXPECT_FALSE(TextEqualsIgnoreCase("ab", "abc"));
    EXPECT_EQ(ToLowerText("C:\\Program Files"), "c:\\program files");
}

TEST(TextHelpers, NarrowTurnsFullWidthFormsIntoHalfWidth) {
    EXPECT_EQ(Narrow("ＦＣ東京　２０２４"), "FC東京 2024");
    // Each voiced katakana becomes two half-width characters, the base and the sound mark.
    EXPECT_EQ(Narrow("ガンバ"), "ｶﾞﾝﾊﾞ");
    EXPECT_EQ(Narrow("ｶﾞﾝﾊﾞ"), "ｶﾞﾝﾊﾞ");
    EXPECT_EQ(Narrow("１３：５０～"), "13:50~");
    EXPECT_EQ(Narrow("ひらがな"), "ひらがな");
}

TEST(TextHelpers, SplitsOnlyAtCrLfPairs) {
    // A lone LF or CR stays inside a part, and a trailing CRLF yields a final empty part, so n
    // pairs give n+1 parts.
    EXPECT_EQ(SplitCrLf("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b\nc\rd", ""}));
    EXPECT_EQ(SplitCrLf(""), std::vector<std::string>{""});
    // JoinCrLf ends every item with CRLF, including the last, so it is not the exact inverse of
    // SplitCrLf.
    EXPECT_EQ(JoinCrLf({"x", ""}), "x\r\n\r\n");
}

TEST(TextHelpers, SortsInUtf16CodeUnitOrder) {
    // U+FF21 (Ａ) sorts after a supplementary character in UTF-16, before it in code points.
    EXPECT_TRUE(Utf16Less("\xF0\x9F\x98\x80", "Ａ"));
    EXPECT_TRUE(Utf16Less("a", "b"));
    EXPECT_TRUE(Utf16Less("ab", "abc"));
    EXPECT_FALSE(Utf16Less("abc", "abc"));
}

TEST(Cp932, RoundTripsJapaneseTextWithTheWindowsMapping) {
    std::string text = "開催回～ｶﾀｶﾅ①№";
    std::string bytes = Utf8ToCp932(text);
    EXPECT_EQ(Cp932ToUtf8(bytes), text);
    // The full-width tilde and the two bytes 81 60 convert into each other in both directions.
    EXPECT_EQ(Utf8ToCp932("～"), "\x81\x60");
    EXPECT_EQ(Cp932ToUtf8("\x81\x60"), "～");
}

TEST(Cp932, UnrepresentableAndInvalidInputDegradesInsteadOfFailing) {
    EXPECT_EQ(Utf8ToCp932("café"), "caf?");
    // An invalid UTF-8 byte becomes '?', just like a character CP932 lacks.
    EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "a?b");
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");           // cut off lead byte
    EXPECT_EQ(Cp932ToUtf8("\xA0z"), "\xEF\xBF\xBDz");           // byte with no character
    std::string junk;
    for (int i = 0; i < 200000; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
    // A long pseudo-random byte run must still come out as valid UTF-8.
    EXPECT_TRUE(IsValidUtf8(Cp932ToUtf8(junk)));
}

TEST(Utf8, EveryInvalidByteBecomesOneReplacementAndValidTextStays) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    };
    // Each byte of an invalid sequence is replaced on its own: an overlong pair gives two
    // replacements and an encoded surrogate gives three.
    for (const Case& c : {Case{"ok\xC3", "ok" + R}, Case{"\xC0\xAF", R + R},          // cut off; overlong
                          Case{"\xED\xA0\x80", R + R + R},                            // surrogate
                          Case{"a\xE3\x81", "a" + R + R},                               // cut off at the end
                          Case{"a\xFF" "b\xE3\x81\x82" "c", "a" + R + "b\xE3\x81\x82" "c"},
                          Case{"\xF0\x9F\x98\x80" + R + "x", "\xF0\x9F\x98\x80" + R + "x"},  // valid, U+FFFD itself
                          Case{"", ""}}) {
        EXPECT_EQ(SanitizeUtf8(c.in), c.out) << c.in;
        EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(c.in)));
    }
}
