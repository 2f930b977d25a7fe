// The display names of the position-number classes, for the lists where a class is chosen.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;

// "numeric" for 0, "alpha" for 1, "numeric, new" for 3, "alpha, new" for 4 and "<none>" for 2 and
// any other value, in the user's language. 0.
[[nodiscard]] int32_t GetPositionNumberClassText(int32_t numberingClass, ZTWString &out);
// Empties the list and adds (name, class) in the order 2, 0, 3, 1, 4. 0, or the error of adding
// with the list left empty.
[[nodiscard]] int32_t FillPositionNumberClassList(LBArray2 &list);
