#pragma once

#include "core/database/odbc.h"

#include <QString>

#include <functional>

// How a piece of database work ended.
struct DatabaseOutcome {
    enum class End { Succeeded, Failed, TimedOut, Refused };

    End end = End::Succeeded;
    odbc::Watch::Step step = odbc::Watch::Step::Connecting;  // where it failed or timed out
    odbc::ResultSet result;
    QString detail;  // the driver's text or the time-out; never the password

    bool succeeded() const { return end == End::Succeeded; }
    // A plain sentence on what failed, then the detail on a line of its own.
    QString report() const;
};

// Runs work on a thread of its own and returns when it has ended or its current step has taken
// longer than the watch allows, so the caller goes on with the outcome on its next line.
// On the application's own thread its events keep turning meanwhile (the windows repaint), the
// busy pointer shows once the wait is noticeable, and every input of the user (keys, input method
// text, mouse, wheel, touch, shortcuts, drag and drop, closing a window) is dropped.
// One wait at a time: work asked for by a timer or queued call inside that wait is refused at
// once, never nested. Work given up on stops at its next step (its running statement is
// cancelled) and touches nothing but its own copies; while givenUpDatabaseWorkAllowed() such
// pieces still run, new work is refused. Work throws odbc::Error on failure.
DatabaseOutcome runDatabaseWork(std::function<odbc::ResultSet(odbc::Watch& watch)> work);

// How many pieces of work given up on may still run, each perhaps holding a connection, before
// new work is refused.
int givenUpDatabaseWorkAllowed();

// Threads of database work, or of cancelling it, that have not ended yet.
int databaseWorkRunning();

// Ends the process at once with status while work given up on still runs on its thread: the
// exit handlers of the driver's libraries would tear down what that work is still using.
// Returns when no such work runs. For the end of main().
void exitNowIfDatabaseWorkRuns(int status);
