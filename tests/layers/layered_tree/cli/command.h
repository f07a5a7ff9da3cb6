// Allowed: the front-ends include anything.
#include "ui/window.h"
#include "model/record.h"
