#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "ix/core/IxLayObjErrHandler.h"

// One error handler per key object.
class IxLayObjErrHandlerArr : public ZTPtrArr {
public:
    ~IxLayObjErrHandlerArr() override { DeleteHandlers(); }
    IxLayObjErrHandler *At(int32_t i) const { return static_cast<IxLayObjErrHandler *>(GetAt(i)); }
    void DeleteHandlers();
};
