// Owning list of the string runs of a story, in story order.
#pragma once

#include "ix/objects/IxOwnedPtrArr.h"
#include "ix/objects/IxTextRunString.h"

class IxTextRunStringArr : public IxOwnedPtrArr<IxTextRunString> {};
