// The colours a colour definition is made of, in the order added; an id may repeat.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "interchange/xp/styles/XpColorItem.h"

class XpColorSourceColorArr : public ZTDynArr2Of<XpColorItem> {};
