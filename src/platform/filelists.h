#pragma once

#include "platform/listbox.h"

#include <QComboBox>

class DrivePaths;

// Drive, folder and file lists in the manner of the forms toolkit. They speak
// drive-letter paths (c:\marrowfen) and read the host through DrivePaths.

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(QWidget* parent, const QString& name, const DrivePaths& paths);
    QString Drive() const { return currentText(); }
    // Runs Change when the drive changes.
    void setDrive(const QString& drive);
signals:
    void Change();
};

// A click opens the clicked folder at once, so keys move only the highlight, leaving every listed
// folder within reach; Enter opens the highlighted folder as a click on it does.
class DirListBox : public ListBox {
    Q_OBJECT
public:
    DirListBox(QWidget* parent, const QString& name, const DrivePaths& paths);

    QString Path() const { return path_; }
    // Lists the folder; runs Change when the path differs from the current one.
    void setPath(const QString& drivePath);
    // The folder path of entry i (ancestors first, then sub-folders).
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    int ListCount() const { return count(); }
    void Refresh();
    // Opens the entry the user clicked, unless it is the open folder: one click opens a folder.
    void openClickedEntry();

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void chosenMovedByKey() override {}

private:
    const DrivePaths& paths_;
    QString path_;
};

class FileListBox : public ListBox {
    Q_OBJECT
public:
    FileListBox(QWidget* parent, const QString& name, const DrivePaths& paths);

    QString Path() const { return path_; }
    void setPath(const QString& drivePath);
    // Wildcard pattern such as "*.txt*"; empty lists every file.
    void setPattern(const QString& pattern);
    QString Pattern() const { return pattern_; }
    // The chosen file's name (empty when none).
    QString FileName() const;
    QString List(int index) const;
    int ListCount() const { return count(); }
    void Refresh();

    // The host file of entry i, or of the chosen entry, by the host's own bytes (empty when
    // none). Reading and deleting go by these, never by the shown name.
    QByteArray HostPath(int index) const;
    QByteArray ChosenHostPath() const;

    // Offers only files whose names lead back to them as drive-letter text; Notice() says why
    // the others are missing.
    void setTravellingNamesOnly(bool only);
    // Why files of the folder are not listed; empty when every file is.
    QString Notice() const { return notice_; }

signals:
    // The list was filled again.
    void Listed();

private:
    const DrivePaths& paths_;
    QString path_;
    QString pattern_;
    bool travellingNamesOnly_ = false;
    QString notice_;
};
