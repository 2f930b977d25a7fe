#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "managers/impl/ZTSearchParam.h"

#include <cstdint>

// The array of search parameters: it owns its entries.
class ZTSearchParamArr : public ZTPtrArr {
public:
    ZTSearchParamArr() = default;
    // Deletes every entry, then frees the array.
    ~ZTSearchParamArr() override;
    ZTSearchParamArr(const ZTSearchParamArr &) = delete;
    ZTSearchParamArr &operator=(const ZTSearchParamArr &) = delete;

    ZTSearchParam *GetParam(int32_t i) const { return static_cast<ZTSearchParam *>(GetAt(i)); }
    // Deletes the entry at the index; an index outside the array changes nothing.
    void RemoveParamAt(int32_t i);
    // Deletes every entry, then sets the size (the entries are no hash objects, so the
    // pointer array's own DeleteAll must not see them).
    void DeleteAll(int32_t n = 0);
};
