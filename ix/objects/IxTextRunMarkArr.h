// Owning list of the mark runs of a story, in story order.
#pragma once

#include "ix/objects/IxOwnedPtrArr.h"
#include "ix/objects/IxTextRunMark.h"

class IxTextRunMarkArr : public IxOwnedPtrArr<IxTextRunMark> {};
