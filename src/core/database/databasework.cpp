#include "core/database/databasework.h"

#include "core/host/busypointer.h"
#include "core/host/memoryshortage.h"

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

// Work the database never answered keeps its thread, and perhaps a connection, until the driver
// or the server ends it. Past this many, the database is taken as not answering: waiting for more
// work would only leave one more behind.
constexpr int givenUpAllowed = 3;

// Threads of database work (or of cancelling it) that have not ended yet.
std::atomic<int> runningThreads{0};
// Work given up on that has not ended yet.
std::atomic<int> givenUpRunning{0};
// A wait runs on the application's thread (touched there only).
bool applicationThreadWaits = false;

// Runs job on a thread of its own, counted until the job and everything it holds is destroyed,
// so that no exit runs the libraries' exit handlers under it. False when the thread cannot be
// started for want of memory (its stack is memory too).
template <typename Job>
bool startThread(Job job)
{
    ++runningThreads;
    return ranWithinMemory([&] {
        try {
            std::thread([job = std::move(job)]() mutable {
                {
                    Job owned = std::move(job);
                    owned();
                }
                --runningThreads;
            }).detach();
        } catch (...) {
            --runningThreads;
            throw;
        }
    });
}

// Waits shorter than this show no busy pointer, so quick lookups do not flicker.
constexpr int busyPointerDelayMilliseconds = 250;

// What the worker and the waiter share; it lives as long as either of them needs it.
struct SharedWork {
    odbc::Watch watch;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool givenUp = false;  // the waiter returned without the outcome
    DatabaseOutcome outcome;

    bool finished()
    {
        const std::lock_guard lock(mutex);
        return done;
    }
    bool over() { return finished() || watch.overdue(); }
};

using Job = std::function<odbc::ResultSet(odbc::Watch&)>;

DatabaseOutcome outcomeOf(const Job& job, odbc::Watch& watch)
{
    DatabaseOutcome outcome;
    try {
        outcome.result = job(watch);
    } catch (const odbc::Error& error) {
        outcome.end = DatabaseOutcome::End::Failed;
        outcome.detail = error.message();
    } catch (const std::exception& error) {
        outcome.end = DatabaseOutcome::End::Failed;
        outcome.detail = QString::fromLocal8Bit(error.what());
    }
    outcome.step = watch.step();
    return outcome;
}

void work(const std::shared_ptr<SharedWork>& shared, const Job& job)
{
    DatabaseOutcome outcome = outcomeOf(job, shared->watch);
    bool givenUp = false;
    {
        const std::lock_guard lock(shared->mutex);
        shared->outcome = std::move(outcome);
        shared->done = true;
        givenUp = shared->givenUp;
    }
    shared->ended.notify_all();
    if (givenUp)
        --givenUpRunning;
}

// A wait on the application's thread, while it lives: it marks the thread as waiting and holds
// back the user's input to every window, so that nothing the user does runs a handler in the
// middle of the one that waits: it is dropped, as a disabled window drops it. Repaints, resizes
// and the program's own timers go on.
class ApplicationThreadWait : public QObject {
public:
    ApplicationThreadWait()
    {
        applicationThreadWaits = true;
        qApp->installEventFilter(this);
    }
    ~ApplicationThreadWait() override
    {
        qApp->removeEventFilter(this);
        applicationThreadWaits = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Gesture:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return true;
        case QEvent::ShortcutOverride:
            // Taken by the focus widget as far as the shortcuts know, so none of them fires.
            event->accept();
            return true;
        case QEvent::Close:
            return event->spontaneous();
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

void waitWithEvents(SharedWork& shared)
{
    const ApplicationThreadWait waiting;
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
    if (!shared.over())
        loop.exec();
}

void waitWithoutEvents(SharedWork& shared)
{
    std::unique_lock lock(shared.mutex);
    while (!shared.done) {
        lock.unlock();
        if (shared.watch.overdue())
            return;
        lock.lock();
        shared.ended.wait_for(lock, std::chrono::milliseconds(pollMilliseconds));
    }
}

// The application's own thread, whose events must keep turning while it waits.
bool onApplicationThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

QString DatabaseOutcome::report() const
{
    if (succeeded())
        return {};
    QString sentence = QStringLiteral("The lookup failed.");
    if (end == End::Refused)
        sentence = QStringLiteral("The lookup was not started.");
    else if (step == odbc::Watch::Step::Connecting)
        sentence = QStringLiteral("The Vantir database could not be reached.");
    return sentence + QLatin1Char('\n') + detail;
}

namespace {
DatabaseOutcome refused(const QString& why)
{
    DatabaseOutcome outcome;
    outcome.end = DatabaseOutcome::End::Refused;
    outcome.detail = why;
    return outcome;
}

// Why no work may start now; empty when it may.
QString whyNoWorkStarts()
{
    // A timer or queued call that runs inside the wait: nesting a second wait in the first would
    // hold the first handler up behind the second.
    if (onApplicationThread() && applicationThreadWaits)
        return QStringLiteral("Another lookup is still waiting for the database.");
    if (givenUpRunning.load() >= givenUpAllowed)
        return QStringLiteral(
                   "The database has not answered %1 earlier lookups, which still hold their "
                   "connections; a new one starts once one of them has ended.")
            .arg(givenUpAllowed);
    return {};
}
}  // namespace

DatabaseOutcome runDatabaseWork(std::function<odbc::ResultSet(odbc::Watch& watch)> job)
{
    if (const QString why = whyNoWorkStarts(); !why.isEmpty())
        return refused(why);
    auto shared = std::make_shared<SharedWork>();
    if (!startThread([shared, job = std::move(job)] { work(shared, job); }))
        return refused(QStringLiteral("There is not enough memory to start it."));

    if (onApplicationThread())
        waitWithEvents(*shared);
    else
        waitWithoutEvents(*shared);

    {
        const std::lock_guard lock(shared->mutex);
        if (shared->done)
            return std::move(shared->outcome);
        shared->givenUp = true;
        ++givenUpRunning;
    }
    // The work stops at its next step; a statement that runs is cancelled, which may take as long
    // as the driver needs to reach the server.
    shared->watch.giveUp();

    DatabaseOutcome timedOut;
    timedOut.end = DatabaseOutcome::End::TimedOut;
    timedOut.step = shared->watch.step();
    timedOut.detail = QStringLiteral("The database did not answer within %1 seconds.").arg(shared->watch.stepSeconds());
    // Without memory for the thread the statement is left to end by itself.
    static_cast<void>(startThread([shared] { shared->watch.cancelStatement(); }));
    return timedOut;
}

int givenUpDatabaseWorkAllowed()
{
    return givenUpAllowed;
}

int databaseWorkRunning()
{
    return runningThreads.load();
}

void exitNowIfDatabaseWorkRuns(int status)
{
    if (runningThreads.load() == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}
