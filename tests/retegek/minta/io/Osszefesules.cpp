// The vector instructions' header is the processor's, not the system's. Includes quoted in
// comments and strings are not read.
#include "io/Mentes.h"
#include "model/MezoRecord.h"

#include <cstring>
#include <emmintrin.h>
#include <thread>

// #include "app/Ablak.h"
/* Not here:
#include "view/Racs.h"
*/
static const char* jel = "/* #include \"app/Ablak.h\"";
static const char* nyers = R"x(
#include "app/Ablak.h"
)x";
static const char betu = '"';
constexpr long cellak = 107'520;
#include "model/Terkep.h" /* the layer below
#include "view/Racs.h" */
