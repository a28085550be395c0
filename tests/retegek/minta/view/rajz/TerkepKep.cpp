#include "view/TerkepKep.h"

#include <png.h>
