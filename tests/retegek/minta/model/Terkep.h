// The bottom layer includes itself and the standard library.
#include "model/MezoRecord.h"

#include <stdint.h>
#include <vector>
