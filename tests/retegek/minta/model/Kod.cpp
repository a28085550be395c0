// The bottom layer includes nothing above it.
#include "model/Terkep.h"
#include "io/Mentes.h" // elvart: reteg
