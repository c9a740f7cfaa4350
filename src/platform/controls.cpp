/*
 * Creates named Qt controls under a parent and connects std::function handlers to them, so a
 * screen builds and wires each widget in one call. Every make function goes through named, and the
 * parent owns each new widget. Check box and option handlers hang on toggled, so writes from code
 * run them as user changes do. The two exceptions are setChosen clearing an option and the
 * mouse-click filter on text boxes. The *All helpers make one write through each control's own
 * setter.
 */
#include "platform/controls.h"

#include <QEvent>
#include <QMouseEvent>

namespace {
template <typename Widget>
Widget* named(Widget* widget, const QString& name, bool visible)
{
    widget->setObjectName(name);
    // Only visible == false writes anything, so a widget left visible keeps Qt's default of
    // appearing along with its parent.
    if (!visible)
        widget->setVisible(false);
    return widget;
}

class MouseClickFilter : public QObject {
public:
    MouseClickFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cast holds because only MouseButtonPress events get this far. Other buttons run
        // nothing, and a double click runs the handler once, for its first press.
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            handler_();
        // Returning false lets the press reach the line edit after the handler, so the cursor
        // still moves and focus still arrives.
        return false;
    }

private:
    std::function<void()> handler_;
};
}  // namespace

QGroupBox* makePanel(QWidget* parent, const QString& name, const QString& caption, bool visible)
{
    return named(new QGroupBox(caption, parent), name, visible);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, bool visible)
{
    auto* label = named(new QLabel(caption, parent), name, visible);
    label->setWordWrap(false);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, bool enabled, bool visible)
{
    auto* button = named(new QPushButton(caption, parent), name, visible);
    button->setEnabled(enabled);
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, bool visible)
{
    return named(new QCheckBox(caption, parent), name, visible);
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QRadioButton(caption, parent), name, true);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, bool visible)
{
    return named(new QLineEdit(parent), name, visible);
}

void setChosen(QRadioButton* option, bool chosen)
{
    if (chosen) {
        option->setChecked(true);
        return;
    }
    // An option already clear is left alone, so no write and no signal happen.
    if (!option->isChecked())
        return;
    // Not chosen runs nothing, so the handler is kept out of this write.
    const QSignalBlocker quiet(option);
    // While auto-exclusive, the checked button of a group refuses setChecked(false). Switching
    // exclusivity off for the write lets it clear, and switching it back on restores group
    // behaviour.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

void onClick(QCheckBox* box, std::function<void()> handler)
{
    QObject::connect(box, &QCheckBox::toggled, box, [handler = std::move(handler)](bool) { handler(); });
}

void onClick(QRadioButton* option, std::function<void()> handler)
{
    // A switch inside a group emits toggled on both the option losing the check and the one
    // gaining it. Only the gaining option runs its handler.
    QObject::connect(option, &QRadioButton::toggled, option, [handler = std::move(handler)](bool chosen) {
        if (chosen)
            handler();
    });
}

void onClick(QPushButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QPushButton::clicked, button, [handler = std::move(handler)] { handler(); });
}

void onChange(QLineEdit* box, std::function<void()> handler)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [handler = std::move(handler)] { handler(); });
}

void onMouseClick(QLineEdit* box, std::function<void()> handler)
{
    // The filter is parented to the box and so ends with it. Each call installs another filter, so
    // two calls make both handlers run on one press.
    box->installEventFilter(new MouseClickFilter(box, std::move(handler)));
}

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
}

void disableAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(false);
}

void clearAll(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        label->clear();
}

void untickAll(std::initializer_list<QCheckBox*> boxes)
{
    // setValue(box, 0) unticks through setChecked, so only boxes that were ticked emit toggled and
    // run their handler.
    for (QCheckBox* box : boxes)
        setValue(box, 0);
}

void unchooseAll(std::initializer_list<QRadioButton*> options)
{
    // Clearing through setChosen runs no handler, even for the chosen option of a group.
    for (QRadioButton* option : options)
        setChosen(option, false);
}
