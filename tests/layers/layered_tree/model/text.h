// Refused: upward, written from the tree's root.
#include "tools/squad.h"
// Refused: a path from outside the tree.
#include "/usr/include/stdio.h"
// Refused: only platform/ talks to the operating system.
#include <windows.h>
