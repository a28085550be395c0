// view/core includes neither the core above it, nor window code, nor Qt.
#include "view/core/Lepes.h"
#include "edit/core/Parancs.h" // elvart: reteg
#include "view/Racs.h" // elvart: mag
#include "view/rajz/Kepek.h" // elvart: mag
#include <QtCore/QString> // elvart: qt
