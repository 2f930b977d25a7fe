#pragma once

#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InValueArr.h"

// Owning list of the colours of a gradient's stops.
class InColorDataArr : public InValueArr<InColorData> {};
