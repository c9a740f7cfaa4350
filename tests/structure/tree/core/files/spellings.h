#pragma once
#include "spellings.h"
#include "platform/form.h"
