#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

// How a control of a form is stored: shown or hidden by its own flag,
// enabled or not, and its caption (nullptr leaves the caption unchecked).
struct StoredControl {
    const char* name;
    bool shown;
    bool enabled;
    const char* caption = nullptr;
};

inline QString captionOf(const QWidget* control)
{
    if (const auto* panel = qobject_cast<const QGroupBox*>(control))
        return panel->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

inline void expectStored(const QWidget& form, std::initializer_list<StoredControl> controls)
{
    for (const StoredControl& expected : controls) {
        SCOPED_TRACE(expected.name);
        const auto* control = form.findChild<QWidget*>(QString::fromLatin1(expected.name));
        if (!control) {
            ADD_FAILURE() << "no control named " << expected.name;
            continue;
        }
        EXPECT_EQ(!control->isHidden(), expected.shown);
        EXPECT_EQ(control->isEnabled(), expected.enabled);
        if (expected.caption) {
            EXPECT_EQ(captionOf(control), QString::fromUtf8(expected.caption));
        }
    }
}
