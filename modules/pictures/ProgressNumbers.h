// The progress lines of the image runs: a text with two "%d", the running number and the count.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>
#include <string>

// The pattern's first two "%d" become the numbers; the text is never used as a format of its own.
std::string FillProgressNumbers(const ZTString &pattern, int32_t number, int32_t count);
