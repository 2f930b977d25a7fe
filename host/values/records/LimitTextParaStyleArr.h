// Owning array of paragraph-style entries kept by value: new elements have an empty name and
// list, assignment copies name and list.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "host/values/records/LimitTextParaStyle.h"

class LimitTextParaStyleArr : public ZTDynArr2Of<LimitTextParaStyle> {};
