#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/objects/ImageUsage.h"

// Records are constructed, assigned member by member and destroyed by the array's item slots.
class ImageUsageArr : public ZTDynArr2Of<ImageUsage> {};
