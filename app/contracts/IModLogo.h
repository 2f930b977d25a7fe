// The contract of ModLogo: what other subsystems call on it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxLayObj;

// The names of logo and component-template nodes: the template trees; the layout of a logo
// component placed or dropped before a variant was chosen for it.
class IModLogo {
public:
    virtual ~IModLogo() = default;
    // " (" + the catalogue variant type's name + ")", cached per key; empty for key 0, and empty
    // after the read error is shown when the variant type cannot be read.
    virtual ZTWString GetVariantTypeSuffix(int32_t variantType) = 0;
    // The user picks one of the logo's variants of the variant type ("Select logo variant"); its
    // stored layout goes into the layout object and its key into variant. Cancel, no single
    // choice or a variant that cannot be read leave the layout empty and variant 0 with result 0;
    // logo 0 asks nothing and changes nothing. On an error both are emptied too.
    [[nodiscard]] virtual int32_t SelectVariantForComponent(int32_t logo, int32_t variantType,
                                                            const ZTWString &componentName, int32_t &variant,
                                                            IxLayObj &layout) = 0;
    // The logo layout of a logo component that has no variant yet: the chosen variant's layout
    // and key, as SelectVariantForComponent gives them from no variant.
    [[nodiscard]] int32_t BuildLogoLayout(int32_t logo, int32_t variantType, const ZTWString &componentName,
                                          int32_t &variant, IxLayObj &layout) {
        variant = 0;
        return SelectVariantForComponent(logo, variantType, componentName, variant, layout);
    }
};
