// The proxy of the catalogue type manager (4773); detached, every lookup gives null.
#pragma once

#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/ProxyFrame.h"

class ClientCatalogTypeMgr : public ProxyBase<ICatalogTypeMgr, ClientCatalogTypeMgr> {
public:
    using ProxyBase::ProxyBase;

    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        return Impl() ? Impl()->FindCatalogType(key) : nullptr;
    }
    Cluster *FindCluster(const cltKeyObj &key) override { return Impl() ? Impl()->FindCluster(key) : nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &key) override {
        return Impl() ? Impl()->FindCatalogVariantType(key) : nullptr;
    }
    ElementType *FindElementType(const etyKeyObj &key) override {
        return Impl() ? Impl()->FindElementType(key) : nullptr;
    }
    ArticleType *FindArticleType(const atyKeyObj &key) override {
        return Impl() ? Impl()->FindArticleType(key) : nullptr;
    }
    AttributeType *FindAttributeType(const ftyKeyObj &key) override {
        return Impl() ? Impl()->FindAttributeType(key) : nullptr;
    }
};
