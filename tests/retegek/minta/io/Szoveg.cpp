// A core file includes no window code; a "/*" in a string hides nothing.
#include "io/Mentes.h"

static const char* jel = "/*";
#include "view/Racs.h" // elvart: mag
