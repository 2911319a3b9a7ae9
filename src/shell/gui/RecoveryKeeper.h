#pragma once
// The recovery copy of an unsaved list: written two seconds after a change (on a worker
// thread from a snapshot, so the window never waits for the disk), taken away at every
// clean point (saved, opened, new, undone to the saved list, a clean exit), and offered back
// at the next start when the program died.
#include <QObject>
#include <QString>
#include <future>

#include "shell/gui/MainContext.h"

class QTimer;

namespace kujimate {

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Relative to the program folder: the unsaved list of a session that ended without a word.
    static constexpr const char* RecoveryFileName = "UserData\\KUJIMATE\\Recovery.dat";
    static constexpr int RecoveryDelayMs = 2000;

    explicit RecoveryKeeper(MainContext& context, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // At start: a copy left behind is offered back; a damaged or unreadable one goes without a
    // word. True when the user took the copy back.
    bool Offer();
    // Starts writing the copy of a changed list (the timer's work).
    void Write();
    // Waits for a write in flight.
    void FinishWrite();
    // Takes this session's copy away.
    void Remove();
    QString Path() const;

private:
    MainContext& ctx_;
    QTimer* timer_;
    // The copy on disk is this session's (written or restored here).
    bool owned_ = false;
    std::future<bool> write_;
};

}  // namespace kujimate
