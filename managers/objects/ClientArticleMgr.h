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
    int32_t GetArticleKeysInScope(const artKeyObj &key, const ZTKeyArr &scopes, ZTObjArr &keys) override {
        return Impl() ? Impl()->GetArticleKeysInScope(key, scopes, keys) : 0;
    }
    int32_t UpdateArticleOfElement(const artData &row, const proKeyObj &element, int32_t plain) override {
        return Impl() ? Impl()->UpdateArticleOfElement(row, element, plain) : 0;
    }
    int32_t UpdateArticle(const artData &row, int32_t plain) override {
        return Impl() ? Impl()->UpdateArticle(row, plain) : 0;
    }
    int32_t GetPriceKeys(int32_t element, int32_t article, int32_t variant, int16_t number, ZTObjArr &keys) override {
        return Impl() ? Impl()->GetPriceKeys(element, article, variant, number, keys) : 0;
    }
    Price *FindPrice(const prsKeyObj &key) override { return Impl() ? Impl()->FindPrice(key) : nullptr; }
    int32_t UpdatePriceOfElement(const prsData &row, const proKeyObj &element) override {
        return Impl() ? Impl()->UpdatePriceOfElement(row, element) : 0;
    }
    int32_t UpdatePrice(const prsData &row) override { return Impl() ? Impl()->UpdatePrice(row) : 0; }
};
