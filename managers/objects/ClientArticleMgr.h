// The proxy of the article manager (4766); detached, every operation gives 0 or null.
#pragma once

#include "managers/impl/IArticleMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientArticleMgr : public ProxyBase<IArticleMgr, ClientArticleMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t SelectArticleKeys(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override {
        return Impl() ? Impl()->SelectArticleKeys(selector, keys, sort) : 0;
    }
    Article *FindArticle(const artKeyObj &key, int32_t includeDeleted) override {
        return Impl() ? Impl()->FindArticle(key, includeDeleted) : nullptr;
    }
};
