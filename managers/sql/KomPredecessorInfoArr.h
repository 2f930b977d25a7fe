#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/sql/KomPredecessorInfo.h"

class KomPredecessorInfoArr : public ZTDynArr2Of<KomPredecessorInfo> {};
