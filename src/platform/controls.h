#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <initializer_list>

// Control helpers with the semantics the screens rely on: a write from code
// runs a control's handler exactly when a user's action would change its value.

// A captioned panel, stored hidden unless said otherwise.
QGroupBox* makePanel(QWidget* parent, const QString& name, const QString& caption, bool visible = false);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = QString(), bool visible = true);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        bool enabled = true, bool visible = true);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, bool visible = true);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, bool visible = true);

// Check box value as 0/1.
inline int value(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
// Ticks or unticks; the click handler (on toggled) runs only when the value changes.
inline void setValue(QCheckBox* box, int v) { box->setChecked(v != 0); }

// Sets an option button to chosen or not chosen. Choosing runs its click
// handler (on toggled(true)); clearing it runs nothing, and works even when it
// is the only chosen option of its group.
void setChosen(QRadioButton* option, bool chosen);

// The same write to a group of controls, made through each control so that its handlers run.
void hideAll(std::initializer_list<QWidget*> widgets);
void disableAll(std::initializer_list<QWidget*> widgets);
void clearAll(std::initializer_list<QLabel*> labels);
void untickAll(std::initializer_list<QCheckBox*> boxes);
void unchooseAll(std::initializer_list<QRadioButton*> options);

// Connects a check box click handler: runs on every change of value, by user or code.
void onClick(QCheckBox* box, std::function<void()> handler);
// Connects an option click handler: runs when the option becomes chosen.
void onClick(QRadioButton* option, std::function<void()> handler);
void onClick(QPushButton* button, std::function<void()> handler);
// Text box change handler: runs whenever the text changes, by user or code.
void onChange(QLineEdit* box, std::function<void()> handler);
// Text box click handler: runs on the user's mouse click into the box only.
void onMouseClick(QLineEdit* box, std::function<void()> handler);
