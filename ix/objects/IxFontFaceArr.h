#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "ix/objects/IxFontFace.h"

// The font-face records by value; the converter keeps them sorted by key.
class IxFontFaceArr : public ZTDynArr2Of<IxFontFace> {};
