#include "conversion/frmA.h"

// Saved with a UTF-8 byte-order mark, as editors on Windows write "UTF-8 with signature".
