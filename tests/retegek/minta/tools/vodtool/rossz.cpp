// A tool includes no window code, not even of app/.
#include "app/vodtool.h"
#include "app/Ablak.h" // elvart: eszkoz
