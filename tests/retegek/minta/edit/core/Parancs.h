// edit/core -> view/core -> io -> model.
#include "view/core/Lepes.h"
#include "io/Mentes.h"
#include "model/Terkep.h"
