// Array of doubles kept by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"

class DoubleArr : public ZTDynArr2Of<double> {};
