#pragma once

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeScalar.h"

#include <cstdint>

// An attribute holding a signed 32-bit number, 0 by default.
class IxAttributeLong : public IxAttributeScalar<IxAttributeLong, int32_t, IxAttributeType::Long> {
public:
    explicit IxAttributeLong(int32_t id = 0) : IxAttributeScalar(id) {}
    ~IxAttributeLong() override;
};
