#include "print/core/Oldal.h"
#include "search/core/Talalat.h" // elvart: testver
