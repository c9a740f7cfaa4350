#pragma once

#include <QBoxLayout>
#include <QLabel>

#include <initializer_list>

// Small layout helpers for screens that are
// mostly lines of "caption, value, button" inside captioned panels.

// A caption that no code reads or writes.
inline QLabel* fixedText(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// A longer explanation, wrapped to the panel's width.
inline QLabel* wrappedText(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Widgets side by side on one line, kept to the left.
inline QHBoxLayout* addRow(QBoxLayout* into, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    into->addLayout(row);
    return row;
}

// Captions standing above the columns of a grid.
inline QHBoxLayout* captionRow(QWidget* parent, std::initializer_list<const char*> captions)
{
    auto* row = new QHBoxLayout;
    for (const char* caption : captions)
        row->addWidget(fixedText(parent, QString::fromLatin1(caption)));
    row->addStretch(1);
    return row;
}

// A panel holding one wrapped explanation and nothing else.
inline QLabel* addNotice(QWidget* panel, const QString& text)
{
    auto* column = new QVBoxLayout(panel);
    QLabel* label = wrappedText(panel, text);
    column->addWidget(label);
    return label;
}
