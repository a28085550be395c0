// io is below view, its core included.
#include "io/Mentes.h"
#include "view/core/Lepes.h" // elvart: reteg
