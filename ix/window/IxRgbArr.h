// A growable array of integer colours; new items are black.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "ix/window/IxRgb.h"

class IxRgbArr : public ZTDynArr2Of<IxRgb> {};
