#pragma once

#include "core/files/datatext.h"

#include <QAbstractScrollArea>

// A list that shows the lines of a text, one entry a line, unchanged. The lines are held as read
// (datatext.h) and only the lines in sight are laid out and drawn, each one line high, so the list
// of a large file takes no more memory or time to show than the list of a small one.
class TextLinesList : public QAbstractScrollArea {
    Q_OBJECT
public:
    TextLinesList(QWidget* parent, const QString& name);

    // Shows the lines in place of what the list held, from the first.
    void setLines(DataTextLines&& lines);
    void clear();
    int count() const { return lines_.count(); }
    // The entry's text.
    QString List(int index) const { return lines_.line(index); }
    // The first entry in sight.
    int TopIndex() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int lineHeight() const;
    int linesInSight() const;
    // The scroll bars' ranges for the lines and the widest line drawn so far.
    void updateScrollBars();

    DataTextLines lines_;
    int widest_ = 0;  // of the lines drawn since the lines were set
};
