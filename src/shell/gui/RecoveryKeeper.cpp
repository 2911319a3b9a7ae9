#include "shell/gui/RecoveryKeeper.h"

#include <QTimer>
#include <chrono>
#include <filesystem>

#include "support/Report.h"
#include "support/clsFileSystemObject.h"

namespace kujimate {

RecoveryKeeper::RecoveryKeeper(MainContext& context, QObject* parent)
    : QObject(parent), ctx_(context), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::Write);
    // At most one write per interval, the first one an interval after the first change.
    ctx_.document.Edited.Connect([this] {
        if (!timer_->isActive()) timer_->start(RecoveryDelayMs);
    });
    // Back at the saved list (saved, opened, new, or undone to it): nothing to recover.
    ctx_.document.StateChanged.Connect([this] {
        if (!ctx_.document.IsChanged()) Remove();
    });
}

RecoveryKeeper::~RecoveryKeeper() { FinishWrite(); }

QString RecoveryKeeper::Path() const {
    return QString::fromStdString(clsFileSystemObject().GetFullPath(RecoveryFileName));
}

void RecoveryKeeper::Write() {
    const clsTDocument& doc = ctx_.document;
    if (!doc.IsChanged()) return;
    // Never in the middle of a long operation, nor over a write still in flight: try again soon.
    if (ctx_.busy || (write_.valid() && write_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        timer_->start(RecoveryDelayMs / 4);
        return;
    }
    FinishWrite();
    // Owned from now on: whatever the worker leaves behind is this session's to remove.
    owned_ = true;
    write_ = std::async(std::launch::async, [this, path = Path().toStdString(),
                                             copy = RecoveryCopy{ctx_.draw.Kaisaikai(), doc.CurrentFile(), doc.Singles()}] {
        const bool ok = WriteRecoveryCopy(path, copy);
        // A failed write is tried again later; dropped if the window is gone by then.
        if (!ok)
            QMetaObject::invokeMethod(
                this, [this] { if (ctx_.document.IsChanged()) timer_->start(RecoveryDelayMs); }, Qt::QueuedConnection);
        return ok;
    });
}

void RecoveryKeeper::FinishWrite() {
    if (write_.valid()) write_.get();
}

void RecoveryKeeper::Remove() {
    timer_->stop();
    // A write in flight would put the file back after it is removed.
    FinishWrite();
    // Another session's copy waits for the question at start.
    if (!owned_) return;
    owned_ = false;
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(Path().toStdString()), ec);
}

bool RecoveryKeeper::Offer() {
    const std::string path = Path().toStdString();
    std::error_code ec;
    // Only a file can be a copy: whatever else stands in its place is not ours to take away.
    if (!clsFileSystemObject().FileExists(path)) return false;
    std::optional<RecoveryCopy> copy = ReadRecoveryCopy(path);
    if (!copy) {
        // Torn, foreign or unreadable: nothing in it can be trusted.
        std::filesystem::remove(path, ec);
        return false;
    }
    if (!AppQuestion("前回保存されなかったシングルリストがあります。復元しますか？")) {
        std::filesystem::remove(path, ec);
        return false;
    }
    ctx_.document.Clear();
    owned_ = true;
    ctx_.document.Restore(std::move(copy->Singles), copy->File);
    if (copy->Kaisaikai > 0) ctx_.draw.SetKaisaikai(copy->Kaisaikai);
    ctx_.tabs.SelectTab(SingleTabIndex);
    return true;
}

}  // namespace kujimate
