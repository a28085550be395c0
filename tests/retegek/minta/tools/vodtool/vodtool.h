// A tool includes the core of every layer.
#include "edit/core/Parancs.h"
#include "io/Mentes.h"
#include "model/Terkep.h"
