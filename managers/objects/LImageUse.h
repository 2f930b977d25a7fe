// The use of an image by an object (table bvw), kept in the image-usage store (4701), and the
// selector of the uses of one object.
#pragma once

#include "datamodel/bvwData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class komKeyObj;

class LImageUse : public TrackedObject<LImageUse, bvwKeyObj, bvwData, 4557> {
public:
    LImageUse(ZTUnknown *context, const bvwData &row)
        : TrackedObject(context, bvwKeyObj(row.bvwobjkeyi, row.bvwtyps, row.bvwkavkeyi, row.bvwbldkeyi), row) {}
};

class LImageUseSelector : public ZTSelector2 {
public:
    // The uses of a component: usage type 0 in the component's variant.
    explicit LImageUseSelector(const komKeyObj &component);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int16_t type = 0;
    int32_t objectKey = 0;
    // 0: any; compared for usage type 0 only.
    int32_t variantKey = 0;
    int32_t includeDeleted = 0;
};
