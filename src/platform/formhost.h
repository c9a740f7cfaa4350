#pragma once

#include <QString>

class DrivePaths;

// What a form needs from the program around it, given by the form registry: the drive that
// turns host paths back into the drive letters users know, and the help viewer.
class FormHost {
public:
    virtual const DrivePaths& paths() const = 0;
    // Opens a help file in the help viewer.
    virtual void showHelp(const QString& helpFile) = 0;

protected:
    ~FormHost() = default;
};
