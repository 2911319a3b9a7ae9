/*
 * Runs blocking work through the installed runner, or inline when none is set; poll then runs once
 * afterwards, as a runner also calls it.
 */
#include "support/BlockingWork.h"

namespace kujimate {
namespace {
BlockingRunner g_runner;
}  // namespace

void RunBlocking(const std::function<void()>& work, const std::function<void()>& poll) {
    if (g_runner) {
        g_runner(work, poll);
        return;
    }
    work();
    if (poll) poll();
}

void SetBlockingRunner(BlockingRunner runner) { g_runner = std::move(runner); }
const BlockingRunner& GetBlockingRunner() { return g_runner; }

}  // namespace kujimate
