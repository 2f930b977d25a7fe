// The paragraphs of the printed correction list; every one ends in a carriage return.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class korData;

namespace corrlist {

// "Correction mark list of a document <catalogue>, <variant>, pages from: <first> to: <last>."
// and three returns.
ZTWString HeadingText(const ZTWString &catalogue, const ZTWString &variant, int32_t first, int32_t last);
// "<number as %02d>, <symbol's list text or <none>>, Global|Local, <title or <none>>."
ZTWString HeadlineText(const korData &row);
// Who made it and when, and who did it and when; "Processed: None." while nobody did.
ZTWString StatusText(const korData &row);
// "Description: <text or <none>>." and two returns.
ZTWString DescriptionText(const korData &row);
// The symbol's list text for 0 to 8, else "<none>".
ZTWString SymbolListText(int16_t symbol);

} // namespace corrlist
