#pragma once

// What the conversion screen's files share: its drive paths and a few layout helpers.

#include "core/files/drivepaths.h"
#include "core/files/marrowfenfolders.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>

#include <initializer_list>

namespace importfiledisplay {

// The delete label has always shown the program's folder under this spelling.
inline const QString marrowfenFolderOnLabels = QStringLiteral("c:\\Marrowfen");
inline const QString kovOutFolderOnLabels =
    joinDrivePath(marrowfenFolderOnLabels, driveFileName(marrowfen::kovOutFilesFolder));

// The mapping category that stands for the first data row.
inline const QString firstRowCategory = QStringLiteral("First Row Of Data Results");

inline QFont boldFont(const QWidget* widget, bool underlined = false)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setUnderline(underlined);
    return font;
}

// A question panel's row: the question, its answers, then free room.
inline void questionRow(QGroupBox* panel, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout(panel);
    for (QWidget* widget : widgets) {
        // A long question wraps rather than pushing its answers off a small screen.
        if (auto* question = qobject_cast<QLabel*>(widget)) {
            question->setWordWrap(true);
            row->addWidget(question, 1);
        } else {
            row->addWidget(widget);
        }
    }
    row->addStretch();
}

}  // namespace importfiledisplay
