#include "model/Terkep.h"
