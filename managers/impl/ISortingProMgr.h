// The element search behind the element browser: criteria in, element keys out.
#pragma once

#include "base/core/object/ZTUnknown.h"

#include <cstdint>

class lanKeyObj;
class ZTKeyArr;
class ZTObjArr;
class ZTSearchParamList;

class ISortingProMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4839;

    // The language of a full-text search; takes effect with the next search that runs.
    virtual void SetLanguage(const lanKeyObj &language) = 0;
    // The result goes stale only when the criteria or a flag differ from the stored ones.
    virtual void SetCriteria(const ZTSearchParamList &criteria, int32_t excludeDeleted, int32_t matchNothing) = 0;
    // Searches when stale, then hands out copies of the found proKeyObj keys.
    [[nodiscard]] virtual int32_t GetResult(ZTObjArr &out) = 0;
    // The project-variant types the found elements' variants must have (none: any); takes
    // effect with the next search that runs.
    virtual void SetVariantTypes(const ZTKeyArr &types) = 0;
};
