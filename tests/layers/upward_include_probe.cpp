// Compiled with the model layer's include path only: the include below runs
// upward into tools/ and must not be found.
#include "tools/squad_file.h"
