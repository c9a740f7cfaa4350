#pragma once

// Checked as a core header by the boundary checks: each block below compiles only where a Qt
// module other than Qt Core is there, as in a screen's build and never in the core's, so the core's
// own checks would pass while every screen including it compiled widget code from the core. The
// core's build must refuse each, naming its line.
#ifdef QT_WIDGETS_LIB
#include <QMessageBox>
inline void tellFromTheCore() { QMessageBox::information(nullptr, {}, {}); }
#endif

#if defined(QT_GUI_LIB) && !defined QT_OPENGL_LIB
#include <QGuiApplication>
inline void beepFromTheCore()
{
    QGuiApplication::beep();
}
#endif

#if __has_include(<QtWidgets/QApplication>)
#include <QtWidgets/QApplication>
inline void ringFromTheCore()
{
    QApplication::beep();
}
#endif
