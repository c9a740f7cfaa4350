#pragma once

// Shows the busy pointer for as long as it lives, whatever way the scope ends. The core cannot
// draw a pointer: the GUI hands it the way to once (setBusyPointerDisplay); until then, and in
// programs without windows, the guard does nothing.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    void (*restore_)() = nullptr;  // taken down the way it was put up
};

// How the busy pointer is put up and taken down again; each show is followed by one restore.
void setBusyPointerDisplay(void (*show)(), void (*restore)());
