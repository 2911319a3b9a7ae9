#pragma once
// The current draw, held here and nowhere else: the draw number, the group and the draw's
// three records. Bound to the draw number entry and the group list, it reloads the stored
// records on every change, tells whoever follows it, and carries the three official
// downloads. Readers ask it for the records; they keep no copies.
#include <functional>
#include <memory>
#include <string>

#include "drawdata/clsResult.h"
#include "drawdata/clsSchedule.h"
#include "drawdata/clsVote.h"
#include "support/Event.h"

namespace kujimate {

class clsTMain {
public:
    clsTMain();
    ~clsTMain();

    // Raised after every reload, when schedule, vote, result and NoGame hold the new draw.
    Event<int32_t, const std::string&> KaisaikaiChange;
    // Puts text into the bound entry (whose change then calls EntryChanged). Without a
    // window the text goes straight to EntryChanged.
    std::function<void(const std::string& text)> WriteEntry;

    void Initialize(OwnerWindow owner);

    // The entry's text changed (already normalised); the group list was clicked.
    void EntryChanged(const std::string& text);
    void KumiClick();

    // True when the draw now holds a complete record of the kind (downloaded or read).
    bool GetSchedule(bool blnDQuestion);
    bool GetVote(bool blnDQuestion);
    bool GetResult(bool blnDQuestion);
    void SetKaisaikai(int32_t n);
    bool CheckScheduleFile() const;
    bool CheckVoteFile() const;
    bool CheckResultFile() const;
    void ScheduleInitialize();

    ScheduleRecord CurrentSchedule() const { return schedule_; }
    VoteRecord CurrentVote() const { return vote_; }
    ResultRecord CurrentResult() const { return result_; }
    // The records where they lie: each reload replaces their contents.
    const ScheduleRecord& Schedule() const { return schedule_; }
    const VoteRecord& Vote() const { return vote_; }
    const ResultRecord& Result() const { return result_; }
    // The entry's value: -1 while it is empty; until the first reload, the "0" it starts with.
    int32_t Kaisaikai() const { return drawNo_; }
    const std::string& Kumi() const { return kumi_; }
    bool NoGame() const { return noGame_; }

    // The schedule source, for tests that put a fake page parser in.
    clsSchedule& ScheduleSource() { return *schedule_src_; }

    // Normalised entry text: digits only, value limited to 0..9999, leading zeros dropped;
    // empty stays empty.
    static std::string NormalizeEntry(const std::string& text);
    static int32_t EntryValue(const std::string& text);

private:
    void LoadKaisai(bool reloadVote, bool clearVote);

    bool initialized_ = false;
    OwnerWindow owner_ = nullptr;
    std::unique_ptr<clsSchedule> schedule_src_;
    clsVote vote_src_;
    clsResult result_src_;
    std::string entryText_ = "0";
    int32_t drawNo_ = -1;
    std::string kumi_;
    ScheduleRecord schedule_;
    VoteRecord vote_;
    ResultRecord result_;
    bool noGame_ = false;
};

}  // namespace kujimate
