#include "search/core/Talalat.h"
#include "edit/core/Parancs.h" // elvart: testver
