#include "core/characteristics/lookuplists.h"

#include "core/files/textfile.h"

namespace {

// Reads the item starting at pos and leaves pos on the comma that ends it, or at the line's end.
QString takeItem(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && line[pos] == u' ')
        ++pos;
    if (pos < line.size() && line[pos] == u'"') {
        const qsizetype open = pos + 1;
        qsizetype close = line.indexOf(u'"', open);
        if (close < 0)
            close = line.size();
        const QString item = line.mid(open, close - open).toString();
        // Anything between the closing quote and the next comma is not part of the item.
        pos = line.indexOf(u',', close);
        if (pos < 0)
            pos = line.size();
        return item;
    }
    qsizetype end = line.indexOf(u',', pos);
    if (end < 0)
        end = line.size();
    const QString item = trimBlanks(line.mid(pos, end - pos));
    pos = end;
    return item;
}

QStringList itemsOfLine(QStringView line)
{
    QStringList items;
    qsizetype pos = 0;
    for (;;) {
        items.append(takeItem(line, pos));
        if (pos >= line.size())
            return items;
        ++pos;  // past the comma; the next item may be empty
    }
}

QStringList itemsOfLines(const QStringList& lines)
{
    QStringList items;
    for (const QString& line : lines)
        items.append(itemsOfLine(line));
    return items;
}

}  // namespace

QStringList parseSampleFractionItems(QStringView text)
{
    return itemsOfLines(splitTextLines(text));
}

std::optional<QStringList> readSampleFractionFile(const QString& hostPath, QString* error)
{
    const std::optional<QStringList> lines = readTextLines(hostPath, error);
    if (!lines)
        return std::nullopt;
    return itemsOfLines(*lines);
}

std::optional<QStringList> readLookupLineFile(const QString& hostPath, QString* error)
{
    return readTextLines(hostPath, error);
}
