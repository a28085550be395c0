// print/core -> view/core.
#include "view/core/Lepes.h"
