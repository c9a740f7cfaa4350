#pragma once

#include <QComboBox>

class DataControl;

// A drop-down list bound to a data control: it lists the ListField column of
// the control's last result and knows the BoundColumn value of the chosen row. It follows its
// data control: each successful refresh of the control lists the new rows. It offers its rows
// and nothing else: keys choose a row (arrows, first letters) and never make a text of their own.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    DataCombo(QWidget* parent, const QString& name);

    void setDataSource(DataControl* control);
    DataControl* dataSource() const { return source_; }
    void setListField(const QString& column) { listField_ = column; }
    void setBoundColumn(const QString& column) { boundColumn_ = column; }

    // Re-reads the data control's last result; the chosen row stays chosen when listed again.
    void Refresh();

    // The chosen row's text, empty while no row is chosen.
    QString Text() const { return currentText(); }
    // Chooses the row that shows the text, or no row when none does; runs no handler.
    void setText(const QString& text);
    // The bound column's value of the chosen row (empty when none).
    QString BoundText() const;

signals:
    // Any click of the user on the list (on its text, on its button or on an entry picked), and
    // every row the user chooses by key.
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataControl* source_ = nullptr;
    QString listField_;
    QString boundColumn_;
    QStringList boundValues_;
};
