// The article manager's interface: the articles in memory with their prices. The operations
// are declared in the manager's order; the attribute operations follow after UpdatePrice.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class Article;
class Price;
class ZTKeyArr;
class ZTObjArr;
class artData;
class artKeyObj;
class proKeyObj;
class prsData;
class prsKeyObj;

class IArticleMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4766;

    // Keys of the cached articles (every variant) the selector accepts.
    virtual int32_t SelectArticleKeys(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) = 0;
    // The cached article, borrowed; one marked deleted only with includeDeleted.
    virtual Article *FindArticle(const artKeyObj &key, int32_t includeDeleted) = 0;
    // Keys of the cached copies of the article in the variants of the scope codes.
    virtual int32_t GetArticleKeysInScope(const artKeyObj &key, const ZTKeyArr &scopes, ZTObjArr &keys) = 0;
    // Stores a changed article row with its scopes (and the element's references); the
    // plain update skips the version guard.
    virtual int32_t UpdateArticleOfElement(const artData &row, const proKeyObj &element, int32_t plain) = 0;
    virtual int32_t UpdateArticle(const artData &row, int32_t plain) = 0;
    // prsKeyObj of the prices an element shows (variant 0: all, number 0: all); appends.
    virtual int32_t GetPriceKeys(int32_t element, int32_t article, int32_t variant, int16_t number, ZTObjArr &keys) = 0;
    virtual Price *FindPrice(const prsKeyObj &key) = 0;
    // Stores a changed price row with its scopes (and the element's references).
    virtual int32_t UpdatePriceOfElement(const prsData &row, const proKeyObj &element) = 0;
    virtual int32_t UpdatePrice(const prsData &row) = 0;
};
