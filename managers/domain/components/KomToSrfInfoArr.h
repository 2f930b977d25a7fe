#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/domain/components/KomToSrfInfo.h"

#include <cstdint>

class KomToSrfInfoArr : public ZTDynArr2Of<KomToSrfInfo> {};
