#pragma once

#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InValueArr.h"

// Owning list of the paths of a geometry.
class InPathArr : public InValueArr<InPath> {};
