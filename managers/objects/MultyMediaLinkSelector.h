#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// The multimedia links of a list of elements, ordered by link type, number and hash.
class MultyMediaLinkSelector : public ZTSelector2 {
public:
    // The keys are copied (proKeyObj: element and catalogue variant); any link type.
    explicit MultyMediaLinkSelector(const ZTObjArr &elementKeys);
    MultyMediaLinkSelector(const ZTObjArr &elementKeys, int16_t linkType);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // Compared with the link's hash; 0: none.
    int32_t typeValue = 0;
    // 0: none.
    int32_t variantKey = 0;
    ZTObjArr elementKeys;
    // -1: any.
    int16_t linkType = -1;
    int32_t includeDeleted = 0;
};
