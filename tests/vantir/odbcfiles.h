#pragma once

// Ini files like the test run's with lines added, for a test that runs in its own process (the
// driver manager reads its files once a process, see support/ownprocess.h).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

struct OdbcLines {
    OdbcLines(QByteArray entry = {}, QByteArray odbcSection = {}, bool sourcesNameTheLibrary = false)
        : entry(std::move(entry)), odbcSection(std::move(odbcSection)), sourcesNameTheLibrary(sourcesNameTheLibrary)
    {
    }

    QByteArray entry;  // added to each driver entry of odbcinst.ini, "\n" between lines
    QByteArray odbcSection;  // an [ODBC] section of these lines at the top of odbcinst.ini, if any
    bool sourcesNameTheLibrary;  // data sources name the driver's library, not its entry
};

// The ODBC variables name the changed copies while this lives.
class OdbcFilesWith {
public:
    explicit OdbcFilesWith(const OdbcLines& lines) : savedSystem_(qgetenv("ODBCSYSINI")), savedUser_(qgetenv("ODBCINI"))
    {
        QByteArray entries = lines.odbcSection.isEmpty() ? QByteArray() : "[ODBC]\n" + lines.odbcSection + "\n\n";
        QByteArray library;
        for (const QByteArray& line :
             read(QDir(QString::fromLocal8Bit(savedSystem_)).filePath(QStringLiteral("odbcinst.ini")))) {
            entries += line + '\n';
            if (line.startsWith('[') && !lines.entry.isEmpty())
                entries += lines.entry + '\n';
            if (line.startsWith("Driver="))
                library = line.mid(qsizetype(sizeof "Driver=") - 1);
        }
        QByteArray sources;
        for (const QByteArray& line : read(QString::fromLocal8Bit(savedUser_)))
            sources += (lines.sourcesNameTheLibrary && line.startsWith("Driver=") ? "Driver=" + library : line) + '\n';
        write(QStringLiteral("odbcinst.ini"), entries);
        write(QStringLiteral("odbc.ini"), sources);
        qputenv("ODBCSYSINI", dir_.path().toLocal8Bit());
        qputenv("ODBCINI", dir_.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
    }
    ~OdbcFilesWith()
    {
        qputenv("ODBCSYSINI", savedSystem_);
        qputenv("ODBCINI", savedUser_);
    }
    OdbcFilesWith(const OdbcFilesWith&) = delete;
    OdbcFilesWith& operator=(const OdbcFilesWith&) = delete;

private:
    static QList<QByteArray> read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }
    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    QByteArray savedSystem_;
    QByteArray savedUser_;
    QTemporaryDir dir_;
};
