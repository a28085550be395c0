// A tool includes no window code of any layer, app/ included.
#include "tools/vodtool/vodtool.h"
#include "app/Ablak.h" // elvart: eszkoz
