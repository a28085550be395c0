#include "edit/core/Parancs.h"
#include "view/Racs.h"
#include "view/rajz/Kepek.h"
#include "model/Terkep.h"

#include <QDialog>
