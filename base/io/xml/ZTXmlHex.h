// Binary values as hex text in XML attributes: lower-case digit pairs separated by one blank.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class ZTBuffer;

// "00 ab 10"; an empty buffer gives an empty text.
ZTWString ZTXmlHexEncode(const ZTBuffer &bytes);
// Digit pairs of either case, exactly one blank between two pairs. 0, or 0x70056 for a
// malformed text, which leaves the buffer empty. The buffer's fill is the number of bytes.
int32_t ZTXmlHexDecode(const ZTWString &text, ZTBuffer &bytes);
