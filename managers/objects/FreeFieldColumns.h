// The column names of the numbered free text fields of documents (dokvf1c to dokvf10c) and of
// document pages (dpgvf1c to dpgvf5c), so that callers loop over the fields by number. The
// number is not range-checked: one outside the table's range names no column.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

ZTWString DocumentFreeFieldColumn(int32_t fieldNumber);
ZTWString PageFreeFieldColumn(int32_t fieldNumber);
