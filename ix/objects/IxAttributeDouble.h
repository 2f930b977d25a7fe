#pragma once

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeScalar.h"

#include <cstdint>

// An attribute holding a double, 0.0 by default; compared by the sign of the difference.
class IxAttributeDouble : public IxAttributeScalar<IxAttributeDouble, double, IxAttributeType::Double> {
public:
    explicit IxAttributeDouble(int32_t id = 0) : IxAttributeScalar(id) {}
    ~IxAttributeDouble() override;
};
