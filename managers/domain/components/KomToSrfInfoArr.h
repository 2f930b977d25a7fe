#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "managers/domain/components/KomToSrfInfo.h"

#include <cstdint>

class KomToSrfInfoArr : public ZTDynArr2Of<KomToSrfInfo> {};
