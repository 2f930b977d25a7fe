#pragma once

#include "host/values/graphics/InGradientStop.h"
#include "host/values/graphics/InValueArr.h"

// Owning list of the stops of a gradient transparency effect.
class InGradientStopArr : public InValueArr<InGradientStop> {};
