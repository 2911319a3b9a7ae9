/*
 * Keeps the one shared download log, which does nothing until another log is installed. Also
 * provides a log that buffers lines from a transfer thread and a log that records everything for
 * tests.
 */
#include "site/WinInetLog.h"

namespace kujimate {
namespace {
class SilentWinInetLog : public WinInetLog {
public:
    void Show(OwnerWindow) override {}
    void AddLine(const std::string&) override {}
    void AppendToLastLine(const std::string&) override {}
    void Unload(OwnerWindow) override {}
};
SilentWinInetLog g_silent;
WinInetLog* g_log = &g_silent;
}  // namespace

WinInetLog& GetWinInetLog() { return *g_log; }
// Passing nullptr puts the silent log back, so GetWinInetLog never dereferences null.
void SetWinInetLog(WinInetLog* log) { g_log = log ? log : &g_silent; }

void PendingWinInetLog::AddLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_);
    pieces_.push_back({true, line});
}

void PendingWinInetLog::AppendToLastLine(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_);
    // With nothing pending, the text becomes a piece that the target appends to its own last line.
    // AddLine("a") followed by AppendToLastLine("b") is passed on as the single line "ab".
    if (pieces_.empty()) pieces_.push_back({false, text});
    else pieces_.back().text += text;
}

void PendingWinInetLog::PassOn(WinInetLog& to) {
    std::vector<Piece> pieces;
    {
        std::lock_guard<std::mutex> lock(m_);
        // The pieces are swapped out under the lock and forwarded after it is released, so the
        // transfer thread can keep adding while the target is being written.
        pieces.swap(pieces_);
    }
    for (const Piece& p : pieces) {
        if (p.newLine) to.AddLine(p.text);
        else to.AppendToLastLine(p.text);
    }
}

void RecordingWinInetLog::Show(OwnerWindow) {
    open = true;
    ++shows;
}
void RecordingWinInetLog::AddLine(const std::string& line) { lines.push_back(line); }
void RecordingWinInetLog::AppendToLastLine(const std::string& text) {
    if (lines.empty()) lines.emplace_back();
    lines.back() += text;
}
void RecordingWinInetLog::Unload(OwnerWindow) {
    open = false;
    ++unloads;
}

}  // namespace kujimate
