// The owned items of a text range, kept by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "host/core/InOwnedItemData.h"

class InOwnedItemDataArr : public ZTDynArr2Of<InOwnedItemData> {};
