// The bottom layer includes nothing of the layers above it.
#pragma once
#include "model/record.h"
