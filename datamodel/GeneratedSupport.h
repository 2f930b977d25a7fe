// The helpers of the generated tables moved below the data model (see db/GeneratedSupport.h);
// kept for the includes of the data-model tests.
#pragma once

#include "db/GeneratedSupport.h"
