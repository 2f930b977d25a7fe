// Owning list of the tab stops of a paragraph, in order.
#pragma once

#include "host/values/text/InTabStop.h"
#include "ix/objects/IxOwnedPtrArr.h"

class InTabStopArr : public IxOwnedPtrArr<InTabStop> {};
