// The proxy of the catalogue manager (4774); detached, every lookup gives null.
#pragma once

#include "managers/impl/ICatalogMgr.h"
#include "managers/objects/ProxyFrame.h"

class ClientCatalogMgr : public ProxyBase<ICatalogMgr, ClientCatalogMgr> {
public:
    using ProxyBase::ProxyBase;

    Catalog *FindCatalog(const katKeyObj &key) override { return Impl() ? Impl()->FindCatalog(key) : nullptr; }
    CatalogVariant *FindCatalogVariant(const kavKeyObj &key) override {
        return Impl() ? Impl()->FindCatalogVariant(key) : nullptr;
    }
};
