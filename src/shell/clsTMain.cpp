/*
 * Holds the current draw and reloads its schedule, vote and result from stored files whenever the
 * entry or the group changes, then raises KaisaikaiChange. The Get methods add a download to the
 * stored read and reload after success; on failure each shows its source's dialog. Initialize must
 * run first, because until then EntryChanged and KumiClick do nothing.
 */
#include "shell/clsTMain.h"

#include "support/NumberText.h"
#include "support/Report.h"

namespace kujimate {

clsTMain::clsTMain() : schedule_src_(std::make_unique<clsSchedule>()) {}
clsTMain::~clsTMain() = default;

std::string clsTMain::NormalizeEntry(const std::string& text) { return NormalizeDigitEntry(text, 0, 9999); }

// Empty text gives -1; any other text is normalised before stoi.
int32_t clsTMain::EntryValue(const std::string& text) {
    return text.empty() ? -1 : std::stoi(NormalizeEntry(text));
}

// initialized_ is set last, so entry changes during the sources' setup are ignored; no reload runs
// here.
void clsTMain::Initialize(OwnerWindow owner) {
    owner_ = owner;
    entryText_ = "0";
    drawNo_ = EntryValue(entryText_);
    schedule_src_->Initialize(owner);
    vote_src_.Initialize(owner);
    result_src_.Initialize(owner);
    initialized_ = true;
}

void clsTMain::EntryChanged(const std::string& text) {
    if (!initialized_) return;
    entryText_ = NormalizeEntry(text);
    LoadKaisai(true, true);
}

void clsTMain::KumiClick() {
    if (!initialized_) return;
    LoadKaisai(true, true);
}

// Schedule and result fall back to empty records when nothing is stored, while a failed vote read
// keeps the old vote unless clearVote is set. KaisaikaiChange comes last, so listeners find every
// record updated.
void clsTMain::LoadKaisai(bool reloadVote, bool clearVote) {
    drawNo_ = EntryValue(entryText_);
    schedule_ = schedule_src_->GetSchedule(drawNo_, kumi_, DTypeLoadFile, false) ? schedule_src_->Schedule()
                                                                                : ScheduleRecord{};
    noGame_ = schedule_src_->NoGame();
    if (reloadVote) {
        if (vote_src_.GetVote(drawNo_, kumi_, DTypeLoadFile, false)) vote_ = vote_src_.Vote();
        else if (clearVote) vote_ = VoteRecord{};
    }
    result_ = result_src_.GetResult(drawNo_, kumi_, DTypeLoadFile, false) ? result_src_.Result() : ResultRecord{};
    KaisaikaiChange(drawNo_, kumi_);
}

bool clsTMain::GetSchedule(bool blnDQuestion) {
    if (noGame_) return false;
    if (schedule_src_->GetSchedule(drawNo_, kumi_, DTypeLoadFile | DTypeDownload, blnDQuestion)) {
        schedule_ = schedule_src_->Schedule();
        // Reloading from files keeps the vote but refreshes noGame_ and the result as well.
        LoadKaisai(false, false);
        return true;
    }
    schedule_src_->FalseDialog(drawNo_);
    return false;
}

bool clsTMain::GetVote(bool blnDQuestion) {
    if (noGame_) return false;
    // A vote is fetched only once the draw's schedule file exists.
    if (!schedule_src_->CheckScheduleFile(drawNo_, kumi_)) {
        AppMessage("開催情報を先にダウンロードして下さい。", MsgIcon::Information);
        return false;
    }
    if (vote_src_.GetVote(drawNo_, kumi_, DTypeLoadFile | DTypeDownload, blnDQuestion)) {
        vote_ = vote_src_.Vote();
        LoadKaisai(true, false);
        return true;
    }
    vote_src_.FalseDialog(drawNo_);
    return false;
}

bool clsTMain::GetResult(bool blnDQuestion) {
    if (noGame_) return false;
    if (result_src_.GetResult(drawNo_, kumi_, DTypeLoadFile | DTypeDownload, blnDQuestion)) {
        result_ = result_src_.Result();
        LoadKaisai(false, false);
        return true;
    }
    result_src_.FalseDialog(drawNo_);
    return false;
}

void clsTMain::SetKaisaikai(int32_t n) {
    // A negative number becomes 0; without WriteEntry, unchanged text causes no reload.
    std::string text = NormalizeEntry(std::to_string(n < 0 ? 0 : n));
    if (WriteEntry) WriteEntry(text);
    else if (text != entryText_) EntryChanged(text);
}

bool clsTMain::CheckScheduleFile() const { return schedule_src_->CheckScheduleFile(drawNo_, kumi_); }
bool clsTMain::CheckVoteFile() const { return vote_src_.CheckVoteFile(drawNo_, kumi_); }
bool clsTMain::CheckResultFile() const { return result_src_.CheckResultFile(drawNo_, kumi_); }

// The new source is set up before it replaces the old one; schedule_ keeps its record until the
// next reload.
void clsTMain::ScheduleInitialize() {
    auto fresh = std::make_unique<clsSchedule>();
    fresh->Initialize(owner_);
    schedule_src_ = std::move(fresh);
}

}  // namespace kujimate
