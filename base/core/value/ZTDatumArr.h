// Array of dates kept by value; new cells hold the null date.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/value/ZTDatum.h"

class ZTDatumArr : public ZTDynArr2Of<ZTDatum> {};
