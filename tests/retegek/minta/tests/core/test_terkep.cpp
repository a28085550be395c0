#include "tests/Seged.h"
