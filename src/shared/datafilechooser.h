#pragma once

#include <QByteArray>
#include <QString>

class DirListBox;
class FlexTable;
struct LeftOutColumns;
class DriveListBox;
class FileListBox;
class Form;
class Forms;
class QLabel;
class QPushButton;

// The data file chooser that the main window and the characteristic source screen both show:
// drive, folder and file lists, the chosen file's name and "View File =>". Each screen keeps its
// own controls and handlers; the handlers take these steps on them.
class DataFileChooser {
public:
    struct Controls {
        DriveListBox* drives = nullptr;
        DirListBox* folders = nullptr;
        QLabel* filesCaption = nullptr;
        FileListBox* files = nullptr;
        QLabel* chosenName = nullptr;
        QPushButton* view = nullptr;
    };

    DataFileChooser() = default;
    DataFileChooser(Form& screen, Forms& forms, const Controls& controls);

    // The folder list moves to the chosen drive, keeping its folder when that is on the drive
    // already. A drive that cannot be read is reported on the screen and changes nothing: false.
    bool changeDrive();
    // The file list shows the folder list's folder; no file is chosen.
    void changeFolder();
    // The file list and its caption appear; a folder other than the open one opens at once.
    void clickFolder();
    // The file list's chosen entry becomes the chosen file and View is offered; false when no
    // entry is chosen. The screen names it on the conversion screen.
    bool chooseFile();
    // No file is chosen: its name is emptied, the file list highlights none and View is disabled.
    void forgetFile();

    // The chosen file as the user sees it (drive-letter path) and the host file it is.
    QString chosenPath() const;
    QString chosenName() const;
    const QByteArray& chosenHostFile() const { return chosenFile_; }

private:
    Form* screen_ = nullptr;
    Forms* forms_ = nullptr;
    Controls controls_;
    QByteArray chosenFile_;
};

// The chosen data file read for the data grid (hostPath: the file list entry's own bytes), with a
// failure worded for the user; a file whose rows the grid could not show for want of memory is
// refused as one whose text does not fit. leftOut: as loadChosenDataFile tells it.
bool loadDataFileForGrid(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure,
                         LeftOutColumns* leftOut = nullptr);
