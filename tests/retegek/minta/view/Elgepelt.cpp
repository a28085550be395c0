// An include that resolves to no file of the program and is no system header.
#include "view/Racs.h"
#include "veiw/Racs.h" // elvart: feloldatlan
#include "view/racs.h" // elvart: feloldatlan
#include "model/Nincs.h" // elvart: feloldatlan
#include "tests/Seged.h" // elvart: feloldatlan
#include "png.h" // elvart: feloldatlan
#include <model/Nincs.h> // elvart: feloldatlan
#include VOD_FEJLEC // elvart: feloldatlan
