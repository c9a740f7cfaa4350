#pragma once

// The bytes of a file of tests/fixtures/conversion/kov: data files, configurations and the records
// their conversions write.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray kovFixture(const char* name)
{
    QFile file(QStringLiteral(MARROWFEN_FIXTURES "/conversion/kov/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}
