#pragma once

// Included by a screen, this header would bring widgets into the core unchecked.
#include <QWidget>
