/*
 * Turns clipboard text into packed singles. Reader takes text in any number of pieces, carries a
 * trailing CR across pieces, and ends a line at CR LF, or at any line end in Any mode. Char
 * collects up to eleven digits 0 to 2 after the first colon, and EndLine keeps a line only when
 * all eleven arrived with nothing else. ClipImport runs one Reader over the whole text.
 */
#include "singles/clsTClipImport.h"

#include "singles/FailureText.h"
#include "singles/clsTNumber.h"
#include "support/Report.h"

namespace kujimate {

bool IsSingleDigits(std::string_view t) {
    // The length is in bytes, so any non-ASCII character fails it.
    if (t.size() != static_cast<size_t>(SingleGames)) return false;
    for (char c : t)
        if (c < '0' || c > '2') return false;
    return true;
}

int32_t DigitsToSingle(std::string_view digits) {
    uint8_t d[SingleGames];
    // Digit g of the text becomes d[g]; the text must already have passed IsSingleDigits.
    for (int g = 0; g < SingleGames; ++g) d[g] = static_cast<uint8_t>(digits[static_cast<size_t>(g)] - '0');
    return PackSingle(d);
}

void clsTClipImport::Reader::Char(char c) {
    // Every byte counts toward the limit, spaces and the colon included; once it is exceeded the
    // reader fails and Feed stops.
    if (++lineBytes_ > MaxLineBytes) failed_ = true;
    if (c == ' ') return;
    // The first colon restarts the line: "A1:01201201201" drops "A1" and keeps the eleven digits
    // after it.
    if (c == ':' && !colon_) {
        colon_ = true;
        valid_ = true;
        count_ = 0;
        return;
    }
    // A twelfth digit or any other character spoils the whole line, not just the excess.
    if (c >= '0' && c <= '2' && count_ < SingleGames) digits_[count_++] = c;
    else valid_ = false;
}

void clsTClipImport::Reader::EndLine() {
    if (valid_ && count_ == SingleGames) Singles.push_back(DigitsToSingle(std::string_view(digits_, 11)));
    colon_ = false;
    valid_ = true;
    count_ = 0;
    lineBytes_ = 0;
}

void clsTClipImport::Reader::Feed(std::string_view piece) {
    for (char c : piece) {
        if (failed_) return;
        // A CR is held until the next character decides whether it was half of CR LF.
        if (pendingCr_) {
            pendingCr_ = false;
            if (c == '\n') {
                EndLine();
                continue;
            }
            // A lone CR ends its line, or is a character of it.
            if (anyEnd_) EndLine();
            else Char('\r');
            if (failed_) return;
        }
        if (c == '\r') pendingCr_ = true;
        else if (c == '\n' && anyEnd_) EndLine();
        else Char(c);
    }
}

void clsTClipImport::Reader::Finish() {
    // After a failure nothing more is kept, not even a final line.
    if (failed_) return;
    if (pendingCr_) {
        if (anyEnd_) EndLine();
        else Char('\r');
    }
    pendingCr_ = false;
    // A last line without a line end still counts; an empty one adds nothing, since no digits
    // arrived.
    if (!failed_) EndLine();
}

std::vector<int32_t> clsTClipImport::ClipImport(int index, std::string_view text, LineEnds ends) const {
    // Any other layout index yields an empty list with nothing reported.
    if (index != RowLayout) return {};
    BusyPointer busy;
    Reader r(ends);
    r.Feed(text);
    r.Finish();
    // An overlong line discards every single read before it, too.
    if (r.Failed()) {
        ClassFailure("clsTClipImport", "ClipImport", ErrTypeMismatch.Description, ErrTypeMismatch.Number);
        return {};
    }
    return std::move(r.Singles);
}

std::string clsTClipImport::DoneMessage(int64_t count) { return std::to_string(count) + "口取り込みしました"; }

}  // namespace kujimate
