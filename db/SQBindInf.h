#pragma once

#include "base/core/container/ZTDynArr.h"
#include "db/SQBindSeg.h"

#include <cstdint>

// The segments in text order.
class SQBindInf : public ZTDynArr {
public:
    SQBindInf() : ZTDynArr(sizeof(SQBindSeg), 0) {}
    ~SQBindInf() override;

    const SQBindSeg &Seg(int32_t i) const { return *static_cast<const SQBindSeg *>(ItemAt(i)); }
};
