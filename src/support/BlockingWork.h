#pragma once
// How the core waits for work that may block for long (a download). Without a window the work
// simply runs on the calling thread. The window installs a runner that does the work on a
// thread of its own while the window's event loop goes on (it paints, its timers fire, the
// accessibility bus is answered; the user's input waits until the work is done), so the caller
// still waits for the work as for any call.
#include <functional>

namespace kujimate {

// work: the blocking part, which touches nothing but its own state (it may run on another
// thread). poll: runs on the calling thread now and then while the work runs, and once after
// it; empty for none.
using BlockingRunner = std::function<void(const std::function<void()>& work, const std::function<void()>& poll)>;

void RunBlocking(const std::function<void()>& work, const std::function<void()>& poll = {});

// An empty runner restores the one that runs the work where it is called. Installed by the
// services object (shell/Services.h) only.
void SetBlockingRunner(BlockingRunner runner);
const BlockingRunner& GetBlockingRunner();

}  // namespace kujimate
