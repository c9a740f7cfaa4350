#pragma once

#include "core/files/datatext.h"

#include <QListView>

class TextLinesModel;

// A list that shows the lines of a text, one entry a line, unchanged. The lines are held as read
// (datatext.h) and an entry's text is made only when it is drawn, so a list of a large file takes
// little more memory than the file's text.
class TextLinesList : public QListView {
    Q_OBJECT
public:
    TextLinesList(QWidget* parent, const QString& name);

    // Shows the lines in place of what the list held.
    void setLines(DataTextLines&& lines);
    void clear();
    int count() const;
    // The entry's text.
    QString List(int index) const;
    // Whether the memory can be had that the view keeps for each of this many entries. The toolkit
    // takes it without a way to fail, so a shortage there would end the program.
    static bool roomForEntries(int entries);

private:
    TextLinesModel* model_ = nullptr;
};
