// A tool includes no widget.
#include "edit/core/Parancs.h"
#include "view/Racs.h" // elvart: eszkoz
#include "edit/Parbeszed.h" // elvart: eszkoz
