#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/sql/DocCorrCounter.h"

class DocCorrCounterArr : public ZTDynArr2Of<DocCorrCounter> {};
