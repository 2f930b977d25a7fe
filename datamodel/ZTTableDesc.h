// The table description moved below the data model, beside the column records, so that the
// database layer's own generated tables use it too; kept for the includes of the data-model tests.
#pragma once

#include "db/ZTTableDesc.h"
