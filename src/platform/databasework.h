#pragma once

#include "platform/odbc.h"

#include <QString>

#include <functional>

// How a piece of database work ended.
struct DatabaseOutcome {
    enum class End { Succeeded, Failed, TimedOut };

    End end = End::Succeeded;
    odbc::Watch::Step step = odbc::Watch::Step::Connecting;  // where it failed or timed out
    odbc::ResultSet result;
    QString detail;  // the driver's text or the time-out; never the password

    bool succeeded() const { return end == End::Succeeded; }
    // A plain sentence on what failed, then the detail on a line of its own.
    QString report() const;
};

// Runs work on a thread of its own and returns when it has ended or its current step has taken
// longer than the watch allows. On the application's own thread its events keep turning meanwhile
// (the windows repaint), the busy pointer shows once the wait is noticeable and the user's input
// is swallowed. Work given up on
// is left to end by itself: its running statement is cancelled, and it touches nothing but its
// own copies. Work throws odbc::Error on failure.
DatabaseOutcome runDatabaseWork(std::function<odbc::ResultSet(odbc::Watch& watch)> work);

// Ends the process at once with status while work given up on still runs on its thread: the
// exit handlers of the driver's libraries would tear down what that work is still using.
// Returns when no such work runs. For the end of main().
void exitNowIfDatabaseWorkRuns(int status);
