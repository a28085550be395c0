#include "app/Ablak.h"
#include <QImage>
