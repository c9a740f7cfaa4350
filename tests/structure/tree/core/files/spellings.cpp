// Includes a core file may and may not make.
#include "core/files/spellings.h"
#include "core/database/odbc.h"
#include <QString>
#include <sys/stat.h>
#include "platform/form.h"
#include <core/files/spellings.h>
#include <platform/form.h>
#include "../files/spellings.h"
#include "core/../platform/form.h"
#include \
    "shared/datafilechooser.h"
// #include "flow/forms.h" in a comment is no include
%:include "platform/form.h"
  %:  include <platform/form.h>
#define FORM_HEADER "platform/form.h"
#include FORM_HEADER
#include_next "shared/datafilechooser.h"
#include "core/files/rows.def"
