#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/sql/JobDocCorrCounter.h"

class JobDocCorrCounterArr : public ZTDynArr2Of<JobDocCorrCounter> {};
