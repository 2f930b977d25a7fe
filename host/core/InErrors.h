// The host binding's result codes (text block 9) sit with the framework's, low enough for every
// library that returns them.
#pragma once

#include "ix/objects/InErrors.h"
