// Texts of a row or cell that may differ by variant (0 ordinary, 1 alternate, 2 first row of
// the table, 3 last row), kept as (variant key, text) entries in ascending key order.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Files the text under the key, keeping the ascending order.
[[nodiscard]] int32_t AddVariantText(LBArray2 &texts, int32_t key, const ZTWString &text);
