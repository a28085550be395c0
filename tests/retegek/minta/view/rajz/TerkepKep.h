// The painting library is built without the widgets.
#include "view/MezoRajzolas.h"
#include "view/Racs.h" // elvart: rajz
