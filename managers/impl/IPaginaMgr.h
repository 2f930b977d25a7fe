// The pagination manager's interface: the paginations in use, shared by the documents that use
// them. Only the operations that callers use so far are declared; the manager adds the others
// in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class Pagination;

class IPaginaMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4834;

    // The cached pagination, loaded when absent or when reload is set; borrowed, or null.
    virtual Pagination *GetPagination(int32_t pavkeyi, int32_t reload) = 0;
    // Gives one use back; the last use drops the pagination from the cache.
    virtual void ReleasePagination(int32_t pavkeyi) = 0;
};
