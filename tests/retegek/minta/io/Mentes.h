#include "model/Terkep.h"

#include <filesystem>
#include <string>
