// A core file of a folder includes the core below it.
#include "io/Mentes.h"
#include "model/Terkep.h"

#include <optional>
