#pragma once

// Checked as a core header by the boundary checks, and included by no source: a header that only
// the screens would include must still fail the core's checks when it names a widget header.
#include <QWidget>
