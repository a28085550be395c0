// The window includes every layer.
#include "edit/Parbeszed.h"
#include "search/Kereso.h"
#include "print/Panel.h"
#include "view/Racs.h"
#include "view/core/Lepes.h"
#include "io/Mentes.h"
#include "model/Terkep.h"

#include <QMainWindow>
