#include "platform/celldelegate.h"

#include "core/files/textfile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar ellipsis(0x2026);
// A tool tip shows this much of a huge cell, in lines of this width.
constexpr int toolTipChars = 2000;
constexpr int toolTipLine = 120;

QString leftWhole(const QString& text, int maxChars)
{
    int end = std::min<int>(maxChars, text.size());
    // Never split a character that takes two UTF-16 units.
    if (end > 0 && end < text.size() && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

constexpr QChar lineBreakMark(0x21B5);
constexpr QChar tabMark(0x2192);

bool isBreakOrTab(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
}

bool holdsBreakOrTab(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isBreakOrTab);
}

// Each line break (CR LF, CR or LF) as a return mark and each tab as an arrow, all on one line;
// a line break stands as itself where keepBreaks.
QString marked(const QString& text, bool keepBreaks)
{
    if (!holdsBreakOrTab(text))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('\t')) {
            shown += tabMark;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
                ++at;
            shown += keepBreaks ? QChar(u'\n') : lineBreakMark;
        } else {
            shown += c;
        }
    }
    return shown;
}

// The text on its lines, a long line cut into lines of toolTipLine characters.
QString inLines(const QString& text)
{
    QString lines;
    const QStringList own = marked(text, true).split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < own.size(); ++line) {
        if (line > 0)
            lines += QLatin1Char('\n');
        const QString& part = own.at(line);
        for (qsizetype at = 0; at < part.size(); at += toolTipLine) {
            if (at > 0)
                lines += QLatin1Char('\n');
            lines += part.mid(at, toolTipLine);
        }
    }
    return lines;
}

const QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// What the style keeps free on either side of a cell's text.
int textMargin(const QStyle* style, const QWidget* widget)
{
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The whole pixels a text takes drawn: the style cuts a text whose width passes its room by any
// fraction of a pixel.
int drawnWidth(const QString& text, const QFont& font, const QWidget* widget)
{
    const QFontMetricsF metrics = widget ? QFontMetricsF(font, widget) : QFontMetricsF(font);
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

// The room the style leaves for text inside a cell.
int textRoom(const QStyleOptionViewItem& option)
{
    return std::max(0, option.rect.width() - 2 * textMargin(styleOf(option), option.widget));
}

}  // namespace

QString utf8Prefix(std::string_view bytes, int maxChars, bool* cut)
{
    // A character takes at most four bytes, so this many bytes hold the characters wanted.
    const std::size_t enough = std::size_t(std::max(maxChars, 0)) * 4 + 4;
    const QString decoded = textOfUtf8(QByteArrayView(bytes.data(), qsizetype(std::min(bytes.size(), enough))));
    const QString shown = leftWhole(decoded, maxChars);
    *cut = shown.size() < decoded.size() || bytes.size() > enough;
    return shown;
}

CellDelegate::CellDelegate(QObject* parent, TextSource text) : QStyledItemDelegate(parent), text_(std::move(text)) {}

CellDelegate::TextSource CellDelegate::displayText()
{
    return [](const QModelIndex& index, int maxChars, bool* cut) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QString shown = leftWhole(text, maxChars);
        *cut = shown.size() < text.size();
        return shown;
    };
}

// Every drawn character is at least a pixel wide, so a cell shows no more characters than it is pixels wide.
QString CellDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool cut = false;
    QString text = marked(text_(index, option.rect.width() + 2, &cut), false);
    if (cut)
        text += ellipsis;
    return text;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // What the standard delegate does, without asking the model for the whole text.
    QStyleOptionViewItem cell = option;
    cell.index = index;
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        cell.displayAlignment = alignment.metaType() == QMetaType::fromType<Qt::Alignment>()
                                    ? alignment.value<Qt::Alignment>()
                                    : Qt::Alignment(alignment.toInt());
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        cell.backgroundBrush = qvariant_cast<QBrush>(background);
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = shownText(option, index);
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
}

int CellDelegate::wholeTextWidth(CellMeasure& measure, const QModelIndex& index, int mostPixels) const
{
    bool cut = false;
    const QString text = marked(text_(index, mostPixels + 2, &cut), false);
    if (cut)
        return mostPixels + 1;
    return text.isEmpty() ? 0 : measure.width(text);
}

CellMeasure::CellMeasure(const QWidget* view)
    : metrics_(view->font(), view), margins_(2 * textMargin(view->style(), view))
{
    advances_.fill(-1);
}

qreal CellMeasure::advance(QChar c)
{
    qreal& advance = advances_[c.unicode()];
    if (advance < 0)
        advance = metrics_.horizontalAdvance(c);
    return advance;
}

int CellMeasure::width(const QString& text)
{
    qreal sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= advances_.size())
            return int(std::ceil(metrics_.horizontalAdvance(text))) + margins_;
        sum += advance(c);
    }
    return int(std::ceil(sum)) + margins_;
}

std::optional<int> CellMeasure::asciiWidth(std::string_view bytes)
{
    qreal sum = 0;
    for (const char byte : bytes) {
        if (byte < ' ' || byte > '~')
            return std::nullopt;
        sum += advance(QLatin1Char(byte));
    }
    return int(std::ceil(sum)) + margins_;
}

QString CellDelegate::cutOffText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int room = textRoom(option);
    bool cut = false;
    const QString start = text_(index, room + 2, &cut);
    // A cell with a line break or a tab shows its text on its lines, though its marks fit.
    if (!cut && !holdsBreakOrTab(start) && drawnWidth(start, option.font, option.widget) <= room)
        return {};
    QString whole = text_(index, toolTipChars, &cut);
    if (cut)
        whole += ellipsis;
    return inLines(whole);
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = cutOffText(option, index);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
