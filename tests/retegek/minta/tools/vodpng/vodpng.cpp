#include "tools/vodpng/Kep.h"
#include "app/vodtool.h"
