// Test doubles of the managers the article manager asks about types: the type scopes loaded
// for real from the article-type store, and the catalogue type manager answering from the
// article-type and attribute-type stores and one catalogue type the test builds.
#pragma once

#include "datamodel/atyData.h"
#include "datamodel/ktyData.h"
#include "managers/impl/IArticleTypeScopeMgr.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/ArticleTypeScope.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <map>
#include <vector>

namespace articledoubles {

// The scope of an article type, loaded from the article-type store once and kept.
class TypeScopes : public domaindoubles::Double<IArticleTypeScopeMgr> {
public:
    using Double::Double;
    ~TypeScopes() override {
        for (auto &[key, scope] : scopes)
            delete scope;
    }
    int32_t GetTypeScope(const atyKeyObj &type, ArticleTypeScope **out) override {
        asked.push_back(type.atykeyi);
        *out = nullptr;
        auto found = scopes.find(type.atykeyi);
        if (found == scopes.end()) {
            auto *made = new ArticleTypeScope(context);
            if (const int32_t rc = made->Load(type)) {
                delete made;
                return rc;
            }
            found = scopes.emplace(type.atykeyi, made).first;
        }
        *out = found->second;
        return 0;
    }

    std::map<int32_t, ArticleTypeScope *> scopes;
    std::vector<int32_t> asked;
};

// The catalogue type with its property types; article and attribute types from their stores.
class CatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    CatalogTypes(ZTUnknown *context, int32_t catalogType) : Double(context), kty(catalogType) {}
    ~CatalogTypes() override { delete held; }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override { return key.ktykeyi == kty ? held : nullptr; }
    Cluster *FindCluster(const cltKeyObj &) override { return nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &) override { return nullptr; }
    ArticleType *FindArticleType(const atyKeyObj &key) override {
        return dynamic_cast<ArticleType *>(ObjectMgr(context, ArticleType::kCacheId).Find(key));
    }
    AttributeType *FindAttributeType(const ftyKeyObj &key) override {
        return dynamic_cast<AttributeType *>(ObjectMgr(context, AttributeType::kCacheId).Find(key));
    }
    ElementType *FindElementType(const etyKeyObj &) override { return nullptr; }

    int32_t kty;
    CatalogType *held = nullptr; // owned; the one catalogue type held
};

} // namespace articledoubles
