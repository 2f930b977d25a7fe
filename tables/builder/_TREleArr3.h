// The cells of a row; the row deletes them, the array does not.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/builder/TREle3.h"

class _TREleArr3 : public ZTPtrArr {
public:
    TREle3 *GetCell(int32_t i) const { return static_cast<TREle3 *>(GetAt(i)); }
};
