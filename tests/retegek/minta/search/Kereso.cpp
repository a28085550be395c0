#include "search/Kereso.h"
#include "edit/Parbeszed.h" // elvart: testver
