#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "services/soap/ZTSoapParam.h"

#include <cstdint>

// Owns its parameters: the destructor and a reset delete them.
class ZTSoapParamArr : public ZTPtrArr {
public:
    ~ZTSoapParamArr() override { SetSize(0); }
    void SetSize(int32_t n) override;
    void Reset() { SetSize(0); }
    ZTSoapParam *GetParam(int32_t i) const { return static_cast<ZTSoapParam *>(GetAt(i)); }
};
