#pragma once
#include "spellings.h"
#include "platform/form.h"
// Named from an include folder other than src/, were a target to add src/platform/: not followed.
#include "form.h"
