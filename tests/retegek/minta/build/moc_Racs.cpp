#include "../../view/Racs.h"
