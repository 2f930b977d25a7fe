// A database name (or a name made of them) as one part of an output path.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The name cleaned as the export steps clean it, trailing blanks dropped: 0, or
// NOT_ALLOWED_CHAR_IN_NAME when nothing is left or it would be a step up.
[[nodiscard]] int32_t AutomatPathPartOf(const ZTWString &name, ZTWString &part);

// A log line naming a file: the text of textId in the user's language with the path in place of
// its "%s".
[[nodiscard]] ZTWString AutomatFileLine(int32_t textId, const ZTWString &path);
