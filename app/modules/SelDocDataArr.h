// The chosen documents of a list, in the order in which they were added.
#pragma once

#include "app/modules/SelDocData.h"
#include "base/core/container/ZTDynArr2Of.h"

class SelDocDataArr : public ZTDynArr2Of<SelDocData> {};
