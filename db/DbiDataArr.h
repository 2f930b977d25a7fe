#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "db/DbiData.h"

// Owns its rows.
class DbiDataArr : public ZTDynArr2Of<DbiData> {};
