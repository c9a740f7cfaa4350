#pragma once

#include <QFontMetricsF>
#include <QStyledItemDelegate>

#include <array>
#include <optional>
#include <string_view>

#include <functional>

class CellMeasure;

// Draws a grid cell with only as much of its text as can fit, so one cell of
// megabytes costs no more to paint than a short one, and shows a cell's whole
// text in a tool tip when its width cuts it off (a huge text up to a bound).
// A line break or a tab inside a cell is drawn by a mark (a return mark, an
// arrow), and such a cell shows its text on its lines in the tool tip.
// The text comes from a source that cuts it at maxChars itself and says
// whether anything was left out.
class CellDelegate : public QStyledItemDelegate {
public:
    using TextSource = std::function<QString(const QModelIndex& index, int maxChars, bool* cut)>;

    CellDelegate(QObject* parent, TextSource text);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The width the cell needs to show its text whole, the style's margins included; more than
    // mostPixels where it needs more (a huge text is read no further).
    int wholeTextWidth(CellMeasure& measure, const QModelIndex& index, int mostPixels) const;

    // A source over the model's display text.
    static TextSource displayText();

private:
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QString cutOffText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    TextSource text_;
};

// How wide texts are drawn whole in a view's cells, in its font and style, for many cells at a
// time: each Latin-1 character's advance is read once and added up, as the style lays the text
// out but for kerning, which narrows it.
class CellMeasure {
public:
    explicit CellMeasure(const QWidget* view);
    // The whole pixels the text takes drawn, with the room the style keeps beside it.
    int width(const QString& text);
    // The same for printable ASCII bytes; nothing for others.
    std::optional<int> asciiWidth(std::string_view bytes);

private:
    qreal advance(QChar c);

    QFontMetricsF metrics_;
    int margins_ = 0;
    std::array<qreal, 256> advances_;  // below 0: not read yet
};

// The first maxChars characters of UTF-8 bytes; *cut tells whether more followed.
QString utf8Prefix(std::string_view bytes, int maxChars, bool* cut);
