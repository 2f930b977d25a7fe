// "$(12)$(7)$(text)": two numbers and a text, each group in "$(" ... ")"; the entries of the
// central configuration's list of conflicting host plug-ins have this form.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// 1 and the three groups, or 0 (numbers 0, text empty) when a group is missing or empty or one
// of the first two holds anything but digits. Numbers beyond 32 bits are held at the limit.
[[nodiscard]] int32_t ParseDollarTriple(const ZTString &text, int32_t &first, int32_t &second, ZTString &out);
