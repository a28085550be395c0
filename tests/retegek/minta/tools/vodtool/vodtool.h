// A tool by its name, though in app/: it includes the core.
#include "edit/core/Parancs.h"
#include "io/Mentes.h"
#include "model/Terkep.h"
