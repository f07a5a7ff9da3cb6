// Allowed: the window includes the folders before it.
#include "ui/form/pane.h"
#include "ui/win32/text.h"
