#include "view/rajz/TerkepKep.h"

#include <png.h>
