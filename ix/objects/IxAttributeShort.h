#pragma once

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeScalar.h"

#include <cstdint>

// An attribute holding a signed 16-bit number, 0 by default.
class IxAttributeShort : public IxAttributeScalar<IxAttributeShort, int16_t, IxAttributeType::Short> {
public:
    explicit IxAttributeShort(int32_t id = 0) : IxAttributeScalar(id) {}
    ~IxAttributeShort() override;
};
