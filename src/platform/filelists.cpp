/*
 * Implements drive, folder and file lists on drive-letter paths, using DrivePaths to reach the
 * host only when reading a folder. DirListBox lists the open folder's ancestors, then its
 * sub-folders. Each item keeps its drive path in pathRole and its nesting in depthRole, which
 * IndentedEntries turns into an indent when drawn. FileListBox lists the regular files that match
 * the pattern, keeping each one's host bytes in hostPathRole. It can leave out names that do not
 * travel as text and count them into notice_. Both refreshes block signals while rebuilding.
 */
#include "platform/filelists.h"

#include "core/files/drivepaths.h"
#include "core/files/hostfiles.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {
constexpr int pathRole = Qt::UserRole;
constexpr int hostPathRole = Qt::UserRole + 1;
constexpr int depthRole = Qt::UserRole + 2;

// Folder entries are indented by their depth when drawn, not by blanks in their text, so a
// typed letter finds them.
class IndentedEntries : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        // The indent is depth times the width of a space: depth 2 with a 6-pixel space moves the
        // entry 12 pixels right.
        indented.rect.setLeft(option.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Widened by the same indent, so the shifted text is not cut at the right.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        return index.data(depthRole).toInt() * option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    }
};

// The first two characters in lower case: "C:\Data" gives "c:".
QString driveOf(const QString& drivePath) { return drivePath.left(2).toLower(); }

// c:\a\b -> {c:\, c:\a, c:\a\b}
QStringList ancestry(const QString& drivePath)
{
    QStringList chain;
    const QString drive = driveOf(drivePath);
    chain.append(drive + QLatin1Char('\\'));
    QString current = drive;
    // SkipEmptyParts keeps doubled or trailing backslashes from adding steps: "c:\a\\b\" still
    // yields c:\, c:\a, c:\a\b.
    const QStringList parts = drivePath.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        current += QLatin1Char('\\') + part;
        chain.append(current);
    }
    return chain;
}
}  // namespace

DriveListBox::DriveListBox(QWidget* parent, const QString& name, const DrivePaths&) : QComboBox(parent)
{
    setObjectName(name);
    addItems(DrivePaths::drives());
    // Also emitted for changes made from code, such as setDrive, so Change follows every switch of
    // drive.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

void DriveListBox::setDrive(const QString& drive)
{
    // A drive not in the list leaves the current choice and emits nothing.
    const int at = findText(driveOf(drive));
    if (at >= 0)
        setCurrentIndex(at);
}

DirListBox::DirListBox(QWidget* parent, const QString& name, const DrivePaths& paths)
    : ListBox(parent, name), paths_(paths)
{
    setItemDelegate(new IndentedEntries(this));
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only plain Enter with a highlighted entry is taken here; every other key goes to ListBox.
    if (enter && event->modifiers() == Qt::NoModifier && currentItem()) {
        event->accept();
        emit Click();
        return;
    }
    ListBox::keyPressEvent(event);
}

void DirListBox::setPath(const QString& drivePath)
{
    QString path = drivePath;
    // "c:\a\" becomes "c:\a", while the root "c:\" keeps its three characters.
    if (path.size() > 3 && path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    // A bare "c:" becomes "c:\", so both forms of a root compare equal below.
    if (path.size() == 2)
        path += QLatin1Char('\\');
    // Compared before assigning and ignoring case, so "C:\A" after "c:\a" is no change.
    const bool changed = path.compare(path_, Qt::CaseInsensitive) != 0;
    path_ = path;
    // The listing is rebuilt even when the path is unchanged, so it rereads the disk.
    Refresh();
    if (changed)
        emit Change();
}

void DirListBox::Refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty())
        return;
    const QStringList chain = ancestry(path_);
    for (int i = 0; i < chain.size(); ++i) {
        // The root shows whole; every deeper ancestor shows only its own name.
        const QString shown = i == 0 ? chain.at(i) : driveFileName(chain.at(i));
        auto* item = new QListWidgetItem(shown, this);
        item->setData(pathRole, chain.at(i));
        item->setData(depthRole, i);
    }
    // The open folder, last of the ancestry, becomes current while signals are blocked.
    setCurrentRow(static_cast<int>(chain.size()) - 1);
    const QDir folder(paths_.toHost(path_));
    const QStringList subfolders =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(sub, this);
        item->setData(pathRole, joinDrivePath(path_, sub));
        // Sub-folders sit one level below the open folder: under c:\a the chain has two entries,
        // so they get depth 2.
        item->setData(depthRole, static_cast<int>(chain.size()));
    }
}

void DirListBox::openClickedEntry()
{
    const QString clicked = List(ListIndex());
    // An index past the list gives an empty path and does nothing, as does the open folder itself.
    if (!clicked.isEmpty() && clicked.compare(path_, Qt::CaseInsensitive) != 0)
        setPath(clicked);
}

QString DirListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(pathRole).toString() : QString();
}

FileListBox::FileListBox(QWidget* parent, const QString& name, const DrivePaths& paths)
    : ListBox(parent, name), paths_(paths)
{
}

void FileListBox::setPath(const QString& drivePath)
{
    path_ = drivePath;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* chosen = currentItem();
    // An entry can be current without being selected, and only a selected one counts as chosen.
    return chosen && chosen->isSelected() ? chosen->text() : QString();
}

QString FileListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QByteArray FileListBox::HostPath(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(hostPathRole).toByteArray() : QByteArray();
}

QByteArray FileListBox::ChosenHostPath() const
{
    const QListWidgetItem* chosen = currentItem();
    // Chosen means current and selected, the same rule as FileName.
    return chosen && chosen->isSelected() ? chosen->data(hostPathRole).toByteArray() : QByteArray();
}

void FileListBox::setTravellingNamesOnly(bool only)
{
    travellingNamesOnly_ = only;
    Refresh();
}

void FileListBox::Refresh()
{
    {
        const QSignalBlocker quiet(this);
        clear();
        notice_.clear();
        if (path_.isEmpty())
            return;
        int leftOut = 0;
        // The folder is read through its host path, encoded to the host's bytes with
        // QFile::encodeName.
        for (const ListedFile& file : listRegularFiles(QFile::encodeName(paths_.toHost(path_)), pattern_)) {
            if (travellingNamesOnly_ && !travelsAsText(file)) {
                ++leftOut;
                continue;
            }
            auto* entry = new QListWidgetItem(file.name, this);
            entry->setData(hostPathRole, file.hostPath);
        }
        // One left-out file gets the singular sentence; two or more get the count.
        if (leftOut == 1)
            notice_ = QStringLiteral("1 file is not listed in %1: its name holds a backslash or bytes that are not UTF-8.").arg(path_);
        else if (leftOut > 1)
            notice_ = QStringLiteral("%1 files are not listed in %2: their names hold a backslash or bytes that are not UTF-8.")
                          .arg(leftOut)
                          .arg(path_);
    }
    // Emitted outside the blocker's scope, so it is not blocked. An empty path returns earlier and
    // emits nothing.
    emit Listed();
}
