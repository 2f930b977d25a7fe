// A database name (or a name made of them) as one part of an output path.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The name cleaned as the export steps clean it, trailing blanks dropped: 0, or
// NOT_ALLOWED_CHAR_IN_NAME when nothing is left or it would be a step up.
[[nodiscard]] int32_t AutomatPathPartOf(const ZTWString &name, ZTWString &part);
