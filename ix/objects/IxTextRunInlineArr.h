// Owning list of the inline runs of a story, in story order.
#pragma once

#include "ix/objects/IxOwnedPtrArr.h"
#include "ix/objects/IxTextRunInline.h"

class IxTextRunInlineArr : public IxOwnedPtrArr<IxTextRunInline> {};
