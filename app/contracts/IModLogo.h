// The contract of ModLogo: what other subsystems call on it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The names of logo and component-template nodes: the template trees.
class IModLogo {
public:
    virtual ~IModLogo() = default;
    // " (" + the catalogue variant type's name + ")", cached per key; empty for key 0, and empty
    // after the read error is shown when the variant type cannot be read.
    virtual ZTWString GetVariantTypeSuffix(int32_t variantType) = 0;
};
