// model/platform/ is core too: no Qt.
#include "model/Terkep.h"
#include <QFile> // elvart: qt
