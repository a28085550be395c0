// The core includes only standard headers: neither a library's nor the system's.
#include "io/Mentes.h"

#include <png.h> // elvart: platform
#include <sys/stat.h> // elvart: platform
#include <pthread.h> // elvart: platform
