// Not checked: the tests.
#include "app/Ablak.h"
#include "nincs/ilyen.h"
