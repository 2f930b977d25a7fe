#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// The overlay links of a list of elements in a store, in the order of their keys.
class OverlayLinkSelector : public ZTSelector2 {
public:
    // The keys are copied (proKeyObj: element and catalogue variant).
    explicit OverlayLinkSelector(const ZTObjArr &elementKeys);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // 0: any lov key.
    int32_t keyFilter = 0;
    // 0: any catalogue variant.
    int32_t variantFilter = 0;
    ZTObjArr elementKeys;
    // 0: links marked deleted are not matched.
    int32_t includeDeleted = 0;
};
