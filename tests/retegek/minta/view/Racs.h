// A widget includes its own layer, the painting library and the layers below.
#include "view/core/Lepes.h"
#include "view/rajz/MezoRajzolas.h"
#include "io/Mentes.h"

#include <QWidget>
