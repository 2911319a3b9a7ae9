#pragma once
// Waiting for blocking work without freezing the windows: the work runs on a thread of its
// own while this thread's event loop goes on (windows paint, timers fire, the accessibility
// bus is answered). The user's input is held until the work is done, so nothing else starts
// meanwhile, as behind a blocking call.
#include <functional>

namespace kujimate {

// poll runs on this thread every few hundredths of a second while the work runs, and once
// after it. Off the window thread the work simply runs here.
void RunWhileEventsRun(const std::function<void()>& work, const std::function<void()>& poll);

}  // namespace kujimate
