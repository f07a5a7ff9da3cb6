// Refused: upward, written from the tree's root.
#include "tools/squad.h"
// Refused: a path from outside the tree.
#include "/usr/include/stdio.h"
