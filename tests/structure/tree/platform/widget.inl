// Inline definitions kept apart from their header are read as its header is.
#include "shared/datafilechooser.h"
