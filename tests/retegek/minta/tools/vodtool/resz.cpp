// A tool includes its own headers and the core.
#include "tools/vodtool/vodtool.h"
#include "print/core/Oldal.h"
#include "search/core/Talalat.h"
