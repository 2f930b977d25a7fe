// The runs of document lines without fields of one update, by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/document/DocEmpty3.h"

class _DocEmpty3Arr : public ZTDynArr2Of<DocEmpty3> {};
