// A folder that is neither a layer nor left out.
#include "model/Terkep.h" // elvart: ismeretlen
