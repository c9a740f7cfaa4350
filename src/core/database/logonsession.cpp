/*
 * Keeps one run's logon and hands it to data controls. logOn and logOff set or clear the user,
 * password and flag together, and every read can trim the blanks at both ends without changing
 * what is kept.
 */
#include "core/database/logonsession.h"

#include "core/database/datacontrol.h"
#include "core/files/textfile.h"

namespace {
QString withBlanks(const QString& value, LogonBlanks blanks)
{
    return blanks == LogonBlanks::Trimmed ? trimBlanks(value) : value;
}
}  // namespace

void LogonSession::logOn(const QString& user, const QString& password)
{
    user_ = user;
    password_ = password;
    loggedOn_ = true;
}

void LogonSession::logOff()
{
    user_.clear();
    password_.clear();
    loggedOn_ = false;
}

QString LogonSession::user(LogonBlanks blanks) const { return withBlanks(user_, blanks); }
QString LogonSession::password(LogonBlanks blanks) const { return withBlanks(password_, blanks); }

// The data source is set even after logOff, with empty credentials.
void LogonSession::connect(DataControl& control, LogonBlanks blanks) const
{
    control.setDataSource(dataSource_);
    control.setUserName(user(blanks));
    control.setPassword(password(blanks));
}
