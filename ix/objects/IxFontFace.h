// One font of the XPress-style model and the host family and faces it becomes, one face for
// each of the plain, bold, italic and bold-italic variants.
#pragma once

#include "base/core/string/ZTWString.h"

struct IxFontFace {
    // The source font name, the key of the converter's list.
    ZTWString key;
    ZTWString family;
    ZTWString plainFace;
    ZTWString boldFace;
    ZTWString italicFace;
    ZTWString boldItalicFace;
};
