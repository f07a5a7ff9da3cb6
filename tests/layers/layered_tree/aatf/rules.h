// Refused: downward, but written relative to this file.
#include "../edit_io/codec.h"
