// Texts of a row or cell that may differ by variant (0 ordinary, 1 alternate, 2 first row of
// the table, 3 last row), kept as (variant key, text) entries in ascending key order.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Files the text under the key, keeping the ascending order.
[[nodiscard]] int32_t AddVariantText(LBArray2 &texts, int32_t key, const ZTWString &text);
// The text of the key; for a missing key other than 0 the text of key 0; else empty.
ZTWString GetVariantText(const LBArray2 &texts, int32_t key);
// Gives the list a key-0 text (the first of keys 1, 2, 3 moves there when it has none) and
// drops the other entries whose text equals it, so that a variant is kept only where it differs.
int32_t NormalizeVariantTexts(LBArray2 &texts);

// The variant key of a row: 2 for the first row, 3 for the last, 1 for the 3rd, 5th, 7th ...
// row of a run, else 0. runCount carries the run from row to row (any value before row 0).
int32_t NextRowVariantKey(int32_t row, int32_t rowCount, bool continuesRun, int32_t &runCount);
