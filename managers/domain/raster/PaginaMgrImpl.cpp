#include "managers/domain/raster/PaginaMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/katData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/objects/Pagination.h"
#include "managers/registry/DataModelFactory.h"

PaginaMgrImpl::PaginaMgrImpl(ZTUnknown *context) : MgrImplBase(context) {
    m_paginations.SetUnique(1);
    // The statistics report asks the registered manager for its counts.
    DataModelFactory::SetCounter(DataModelCounter::PaginaVariants,
                                 &CountOfManager<PaginaMgrImpl, &PaginaMgrImpl::GetPaginaVariantCount>);
    DataModelFactory::SetCounter(DataModelCounter::Paginations,
                                 &CountOfManager<PaginaMgrImpl, &PaginaMgrImpl::GetPaginationCount>);
}

int32_t PaginaMgrImpl::GetPaginationCount() {
    int32_t entries = 0;
    m_paginations.SaveCursor();
    for (ZTHashObj *item = m_paginations.First(); item; item = m_paginations.Next())
        if (const auto *pagination = dynamic_cast<const Pagination *>(item))
            entries += pagination->GetEntryCount();
    m_paginations.RestoreCursor();
    return entries;
}

Pagination *PaginaMgrImpl::GetPagination(int32_t pavkeyi, int32_t reload) {
    auto *cached = dynamic_cast<Pagination *>(m_paginations.Find(pavkeyi));
    if (cached && !reload)
        return cached;
    pavData row;
    ZTObjArr entries;
    int32_t rc = ClientPavMgr(Registry()).LoadByKey(pavKeyObj(pavkeyi), row);
    if (rc == 0)
        rc = ClientPagMgr(Registry()).LoadByPav(pavKeyObj(pavkeyi), entries);
    if (rc != 0)
        return cached;
    Pagination *pagination = cached;
    if (pagination) {
        pagination->SetData(row);
        pagination->RemoveEntries();
    } else {
        pagination = new Pagination(Registry(), row);
        if (!pagination)
            return nullptr;
    }
    // The pagination takes each entry over; the first it refuses ends the reading.
    for (int32_t i = entries.GetCount() - 1; i >= 0 && rc == 0; --i) {
        ZTObject *taken = entries.Detach(i);
        auto *entry = dynamic_cast<pagData *>(taken);
        if (!entry) {
            delete taken;
            continue;
        }
        rc = pagination->AddEntry(entry);
    }
    if (rc == 0 && !cached)
        rc = m_paginations.Insert(pagination);
    if (rc != 0 && !cached) {
        delete pagination;
        return nullptr;
    }
    return pagination;
}

void PaginaMgrImpl::ReleasePagination(int32_t pavkeyi) {
    auto *cached = dynamic_cast<Pagination *>(m_paginations.Find(pavkeyi));
    if (cached && cached->Release())
        m_paginations.RemoveObject(cached);
}

int32_t PaginaMgrImpl::FillPaginationList(const katKeyObj &catalog, LBArray2 &names) {
    names.Clear();
    if (const Catalog *loaded = ClientCatalogMgr(Registry()).FindCatalog(catalog)) {
        const int32_t rc = loaded->GetPaginationVariants(names);
        if (rc)
            names.Clear();
        return rc;
    }
    ZTObjArr rows;
    int32_t rc = ClientPavMgr(Registry()).LoadByKat(catalog, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i)
        if (const auto *row = dynamic_cast<const pavData *>(rows.GetAt(i)))
            rc = names.Add(row->pavbezc, row->pavkeyi);
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Clear();
    return rc;
}
