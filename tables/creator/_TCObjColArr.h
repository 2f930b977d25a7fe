// The columns of a generated table object, held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/creator/TCObjCol.h"

class _TCObjColArr : public ZTDynArr2Of<TCObjCol> {};
