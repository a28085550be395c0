// A tool includes the painting library and the core.
#include "view/rajz/TerkepKep.h"
#include "view/rajz/Kepek.h"
#include "view/core/Lepes.h"
#include "model/Terkep.h"

#include <QImage>
