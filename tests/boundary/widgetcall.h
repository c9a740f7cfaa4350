#pragma once

// Built as a core header that no core source includes by the boundary checks: an inline function
// in it calls a widget function without including its header. The core's build must refuse it.
class QApplication {
public:
    static void beep();
};

inline void ringFromTheCore() { QApplication::beep(); }
