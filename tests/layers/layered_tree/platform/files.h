// Allowed: the one layer that talks to the operating system.
#include <windows.h>
#include <sys/stat.h>
#include <unistd.h>
// Refused: the lowest layer builds on nothing of the core.
#include "model/record.h"
