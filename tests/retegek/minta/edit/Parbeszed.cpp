// edit, search and print stand side by side.
#include "edit/Parbeszed.h"
#include "print/Panel.h" // elvart: testver
