// view is below app, edit, search and print.
#include "view/Racs.h"
#include "app/Ablak.h" // elvart: reteg
#include "search/Kereso.h" // elvart: reteg
#include <barrier> // elvart: varakozas
