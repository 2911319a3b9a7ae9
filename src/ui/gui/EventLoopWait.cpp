/*
 * Runs work on a new thread while the window thread spins a QEventLoop that ignores user input,
 * with a 40 ms timer calling poll. The worker posts a quit when done, and its exception is
 * rethrown here.
 */
#include "ui/gui/EventLoopWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <exception>
#include <thread>

namespace kujimate {

namespace {
constexpr int PollMs = 40;
}  // namespace

void RunWhileEventsRun(const std::function<void()>& work, const std::function<void()>& poll) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        if (poll) poll();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(PollMs);
    if (poll) QObject::connect(&timer, &QTimer::timeout, &loop, [&poll] { poll(); });
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted: it ends the loop once the loop runs, however soon the work was done.
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    timer.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Joined before the final poll and rethrow, so the references the worker captured stay valid
    // until it ends.
    worker.join();
    if (poll) poll();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kujimate
