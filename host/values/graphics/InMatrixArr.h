#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/scheme/InMatrix.h"

// Owning list of transformations, applied in list order.
class InMatrixArr : public InValueArr<InMatrix> {};
