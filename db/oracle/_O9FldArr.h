// The described columns of a statement.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "db/oracle/_O9Fld.h"

class _O9FldArr : public ZTDynArr2Of<_O9Fld> {};
