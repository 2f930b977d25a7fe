/*
 * Names the ZTDynArr2Of array of ZTPair points that ZTPolygon extends.
 */
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/geometry/ZTPair.h"

class ZTPairArr : public ZTDynArr2Of<ZTPair> {};
