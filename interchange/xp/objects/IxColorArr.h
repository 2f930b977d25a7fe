// The colour handles of XPress-style document defaults, owned.
#pragma once

#include "ix/objects/IxColor.h"
#include "ix/objects/IxOwnedPtrArr.h"

class IxColorArr : public IxOwnedPtrArr<IxColor> {};
