#include "platform/valuelabel.h"

#include <QPainter>
#include <QStyle>

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ValueLabel::minimumSizeHint() const
{
    // A wrapping label takes more lines instead; its longest word must still fit.
    if (wordWrap())
        return QLabel::minimumSizeHint();
    // Room for a few characters and the ellipsis; the layout gives more when it has it.
    const QMargins around = contentsMargins();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("MMMM…")) + around.left() + around.right() + 2 * margin();
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), least), whole.height()};
}

QString ValueLabel::shownText() const
{
    if (wordWrap())
        return text();
    const int room = contentsRect().width() - 2 * margin() - std::max(indent(), 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    updateToolTip(shown);  // the text may have changed since the last paint
    if (shown == text()) {
        QLabel::paintEvent(event);  // whole, with any selection the user made
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

void ValueLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip(shownText());
}

void ValueLabel::updateToolTip(const QString& shown)
{
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
}

ValueLabel* makeValueLabel(QWidget* parent, const QString& name, bool visible)
{
    auto* label = new ValueLabel(parent);
    label->setObjectName(name);
    if (!visible)
        label->setVisible(false);
    return label;
}
