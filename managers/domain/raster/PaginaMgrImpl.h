// The paginations (pav with their pag entries) that documents use, kept in a table of this
// manager with a count of uses each: read on first use or on request, dropped with the last use.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "managers/impl/IPaginaMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class PaginaMgrImpl : public MgrImplBase<IPaginaMgr> {
public:
    explicit PaginaMgrImpl(ZTUnknown *context);
    ~PaginaMgrImpl() override = default;

    // A clone starts without paginations.
    ZTObject *Clone() const override { return new PaginaMgrImpl(Registry()); }

    Pagination *GetPagination(int32_t pavkeyi, int32_t reload) override;
    void ReleasePagination(int32_t pavkeyi) override;
    [[nodiscard]] int32_t FillPaginationList(const katKeyObj &catalog, LBArray2 &names) override;

    // The statistics: paginations held and the page entries they hold together.
    int32_t GetPaginaVariantCount() { return m_paginations.GetCount(); }
    int32_t GetPaginationCount();

private:
    ZTHashTable m_paginations; // Pagination by pavkeyi, owned
};
