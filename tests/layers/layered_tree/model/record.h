// Allowed: its own layer and the library.
#include "model/text.h"
#include <vector>
// Refused: upward, written relative to this file.
#include "../tools/squad.h"
