// Allowed: its own folder.
#include "crypter/keys.h"
// Refused: the crypter builds on nothing of the core.
#include "model/record.h"
