// The boxes of a name check in the order they were collected.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "ix/storage/IxBoxNameInfo.h"

class IxBoxNameInfoArr : public ZTDynArr2Of<IxBoxNameInfo> {};
