/*
 * Fills a QComboBox from a DataControl's last result and keeps a list of bound-column values in
 * step with the items, index for index. setDataSource hooks the control's refreshed signal to
 * Refresh, which finds both columns by case-insensitive name. Click is emitted for activation and
 * for a left press on the combo. Refresh and setText block signals, so code writes emit nothing.
 */
#include "platform/datacombo.h"

#include "core/database/datacontrol.h"

#include <QMouseEvent>

namespace {
// With columns {ID, Name}, "name" gives 1 and an absent name gives -1.
int columnIndex(const QStringList& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
}  // namespace

DataCombo::DataCombo(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    // Keys, the wheel and a pick from the open list all end in activated.
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    installEventFilter(this);
}

bool DataCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit Click();
    // Passed on to QComboBox, so the press still opens the list after Click.
    return QComboBox::eventFilter(watched, event);
}

void DataCombo::setDataSource(DataControl* control)
{
    // Drops every connection from the old source to this combo, so switching sources leaves one
    // refresh path.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = control;
    if (source_)
        connect(source_, &DataControl::refreshed, this, &DataCombo::Refresh);
}

void DataCombo::Refresh()
{
    const QSignalBlocker quiet(this);
    // Read before clear empties the list, so the old choice can be found again among the new rows.
    const QString chosen = Text();
    clear();
    boundValues_.clear();
    if (!source_)
        return;
    const odbc::ResultSet& result = source_->result();
    const int shown = columnIndex(result.columns, listField_);
    const int bound = columnIndex(result.columns, boundColumn_);
    for (const QStringList& row : result.rows) {
        // A missing column or a short row gives an empty entry, which keeps boundValues_ aligned
        // with the items.
        addItem(shown >= 0 && shown < row.size() ? row.at(shown) : QString());
        boundValues_.append(bound >= 0 && bound < row.size() ? row.at(bound) : QString());
    }
    // The chosen row stays chosen while the new rows hold it, as the screen still names it.
    setCurrentIndex(chosen.isEmpty() ? -1 : findText(chosen));
}

void DataCombo::setText(const QString& text)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(text));
}

QString DataCombo::BoundText() const
{
    const int at = currentIndex();
    // Guards against no row being chosen (-1) and against an index past the bound values.
    if (at < 0 || at >= boundValues_.size())
        return {};
    return boundValues_.at(at);
}
