// The rows of a generated table object, held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/creator/TCObjRow.h"

class _TCObjRowArr : public ZTDynArr2Of<TCObjRow> {};
