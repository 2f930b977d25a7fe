// The tab fields of a line, by value, left to right; new items are all zero.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/document/DocTabFld.h"

class _DocTabFldArr : public ZTDynArr2Of<DocTabFld> {};
