#include "core/host/busypointer.h"

namespace {
// Plain pointers, set on the GUI thread before any work runs, so no start-up order matters.
void (*showPointer)() = nullptr;
void (*restorePointer)() = nullptr;
}  // namespace

void setBusyPointerDisplay(void (*show)(), void (*restore)())
{
    showPointer = show;
    restorePointer = restore;
}

BusyPointer::BusyPointer()
{
    if (showPointer && restorePointer) {
        showPointer();
        restore_ = restorePointer;
    }
}

BusyPointer::~BusyPointer()
{
    if (restore_)
        restore_();
}
