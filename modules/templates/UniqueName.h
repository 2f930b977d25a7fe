// Names for new objects that do not clash with the names already taken, as the components,
// pictures, corrections and layout code give their new objects.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;

// The wished name, cut to maxLength, or on a clash the first free of name_1, name_2, ... A name
// too long for its suffix is cut to leave room for "..." and the suffix, always from the whole
// wished name. Only the texts of the taken list count. Returns result.
ZTWString &MakeUniqueName(ZTWString &result, const LBArray2 &taken, const ZTWString &wished, int32_t maxLength);
// "AutoText" for kind 1, "AutoImage" for kind 3, else "AutoLayoutObject". Returns result.
ZTWString &AutoObjectKindName(ZTWString &result, int16_t kind);
