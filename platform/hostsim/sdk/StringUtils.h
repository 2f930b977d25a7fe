// The host's string measuring, with fixed metrics (see the catalogue's row of utility 0x7F0701):
// every UTF-16 unit is half the size wide, in every font and style.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"

namespace StringUtils {
double MeasureString(const PMString &text, const PMString &fontName, double size, int32_t style);
} // namespace StringUtils
