#pragma once
#include "core/files/spellings.h"
#include "shared/datafilechooser.h"
#include "flow/forms.h"
