// The pointer storage of ZTObjArr: a ZTPtrArr of ZTObject pointers. It does not delete its
// elements itself; ZTObjArr does.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class ZTObject;

class ZTObjPtrArr : public ZTPtrArr {
public:
    explicit ZTObjPtrArr(int32_t capacity = 0);
    ~ZTObjPtrArr() override;
    void SetSize(int32_t n) override;

    ZTObject *GetAt(int32_t i) const { return static_cast<ZTObject *>(ZTPtrArr::GetAt(i)); }
};
