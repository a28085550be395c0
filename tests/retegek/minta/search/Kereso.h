#include "search/core/Talalat.h"
#include "view/Racs.h"

#include <QDialog>
