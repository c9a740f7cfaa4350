#pragma once

#include <QLabel>

// A label that shows a value read from the database (a name, a code). Such values can be as
// wide as their column allows, so the label never makes its window wider: when the room is
// too small it shows the start of the value, cut with "…", and the whole value as its tool
// tip. With word wrap it shows the whole value on as many lines as it takes instead. text()
// is always the whole value.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // What the label shows in its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The whole value as the tool tip when shown is cut, none when it is whole.
    void updateToolTip(const QString& shown);
};

ValueLabel* makeValueLabel(QWidget* parent, const QString& name, bool visible = true);
