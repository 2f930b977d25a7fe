// A list of document job records. It does not own them: whoever removes a record or discards the
// list deletes the records.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class DocParamArr : public ZTPtrArr {
public:
    DocParam *At(int32_t i) const { return static_cast<DocParam *>(GetAt(i)); }
};
