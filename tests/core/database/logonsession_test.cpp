/*
 * Checks that LogonSession keeps the data source it was built with and the credentials given to
 * logOn. It hands them out either as typed or trimmed, as LogonBlanks selects, and copies them
 * onto a DataControl through connect(). After logOff it reports not logged on, and connect() then
 * writes empty credentials.
 */
#include "core/database/logonsession.h"

#include "core/database/datacontrol.h"

#include <gtest/gtest.h>

TEST(LogonSession, HandsOutTheCredentialsAsTypedOrTrimmed)
{
    LogonSession session(QStringLiteral("vantir"));
    EXPECT_FALSE(session.isLoggedOn());
    // Leading and trailing blanks plus a ';' and braces, so Trimmed is shown to drop only the
    // outer blanks and keep the inner characters.
    session.logOn(QStringLiteral("  scott "), QStringLiteral(" ti;ger{} "));
    EXPECT_TRUE(session.isLoggedOn());

    struct Case {
        LogonBlanks blanks;
        QString user;
        QString password;
    };
    const Case cases[] = {
        {LogonBlanks::AsTyped, QStringLiteral("  scott "), QStringLiteral(" ti;ger{} ")},
        {LogonBlanks::Trimmed, QStringLiteral("scott"), QStringLiteral("ti;ger{}")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(session.user(c.blanks), c.user);
        EXPECT_EQ(session.password(c.blanks), c.password);
        DataControl control;
        session.connect(control, c.blanks);
        EXPECT_EQ(control.dataSource(), QStringLiteral("vantir"));
        EXPECT_EQ(control.userName(), c.user);
        EXPECT_EQ(control.password(), c.password);
    }
}

TEST(LogonSession, LoggingOffForgetsTheCredentials)
{
    LogonSession session(QStringLiteral("vantir_test"));
    session.logOn(QStringLiteral("scott"), QStringLiteral("tiger"));
    session.logOff();
    EXPECT_FALSE(session.isLoggedOn());
    DataControl control;
    // A stale user name shows that connect() overwrites the control's credentials with empty ones
    // rather than leaving them.
    control.setUserName(QStringLiteral("left over"));
    session.connect(control);
    EXPECT_EQ(control.dataSource(), QStringLiteral("vantir_test"));
    EXPECT_EQ(control.userName(), QString());
    EXPECT_EQ(control.password(), QString());
}
