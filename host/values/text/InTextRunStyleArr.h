// Owning list of the style runs of one kind of a story thread, sorted by start, without
// overlaps.
#pragma once

#include "host/values/text/InTextRunStyle.h"
#include "ix/objects/IxOwnedPtrArr.h"

class InTextRunStyleArr : public IxOwnedPtrArr<InTextRunStyle> {};
