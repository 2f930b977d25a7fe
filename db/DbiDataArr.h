#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "db/DbiData.h"

// Owns its rows.
class DbiDataArr : public ZTDynArr2Of<DbiData> {};
