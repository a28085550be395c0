#include "view/Racs.h"
#include <unistd.h>
