// Allowed: every layer below.
#include "aatf/rules.h"
#include "edit_io/codec.h"
// Refused: the front-ends stand above the core.
#include "ui/window.h"
#  include "cli/command.h"
// Refused: a name the preprocessor computes.
#include SQUAD_HEADER
