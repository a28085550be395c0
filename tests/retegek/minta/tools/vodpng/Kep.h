// A tool includes the painting library and the core.
#include "view/TerkepKep.h"
#include "view/Kepek.h"
#include "view/core/Lepes.h"
#include "model/Terkep.h"

#include <QImage>
