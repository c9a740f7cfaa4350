/*
 * Draws the lines held in a DataTextLines inside a scroll area, one row per line, and lays out
 * only the rows in sight. The vertical scroll bar counts lines, so its value is the index of the
 * top entry. The horizontal one counts pixels up to the widest line painted so far. Painting
 * measures each line it draws and widens that range when it meets a wider one. setLines clears
 * that width and puts both bars back at the start.
 */
#include "platform/textlineslist.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
// Room left of each line, as a list box leaves it.
constexpr int textMargin = 2;
}  // namespace

TextLinesList::TextLinesList(QWidget* parent, const QString& name) : QAbstractScrollArea(parent)
{
    setObjectName(name);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // The bars need ranges before any lines arrive; with none, both ranges are 0.
    updateScrollBars();
}

void TextLinesList::setLines(DataTextLines&& lines)
{
    lines_ = std::move(lines);
    widest_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

void TextLinesList::clear() { setLines(DataTextLines()); }

int TextLinesList::TopIndex() const { return verticalScrollBar()->value(); }

int TextLinesList::lineHeight() const { return std::max(1, fontMetrics().height()); }

int TextLinesList::linesInSight() const { return std::max(1, viewport()->height() / lineHeight()); }

void TextLinesList::updateScrollBars()
{
    QScrollBar* lines = verticalScrollBar();
    // The range stops where the last line sits at the bottom: 100 lines with 20 in sight give 0 to
    // 80.
    lines->setRange(0, std::max(0, count() - linesInSight()));
    lines->setPageStep(linesInSight());
    lines->setSingleStep(1);
    QScrollBar* across = horizontalScrollBar();
    // The margin is counted on both sides, so the widest line can be scrolled fully into view.
    across->setRange(0, std::max(0, widest_ + 2 * textMargin - viewport()->width()));
    across->setPageStep(viewport()->width());
    across->setSingleStep(fontMetrics().averageCharWidth());
}

void TextLinesList::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int height = lineHeight();
    const int left = textMargin - horizontalScrollBar()->value();
    const int first = TopIndex();
    // The added row is the part-shown one at the bottom: a 100-pixel viewport with 16-pixel lines
    // draws 6 full rows plus 1, or 7.
    const int last = std::min(count(), first + viewport()->height() / height + 1);
    int widest = widest_;
    for (int index = first; index < last; ++index) {
        const QString text = lines_.line(index);
        const QRect place(left, (index - first) * height, viewport()->width() - left, height);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs, text);
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    }
    // widest only grows, so the ranges are reset only when a wider line first appears, not on
    // every paint.
    if (widest != widest_) {
        widest_ = widest;
        updateScrollBars();
    }
}

void TextLinesList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextLinesList::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // The font and the style decide how high a line is.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateScrollBars();
}
