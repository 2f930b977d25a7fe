/*
 * Gives the growable by-value array of LBArrayEntry its own type.
 */
#pragma once

#include "base/core/container/LBArrayEntry.h"
#include "base/core/container/ZTDynArr2Of.h"

class LBArr : public ZTDynArr2Of<LBArrayEntry> {};
