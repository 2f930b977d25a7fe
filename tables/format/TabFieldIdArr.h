// Field ids held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/format/TableFieldId.h"

class TabFieldIdArr : public ZTDynArr2Of<TableFieldId> {};
