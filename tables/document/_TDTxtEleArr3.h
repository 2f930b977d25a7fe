// The fields of a document line, by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/document/TDTxtEle3.h"

class _TDTxtEleArr3 : public ZTDynArr2Of<TDTxtEle3> {};
