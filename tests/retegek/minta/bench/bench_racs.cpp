#include "app/Ablak.h"
#include <QWidget>
