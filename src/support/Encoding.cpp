/*
 * Reads, writes, checks and repairs UTF-8 text. DecodeUtf8 does the work: it reads one code point
 * at index i and moves i past it, or gives U+FFFD and moves one byte on any malformed, truncated,
 * overlong, surrogate or out-of-range sequence. IsValidUtf8 and SanitizeUtf8 step over ASCII bytes
 * themselves and hand every other byte to DecodeUtf8. AppendUtf8 goes the other way, from a code
 * point to bytes.
 */
#include "support/Encoding.h"

#include <string>

namespace kujimate {

// i must be below s.size() on entry. Example: "\xC3\xA9" gives c = 0xC3, len 2, cp = 0x03, then
// (0x03 << 6) | 0x29 = 0xE9, and i moves by 2.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) { ++i; return c; }
    int len = 0;
    char32_t cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    else { ++i; return 0xFFFD; }
    // A sequence cut off by the end of the text is one bad byte, so the bytes after it are decoded
    // on their own.
    if (i + len > s.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k < len; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // min rejects overlong forms: "\xC0\x80" builds cp 0, below 0x80, so it is U+FFFD one byte
    // long, and the stray 0x80 after it is a second U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += len;
    return cp;
}

// Picks the 1- to 4-byte form by the code point's range; U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t before = i;
        char32_t cp = DecodeUtf8(s, i);
        // U+FFFD means either an error or the literal bytes EF BF BD in the input, and only the
        // second case, three bytes consumed and equal to those bytes, is valid.
        if (cp == 0xFFFD && !(i - before == 3 && s.substr(before, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view s) {
    // One pass that copies valid runs whole: every page goes through here.
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t at = i;
        // An invalid byte decodes as U+FFFD one byte long; a valid sequence is already canonical.
        if (DecodeUtf8(s, i) != 0xFFFD || i - at != 1) continue;
        // The output is built only once the first bad byte is found, and each bad byte grows it by
        // 2 bytes.
        if (copied == 0) out.reserve(s.size() + 8);
        // Example: "a\xFFb" appends "a" and then EF BF BD, sets copied to 2, and the tail "b" is
        // appended after the loop.
        out.append(s.substr(copied, at - copied)).append("\xEF\xBF\xBD");
        copied = i;
    }
    // No bad byte was found, so the input is returned as it came.
    if (copied == 0) return std::string(s);
    out.append(s.substr(copied));
    return out;
}

}  // namespace kujimate
