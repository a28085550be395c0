// The painting library includes itself and the core.
#include "view/rajz/Kepek.h"
#include "view/core/Lepes.h"
#include "model/Terkep.h"

#include <QPainter>
