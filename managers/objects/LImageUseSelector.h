#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/objects/LImageUse.h"

#include <cstdint>

class komKeyObj;
class kypKeyObj;

class LImageUseSelector : public ZTSelector2 {
public:
    // The uses of a component: usage type 0 in the component's variant.
    explicit LImageUseSelector(const komKeyObj &component);
    // The uses of a component template: usage type 1; its variant type is kept but not tested.
    explicit LImageUseSelector(const kypKeyObj &componentTemplate);

    int32_t Match(const ZTObject *obj) const override;
    // By usage type, object key (the hash), then variant.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int16_t type = 0;
    int32_t objectKey = 0;
    // 0: any; compared for usage type 0 only.
    int32_t variantKey = 0;
    int32_t includeDeleted = 0;
};
