// A header of the program is written in quotes from the root.
#include "model/Terkep.h"
#include "Terkep.h" // elvart: gyoker
#include "platform/../MezoRecord.h" // elvart: gyoker
#include <model/Terkep.h> // elvart: gyoker
