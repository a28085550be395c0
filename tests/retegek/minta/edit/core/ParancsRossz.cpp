// A core file includes not even the window code of its own folder.
#include "edit/core/Parancs.h"
#include "edit/Parbeszed.h" // elvart: mag
#include <QString> // elvart: qt
