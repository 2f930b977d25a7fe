#pragma once

#include "host/values/graphics/InPathPoint.h"
#include "host/values/graphics/InValueArr.h"

// Owning list of the points of a path.
class InPathPointArr : public InValueArr<InPathPoint> {};
