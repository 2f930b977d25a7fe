// The trapping of a colour definition against other colours: at most one entry per colour id
// (XpColorData::SetTrapping keeps it so).
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "interchange/xp/styles/XpColorItem.h"

class XpColorTrappingArr : public ZTDynArr2Of<XpColorItem> {};
