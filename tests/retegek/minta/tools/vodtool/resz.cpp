#include "app/vodtool.h"
#include "print/core/Oldal.h"
#include "search/core/Talalat.h"
