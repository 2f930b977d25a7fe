#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/layout/InObjectStyle.h"

// Owning list of the object styles of a layout object.
class InObjectStyleArr : public InValueArr<InObjectStyle> {};
