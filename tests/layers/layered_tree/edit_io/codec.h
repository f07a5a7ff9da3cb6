// Allowed: the layer below.
#include "model/record.h"
// Refused: the layer above.
#include <aatf/rules.h>
