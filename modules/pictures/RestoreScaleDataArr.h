// The boxes whose images were replaced by scaled copies, owned by the pictures module until
// their images are put back.
#pragma once

#include "modules/pictures/OwnedEntryArr.h"
#include "modules/pictures/RestoreScaleData.h"

class RestoreScaleDataArr : public OwnedEntryArr<RestoreScaleData> {};
