// Allowed: the layer below.
#include "model/record.h"
// Refused: the layer above.
#include <aatf/rules.h>
// Refused: only platform/ talks to the operating system.
#  include <sys/mman.h>
// Allowed: the platform layer below.
#include "platform/files.h"
