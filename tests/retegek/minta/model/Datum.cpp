// A platform header outside model/platform/, even in a branch of another system.
#include "model/Terkep.h"

#include <ctime>
#ifdef _WIN32
#include <windows.h> // elvart: platform
#else
#include <unistd.h> // elvart: platform
#endif
