// The scale entries that the text table fitting fills, held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/data/_ScaleParam.h"

class _ScaleParamArr : public ZTDynArr2Of<_ScaleParam> {};
