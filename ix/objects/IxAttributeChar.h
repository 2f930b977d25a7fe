#pragma once

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeScalar.h"

#include <cstdint>

// An attribute holding a 8-bit character (0 to 255), 0 by default.
class IxAttributeChar : public IxAttributeScalar<IxAttributeChar, uint8_t, IxAttributeType::Char> {
public:
    explicit IxAttributeChar(int32_t id = 0) : IxAttributeScalar(id) {}
    ~IxAttributeChar() override;
};
