// The proxy of the pagination manager (4834); detached, there is no pagination.
#pragma once

#include "managers/impl/IPaginaMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class PaginaMgr : public ProxyBase<IPaginaMgr, PaginaMgr> {
public:
    using ProxyBase::ProxyBase;

    Pagination *GetPagination(int32_t pavkeyi, int32_t reload) override {
        return Impl() ? Impl()->GetPagination(pavkeyi, reload) : nullptr;
    }
    void ReleasePagination(int32_t pavkeyi) override {
        if (Impl())
            Impl()->ReleasePagination(pavkeyi);
    }
};
