// The colour handles of a document-defaults value, owned.
#pragma once

#include "ix/objects/IxColor.h"
#include "ix/objects/IxOwnedPtrArr.h"

class IxColorArr : public IxOwnedPtrArr<IxColor> {};
