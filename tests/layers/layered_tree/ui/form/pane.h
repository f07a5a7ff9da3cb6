// Allowed: the core and an earlier ui/ folder. Refused: a later ui/ folder,
// however the include is written.
#include "model/record.h"
#include "ui/win32/text.h"
#include "ui/window/frame.h"
#include "../window/frame.h"
