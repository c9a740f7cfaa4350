#pragma once

// A header by its ending in another letter case, which no check would compile.
#include <QWidget>
