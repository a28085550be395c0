// The tools stand beside the layers: the window includes none of them.
#include "app/Ablak.h"
#include "tools/vodtool/vodtool.h" // elvart: reteg
#include "tools/vodpng/Kep.h" // elvart: reteg
