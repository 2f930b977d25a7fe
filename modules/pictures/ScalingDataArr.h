// The pictures module's scaling table: it owns its entries, appended in the order they are
// read; a lookup takes the first match. No scaling is configured until the scaling settings are
// read into it, and an empty table scales no image.
#pragma once

#include "modules/pictures/OwnedEntryArr.h"
#include "modules/pictures/ScalingData.h"

class ScalingDataArr : public OwnedEntryArr<ScalingData> {};
