#include "print/core/Oldal.h"
#include "view/Racs.h"

#include <QWidget>
