// Allowed: the front-ends include anything.
#include "tools/squad.h"
#include "../cli/command.h"
