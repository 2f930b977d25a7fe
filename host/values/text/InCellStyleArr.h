#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/text/InCellStyle.h"

// Owning list of cell styles.
class InCellStyleArr : public InValueArr<InCellStyle> {};
