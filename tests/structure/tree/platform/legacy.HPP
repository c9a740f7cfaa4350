#pragma once
// A header whose ending is in capitals, its include spelled #import.
#import "shared/datafilechooser.h"
