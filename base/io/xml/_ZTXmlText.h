// Bulk conversion of the parser's UTF-16 text into 8-bit text of code page 1000, for the
// reading layer's adapter and the handler defaults.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"

// The first n units (at most 65,523 are taken), each encoded alone with ZTUnitToCodePage in
// code page 1000. A unit without a byte becomes `unmapped`, or is left out when that is 0.
// ASCII goes straight through; only other units are looked up.
ZTString _ZTXmlUnitsToMerged(const char16_t *units, int32_t n, char unmapped);
