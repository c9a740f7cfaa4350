/*
 * Gives tests whole-file reads and writes of exact bytes, and paths to files under the fixtures'
 * formats folder.
 */
#pragma once

// Raw file access for tests that pin exact bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", not as empty bytes, so a comparison with
    // it fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString fixturePath(const char* name)
{
    return QStringLiteral(MARROWFEN_FIXTURES "/formats/") + QLatin1String(name);
}
