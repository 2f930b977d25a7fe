// The fields of an output line, by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/creator/TCTxtFld3.h"

class _TCTxtFldArr3 : public ZTDynArr2Of<TCTxtFld3> {};
