#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "base/geometry/ZTPair.h"

class ZTPairArr : public ZTDynArr2Of<ZTPair> {};
