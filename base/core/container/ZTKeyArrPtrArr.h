#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

// Key arrays, owned: SetSize and the destructor delete them.
class ZTKeyArrPtrArr : public ZTPtrArr {
public:
    ZTKeyArrPtrArr() = default;
    ~ZTKeyArrPtrArr() override;
    void SetSize(int32_t n) override;

    ZTKeyArr *GetSet(int32_t i) const { return static_cast<ZTKeyArr *>(GetAt(i)); }

private:
    void DeleteSets();
};
