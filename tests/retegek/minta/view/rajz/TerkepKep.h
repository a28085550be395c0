// The painting library is built without the widgets.
#include "view/rajz/MezoRajzolas.h"
#include "view/Racs.h" // elvart: rajz
