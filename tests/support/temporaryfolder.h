#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <ftw.h>
#include <stdio.h>

// A temporary folder removed whole when it goes, every entry by its host bytes: Qt's removal
// goes through names decoded as text, so a name of bytes that are not UTF-8 stays behind, and
// with it the folder.
class TemporaryFolder {
public:
    TemporaryFolder() { dir_.setAutoRemove(false); }
    ~TemporaryFolder()
    {
        if (dir_.isValid())
            ::nftw(QFile::encodeName(dir_.path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    // Goes on past an entry it cannot remove, to remove what it can.
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*)
    {
        ::remove(path);
        return 0;
    }

    QTemporaryDir dir_;
};
