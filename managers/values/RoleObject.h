// A user role (a row of table rol with its rights words) as the role manager keeps it in its
// store (4704).
#pragma once

#include "datamodel/rolData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class RoleObject : public ValueObjectOf<RoleObject, 4583, rolKeyObj, rolData> {
public:
    static constexpr int32_t kStore = 4704;

    // The row copied, the key left cleared (0), content 1, state 1.
    RoleObject(ZTUnknown *context, const rolData &row) : ValueObjectOf(context, row) { m_key.Clear(); }
    RoleObject(const RoleObject &other) = default;
};
