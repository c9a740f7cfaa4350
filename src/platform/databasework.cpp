/*
 * Runs a database job on a detached std::thread and makes the caller wait until the job ends or
 * its watch reports the current step overdue. Worker and waiter share one SharedWork through a
 * shared_ptr. The worker stores the outcome and sets done under the mutex, then notifies. The
 * waiter polls every 10 ms: in a nested event loop on the application thread, or on the condition
 * variable elsewhere. On a timeout the caller gets a TimedOut outcome at once while another thread
 * cancels the statement. runningThreads counts both kinds of thread for exitNowIfDatabaseWorkRuns.
 */
#include "platform/databasework.h"

#include "platform/busypointer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int pollMilliseconds = 10;

// Threads of database work (or of cancelling it) that have not ended yet.
std::atomic<int> runningThreads{0};

template <typename Job>
void startThread(Job job)
{
    // Counted before the thread exists, so a count read right after startThread returns never
    // misses it.
    ++runningThreads;
    std::thread([job = std::move(job)]() mutable {
        job();
        // The count drops only once the job has returned, including a cancel that itself waits on
        // the driver.
        --runningThreads;
    }).detach();
}
// Waits shorter than this show no busy pointer, so quick lookups do not flicker.
constexpr int busyPointerDelayMilliseconds = 250;

// What the worker and the waiter share; it lives as long as either of them needs it.
struct SharedWork {
    odbc::Watch watch;
    std::mutex mutex;
    std::condition_variable ended;
    // done and outcome are written together under mutex; outcome is meaningful only once done is
    // true.
    bool done = false;
    DatabaseOutcome outcome;

    bool finished()
    {
        const std::lock_guard lock(mutex);
        return done;
    }
    // The condition both waits poll: the job ended, or its current step ran past what the watch
    // allows.
    bool over() { return finished() || watch.overdue(); }
};

void work(const std::shared_ptr<SharedWork>& shared,
          const std::function<odbc::ResultSet(odbc::Watch&)>& job)
{
    DatabaseOutcome outcome;
    try {
        // odbc::Error is caught first to keep the driver's own message; any other std::exception
        // becomes a Failed outcome too, so the detached thread never ends on an exception.
        outcome.result = job(shared->watch);
    } catch (const odbc::Error& error) {
        outcome.end = DatabaseOutcome::End::Failed;
        outcome.detail = error.message();
    } catch (const std::exception& error) {
        outcome.end = DatabaseOutcome::End::Failed;
        outcome.detail = QString::fromLocal8Bit(error.what());
    }
    // Read after the job, so it names the step reached when the job ended or failed.
    outcome.step = shared->watch.step();
    {
        const std::lock_guard lock(shared->mutex);
        shared->outcome = std::move(outcome);
        // Set in the same lock as the outcome, so a waiter that sees done always finds the outcome
        // complete.
        shared->done = true;
    }
    // Notified after the lock is released, so the woken waiter does not block on the mutex
    // straight away.
    shared->ended.notify_all();
}

// Swallows the user's input to every window while it lives, so no click or key runs a handler
// in the middle of the one that waits.
class InputSwallower : public QObject {
public:
    // Installed on the application object, so it sees events for every object before they arrive.
    InputSwallower() { qApp->installEventFilter(this); }
    ~InputSwallower() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            // Returning true drops the event, so it never reaches the target.
            return true;
        case QEvent::Close:
            // Only close requests from the window system are dropped; a close() called from code
            // still goes through.
            return event->spontaneous();
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

void waitWithEvents(SharedWork& shared)
{
    const InputSwallower swallower;
    // Emplaced only when the delay fires, so waits under 250 ms never create a BusyPointer;
    // whatever it holds ends when this function returns.
    std::optional<BusyPointer> busy;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared.over())
            loop.quit();
    });
    QTimer busyDelay;
    busyDelay.setSingleShot(true);
    QObject::connect(&busyDelay, &QTimer::timeout, &loop, [&] { busy.emplace(); });
    poll.start(pollMilliseconds);
    busyDelay.start(busyPointerDelayMilliseconds);
    // A job already over skips the loop; otherwise the first poll that sees it over quits the
    // loop.
    if (!shared.over())
        loop.exec();
}

void waitWithoutEvents(SharedWork& shared)
{
    std::unique_lock lock(shared.mutex);
    while (!shared.done) {
        // The mutex is released while overdue is checked, so the worker is not held up storing its
        // outcome.
        lock.unlock();
        if (shared.watch.overdue())
            return;
        lock.lock();
        // A notify wakes the wait at once, and the 10 ms bound keeps an overdue step from going
        // unnoticed for long.
        shared.ended.wait_for(lock, std::chrono::milliseconds(pollMilliseconds));
    }
}

// The application's own thread, whose events must keep turning while it waits.
bool onApplicationThread()
{
    // Without a QCoreApplication there is no event loop to keep turning, so the caller waits
    // without events.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

QString DatabaseOutcome::report() const
{
    if (succeeded())
        return {};
    // A failure during Connecting gets the unreachable sentence; every other step gets the lookup
    // sentence. Both are followed by detail on its own line.
    const QString sentence = step == odbc::Watch::Step::Connecting
                                 ? QStringLiteral("The Vantir database could not be reached.")
                                 : QStringLiteral("The lookup failed.");
    return sentence + QLatin1Char('\n') + detail;
}

DatabaseOutcome runDatabaseWork(std::function<odbc::ResultSet(odbc::Watch& watch)> job)
{
    auto shared = std::make_shared<SharedWork>();
    // The thread holds its own reference, so the shared state outlives this function when the wait
    // is given up.
    startThread([shared, job = std::move(job)] { work(shared, job); });

    if (onApplicationThread())
        waitWithEvents(*shared);
    else
        waitWithoutEvents(*shared);

    const std::lock_guard lock(shared->mutex);
    // A job that finished between the last poll and this lock still counts as ended, not timed
    // out.
    if (shared->done)
        return std::move(shared->outcome);

    DatabaseOutcome timedOut;
    timedOut.end = DatabaseOutcome::End::TimedOut;
    timedOut.step = shared->watch.step();
    // With a step limit of 30, the detail reads that the database did not answer within 30
    // seconds.
    timedOut.detail = QStringLiteral("The database did not answer within %1 seconds.").arg(shared->watch.stepSeconds());
    // The cancel runs on a thread of its own, so the caller returns without waiting on the driver;
    // the capture keeps the watch alive.
    startThread([shared] { shared->watch.cancelStatement(); });
    return timedOut;
}

void exitNowIfDatabaseWorkRuns(int status)
{
    if (runningThreads.load() == 0)
        return;
    std::fflush(nullptr);
    // fflush(nullptr) first flushes every C stream, since _Exit runs no atexit handlers or static
    // destructors and flushes nothing.
    std::_Exit(status);
}
