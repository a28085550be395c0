#include "tools/vodpng/Kep.h"
#include "tools/vodtool/vodtool.h"
